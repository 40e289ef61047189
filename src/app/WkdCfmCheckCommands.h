// The Wkd/Cfm checks of the Tools menu: by place name (F9: one hiragana, then the places
// whose reading holds it, with their marks) and by number (Shift+F9: the whole place-name
// list in the list form, at the number asked for). They show; they change nothing but the
// learning order of a place picked by name. Beside them the maintenance of the place-name
// list, which takes the same steps as the check by number with the form in maintenance mode.
#pragma once

#include <QObject>

namespace zurozi::ui {

class QtEntryDialogs;
class TZurozIin;

class WkdCfmCheckCommands : public QObject {
  Q_OBJECT

 public:
  WkdCfmCheckCommands(TZurozIin& main, QtEntryDialogs& dialogs);

  // "Wkd/Cfmの確認(地名)(&H)": the initial "地名（全角かな）", then the kana place search
  // (the area asked for, the matching places listed).
  void CheckByName();
  // "Wkd/Cfmの確認(番号)(&N)": the number "ＪＣＣ／ＪＣＧ／ＤＸＣＣ" (empty means "01"),
  // then the whole list with its entry selected; a number not in the list is told.
  void CheckByNumber();
  // "地名ﾘｽﾄのﾒﾝﾃﾅﾝｽ": the same at the number asked for, the form in maintenance mode; on OK
  // the place-name list takes the form's entries in the form's order.
  void MaintainPlaceList();

 private:
  // The steps both commands share: the number asked for, the whole list shown at it.
  void ShowListAtNumber(bool maintenance);

  TZurozIin& main_;
  QtEntryDialogs& dialogs_;
};

}  // namespace zurozi::ui
