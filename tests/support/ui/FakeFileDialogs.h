// The operator's choice in the shared open and save dialogs, and what each dialog was asked:
// the open requests, the save requests, and all of them in the order asked.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/FileDialogs.h"

namespace zurozi::testing {

class FakeFileDialogs : public ui::FileDialogs {
 public:
  std::optional<std::string> chosen;  // nothing: the dialog is cancelled
  std::vector<ui::FileRequest> opened, saved, requests;

  std::optional<std::string> Open(const ui::FileRequest& r) override {
    opened.push_back(r);
    requests.push_back(r);
    return chosen;
  }
  std::optional<std::string> Save(const ui::FileRequest& r) override {
    saved.push_back(r);
    requests.push_back(r);
    return chosen;
  }
};

}  // namespace zurozi::testing
