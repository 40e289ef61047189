/*
 * Reads bytes for the stream readers either from a file descriptor or from a view of memory. Each
 * source keeps its own position, which Read advances by the count it returns.
 */
#include "logstore/ByteSource.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/InputFile.h"

namespace zurozi {

FileSource::FileSource(const std::string& path) { fd_ = OpenInputFile(path, size_); }

FileSource::~FileSource() {
  if (fd_ >= 0) ::close(fd_);
}

std::size_t FileSource::Read(char* data, std::size_t size) {
  std::size_t total = 0;
  // Short reads are repeated until size bytes arrive, and a read interrupted by a signal is
  // retried; end of file or an error stops the loop early.
  while (total < size) {
    ssize_t n = ::read(fd_, data + total, size - total);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    total += static_cast<std::size_t>(n);
  }
  pos_ += total;
  return total;
}

void FileSource::Seek(std::uint64_t pos) {
  if (::lseek(fd_, static_cast<off_t>(pos), SEEK_SET) >= 0) pos_ = pos;
}

std::size_t MemorySource::Read(char* data, std::size_t size) {
  // Seek clamps pos_ to the size, so this never underflows: 10 bytes at position 8, asked for 5,
  // copy 2.
  std::size_t n = std::min<std::uint64_t>(size, bytes_.size() - pos_);
  std::memcpy(data, bytes_.data() + pos_, n);
  pos_ += n;
  return n;
}

}  // namespace zurozi
