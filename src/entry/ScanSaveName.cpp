/*
 * Works out the save path and file kind for a scanned card, adding an extension taken from the
 * dialog's file type when the chosen name has none.
 */
#include "entry/ScanSaveName.h"

#include "common/PathNames.h"
#include "text/Cp932Bytes.h"

namespace zurozi {

ScanSaveName ScanSaveNameOf(const std::string& chosen, int fileType) {
  ScanSaveName out{chosen, ScanFileKind::Unsupported};
  const std::string name = FileNameOf(chosen);
  const std::size_t dot = name.rfind('.');
  // Only the file name is checked, so dots in folder names do not count. A leading dot, as in
  // ".jpg", counts as no extension.
  if (dot == std::string::npos || dot == 0) {
    // Any other fileType adds nothing, and the result then stays Unsupported.
    if (fileType == 1) out.path += ".jpg";
    if (fileType == 2) out.path += ".bmp";
  }
  const std::string file = FileNameOf(out.path);
  const std::size_t at = file.rfind('.');
  const std::string extension = at == std::string::npos || at == 0 ? "" : file.substr(at);
  if (text::SameUpperAscii(extension, ".BMP")) out.kind = ScanFileKind::Bitmap;
  if (text::SameUpperAscii(extension, ".JPG")) out.kind = ScanFileKind::Jpeg;
  return out;
}

}  // namespace zurozi
