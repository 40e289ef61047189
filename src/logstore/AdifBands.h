// ADIF's band table: each band's name and its lower and upper frequency in MHz, both edges
// inside the band. It spans the Japanese allocations (6 m is 50-54 MHz, 80 m 3.5-4 MHz), so
// a legal Japanese contact always has a band.
#pragma once

#include <string_view>

namespace zurozi {

struct AdifBand {
  const char* name;         // lower case, as written: "160m", "70cm"
  double lowerMhz, upperMhz;
  const char* designation;  // how the log writes the band in its frequency field: "1.9", "430"
};

// The band that holds a frequency in MHz; nullptr outside every band.
const AdifBand* BandOfFrequency(double mhz);

// A band by its name in either case; nullptr for a name ADIF does not have.
const AdifBand* BandNamed(std::string_view name);

// The band of the log's frequency text. A number inside a band gives that band with `exact`
// set: the text is a frequency ADIF can carry. Otherwise the text may still name a band the
// way the log's band slots read it (whole MHz: "18" is the 17 m band, "1200" the 23 cm band):
// that band, with `exact` clear. Otherwise no band.
struct LogBand {
  const AdifBand* band = nullptr;
  bool exact = false;
};
LogBand BandOfLogFrequency(std::string_view frequency);

}  // namespace zurozi
