// The picture of an image holder on a layout, and its stored component record.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace zurozi {
class TReader;
class TWriter;
}  // namespace zurozi

namespace zurozi::printing {

// A picture as the layout file keeps it: the graphic's class name ("TBitmap", "TJPEGImage"
// or "TMetafile") and the graphic's own stored form, kept byte for byte so that a layout
// written back holds exactly what was read.
struct TPrnPicture {
  std::string GraphicClass;
  std::string StoredForm;

  // A picture of a bitmap or JPEG file: the stored form is a 32-bit length and the bytes.
  static TPrnPicture FromFileBytes(std::string graphicClass, std::string_view fileBytes);
  // The file bytes inside the stored form: the bytes after the 32-bit length, never more than
  // the stored form holds; empty when there is no length.
  std::string_view FileBytes() const;
};

class TPrnImage {
 public:
  int Left = 0, Top = 0, Width = 0, Height = 0;
  int NaturalWidth = 0, NaturalHeight = 0;  // the picture's own size
  std::shared_ptr<const TPrnPicture> Picture;

  // The component record: "TPF0", class "TPrnImage", the properties, no children. Properties
  // are taken by name; unknown ones (the image's event entries among them) are skipped.
  void ReadComponent(TReader& reader);
  void WriteComponent(TWriter& writer) const;
};

}  // namespace zurozi::printing
