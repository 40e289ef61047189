/*
 * Splits and joins slash-separated paths by searching only for the last '/' or '.' in the string,
 * without touching the file system.
 */
#include "common/PathNames.h"

namespace zurozi {

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  // A slash at position 0 means the file sits in the root, so the folder is "/" and not an empty
  // string.
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string FileNameOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string StemOf(const std::string& path) {
  std::string name = FileNameOf(path);
  // A name that is only an extension, such as ".rc", gives an empty stem.
  const auto dot = name.find_last_of('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string WithExtension(const std::string& path, const std::string& extension) {
  const auto slash = path.find_last_of('/');
  const auto dot = path.find_last_of('.');
  // A dot before the last slash belongs to a folder: ("v1.2/log", ".txt") gives "v1.2/log.txt".
  const bool hasExtension =
      dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (hasExtension ? path.substr(0, dot) : path) + extension;
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  // An empty folder gives the name alone, not "/name".
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

}  // namespace zurozi
