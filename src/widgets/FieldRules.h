// Rules of single edit fields that several forms share: upper case letters, keys typed with
// the kana lock on, and a length counted in CP932 bytes. A field may take several rules; each
// works on the text as the rules before it left it.
#pragma once

class QLineEdit;

namespace zurozi::ui {

// Letters typed into the field are shown and kept in upper case.
void MakeUpperCaseField(QLineEdit* field);
// A half-width katakana typed with the kana lock on becomes the ASCII character of the same
// key (KanaKeyFix).
void TranslateKanaKeys(QLineEdit* field);
// The field takes at most maxBytes bytes of CP932 text; longer input is cut without
// splitting a double-byte character. Called again for the same field, it changes the limit.
void LimitCp932Bytes(QLineEdit* field, int maxBytes);

}  // namespace zurozi::ui
