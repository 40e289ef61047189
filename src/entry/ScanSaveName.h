// The name a scanned card is saved under and the kind of file it becomes: a name without
// extension takes ".jpg" with the first file type of the save dialog chosen, ".bmp" with the
// second; ".JPG" and ".BMP" (any case) say the kind; any other extension is refused.
#pragma once

#include <string>

namespace zurozi {

enum class ScanFileKind { Jpeg, Bitmap, Unsupported };

struct ScanSaveName {
  std::string path;
  ScanFileKind kind = ScanFileKind::Unsupported;
};

// fileType is the save dialog's file type, 1 for JPEG, 2 for bitmap.
ScanSaveName ScanSaveNameOf(const std::string& chosen, int fileType);

}  // namespace zurozi
