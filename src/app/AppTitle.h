// The application's title: "REZEZA98" at start, the call sign, a hyphen and "REZEZA98" once
// the station is known. It names the one-copy lock and captions the wait box.
#pragma once

#include <QString>

#include "common/Version.h"

namespace zurozi::ui {

inline constexpr const char* kProductName = kProgramName;

QString AppTitle();
void SetAppTitle(const QString& title);

}  // namespace zurozi::ui
