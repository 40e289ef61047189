#include "common/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/Messages.h"
#include "common/ZError.h"
#include "text/Cp932Convert.h"

namespace zurozi {

int OpenInputFile(const std::string& path, std::uint64_t& size) {
  // O_NONBLOCK: opening a FIFO for reading returns at once instead of waiting for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) throw EFileError(msg::CannotOpen(path));
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    ::close(fd);
    throw EFileError(msg::CannotOpen(path));
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    throw EFileError(msg::PathText(path) + SJ(" は通常のファイルではありません。"));
  }
  // Reads of a regular file never wait anyway; the flag is cleared so that it means nothing.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  size = static_cast<std::uint64_t>(st.st_size);
  return fd;
}

}  // namespace zurozi
