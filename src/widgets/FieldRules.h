// Rules of single edit fields that several forms share: upper case letters, and a length
// counted in CP932 bytes.
#pragma once

class QLineEdit;

namespace zurozi::ui {

// Letters typed into the field are shown and kept in upper case.
void MakeUpperCaseField(QLineEdit* field);
// The field takes at most maxBytes bytes of CP932 text; longer input is cut without
// splitting a double-byte character.
void LimitCp932Bytes(QLineEdit* field, int maxBytes);

}  // namespace zurozi::ui
