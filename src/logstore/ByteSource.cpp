#include "logstore/ByteSource.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/Messages.h"
#include "common/ZError.h"

namespace zurozi {

FileSource::FileSource(const std::string& path) {
  fd_ = ::open(path.c_str(), O_RDONLY);
  struct stat st {};
  if (fd_ < 0 || ::fstat(fd_, &st) != 0 || S_ISDIR(st.st_mode)) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    throw EFileError(msg::CannotOpen(path));
  }
  size_ = static_cast<std::uint64_t>(st.st_size);
}

FileSource::~FileSource() {
  if (fd_ >= 0) ::close(fd_);
}

std::size_t FileSource::Read(char* data, std::size_t size) {
  std::size_t total = 0;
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
  std::size_t n = std::min<std::uint64_t>(size, bytes_.size() - pos_);
  std::memcpy(data, bytes_.data() + pos_, n);
  pos_ += n;
  return n;
}

}  // namespace zurozi
