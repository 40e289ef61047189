// The report surface of the print runs, recorded: the document's pages as lists of drawing
// operations in canvas units (four per design unit, 384 per inch). A Qt adapter paints the
// pages onto a PDF, a printer or a preview; tests read the operations.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "printing/PrnStyle.h"
#include "printing/TPrnImage.h"

namespace zurozi::printing {

// Canvas units per design unit, and the canvas's pixels per inch.
constexpr int kCanvasScale = 4;
constexpr int kDesignPerInch = 96;
constexpr int kCanvasPerInch = kDesignPerInch * kCanvasScale;

struct CanvasPoint {
  int x = 0, y = 0;
  bool operator==(const CanvasPoint&) const = default;
};
struct CanvasRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const CanvasRect&) const = default;
};

struct PenOp {
  PrnPen pen;  // Width in canvas units; 0 is the thinnest line the device draws
};
struct FontOp {
  PrnFont font;
  int pixelsPerInch = kCanvasPerInch;  // the font's size in points is scaled by this
};
struct MoveToOp {
  CanvasPoint at;
};
struct LineToOp {
  CanvasPoint to;
};
struct PolylineOp {
  std::vector<CanvasPoint> points;
};
// A line of CP932 text with its top-left corner at `at`, clipped to `clip` when given.
struct TextOp {
  CanvasPoint at;
  std::string text;
  std::optional<CanvasRect> clip;
};
// A picture stretched into a rectangle.
struct PictureOp {
  CanvasRect rect;
  std::shared_ptr<const TPrnPicture> picture;
};

using DrawOp = std::variant<PenOp, FontOp, MoveToOp, LineToOp, PolylineOp, TextOp, PictureOp>;

struct DisplayPage {
  std::vector<DrawOp> ops;
};

class DisplayList {
 public:
  // Starts an empty document with its first page.
  void BeginDoc();
  void NewPage();
  void EndDoc() { ended_ = true; }
  void SetTitle(std::string title) { title_ = std::move(title); }

  void SetPen(const PrnPen& pen) { Add(PenOp{pen}); }
  void SetFont(const PrnFont& font, int pixelsPerInch) { Add(FontOp{font, pixelsPerInch}); }
  void MoveTo(CanvasPoint p) { Add(MoveToOp{p}); }
  void LineTo(CanvasPoint p) { Add(LineToOp{p}); }
  void Polyline(std::vector<CanvasPoint> points) { Add(PolylineOp{std::move(points)}); }
  void TextOut(CanvasPoint at, std::string text, std::optional<CanvasRect> clip = std::nullopt) {
    Add(TextOp{at, std::move(text), clip});
  }
  void StretchDraw(CanvasRect rect, std::shared_ptr<const TPrnPicture> picture) {
    Add(PictureOp{rect, std::move(picture)});
  }

  const std::string& Title() const { return title_; }
  const std::vector<DisplayPage>& Pages() const { return pages_; }
  std::size_t PageCount() const { return pages_.size(); }
  bool Ended() const { return ended_; }

 private:
  void Add(DrawOp op);
  std::string title_;
  std::vector<DisplayPage> pages_;
  bool ended_ = false;
};

// The texts drawn on a page, in drawing order: what a test looks at first.
std::vector<std::string> PageTexts(const DisplayPage& page);

}  // namespace zurozi::printing
