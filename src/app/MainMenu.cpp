/*
 * Builds the main menu bar and a record popup menu from a fixed table, and lets other code work on
 * items and menus by their names. Each item is looked up through a name-to-action map and runs the
 * handler registered under its name when triggered. Whether an item is enabled comes from that
 * handler together with an optional rule, and is recomputed each time a menu is about to show or
 * when UpdateAllEnabling is called. The same machinery swaps in the View menu's window list,
 * strips or restores the accelerator letters of menus lent to another window, and turns F1 on a
 * highlighted item into a help request with that item's context number.
 */
#include "app/MainMenu.h"

#include <stdexcept>

#include <QAction>
#include <QKeyEvent>
#include <QMenuBar>
#include <QProxyStyle>

namespace zurozi::ui {

// One row of the menu table: a null name makes a separator and a non-empty children list makes a
// submenu. The tag and help numbers are copied onto the action as properties, where TagOf and
// HelpContextOf read them back.
struct MainMenu::Entry {
  const char* name = nullptr;  // nullptr: a separator
  const char* caption = "";
  const char* shortcut = "";
  int tag = 0;
  int help = 0;
  std::vector<Entry> children = {};  // a submenu when not empty
};

namespace {

// Lets the keyboard highlight disabled items too, so that F1 explains an item that cannot be
// used at the moment.
class MenuStyle : public QProxyStyle {
 public:
  // Answers 1 only for SH_Menu_AllowActiveAndDisabled, so the keyboard can rest on a disabled
  // item. Every other hint goes to the wrapped style unchanged.
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_Menu_AllowActiveAndDisabled) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

}  // namespace

MainMenu::MainMenu(QMenuBar* bar, QWidget* window)
    : QObject(window), window_(window), style_(new MenuStyle) {
  // QWidget::setStyle does not take ownership of the style, so parenting it to this object ties
  // its lifetime to the menu object.
  style_->setParent(this);
  // A default Entry has a null name, which AddEntries turns into a separator.
  const Entry separator{};
  struct Top {
    const char* key;
    const char* caption;
    int help;
    std::vector<Entry> entries;
  };
  // Each top menu carries its own help context, used by F1 when the menu is open but no item is
  // highlighted. The File and Help tops use 0.
  const std::vector<Top> tops = {
      {"File", "ﾌｧｲﾙ(&F)", 0,
       {{"FileSave", "保存", "Ctrl+S", 0, 0}, separator, {"KotanExit", "終了(&Q)", "", 0, 0}}},
      {"Search", "検索(&S)", 10081,
       {{"SearchCall", "ｺｰﾙｻｲﾝによる検索(&C)", "F3", 0, 10040},
        {"SearchAndGo", "検索＆新規ﾃﾞｰﾀ入力", "F2", 0, 10042},
        {"SearchDate", "交信日による検索(&D)", "Shift+F3", 0, 10041},
        {"SearchMulti", "複合条件による検索(&M)", "Ctrl+F3", 0, 10043},
        {"SearchMultiNot", "複合条件による検索（否定）(&N)", "Ctrl+Shift+F3", 0, 10043},
        separator,
        {"SearchJump", "指定番号へｼﾞｬﾝﾌﾟ", "", 0, 10044},
        {"SearchJumpToTop", "先頭へｼﾞｬﾝﾌﾟ", "", 0, 10045},
        {"SearchJumpToEnd", "最後へｼﾞｬﾝﾌﾟ", "", 0, 10046}}},
      {"Edit", "編集(&E)", 10082,
       {{"QSLReciveOnOff", "ｶｰﾄﾞ受領ﾏｰｸ ON/OFF", "F7", 0, 10047},
        {"QSLSendOnOFF", "ｶｰﾄﾞ発送ﾏｰｸ ON/OFF", "Shift+F7", 1, 10048},
        {"DataDelete", "ﾃﾞｰﾀ削除/復活", "Ctrl+Del", 2, 10049}}},
      {"Tools", "ﾂｰﾙ(&T)", 10083,
       {{"ToolWkdCfmHed", "Wkd/Cfmの確認(地名)(&H)", "F9", 0, 10054},
        {"ToolWkdCfmNum", "Wkd/Cfmの確認(番号)(&N)", "Shift+F9", 0, 10055},
        {"CountWkdCfm", "Wkd/Cfmの集計(&T)", "", 0, 10056},
        {"ReserchWkdCfm", "Wkd/Cfmの再調査(&M)", "", 0, 10057},
        {"EditJccJcg", "地名ﾘｽﾄのﾒﾝﾃﾅﾝｽ", "", 0, 10058},
        separator,
        {"Sort", "並び替え(&S)", "", 0, 10059,
         {{"SortDate", "日付・時間による並び替え(&D)", "", 0, 10059},
          {"SortCall", "ｺｰﾙｻｲﾝによる並び替え(&C)", "", 0, 10059}}},
        {"ReportToFile", "検索結果のﾌｧｲﾙ出力(&R)", "", 0, 10060,
         {{"ReportKotan31", "旧KOTANﾃﾞｰﾀ(&O)", "", 10, 10060},
          {"ReportCSV", "CSVﾌｧｲﾙ(&C)", "", 12, 10060},
          {"ReportHAMLOG", "HAMLOG 3.15以降(&H)", "", 13, 10060},
          {"ReportADIF", "ADIFファイル(&A)", "", 14, 10060}}},
        separator,
        {"FileInport", "ｲﾝﾎﾟｰﾄ(&I)", "", 0, 10085,
         {{"InportZurozIin", "KOTANﾃﾞｰﾀ(&L)", "", 0, 10061},
          {"InPortCSV", "CSVﾌｧｲﾙ(&C)", "", 0, 10062},
          {"InportHAM315", "HAMLOG 3.15以降(&H)", "", 0, 10063},
          {"InportADIF", "ADIFファイル(&A)", "", 0, 10062}}},
        {"FileExport", "ｴｸｽﾎﾟｰﾄ(&O)", "", 0, 10086,
         {{"ExPortKotan", "旧KOTANﾃﾞｰﾀ(&O)", "", 0, 10064},
          {"OutCSV", "CSVﾌｧｲﾙ(&C)", "", 2, 10065},
          {"OutHAM315", "HAMLOG 3.15以降(&H)", "", 3, 10066},
          {"OutADIF", "ADIFファイル(&A)", "", 4, 10065}}}}},
      {"Print", "印刷(&P)", 10087,
       {{"MenuCardPrint", "ｶｰﾄﾞ印刷(&C)", "", 0, 10050,
         {{"PrintNormal", "通常印刷(&N)", "", 0, 10050},
          {"PrintSelect", "選択印刷(&S)", "", 1, 10050},
          {"PrintSelectNot", "選択(否定)(&O)", "", 2, 10050},
          {"MenuOneShotCard", "1ｼｮｯﾄ印刷", "", 4, 10050},
          {"PrintTest", "ﾃｽﾄ印刷(&T)", "", 3, 10050}}},
        {"LogPreview", "ﾛ ｸﾞ印刷ﾌﾟﾚﾋﾞｭｰ(&V)", "", 0, 10051,
         {{"LogPrintNormal", "通常印刷(&N)", "", 0, 10051},
          {"LogPrintSelect", "選択印刷(&S)", "", 1, 10051},
          {"LogPrintSelectNot", "選択(否定)(&O)", "", 2, 10051},
          {"LogPrintTest", "ﾃｽﾄ印刷(&T)", "", 3, 10051}}},
        {"MenuLogPrint", "ﾛ ｸﾞ印刷(&L)", "", 0, 10051,
         {{"LogPrint_Normal", "通常印刷(&N)", "", 10, 10051},
          {"LogPrint_Select", "選択印刷(&S)", "", 11, 10051},
          {"LogPrint_SelectNot", "選択(否定)(&O)", "", 12, 10051},
          {"LogPrint_Test", "ﾃｽﾄ印刷(&T)", "", 13, 10051}}},
        separator,
        {"PrintLayout", "印刷ﾚｲｱｳﾄの編集(&E)", "", 0, 10052,
         {{"CardPrint_Layout", "ｶｰﾄﾞ印刷(&C)", "", 0, 10052},
          {"LogPrint_Layout", "ﾛ ｸﾞ印刷(&L)", "", 0, 10052}}},
        {"PrintOffset", "印刷開始位置", "", 0, 0},
        separator,
        {"PrinterSetup", "ﾌﾟﾘﾝﾀの設定(&R)...", "", 0, 10053}}},
      {"View", "表示(&V)", 10067,
       {{"MenuLogView", "交信記録一覧", "", 0, 10008},
        {"View_Input", "交信記録一覧/ﾃﾞｰﾀ入力", "F8", 0, 0},
        {"MenuMemoView", "メモ表示", "Shift+F8", 0, 10105},
        separator,
        {"WindowNext", "次のｳｨﾝﾄﾞｳ", "F6", 0, 10067},
        {"WindowPred", "前のｳｨﾝﾄﾞｳ", "Shift+F6", 0, 10067},
        {"WindowZoom", "ｽﾞｰﾑ(&Z)", "F5", 0, 10067},
        {"WindowIconic", "すべてｱｲｺﾝ化", "", 0, 10067},
        {"WindowArrange", "ｱｲｺﾝの整列(&A)", "", 0, 10067},
        {"WindowTile", "並べて表示(&T)", "", 0, 10067},
        {"WindowCascade", "重ねて表示(&C)", "", 0, 10067},
        {"WindowClose", "閉じる", "", 0, 10067},
        {"WindowCloseAll", "すべて閉じる", "", 0, 10067}}},
      {"Options", "ｵﾌﾟｼｮﾝ(&O)", 10103,
       {{"OptionEnvs", "環境(&E)...", "Shift+F10", 0, 10102},
        {"OptionDefualt", "既定値の設定(&D)...", "Ctrl+F10", 0, 10068},
        {"OptionRigAnt", "無線機・ｱﾝﾃﾅ...", "", 0, 10069},
        {"OptionFont", "ﾌｫﾝﾄ(&F)", "", 0, 10070}}},
      {"Help", "?(&H)", 0,
       {{"HelpContents", "トピックの検索(&C)", "", 0, 0},
        {"HelpOnHelp", "ﾍﾙﾌﾟの使い方(&H)", "", 0, 0},
        separator,
        {"About", "ﾊﾞｰｼﾞｮﾝ情報(&A)...", "", 0, 0}}},
  };
  // Top menus go into menus_ under their key, so Menu("View") and the accelerator lending can find
  // them; their items are then added recursively.
  for (const Top& top : tops) {
    QMenu* menu = bar->addMenu(QString::fromUtf8(top.caption));
    menu->setObjectName(QString::fromLatin1(top.key));
    menu->menuAction()->setProperty("helpContext", top.help);
    menus_.insert(QString::fromLatin1(top.key), menu);
    AddEntries(menu, top.entries);
  }

  // Set when the window is created, as the original did, rather than in the menu design.
  Item(QStringLiteral("KotanExit"))->setShortcut(QKeySequence(QStringLiteral("Alt+X")));
  // These extra shortcuts are looked up by name after the table is built, so each name used here
  // must appear in the table above.
  Item(QStringLiteral("SearchJump"))->setShortcut(QKeySequence(QStringLiteral("Alt+J")));
  Item(QStringLiteral("MenuLogView"))->setShortcut(QKeySequence(QStringLiteral("Alt+L")));
  Item(QStringLiteral("WindowClose"))->setShortcut(QKeySequence(QStringLiteral("Alt+F3")));

  // The popup is parented to the window rather than the bar and is kept out of menus_;
  // UpdateAllEnabling refreshes it separately.
  popup_ = new QMenu(window);
  popup_->setObjectName(QStringLiteral("RecordPopup"));
  AddEntries(popup_, {{"PopupRecive", "ｶｰﾄﾞ受領ﾏｰｸ ON/OFF", "", 0, 0},
                      {"PopupSend", "ｶｰﾄﾞ発送ﾏｰｸ ON/OFF", "", 1, 0},
                      {"PopupDelete", "ﾃﾞｰﾀ削除/復活", "", 2, 0},
                      {"PopupOneShotCard", "ｶｰﾄﾞ印刷 (1ｼｮｯﾄ)", "", 4, 0}});
  Watch(popup_);
}

// Every menu and submenu is watched, so each one refreshes its enabling on show and reports F1.
// Submenus are registered in menus_ but not items_, so SetHandler refuses a submenu's name.
void MainMenu::AddEntries(QMenu* menu, const std::vector<Entry>& entries) {
  Watch(menu);
  for (const Entry& entry : entries) {
    if (!entry.name) {
      menu->addSeparator();
    } else if (!entry.children.empty()) {
      QMenu* sub = menu->addMenu(QString::fromUtf8(entry.caption));
      sub->setObjectName(QString::fromLatin1(entry.name));
      sub->menuAction()->setObjectName(QString::fromLatin1(entry.name));
      sub->menuAction()->setProperty("tag", entry.tag);
      sub->menuAction()->setProperty("helpContext", entry.help);
      menus_.insert(QString::fromLatin1(entry.name), sub);
      AddEntries(sub, entry.children);
    } else {
      AddItem(menu, entry);
    }
  }
}

// Creates one leaf item under its entry name, copying the caption, tag, help context and shortcut.
QAction* MainMenu::AddItem(QMenu* menu, const Entry& entry) {
  auto* action = menu->addAction(QString::fromUtf8(entry.caption));
  const QString name = QString::fromLatin1(entry.name);
  action->setObjectName(name);
  action->setProperty("tag", entry.tag);
  action->setProperty("helpContext", entry.help);
  // An empty shortcut string starts with its terminating zero, so no key sequence is set.
  if (*entry.shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
  // The shortcuts work wherever the focus is inside the main window and its child windows.
  action->setShortcutContext(Qt::WindowShortcut);
  // Every item starts disabled and becomes usable only once a handler exists and its rule, if any,
  // holds.
  action->setEnabled(false);
  // The handler is looked up at trigger time, so a handler set or replaced later takes effect
  // without reconnecting.
  connect(action, &QAction::triggered, this, [this, name] {
    auto it = handlers_.constFind(name);
    if (it != handlers_.constEnd()) (*it)();
  });
  items_.insert(name, action);
  return action;
}

void MainMenu::Watch(QMenu* menu) {
  menu->setStyle(style_);
  menu->installEventFilter(this);
  connect(menu, &QMenu::aboutToShow, this, [this, menu] { UpdateEnabling(menu); });
}

QAction* MainMenu::Item(const QString& name) const { return items_.value(name); }

QMenu* MainMenu::Menu(const QString& name) const { return menus_.value(name); }

// An item's name must already exist in items_, otherwise the call throws before anything is
// stored.
void MainMenu::SetHandler(const QString& name, std::function<void()> handler) {
  // A misspelt name would leave a command that never runs: refused loudly at once.
  if (!Item(name)) throw std::invalid_argument("MainMenu::SetHandler: no item " + name.toStdString());
  handlers_.insert(name, std::move(handler));
  // The enabled state is set at once, but a rule added after the handler only counts from the next
  // UpdateEnabling. ConnectCommands relies on its final UpdateAllEnabling for that.
  if (QAction* a = Item(name)) a->setEnabled(!rules_.contains(name) || rules_.value(name)());
}

// Stores the rule without checking the name and without refreshing any enabled state.
void MainMenu::SetRule(const QString& name, std::function<bool()> rule) {
  rules_.insert(name, std::move(rule));
}

// Enables each leaf only when it has a handler and its rule is absent or returns true. Separators
// and actions outside items_, such as window-list entries, are left as they are.
void MainMenu::UpdateEnabling(QMenu* menu) {
  for (QAction* action : menu->actions()) {
    const QString name = action->objectName();
    if (action->menu()) {
      // A submenu item is open to the operator when one of its items can be used.
      UpdateEnabling(action->menu());
      // A submenu is enabled when at least one of its items is enabled after its own refresh, so
      // an empty or all-disabled submenu shows as disabled.
      bool any = false;
      for (QAction* child : action->menu()->actions()) any = any || child->isEnabled();
      action->setEnabled(any);
      continue;
    }
    if (!items_.contains(name)) continue;
    const bool handled = handlers_.contains(name);
    auto rule = rules_.constFind(name);
    action->setEnabled(handled && (rule == rules_.constEnd() || (*rule)()));
  }
  // The window-list actions from the previous fill, including its separator, are removed and
  // deleted first. The new ones are found by comparing the action list before and after the fill,
  // so the next refresh can remove them again.
  if (menu == Menu(QStringLiteral("View")) && fillWindowList_) {
    for (QAction* a : windowListActions_) {
      menu->removeAction(a);
      a->deleteLater();
    }
    windowListActions_.clear();
    const QList<QAction*> before = menu->actions();
    fillWindowList_(menu);
    for (QAction* a : menu->actions())
      if (!before.contains(a)) windowListActions_.append(a);
  }
}

void MainMenu::UpdateAllEnabling() {
  // Submenus sit in menus_ as well as under their parents, so some are refreshed more than once;
  // the result is the same either way.
  for (QMenu* menu : menus_) UpdateEnabling(menu);
  UpdateEnabling(popup_);
}

void MainMenu::LendAccelerators(bool lend) {
  // The entry form borrows the File, Help and Print accelerators while lending is on; passing
  // false gives them all back.
  LendAccelerators(QStringLiteral("EntryForm"),
                   lend ? QStringList{"File", "Help", "Print"} : QStringList{});
}

void MainMenu::LendAccelerators(const QString& borrower, const QStringList& menus) {
  // named merges the borrower's previous list with its new one, so menus it no longer holds are
  // revisited and get their letter back.
  QStringList named = lent_.value(borrower) + menus;
  lent_[borrower] = menus;
  QStringList held;
  // held gathers every menu any borrower still holds, so a menu stays stripped while another
  // borrower keeps it.
  for (const QStringList& m : lent_) held += m;
  for (const QString& key : named) {
    QMenu* menu = Menu(key);
    if (!menu) continue;
    QString title = menu->title();
    // A held title such as "Name(&F)" becomes "Name(F)". A released title without '&' gets "(&"
    // back at its last '(', so "Name(F)" returns to "Name(&F)".
    if (held.contains(key))
      title.replace(QStringLiteral("(&"), QStringLiteral("("));
    else if (!title.contains(QLatin1Char('&')))
      title.replace(title.lastIndexOf(QLatin1Char('(')), 1, QStringLiteral("(&"));
    menu->setTitle(title);
  }
}

// An action without a "tag" property reads as 0.
int MainMenu::TagOf(const QAction* action) { return action->property("tag").toInt(); }

// Actions without a "helpContext" property, such as the popup's own menu action, read as 0.
int MainMenu::HelpContextOf(const QAction* action) {
  return action->property("helpContext").toInt();
}

bool MainMenu::eventFilter(QObject* watched, QEvent* event) {
  // F1 is consumed only in a watched menu once a help callback is set; otherwise the key passes
  // on. With nothing highlighted, the open menu's own context is used instead.
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
    auto* menu = qobject_cast<QMenu*>(watched);
    if (menu && help_) {
      QAction* highlighted = menu->activeAction();
      const int context = highlighted ? HelpContextOf(highlighted)
                                      : HelpContextOf(menu->menuAction());
      help_(context);
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace zurozi::ui
