// The file a path really names. Saves write beside the real file, so that a symbolic link to
// a log stays a link, and the lock of a log is the same whichever way the log is reached.
#pragma once

#include <string>

#include "common/PathNames.h"

namespace zurozi {

// The path after following the symbolic links of its last part (a chain of them, also one
// that points at no file yet); the path itself when its last part is no link. A relative
// link is taken from the link's own folder.
std::string FollowLinks(const std::string& path);

// An absolute path without links in any part: FollowLinks, then the folder made absolute
// and resolved (realpath). The folder as given when it cannot be resolved.
std::string CanonicalPath(const std::string& path);

}  // namespace zurozi
