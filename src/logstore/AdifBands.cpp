/*
 * Maps frequencies and band names to ADIF bands. BandOfFrequency and BandNamed scan the table in
 * order. BandOfLogFrequency first tries the text as an exact ADIF number inside a band. Failing
 * that, it reads the text as one of the log's band slots and looks up that slot's ADIF name in the
 * table, so every name in kSlotBands must exist in kBands.
 */
#include "logstore/AdifBands.h"

#include <charconv>
#include <cmath>

#include "logstore/AdifDataTypes.h"
#include "places/BandIndex.h"

namespace zurozi {

namespace {

// The bands of ADIF 3.1, lowest first. The designations of the bands the log has slots for
// are the log's own ("1.9", "3.5" ... "5600"); the others are the band's lower edge.
const AdifBand kBands[] = {
    {"2190m", 0.1357, 0.1378, "0.1357"},
    {"630m", 0.472, 0.479, "0.472"},
    {"560m", 0.501, 0.504, "0.501"},
    {"160m", 1.8, 2.0, "1.9"},
    {"80m", 3.5, 4.0, "3.5"},
    {"60m", 5.06, 5.45, "5.06"},
    {"40m", 7.0, 7.3, "7"},
    {"30m", 10.1, 10.15, "10"},
    {"20m", 14.0, 14.35, "14"},
    {"17m", 18.068, 18.168, "18"},
    {"15m", 21.0, 21.45, "21"},
    {"12m", 24.89, 24.99, "24"},
    {"10m", 28.0, 29.7, "28"},
    {"8m", 40.0, 45.0, "40"},
    {"6m", 50.0, 54.0, "50"},
    {"5m", 54.000001, 69.9, "54"},
    {"4m", 70.0, 71.0, "70"},
    {"2m", 144.0, 148.0, "144"},
    {"1.25m", 222.0, 225.0, "222"},
    {"70cm", 420.0, 450.0, "430"},
    {"33cm", 902.0, 928.0, "902"},
    {"23cm", 1240.0, 1300.0, "1200"},
    {"13cm", 2300.0, 2450.0, "2400"},
    {"9cm", 3300.0, 3500.0, "3300"},
    {"6cm", 5650.0, 5925.0, "5600"},
    {"3cm", 10000.0, 10500.0, "10000"},
    {"1.25cm", 24000.0, 24250.0, "24000"},
    {"6mm", 47000.0, 47200.0, "47000"},
    {"4mm", 75500.0, 81000.0, "75500"},
    {"2.5mm", 119980.0, 123000.0, "119980"},
    {"2mm", 134000.0, 149000.0, "134000"},
    {"1mm", 241000.0, 250000.0, "241000"},
    {"submm", 300000.0, 7500000.0, "300000"},
};

// The ADIF band of each of the log's 15 band slots (1.9 MHz ... 5600 MHz).
const char* const kSlotBands[kBandSlotCount] = {"160m", "80m", "40m",  "30m",  "20m",
                                                "17m",  "15m", "12m",  "10m",  "6m",
                                                "2m",   "70cm", "23cm", "13cm", "6cm"};

// Only ASCII letters are folded; other bytes compare as they are.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

const AdifBand* BandOfFrequency(double mhz) {
  // Both edges are inclusive and the first match wins. For example, 7.1 gives 40m, while 7.5, in
  // the gap above 7.3, gives nullptr.
  for (const AdifBand& b : kBands)
    if (mhz >= b.lowerMhz && mhz <= b.upperMhz) return &b;
  return nullptr;
}

const AdifBand* BandNamed(std::string_view name) {
  for (const AdifBand& b : kBands) {
    const std::string_view n = b.name;
    if (n.size() != name.size()) continue;
    bool same = true;
    // Only the input is lowered, since the table's names are lower case already, so "70CM" finds
    // "70cm".
    for (std::size_t i = 0; i < n.size() && same; ++i) same = n[i] == Lower(name[i]);
    if (same) return &b;
  }
  return nullptr;
}

LogBand BandOfLogFrequency(std::string_view frequency) {
  // IsAdifNumber runs before from_chars, which would also accept forms such as "1e3" or "inf". The
  // later checks reject a partial parse or an overflow.
  if (IsAdifNumber(frequency)) {
    double mhz = 0;
    const auto [end, ec] =
        std::from_chars(frequency.data(), frequency.data() + frequency.size(), mhz);
    if (ec == std::errc() && end == frequency.data() + frequency.size() && std::isfinite(mhz))
      if (const AdifBand* band = BandOfFrequency(mhz)) return {band, true};
  }
  // Whole-MHz slot texts often miss the table's edges. For example, 18 lies below 18.068 and 1200
  // below 1240, so both come here and give the 17m and 23cm bands, with exact clear.
  if (const auto slot = BandIndex(frequency)) return {BandNamed(kSlotBands[*slot]), false};
  return {};
}

}  // namespace zurozi
