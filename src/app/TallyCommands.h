// The Wkd/Cfm table as a child window of the main window and the commands on it: the tally
// and the research of the marks over the whole log.
#pragma once

#include <QObject>

namespace zurozi::ui {

class TWkdCfmView;
class TZurozIin;

class TallyCommands : public QObject {
  Q_OBJECT

 public:
  explicit TallyCommands(TZurozIin& main);

  TWkdCfmView* Tally() const;
  // "Wkd/Cfmの集計(&T)": show the table (made with a count when new) and count again.
  void CountWkdCfm();
  // "Wkd/Cfmの再調査(&M)": asks, marks every record again, shows and recounts the table,
  // plays the research sound.
  void ResearchWkdCfm();

 private:
  TWkdCfmView* MakeTally();

  TZurozIin& main_;
};

}  // namespace zurozi::ui
