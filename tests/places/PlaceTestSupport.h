// Shared pieces of the place-name tests: the fakes a list is built with, entries, and file
// times set by hand.
#pragma once

#include <sys/time.h>

#include <memory>
#include <string>

#include "places/ListServices.h"
#include "places/TJccItem.h"
#include "support/Fakes.h"

namespace zurozi::testing {

struct FakeServices {
  FakeProgress progress;
  FakePrompter prompter;
  FakeWaitBox waitBox;
  ListServices services{progress, prompter, waitBox};
};

inline std::shared_ptr<TJccItem> Place(const std::string& number, const std::string& name = "",
                                       const std::string& reading = "") {
  auto e = std::make_shared<TJccItem>();
  e->SetNumber(number);
  e->PlaceName = name;
  e->Reading = reading;
  return e;
}

// Sets a file's modification time to the given seconds since the epoch.
inline void SetFileTime(const std::string& path, long seconds) {
  timeval times[2] = {{seconds, 0}, {seconds, 0}};
  ::utimes(path.c_str(), times);
}

}  // namespace zurozi::testing
