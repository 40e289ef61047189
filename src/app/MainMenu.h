// The main window's menu bar and the record views' pop-up menu: every item with its caption,
// shortcut, tag and help context. Each QAction carries its item name as objectName and the
// properties "tag" and "helpContext"; each menu's own action carries "helpContext" too.
// Items stay disabled until a handler is attached: no item pretends to work.
#pragma once

#include <QHash>
#include <QMenu>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QAction;
class QMenuBar;
class QStyle;

namespace zurozi::ui {

class MainMenu : public QObject {
  Q_OBJECT
 public:
  MainMenu(QMenuBar* bar, QWidget* window);

  QAction* Item(const QString& name) const;
  QMenu* Menu(const QString& name) const;  // "File", "Search", ... or a submenu's item name
  QMenu* RecordPopup() const { return popup_; }
  QList<QAction*> Items() const { return items_.values(); }

  // Attaches the command an item runs; the item is enabled from then on unless a rule says
  // otherwise.
  void SetHandler(const QString& name, std::function<void()> handler);
  bool HasHandler(const QString& name) const { return handlers_.contains(name); }
  // The rule that decides, each time a menu opens, whether a handled item is enabled.
  void SetRule(const QString& name, std::function<bool()> rule);
  // The View menu's list of open child windows, rebuilt each time the menu opens.
  void SetWindowList(std::function<void(QMenu*)> fill) { fillWindowList_ = std::move(fill); }
  // Called with the help context of an item on which F1 is pressed.
  void SetHelpRequest(std::function<void(int)> help) { help_ = std::move(help); }

  // Recomputes the enabled state of every item of a menu (done when the menu opens).
  void UpdateEnabling(QMenu* menu);
  void UpdateAllEnabling();

  // While the entry form is active, Alt+F, Alt+H and Alt+P belong to its labels: the menus
  // "ﾌｧｲﾙ(&F)", "?(&H)" and "印刷(&P)" lose their accelerators ("ﾌｧｲﾙ(F)" ...) until
  // LendAccelerators(false) gives them back.
  void LendAccelerators(bool lend);
  // The same for any child window: while it is active it borrows the accelerators of the
  // named menus ("File", "Options" ...) for its own menus; each borrower names its own, and a
  // menu has its accelerator back once no borrower holds it.
  void LendAccelerators(const QString& borrower, const QStringList& menus);

  static int TagOf(const QAction* action);
  static int HelpContextOf(const QAction* action);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Entry;
  void AddEntries(QMenu* menu, const std::vector<Entry>& entries);
  QAction* AddItem(QMenu* menu, const Entry& entry);
  void Watch(QMenu* menu);

  QWidget* window_;
  QStyle* style_;
  QHash<QString, QAction*> items_;
  QHash<QString, QMenu*> menus_;
  QHash<QString, std::function<void()>> handlers_;
  QHash<QString, std::function<bool()>> rules_;
  std::function<void(QMenu*)> fillWindowList_;
  std::function<void(int)> help_;
  QMenu* popup_ = nullptr;
  QList<QAction*> windowListActions_;
  QHash<QString, QStringList> lent_;  // borrower -> the menus it holds
};

}  // namespace zurozi::ui
