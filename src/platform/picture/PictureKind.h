// The kinds of picture the program shows and prints, told from a file's first bytes (never
// from its name: a card saved as ".JPG" that holds a bitmap still shows).
#pragma once

#include <string_view>

namespace zurozi::picture {

enum class PictureKind { Unknown, Bitmap, Jpeg, Wmf, Emf };

PictureKind SniffPictureKind(std::string_view bytes);

}  // namespace zurozi::picture
