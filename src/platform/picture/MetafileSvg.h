// Windows metafiles (WMF) and enhanced metafiles (EMF) turned into SVG, which Qt draws at any
// size: WMF through libwmf's SVG device, EMF through libemf2svg. The libraries run in a child
// process of their own (IsolatedRun), so a damaged file gives no picture, never a crash.
#pragma once

#include <QSize>
#include <optional>
#include <string>
#include <string_view>

namespace zurozi::picture {

// The picture's own size in screen pixels (96 per inch), from the metafile's header: the
// placeable header's frame of a WMF, the frame (in 0.01 mm) of an EMF. Empty when the header
// holds none, as in a WMF without placeable header.
QSize WmfNaturalSize(std::string_view bytes);
QSize EmfNaturalSize(std::string_view bytes);

// The metafile as an SVG document, or nothing when the library cannot read it.
std::optional<std::string> WmfToSvg(std::string_view bytes);
std::optional<std::string> EmfToSvg(std::string_view bytes);

}  // namespace zurozi::picture
