// How the shell fills the place-name list at start-up: an outdated station file (the master
// changed since it was written) gives a fresh list from the master with the old marks taken
// over; otherwise the station file is loaded, or the master when there is none yet.
#pragma once

#include <string>

namespace zurozi {

class TJccList;

// dataFile: the station's place-name file (call sign + ".JCD"); freshName: a name that is
// never a file (call sign + ".$$$"), so that loading it falls back to a fresh master list.
//
// A station file that does not decode is never taken in part, so it can never be saved back
// short: the operator is told, the file is kept under "<name>.damaged", and the list is
// loaded fresh from the master; the Wkd/Cfm research rebuilds the marks from the log. A
// master that does not decode leaves the list empty (after telling the operator), except
// that an outdated station file is then loaded as it is.
void OpenStationPlaceList(TJccList& list, const std::string& dataFile, const std::string& freshName);

}  // namespace zurozi
