// The geometry of the layout designer in design units: positions at half-millimetre steps,
// the corner handles of images and shapes, resizing by a corner (with the aspect rule of
// pictures) and hit-testing of lines and rectangles near their border.
#pragma once

#include "printing/TPrnCommand.h"

namespace zurozi::printing {

struct DesignPoint {
  int x = 0, y = 0;
  bool operator==(const DesignPoint&) const = default;
};

// Left, top, width and height as an item holds them; a line's width and height may be
// negative.
struct DesignBox {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const DesignBox&) const = default;
};

// The corner handles: 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right.
constexpr int kHandleSize = 8;
// How near a shape's border a click must be to hit it.
constexpr int kHitMargin = 5;

// A position moved to the nearest half millimetre.
int SnapToHalfMm(int units);
DesignPoint Snap(DesignPoint p);

DesignBox BoxOf(const TPrnCommand& item);
void SetBox(TPrnCommand& item, const DesignBox& box);
// A box with a positive width and height covering the same area.
DesignBox Normalized(const DesignBox& box);

// The corner of a box taken from left, top, width and height.
DesignPoint CornerOf(const DesignBox& box, int corner);
// Whether the corner has a handle on this item: all four on images and rectangles, 0 and 3
// (the two end points) on lines, none on text items and columns.
bool HasHandle(const TPrnCommand& item, int corner);
// The handle of the item under the point, or −1.
int HandleAt(const TPrnCommand& item, DesignPoint p);

// The box with the corner moved to p and the opposite corner kept.
DesignBox MoveCorner(const DesignBox& box, int corner, DesignPoint p);
// The same for a picture of the given natural size, keeping its aspect: the scale is
// (new width + new height) / (natural width + natural height), the width and height the
// natural ones times the scale, rounded; the corner opposite the dragged one stays.
DesignBox MoveCornerKeepingAspect(const DesignBox& box, int corner, DesignPoint p,
                                  int naturalWidth, int naturalHeight);

// A line is hit inside its box grown by 5 units when the point's horizontal or vertical
// distance from the line is below 5; a rectangle inside its box grown by 5 but not inside
// the box shrunk by 5.
bool ShapeHit(const TPrnCommand& shape, DesignPoint p);

}  // namespace zurozi::printing
