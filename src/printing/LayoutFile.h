// The layout files (".PRT" for cards, ".PRL" for log sheets): one format of tagged values,
// written as version 10 and read from version 1 to 10 with the upgrades of older versions.
#pragma once

#include <string>

#include "common/Interaction.h"
#include "printing/PrintLayout.h"

namespace zurozi {
class TReader;
class TWriter;
}  // namespace zurozi

namespace zurozi::printing {

constexpr int kLayoutVersion = 10;

// Writes the layout to path through an atomic write and makes path its LoadFileName. A
// write that fails shows "保存に失敗しました。" and yields false, the previous file left whole;
// a file that cannot be created raises EFileError.
bool SaveLayout(PrintLayout& layout, const std::string& path, Prompter& prompter);

// Clears the layout and reads the file into it. A file of a newer version shows
// "新しいバージョン用のファイルです。" and yields false with the layout empty. A damaged file
// raises ZError; what was read before the damage stays in the layout.
bool LoadLayout(PrintLayout& layout, const std::string& path, const DesignContext& ctx,
                Prompter& prompter);

// The same over a stream, for tests and the fuzz target.
void WriteLayout(const PrintLayout& layout, TWriter& writer);
bool ReadLayout(PrintLayout& layout, TReader& reader, const DesignContext& ctx, Prompter& prompter);

}  // namespace zurozi::printing
