// The program's name and version as files it writes for other programs name it (the
// PROGRAMID and PROGRAMVERSION of an ADIF header).
#pragma once

namespace zurozi {

inline constexpr const char* kProgramName = "REZEZA98";
inline constexpr const char* kProgramVersion = "1.3.001";

}  // namespace zurozi
