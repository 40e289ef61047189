/*
 * Converts a memo between its stored CP932 form with CR LF breaks and the LF-only QString of the
 * text boxes.
 */
#include "entry/ui/MemoText.h"

#include "platform/QtText.h"

namespace zurozi::ui {

QString MemoToScreen(const std::string& memo) {
  QString text = FromSj(memo);
  // A lone CR is left as it is.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

std::string MemoFromScreen(const QString& text) {
  QString crlf = text;
  crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  return ToSj(crlf);
}

}  // namespace zurozi::ui
