// The Wkd/Cfm checks of the Tools menu: by place name (F9: one hiragana, then the places
// whose reading holds it, with their marks) and by number (Shift+F9: the whole place-name
// list in the list form, at the number asked for). They show; they change nothing but the
// learning order of a place picked by name.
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

 private:
  TZurozIin& main_;
  QtEntryDialogs& dialogs_;
};

}  // namespace zurozi::ui
