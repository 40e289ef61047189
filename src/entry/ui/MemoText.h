// A record's memo keeps its line breaks as CR LF; the text boxes on screen use LF alone.
#pragma once

#include <QString>
#include <string>

namespace zurozi::ui {

QString MemoToScreen(const std::string& memo);
std::string MemoFromScreen(const QString& text);

}  // namespace zurozi::ui
