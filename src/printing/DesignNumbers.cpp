/*
 * Reads the numbers typed into the designer's fields and throws EConvertError quoting the text
 * when a field does not parse. TypedPosition splits "x,y" at the first comma and truncates each
 * part to half millimetres. A part with a sign is added to the current position. The grid pitch
 * and print offset readers bound their values.
 */
#include "printing/DesignNumbers.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "common/ZError.h"
#include "printing/DesignUnits.h"
#include "text/Cp932Convert.h"

namespace zurozi::printing {

namespace {

// Only spaces and tabs are trimmed.
std::string Trimmed(const std::string& s) {
  std::size_t a = 0, b = s.size();
  while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
  while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t')) --b;
  return s.substr(a, b - a);
}

[[noreturn]] void NotAFloat(const std::string& text) {
  throw EConvertError("'" + text + "'" + SJ(" は正しい浮動小数点値ではありません"));
}

std::pair<std::string, std::string> SplitAtComma(const std::string& text) {
  const std::size_t comma = text.find(',');
  if (comma == std::string::npos) return {text, ""};
  return {text.substr(0, comma), text.substr(comma + 1)};
}

}  // namespace

double ReadDecimal(const std::string& text) {
  const std::string s = Trimmed(text);
  // Only plain decimal numbers: no hexadecimal, no "inf" or "nan".
  if (s.empty() || s.find_first_not_of("0123456789+-.eE") != std::string::npos) NotAFloat(text);
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  if (end != s.c_str() + s.size() || errno == ERANGE || !std::isfinite(v)) NotAFloat(text);
  return v;
}

int ReadWhole(const std::string& text) {
  const std::string s = Trimmed(text);
  if (s.empty() || s.find_first_not_of("0123456789+-") != std::string::npos)
    throw EConvertError("'" + text + "'" + SJ(" は正しい整数値ではありません"));
  errno = 0;
  char* end = nullptr;
  const long v = std::strtol(s.c_str(), &end, 10);
  // The accepted range is −2147483647 to 2147483647.
  if (end != s.c_str() + s.size() || errno == ERANGE || v < -2147483647L || v > 2147483647L)
    throw EConvertError("'" + text + "'" + SJ(" は正しい整数値ではありません"));
  return static_cast<int>(v);
}

DesignPoint TypedPosition(const std::string& text, DesignPoint current) {
  // With no comma the y part is empty, and ReadDecimal throws.
  const auto [xs, ys] = SplitAtComma(text);
  // Both parts are read before anything moves.
  const double xv = std::trunc(ReadDecimal(xs) * 2) / 2;
  const double yv = std::trunc(ReadDecimal(ys) * 2) / 2;
  auto relative = [](const std::string& part) {
    // Any sign counts, including an exponent's, as in "1e-3".
    return part.find_first_of("+-") != std::string::npos;
  };
  const double x = relative(xs) ? DesignUnitsToMm(current.x) + xv : xv;
  const double y = relative(ys) ? DesignUnitsToMm(current.y) + yv : yv;
  return {MmToDesignUnits(x), MmToDesignUnits(y)};
}

float GridPitchOf(const std::string& text) {
  const double v = std::abs(ReadDecimal(text));
  // "-0.5" gives 1, and "2000" gives 1000.
  return static_cast<float>(v < 1 ? 1.0 : std::min(v, 1000.0));
}

std::pair<float, float> PrintOffsetOf(const std::string& text) {
  const auto [xs, ys] = SplitAtComma(text);
  const double x = ReadDecimal(xs), y = ReadDecimal(ys);
  auto bounded = [](double v) { return static_cast<float>(std::clamp(v, -1000.0, 1000.0)); };
  return {bounded(x), bounded(y)};
}

std::string MmText(double mm) {
  char buf[64];
  // One decimal place in a field at least five wide, so 12 gives " 12.0".
  std::snprintf(buf, sizeof buf, "%5.1f", mm);
  return buf;
}

}  // namespace zurozi::printing
