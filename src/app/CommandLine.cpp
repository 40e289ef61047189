/*
 * Reads the leading option arguments into a CommandLine, turning a call sign from Qt text into
 * CP932 with ToSj, and keeps the usage text in CP932 for display.
 */
#include "app/CommandLine.h"

#include "platform/QtText.h"
#include "text/Cp932Convert.h"

namespace zurozi::ui {

CommandLine ParseCommandLine(const QStringList& arguments) {
  CommandLine result;
  // No arguments gives an acceptable line with no call sign.
  if (arguments.isEmpty()) return result;
  if (arguments.front().startsWith(QLatin1Char('?'))) {
    result.acceptable = false;
    return result;
  }
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& arg = arguments[i];
    if (!arg.startsWith(QLatin1Char('-')) && !arg.startsWith(QLatin1Char('/'))) break;
    // A bare "-" or "/", or any letter but C (for example "-x"), rejects the whole line.
    if (arg.size() < 2 || arg[1].toUpper() != QLatin1Char('C')) {
      result.acceptable = false;
      return result;
    }
    QString call = arg.mid(2);
    // "-C JA1ZZZ": the call sign given as the next argument is taken as well.
    if (call.isEmpty() && i + 1 < arguments.size() &&
        !arguments[i + 1].startsWith(QLatin1Char('-')) &&
        !arguments[i + 1].startsWith(QLatin1Char('/')))
      call = arguments[++i];
    // A later -C replaces the call sign of an earlier one.
    result.ownCall = ToSj(call);
  }
  return result;
}

const std::string& UsageMessage() {
  return SJ("Usage: ZurozI [-C]\r\n\r\n  options: -C: コールサイン　例） -cJQ1ZZX");
}

}  // namespace zurozi::ui
