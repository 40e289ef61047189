/*
 * FollowLinks walks a chain of symbolic links on the path's last part with lstat and readlink.
 * CanonicalPath then resolves only the folder with realpath. Because the name is left unresolved,
 * a file that does not exist yet still gets a full path.
 */
#include "common/ResolvedPath.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <vector>

#include "common/PathNames.h"

namespace zurozi {

namespace {
// As the system's own limit on links followed in one path.
constexpr int kMaxLinks = 40;
}  // namespace

std::string FollowLinks(const std::string& path) {
  std::string current = path;
  for (int i = 0; i < kMaxLinks; ++i) {
    struct stat st {};
    if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
    // The buffer is sized from the link's reported length plus one; when lstat reports no length,
    // PATH_MAX is used instead.
    std::vector<char> buf(st.st_size > 0 ? static_cast<std::size_t>(st.st_size) + 1 : PATH_MAX);
    ssize_t n = ::readlink(current.c_str(), buf.data(), buf.size());
    // If readlink fails or gives an empty target, the walk stops at the link itself.
    if (n <= 0) return current;
    std::string target(buf.data(), static_cast<std::size_t>(n));
    // A relative target is taken from the link's folder: "logs/a.RVK" pointing at "b.RVK" gives
    // "logs/b.RVK". A link given without a folder keeps its target relative.
    if (target[0] != '/' && current.find('/') != std::string::npos)
      target = FolderOf(current) + "/" + target;
    current = target;
  }
  return current;  // a loop of links: writing there fails and is reported
}

std::string CanonicalPath(const std::string& path) {
  const std::string file = FollowLinks(path);
  const std::string folder = FolderOf(file);
  std::string name = FileNameOf(file);
  char* real = ::realpath(folder.c_str(), nullptr);
  if (!real) return file;
  std::string out = real;
  std::free(real);
  // realpath of the root gives "/", so the name is joined without a doubled slash.
  return out == "/" ? "/" + name : out + "/" + name;
}

}  // namespace zurozi
