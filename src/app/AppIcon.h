// The program's icon, drawn at run time so that no image file has to be found: a blue
// square holding a white "98" over a small antenna mast.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace zurozi::ui {

QPixmap AppIconPixmap(int size);
QIcon AppIcon();

}  // namespace zurozi::ui
