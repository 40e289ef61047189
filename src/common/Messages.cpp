/*
 * Builds the CP932 message texts that Messages.h declares. Fixed texts come straight from SJ
 * literals. Texts that name a file convert the UTF-8 path with PathText and then append a fixed
 * CP932 tail. WithReason can splice the system's strerror text into any of these messages.
 */
#include "common/Messages.h"

#include <cstring>

#include "text/Cp932Convert.h"

namespace zurozi::msg {

std::string StreamReadError() { return SJ("ｽﾄﾘｰﾑからの読み込みｴﾗｰ"); }
std::string StreamWriteError() { return SJ("ｽﾄﾘｰﾑへの書き込みｴﾗｰ"); }
std::string InvalidProperty() { return SJ("不正なﾌﾟﾛﾊﾟﾃｨの値です"); }
std::string InvalidStreamFormat() { return SJ("不正なｽﾄﾘｰﾑ ﾌｫｰﾏｯﾄ"); }
std::string PropertyMissing() { return SJ("ﾌﾟﾛﾊﾟﾃｨが存在しません"); }
std::string SaveFailed() { return SJ("ファイルの保存に失敗しました。"); }

// Converts the whole path, folders included; callers that want only the name pass FileNameOf(path)
// first.
std::string PathText(const std::string& path) { return text::Utf8ToCp932(path); }

std::string CannotCreate(const std::string& path) { return PathText(path) + SJ(" を作成できません。"); }
std::string CannotOpen(const std::string& path) { return PathText(path) + SJ(" を開けません。"); }
std::string CannotWrite(const std::string& path) { return PathText(path) + SJ(" に書き込めません"); }
// Unlike the path messages, the text is put in between the quotes as given, without conversion.
std::string NotADate(const std::string& text) {
  return "'" + text + "'" + SJ(" は正しい日付ではありません");
}

// strerror speaks the locale's language and encoding; the batch tool and the program both
// run with a UTF-8 locale.
std::string SystemReason(int error) { return text::Utf8ToCp932(std::strerror(error)); }

// With CannotOpen("a.txt") the text ends in "。", so the result is "a.txt を開けません（reason）。".
// CannotWrite has no closing mark, so the reason is simply appended.
std::string WithReason(const std::string& text, int error) {
  const std::string& stop = SJ("。");
  // The size test keeps compare from starting before the text's first byte when the text is
  // shorter than the mark.
  const bool closed = text.size() >= stop.size() &&
                      text.compare(text.size() - stop.size(), stop.size(), stop) == 0;
  const std::string body = closed ? text.substr(0, text.size() - stop.size()) : text;
  return body + SJ("（") + SystemReason(error) + SJ("）") + (closed ? stop : std::string());
}

}  // namespace zurozi::msg
