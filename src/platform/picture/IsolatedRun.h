// Runs a piece of work in a child process of its own and takes back the bytes it gives. The
// metafile converters are large C libraries fed with files from anywhere; a file that makes
// one of them crash, loop or allocate without end must not take the program with it.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace zurozi::picture {

struct IsolationLimits {
  int milliseconds = 5000;              // the child is killed after this long
  std::size_t mostBytes = 64u << 20;    // and when it gives more than this
};

// The bytes `work` returned in the child, or nothing when it returned nothing, crashed, ran
// out of time or gave too much (the child is killed then).
std::optional<std::string> RunIsolated(const std::function<std::optional<std::string>()>& work,
                                       IsolationLimits limits = {});

}  // namespace zurozi::picture
