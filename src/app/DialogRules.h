// Keyboard and mouse rules the dialogs share, installed as event filters instead of being
// copied into every dialog:
//   - a click on a label gives the focus to the label's field (its buddy);
//   - in the small dialogs Enter moves to the next control, Shift+Enter presses OK and Esc
//     cancels.
#pragma once

class QDialog;
class QLineEdit;
class QWidget;

namespace zurozi::ui {

// Every QLabel inside the widget that has a buddy passes the focus to it when clicked.
void InstallLabelFocus(QWidget* root);

// Enter: next control; Shift+Enter: accept; Esc: reject. For every child of the dialog.
void InstallSmallDialogKeys(QDialog* dialog);

// Letters typed into the field are shown and kept in upper case.
void MakeUpperCaseField(QLineEdit* field);
// The field takes at most maxBytes bytes of CP932 text; longer input is cut without
// splitting a double-byte character.
void LimitCp932Bytes(QLineEdit* field, int maxBytes);

}  // namespace zurozi::ui
