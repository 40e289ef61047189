/*
 * Works out the designer's positions and boxes in design units: snapping, corner handles, resizing
 * by a dragged corner, and whether a click hits a shape's outline. Corners 1 and 3 lie on the
 * right and 2 and 3 on the bottom, so 3 − corner is always the diagonally opposite corner; the
 * resize functions hold that corner still. Boxes may have negative extents, so code that needs
 * positive ones goes through Normalized.
 */
#include "printing/DesignGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "printing/CommandCatalogue.h"
#include "printing/DesignUnits.h"

namespace zurozi::printing {

// Snaps by converting to millimetres and back; the step comes from those two conversions.
int SnapToHalfMm(int units) { return MmToDesignUnits(DesignUnitsToMm(units)); }

DesignPoint Snap(DesignPoint p) { return {SnapToHalfMm(p.x), SnapToHalfMm(p.y)}; }

DesignBox BoxOf(const TPrnCommand& item) { return {item.Left, item.Top, item.Width, item.Height}; }

void SetBox(TPrnCommand& item, const DesignBox& box) {
  item.Left = box.left;
  item.Top = box.top;
  item.Width = box.width;
  item.Height = box.height;
  // The image takes absolute values, because a dragged box may have a negative width or height.
  if (item.Image) {
    item.Image->Width = std::abs(box.width);
    item.Image->Height = std::abs(box.height);
  }
}

// A box at left 10 with width −4 becomes left 6 with width 4.
DesignBox Normalized(const DesignBox& b) {
  DesignBox n = b;
  if (n.width < 0) {
    n.left += n.width;
    n.width = -n.width;
  }
  if (n.height < 0) {
    n.top += n.height;
    n.height = -n.height;
  }
  return n;
}

DesignPoint CornerOf(const DesignBox& b, int corner) {
  return {b.left + ((corner == 1 || corner == 3) ? b.width : 0),
          b.top + ((corner == 2 || corner == 3) ? b.height : 0)};
}

bool HasHandle(const TPrnCommand& item, int corner) {
  if (corner < 0 || corner > 3) return false;
  if (item.Kind == KindImage) return true;
  if (item.Kind != KindShape) return false;
  if (item.Command() == CmdLine) return corner == 0 || corner == 3;
  return true;
}

int HandleAt(const TPrnCommand& item, DesignPoint p) {
  const DesignBox box = BoxOf(item);
  // Corners are checked from 3 down, so where handles overlap on a tiny box the bottom-right one
  // wins.
  for (int corner = 3; corner >= 0; --corner) {
    if (!HasHandle(item, corner)) continue;
    const DesignPoint c = CornerOf(box, corner);
    if (std::abs(p.x - c.x) <= kHandleSize / 2 && std::abs(p.y - c.y) <= kHandleSize / 2)
      return corner;
  }
  return -1;
}

// The result is not normalised: dragging past the fixed corner gives a negative extent, which
// keeps a line's direction.
DesignBox MoveCorner(const DesignBox& box, int corner, DesignPoint p) {
  const DesignPoint fixed = CornerOf(box, 3 - corner);
  // The box runs from the fixed corner to p in the directions the corners give.
  const bool right = corner == 1 || corner == 3, bottom = corner == 2 || corner == 3;
  DesignBox out;
  if (right) {
    out.left = fixed.x;
    out.width = p.x - fixed.x;
  } else {
    out.left = p.x;
    out.width = fixed.x - p.x;
  }
  if (bottom) {
    out.top = fixed.y;
    out.height = p.y - fixed.y;
  } else {
    out.top = p.y;
    out.height = fixed.y - p.y;
  }
  return out;
}

DesignBox MoveCornerKeepingAspect(const DesignBox& box, int corner, DesignPoint p,
                                  int naturalWidth, int naturalHeight) {
  const DesignBox free = Normalized(MoveCorner(box, corner, p));
  const long long natural = 0LL + naturalWidth + naturalHeight;
  if (naturalWidth <= 0 || naturalHeight <= 0 || natural <= 0) return free;
  // With a natural size of 100 × 50 and a dragged box of 60 × 40, the scale is 100 / 150 and the
  // result is 67 × 33.
  const double scale = double(free.width + free.height) / double(natural);
  const int width = static_cast<int>(std::lround(naturalWidth * scale));
  const int height = static_cast<int>(std::lround(naturalHeight * scale));
  const DesignPoint fixed = CornerOf(Normalized(box), 3 - corner);
  const bool right = corner == 1 || corner == 3, bottom = corner == 2 || corner == 3;
  return {right ? fixed.x : fixed.x - width, bottom ? fixed.y : fixed.y - height, width, height};
}

bool ShapeHit(const TPrnCommand& shape, DesignPoint p) {
  const DesignBox box = Normalized(BoxOf(shape));
  const bool nearBox = p.x >= box.left - kHitMargin && p.x <= box.left + box.width + kHitMargin &&
                       p.y >= box.top - kHitMargin && p.y <= box.top + box.height + kHitMargin;
  if (!nearBox) return false;
  if (shape.Command() == CmdLine) {
    const double x1 = shape.Left, y1 = shape.Top, w = shape.Width, h = shape.Height;
    // This test uses the horizontal distance from the line at the point's height; the next uses
    // the vertical distance at the point's x.
    if (h != 0 && std::abs(p.x - (x1 + (p.y - y1) * w / h)) < kHitMargin) return true;
    if (w != 0 && std::abs(p.y - (y1 + (p.x - x1) * h / w)) < kHitMargin) return true;
    // A zero-length line is hit anywhere inside its grown box.
    return w == 0 && h == 0;
  }
  // Any shape other than a line is hit only within 5 units of its border, so a click deep inside
  // misses it.
  const bool inside = p.x > box.left + kHitMargin && p.x < box.left + box.width - kHitMargin &&
                      p.y > box.top + kHitMargin && p.y < box.top + box.height - kHitMargin;
  return !inside;
}

}  // namespace zurozi::printing
