// One record as a CSV line of 35 fields, and back.
//
// Field order: Cross, Call, Stroke, JCCG, HisQTH, Grid, HisHome, HisName, HisRst, MyRst,
// Freq, EmType, OutPut, Date, StaTime, EndTime, JstUtc, Manager, HisRig, HisAnt, Rmks,
// MyQTH, MyStroke, MyJCCG, MyGrid, MyRig, MyAnt, his QRP, my QRP, QSL route letter, card
// sent, card received, excluded from Wkd/Cfm, CardRmks, CalledBy. Memo and the card images
// are not carried.
#pragma once

#include <string>
#include <string_view>

#include "logstore/TLogItem.h"

namespace zurozi {

constexpr int kCsvFieldCount = 35;

// Appends the record's line and its CR LF. Every non-empty field is put between double
// quotes with inner double quotes doubled; an empty field is nothing between two commas.
void AppendCsvLine(std::string& out, const TLogItem& item);

// Fills a fresh record from one line (without its line end). Fields are split by commas
// and also by unquoted blanks, each trimmed; fields beyond 35 are ignored, missing ones are
// empty. The record is not yet normalised.
void ReadCsvLine(std::string_view line, TLogItem& item);

// True when the line has the shape of a CSV record: at least two fields, that is a comma
// outside double quotes. Lines of prose or of the HAMLOG format have none.
bool IsCsvShapedLine(std::string_view line);

}  // namespace zurozi
