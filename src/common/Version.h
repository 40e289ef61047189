// The program's name and version, as the title bar, the About box and the files it writes for
// other programs (the PROGRAMID and PROGRAMVERSION of an ADIF header) give them.
#pragma once

namespace zurozi {

inline constexpr const char* kProgramName = "REZEZA98";
inline constexpr const char* kVersionNumber = "1.3.001";

}  // namespace zurozi
