// Messages shared by several file routines, in CP932 bytes. File paths on this system are
// UTF-8; they are converted when they are put into a message.
#pragma once

#include <string>

#include "common/PathNames.h"

namespace zurozi::msg {

std::string StreamReadError();      // ｽﾄﾘｰﾑからの読み込みｴﾗｰ
std::string StreamWriteError();     // ｽﾄﾘｰﾑへの書き込みｴﾗｰ
std::string InvalidProperty();      // 不正なﾌﾟﾛﾊﾟﾃｨの値です
std::string InvalidStreamFormat();  // 不正なｽﾄﾘｰﾑ ﾌｫｰﾏｯﾄ
std::string PropertyMissing();      // ﾌﾟﾛﾊﾟﾃｨが存在しません
std::string SaveFailed();           // ファイルの保存に失敗しました。
std::string CannotCreate(const std::string& path);  // "<path> を作成できません。"
std::string CannotOpen(const std::string& path);    // "<path> を開けません。"
std::string CannotWrite(const std::string& path);   // "<path> に書き込めません"
std::string NotADate(const std::string& text);      // "'<text>' は正しい日付ではありません"

// The system's reason for a failure (strerror of errno), in CP932.
std::string SystemReason(int error);
// text + "（" + the system's reason + "）", before the text's closing "。" when it has one.
std::string WithReason(const std::string& text, int error);

// A UTF-8 path in CP932, for messages.
std::string PathText(const std::string& path);
// The file name of a path without its folder (the one in common/PathNames).
using zurozi::FileNameOf;

}  // namespace zurozi::msg
