// The parts of a file-system path (UTF-8, "/" between folders), taken apart in one place.
#pragma once

#include <string>

namespace zurozi {

// The folder part: "a/b/c.txt" gives "a/b", "/c.txt" gives "/", "c.txt" gives ".".
std::string FolderOf(const std::string& path);
// The name without its folder: "a/b/c.txt" gives "c.txt".
std::string FileNameOf(const std::string& path);
// The name without its folder and its last extension: "a/b/c.txt" gives "c".
std::string StemOf(const std::string& path);
// The path with its last extension replaced (or added): ("a/c.RVK", ".$CS") gives "a/c.$CS".
std::string WithExtension(const std::string& path, const std::string& extension);
// folder + "/" + name, without doubling a "/" at the end of folder.
std::string JoinPath(const std::string& folder, const std::string& name);

}  // namespace zurozi
