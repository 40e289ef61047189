// The one way the core opens a file it reads: logs, imports, settings, place-name and user
// lists, layouts.
#pragma once

#include <cstdint>
#include <string>

namespace zurozi {

// Opens an existing file for reading and gives its descriptor (the caller closes it) and its
// size. Only a regular file is taken: a FIFO would block the reader until some writer comes,
// and a device such as /dev/zero never ends. The open itself never waits for a FIFO's writer.
// Raises EFileError "<path> を開けません。" when the file cannot be opened, and
// "<path> は通常のファイルではありません。" for a folder, FIFO, device or socket.
int OpenInputFile(const std::string& path, std::uint64_t& size);

}  // namespace zurozi
