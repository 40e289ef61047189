/*
 * Builds and runs a layout designer window around a LayoutDesigner that holds the layout, the
 * selection and the design context. Around it sit a menu bar, two drawing-tool buttons, the pen
 * lists, a scrolled DesignSurface and three status labels. Every menu and pop-up entry is made
 * through AddAction, which files it by name in actions_, so UpdateMenus and UpdatePopup can enable
 * and check entries by name just before a menu opens. Edits go through the designer and then
 * Changed, which tells the surface the layout changed and refreshes the status fields; Refresh
 * only repaints. File and font choices go through the replaceable DesignerDialogs, and load, save
 * and picture errors are passed to ReportErrors with the designer's prompter.
 */
#include "printing/ui/designer/TCardPrint.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/Clock.h"
#include "common/Messages.h"
#include "common/PathNames.h"
#include "common/ReportErrors.h"
#include "common/ZError.h"
#include "platform/QtText.h"
#include "platform/picture/Picture.h"
#include "printing/CommandCatalogue.h"
#include "printing/DesignNumbers.h"
#include "printing/LayoutFile.h"
#include "printing/ui/TCommandPropaty.h"
#include "printing/ui/TPageLinesDlg.h"
#include "printing/ui/designer/DesignSurface.h"
#include "printing/ui/designer/LayoutPictures.h"
#include "printing/ui/designer/PenControls.h"
#include "printing/ui/designer/PrinterPage.h"
#include "printing/ui/paint/QtPrintStyle.h"
#include "settings/FontSpec.h"
#include "settings/ProfileFile.h"
#include "text/Cp932Convert.h"

namespace zurozi::ui {

using namespace printing;

namespace {

// Builds a QString from a UTF-8 literal; the Japanese captions and tool tips in this file are
// written as UTF-8 source text.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// The designer's own font as the settings file keeps it, and back.
FontSpec SpecOf(const PrnFont& f) { return {f.Name, f.Size, static_cast<std::int32_t>(f.Color), f.Pitch, f.Style}; }
// An empty name in the settings leaves PrnFont's default name in place, so a missing name never
// blanks the designer's font.
PrnFont PrnFontOf(const FontSpec& s) {
  PrnFont f;
  if (!s.Name.empty()) f.Name = s.Name;
  f.Size = s.Size;
  f.Color = static_cast<std::uint32_t>(s.Color);
  f.Style = s.Style;
  f.Pitch = PitchFixed;  // the designer's font is always of fixed pitch
  return f;
}

// Converts a dialog's QFont back, taking 10 points when pointSize() is not positive (Qt gives -1
// for a font sized in pixels), and maps each of the four QFont style flags to its printing bit.
PrnFont PrnFontOf(const QFont& q, std::uint32_t color) {
  PrnFont f;
  f.Name = ToSj(q.family());
  f.Size = q.pointSize() > 0 ? q.pointSize() : 10;
  f.Color = color;
  f.Pitch = q.fixedPitch() ? PitchFixed : PitchDefault;
  f.Style = (q.bold() ? printing::FontBold : 0) | (q.italic() ? printing::FontItalic : 0) |
            (q.underline() ? printing::FontUnderline : 0) | (q.strikeOut() ? printing::FontStrikeOut : 0);
  return f;
}

// Packs a colour with red in the low byte, as 0x00BBGGRR; for example pure red (255,0,0) gives
// 0x000000FF and pure blue gives 0x00FF0000.
std::uint32_t WindowsColor(const QColor& c) {
  return (std::uint32_t(c.blue()) << 16) | (std::uint32_t(c.green()) << 8) | std::uint32_t(c.red());
}

// The font a dialog starts from: the item's font at its point size.
QFont DialogFont(const PrnFont& f) {
  // Whatever size ToQFont produces is replaced by the item's own point size, raised to at least 1
  // so a zero or negative size still gives the dialog a usable font.
  QFont q = ToQFont(f, 72);
  q.setPointSize(std::max(1, f.Size));
  return q;
}

// The real dialogs behind DesignerDialogs; each lambda captures the parent pointer by value and
// uses it as the dialog's parent.
DesignerDialogs QtDialogs(QWidget* parent) {
  DesignerDialogs d;
  d.chooseFile = [parent](const DesignerDialogs::FileChoice& c) -> std::optional<std::string> {
    QFileDialog dialog(parent, c.title);
    dialog.setAcceptMode(c.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(c.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(c.filter);
    dialog.setDefaultSuffix(c.defaultExt);
    if (!c.fileName.isEmpty()) dialog.selectFile(c.fileName);
    // Cancelling, or accepting with no file selected, gives nothing; otherwise only the first
    // selected file is used, converted to a path string by ToPath.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return ToPath(dialog.selectedFiles().first());
  };
  d.chooseFont = [parent](const QFont& font, const QColor& color)
      -> std::optional<std::pair<QFont, QColor>> {
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, font, parent);
    if (!ok) return std::nullopt;
    // The colour dialog follows the font dialog, and cancelling it keeps the old colour rather
    // than cancelling the choice, so only a cancelled font dialog yields nothing.
    const QColor c = QColorDialog::getColor(color, parent);
    return std::pair{chosen, c.isValid() ? c : color};
  };
  return d;
}

}  // namespace

// The public card constructor delegates with the card kind and the section name "印刷"; TLogPrint
// below does the same with the log kind and "ログ印刷".
TCardPrint::TCardPrint(Prompter& prompter, const Clock& clock, std::string ownCall, QString iniPath,
                       QWidget* parent)
    : TCardPrint(LayoutKind::Card, "印刷", prompter, clock, std::move(ownCall), std::move(iniPath),
                 parent) {}

TCardPrint::TCardPrint(LayoutKind kind, const char* section, Prompter& prompter,
                       const Clock& clock, std::string ownCall, QString iniPath, QWidget* parent)
    : TMyForm(U(section), std::move(iniPath), parent), designer_(kind, prompter), clock_(clock) {
  DesignContext& ctx = designer_.Context();
  ctx.ownCall = std::move(ownCall);
  // The time is read from the clock here, and AddCommand, AddHeader and OpenFile read it again
  // before their own work, so new items see a current time.
  ctx.now = clock_.now();
  // The starting window font: the default name, 10 points, colour 0, fixed pitch and no style;
  // ReadOwnKeys may later replace it from the settings.
  ctx.windowFont = PrnFontOf(FontSpec{PrnFont{}.Name, 10, 0, PitchFixed, 0});
  // The measurer is a member of this window, so the pointer stays valid for as long as the
  // designer it is given to.
  ctx.measurer = &measurer_;
  // The page is set before Build, so the surface Build creates over the designer starts with this
  // page.
  designer_.SetPage(PrinterPage(kind));
  dialogs_ = QtDialogs(this);
  Build();
  // UpdateCaption and RefreshStatus come after Build because RefreshStatus writes to the status
  // labels that Build creates.
  UpdateCaption();
  RefreshStatus();
}

TCardPrint::~TCardPrint() = default;

TLogPrint::TLogPrint(Prompter& prompter, const Clock& clock, std::string ownCall, QString iniPath,
                     QWidget* parent)
    : TCardPrint(LayoutKind::Log, "ログ印刷", prompter, clock, std::move(ownCall),
                 std::move(iniPath), parent) {}

// Replaces the dialogs made in the constructor; every later file or font choice calls the new
// functions.
void TCardPrint::SetDialogs(DesignerDialogs dialogs) { dialogs_ = std::move(dialogs); }

QString TCardPrint::Title() const {
  return designer_.Kind() == LayoutKind::Card ? U("ｶｰﾄﾞ印刷ﾚｲｱｳﾄ") : U("ﾛｸﾞ印刷ﾚｲｱｳﾄ");
}

QString TCardPrint::Extension() const {
  return designer_.Kind() == LayoutKind::Card ? QStringLiteral("PRT") : QStringLiteral("PRL");
}

void TCardPrint::UpdateCaption() {
  const std::string& name = designer_.Layout().LoadFileName;
  // The caption shows only the file-name part of LoadFileName, converted from a path for display.
  setWindowTitle(Title() + " (" + FromPath(FileNameOf(name)) + ")");
}

void TCardPrint::Build() {
  menuBar_ = new QMenuBar(this);
  // Keeps the menu bar inside this window instead of handing it to a platform's global menu bar,
  // so each designer window shows its own menus.
  menuBar_->setNativeMenuBar(false);
  BuildMenus();
  BuildPopup();

  LineButton = new QToolButton(this);
  LineButton->setText(U("／"));
  LineButton->setToolTip(U("直線"));
  RectangleButton = new QToolButton(this);
  RectangleButton->setText(U("□"));
  RectangleButton->setToolTip(U("四角形"));
  // The two tool buttons act as a pair: a click on one unchecks the other, and the surface gets
  // that button's command number, or 0 when the click released it.
  for (auto [button, tool] : {std::pair{LineButton, int(CmdLine)}, std::pair{RectangleButton, int(CmdRectangle)}}) {
    button->setCheckable(true);
    connect(button, &QToolButton::clicked, this, [this, button, tool](bool down) {
      (button == LineButton ? RectangleButton : LineButton)->setChecked(false);
      surface_->SetTool(down ? tool : 0);
      RefreshStatus();
    });
  }
  Pens = new PenControls(this);
  connect(Pens, &PenControls::PenChosen, this, &TCardPrint::PenChosen);
  auto* tools = new QHBoxLayout;
  tools->setContentsMargins(2, 2, 2, 2);
  tools->addWidget(LineButton);
  tools->addWidget(RectangleButton);
  tools->addWidget(Pens);
  tools->addStretch();

  surface_ = new DesignSurface(designer_);
  // The surface starts with the pen the lists currently show, so a shape drawn before any pen
  // change uses it.
  surface_->CurrentPen = Pens->Pen();
  scroll_ = new QScrollArea(this);
  scroll_->setWidget(surface_);
  scroll_->setBackgroundRole(QPalette::Dark);
  connect(surface_, &DesignSurface::MouseMoved, this, [this](QPoint p) {
    StatusFields[0]->setText(FromSj(LayoutDesigner::PointerStatus({p.x(), p.y()})));
  });
  connect(surface_, &DesignSurface::SelectionChanged, this, [this] {
    // Only shapes carry a pen, so selecting a line or rectangle moves the pen lists to show its
    // pen; other selections leave the lists as they were.
    if (TPrnCommand* s = designer_.Selected(); s && s->Kind == KindShape) Pens->ShowPen(s->Pen);
    RefreshStatus();
  });
  connect(surface_, &DesignSurface::ItemChanged, this, &TCardPrint::RefreshStatus);
  // When the surface finishes a drawing both buttons are shown released; this handler does not
  // call SetTool itself.
  connect(surface_, &DesignSurface::ToolFinished, this, [this] {
    LineButton->setChecked(false);
    RectangleButton->setChecked(false);
    RefreshStatus();
  });
  connect(surface_, &DesignSurface::PopupRequested, this, [this](QPoint at) { popup_->popup(at); });

  auto* status = new QStatusBar(this);
  status->setSizeGripEnabled(false);
  for (int i = 0; i < 3; ++i) {
    StatusFields[i] = new QLabel(this);
    StatusFields[i]->setFrameShape(QFrame::Panel);
    StatusFields[i]->setFrameShadow(QFrame::Sunken);
    // Only the middle field, the selection status, takes stretch; the pointer and pitch fields
    // keep their own widths.
    status->addWidget(StatusFields[i], i == 1 ? 1 : 0);
  }
  // The pointer field is as wide as a sample with three-digit coordinates plus 8 pixels, so it
  // does not change width as the pointer moves.
  StatusFields[0]->setMinimumWidth(fontMetrics().horizontalAdvance(U("X:Y(000.0:000.0)mm")) + 8);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->setMenuBar(menuBar_);
  column->addLayout(tools);
  column->addWidget(scroll_, 1);
  column->addWidget(status);
}

// A repeated name replaces the earlier entry in actions_, so each name must be used once for
// Action, UpdateMenus and UpdatePopup to find the right entry.
QAction* TCardPrint::AddAction(QMenu* menu, const QString& name, const QString& caption,
                               std::function<void()> run, const QKeySequence& key) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(name);
  // An action with a shortcut is also added to the form, so its key works while the menu is
  // closed, but only when focus is in this window or its children.
  if (!key.isEmpty()) {
    action->setShortcut(key);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(action);
  }
  connect(action, &QAction::triggered, this, [run = std::move(run)] { run(); });
  actions_.insert(name, action);
  return action;
}

void TCardPrint::BuildMenus() {
  QMenu* file = menuBar_->addMenu(U("ﾌｧｲﾙ(&F)"));
  AddAction(file, "FileNew", U("新規(&N)"), [this] { NewLayout(); });
  AddAction(file, "FileOpen", U("開く(&O)..."), [this] { OpenLayout(); });
  AddAction(file, "FileSave", U("上書き保存(&S)"), [this] { SaveLayout(); });
  AddAction(file, "FileSaveAs", U("名前を付けて保存(&A)..."), [this] { SaveLayoutAs(); });
  file->addSeparator();
  // When the form sits in an MDI sub-window, that sub-window is closed rather than the form alone.
  AddAction(file, "FileClose", U("印刷ﾚｲｱｳﾄの終了(&X)"), [this] {
    if (QMdiSubWindow* sub = SubWindow()) sub->close();
    else close();
  });
  connect(file, &QMenu::aboutToShow, this, &TCardPrint::UpdateMenus);

  // The two command menus are filled from MenuCommands(0) and MenuCommands(1); each entry is named
  // "CommandN" and enabled only if the designer offers command N.
  for (int menu = 0; menu < 2; ++menu) {
    QMenu* commands = menuBar_->addMenu(menu == 0 ? U("ｺﾏﾝﾄﾞ1(&C)") : U("ｺﾏﾝﾄﾞ2"));
    for (int n : LayoutDesigner::MenuCommands(menu)) {
      QAction* a = AddAction(commands, QString("Command%1").arg(n), FromSj(DesignerLabel(n)),
                             [this, n] { AddCommand(n); });
      a->setEnabled(designer_.CommandOffered(n));
    }
  }
  QMenu* header = menuBar_->addMenu(U("ﾍｯﾀﾞｰ/ﾌｯﾀｰ(&D)"));
  // Header and footer entries are created for both kinds, but they and the whole menu are enabled
  // only in the log designer.
  for (int n : LayoutDesigner::HeaderCommands())
    AddAction(header, QString("Header%1").arg(n), FromSj(DesignerLabel(n)), [this, n] { AddHeader(n); })
        ->setEnabled(designer_.Kind() == LayoutKind::Log);
  header->setEnabled(designer_.Kind() == LayoutKind::Log);

  QMenu* image = menuBar_->addMenu(U("画像(&I)"));
  AddAction(image, "ImageCut", U("切り取り(&T)"), [this] { CopyPicture(true); },
            QKeySequence(Qt::SHIFT | Qt::Key_Delete));
  AddAction(image, "ImageCopy", U("ｺﾋﾟｰ(&C)"), [this] { CopyPicture(false); },
            QKeySequence(Qt::CTRL | Qt::Key_Insert));
  AddAction(image, "ImagePaste", U("貼り付け"), [this] { PastePicture(); },
            QKeySequence(Qt::SHIFT | Qt::Key_Insert));
  AddAction(image, "ImageLoad", U("ﾌｧｲﾙの読み込み"), [this] { LoadPicture(); });
  connect(image, &QMenu::aboutToShow, this, &TCardPrint::UpdateMenus);

  QMenu* options = menuBar_->addMenu(U("ｵﾌﾟｼｮﾝ(&O)"));
  QMenu* pitch = options->addMenu(U("ｸﾞﾘｯﾄﾞ間隔"));
  // The fixed pitches of 1, 2, 5 and 10 mm set the pitch and repaint at once; the free entry
  // repaints only when AskGridPitch reports a change.
  for (int mm : {1, 2, 5, 10})
    AddAction(pitch, QString("GridPitch%1").arg(mm), QString("%1mm").arg(mm), [this, mm] {
      designer_.SetGridPitch(static_cast<float>(mm));
      Refresh();
    });
  AddAction(pitch, "GridPitchFree", U("任意"), [this] {
    if (designer_.AskGridPitch()) Refresh();
  });
  options->addSeparator();
  // The three grid-line entries and the two background entries each sit in an exclusive action
  // group, so checking one unchecks the others; UpdateMenus checks the one that matches the
  // surface each time the menu opens.
  auto* lines = new QActionGroup(this);
  const std::pair<const char*, GridLines> lineEntries[] = {
      {"ｸﾞﾘｯﾄﾞ  なし", GridLines::None}, {"ｸﾞﾘｯﾄﾞ  実線", GridLines::Solid},
      {"ｸﾞﾘｯﾄﾞ  点線", GridLines::Dotted}};
  const char* lineNames[] = {"GridNone", "GridSolid", "GridDotted"};
  for (int i = 0; i < 3; ++i) {
    const GridLines value = lineEntries[i].second;
    QAction* a = AddAction(options, lineNames[i], U(lineEntries[i].first),
                           [this, value] { surface_->SetGridLines(value); });
    a->setCheckable(true);
    lines->addAction(a);
  }
  options->addSeparator();
  auto* backs = new QActionGroup(this);
  for (bool grey : {true, false}) {
    QAction* a = AddAction(options, grey ? "BackGrey" : "BackWhite",
                           grey ? U("ｺﾏﾝﾄﾞ背景色  灰色") : U("ｺﾏﾝﾄﾞ背景色  白色"),
                           [this, grey] { surface_->SetGreyBackground(grey); });
    a->setCheckable(true);
    backs->addAction(a);
  }
  options->addSeparator();
  AddAction(options, "WindowFont", U("ﾌｫﾝﾄ"), [this] { ChooseWindowFont(); });
  connect(options, &QMenu::aboutToShow, this, &TCardPrint::UpdateMenus);
}

void TCardPrint::BuildPopup() {
  popup_ = new QMenu(this);
  connect(popup_, &QMenu::aboutToShow, this, &TCardPrint::UpdatePopup);
  // A disabled first entry serves as the pop-up's title; UpdatePopup sets its text from the
  // designer each time the pop-up opens.
  QAction* title = popup_->addAction(QString());
  title->setObjectName("PopupTitle");
  title->setEnabled(false);
  actions_.insert("PopupTitle", title);
  popup_->addSeparator();
  AddAction(popup_, "PopupPosition", U("座標指定(mm)"), [this] {
    if (designer_.AskPosition()) Changed();
  });
  AddAction(popup_, "PopupFont", U("フォント"), [this] { ChooseItemFont(); });
  QAction* zen = AddAction(popup_, "PopupZen", U("全　　角"), [this] {
    if (designer_.ToggleZen()) Changed();
  });
  zen->setCheckable(true);
  AddAction(popup_, "PopupLength", U("印刷時の長さ"), [this] {
    if (designer_.AskPrintLength()) Changed();
  });
  AddAction(popup_, "PopupFormat", U("書　　式"), [this] {
    if (designer_.AskFormat()) Changed();
  });
  AddAction(popup_, "PopupEdit", U("編　　集"), [this] {
    if (designer_.AskEditText()) Changed();
  });
  AddAction(popup_, "PopupCondition", U("印刷条件"), [this] { PopupCondition(); });
  AddAction(popup_, "PopupOffset", U("印刷開始位置"), [this] { designer_.AskPrintOffset(); });
  AddAction(popup_, "PopupItemName", U("項目名編集"), [this] {
    if (designer_.AskItemName()) Changed();
  });
  AddAction(popup_, "PopupPageLines", U("印刷行数"), [this] { PopupPageLines(); });
  AddAction(popup_, "PopupToBack", U("背面に移動"), [this] {
    if (designer_.SendToBack()) Changed();
  });
  popup_->addSeparator();
  // The Delete key reaches this entry while the pop-up is closed, because AddAction adds keyed
  // actions to the form.
  AddAction(popup_, "PopupDelete", U("削除"), [this] {
    if (designer_.DeleteSelected()) Changed();
  }, QKeySequence(Qt::Key_Delete));
}

void TCardPrint::UpdatePopup() {
  actions_["PopupTitle"]->setText(FromSj(designer_.PopupTitle()));
  // Each pop-up entry asks the designer through its PopupEntry whether it is enabled, so the rules
  // for what an item allows live in LayoutDesigner.
  const std::pair<const char*, PopupEntry> entries[] = {
      {"PopupPosition", PopupEntry::Position}, {"PopupFont", PopupEntry::Font},
      {"PopupZen", PopupEntry::Zen},           {"PopupLength", PopupEntry::PrintLength},
      {"PopupFormat", PopupEntry::Format},     {"PopupEdit", PopupEntry::Edit},
      {"PopupCondition", PopupEntry::Condition}, {"PopupOffset", PopupEntry::StartOffset},
      {"PopupItemName", PopupEntry::ItemName}, {"PopupPageLines", PopupEntry::PageLines},
      {"PopupToBack", PopupEntry::ToBack},     {"PopupDelete", PopupEntry::Delete}};
  for (const auto& [name, entry] : entries) actions_[name]->setEnabled(designer_.PopupEnabled(entry));
  const TPrnCommand* selected = designer_.Selected();
  // The zen entry is checked only when an item is selected and its Zen flag is set.
  actions_["PopupZen"]->setChecked(selected && selected->Zen);
}

void TCardPrint::UpdateMenus() {
  // Saving is offered only when the layout holds something, image cut and copy only when an image
  // item is selected, and paste only when the clipboard holds an image.
  const bool content = designer_.Layout().HasContent();
  actions_["FileSave"]->setEnabled(content);
  actions_["FileSaveAs"]->setEnabled(content);
  const TPrnCommand* s = designer_.Selected();
  const bool image = s && s->Kind == KindImage;
  actions_["ImageCut"]->setEnabled(image);
  actions_["ImageCopy"]->setEnabled(image);
  const QMimeData* clip = QApplication::clipboard()->mimeData();
  actions_["ImagePaste"]->setEnabled(clip && clip->hasImage());
  actions_[surface_->Lines() == GridLines::None    ? "GridNone"
           : surface_->Lines() == GridLines::Solid ? "GridSolid"
                                                   : "GridDotted"]
      ->setChecked(true);
  actions_[surface_->GreyBackground() ? "BackGrey" : "BackWhite"]->setChecked(true);
}

DesignPoint TCardPrint::VisibleTopLeft() const {
  // New items are placed at the visible area's top-left, read from the scroll bar values and
  // passed through Snap.
  return Snap({scroll_->horizontalScrollBar()->value(), scroll_->verticalScrollBar()->value()});
}

void TCardPrint::Changed() {
  // Changed is for edits to the layout: the surface is told the layout changed, where Refresh only
  // asks it to repaint.
  surface_->LayoutChanged();
  RefreshStatus();
}

void TCardPrint::Refresh() {
  surface_->update();
  RefreshStatus();
}

void TCardPrint::RefreshStatus() {
  // The 0,0 reading is written only while the pointer field is empty, so a refresh never
  // overwrites the last mouse position.
  if (StatusFields[0]->text().isEmpty())
    StatusFields[0]->setText(FromSj(LayoutDesigner::PointerStatus({0, 0})));
  StatusFields[1]->setText(FromSj(designer_.SelectionStatus()));
  StatusFields[2]->setText(FromSj(designer_.PitchStatus()));
}

void TCardPrint::SetPage(const PageMetrics& page) {
  designer_.SetPage(page);
  // The designer takes the page first, then the surface is told of it, and the grid is laid out
  // again for the new page.
  surface_->PageChanged();
  designer_.RelayoutGrid();
}

void TCardPrint::AddCommand(int n) {
  // A command the designer does not offer is ignored, so the menu's enabled state is not the only
  // guard against it.
  if (!designer_.CommandOffered(n)) return;
  designer_.Context().now = clock_.now();
  designer_.AddCommand(n, VisibleTopLeft());
  Changed();
}

void TCardPrint::AddHeader(int n) {
  // Header items belong only to log layouts; in a card designer this call does nothing.
  if (designer_.Kind() != LayoutKind::Log) return;
  designer_.Context().now = clock_.now();
  designer_.AddHeaderItem(n, VisibleTopLeft());
  Changed();
}

void TCardPrint::PenChosen(const PrnPen& pen) {
  TPrnCommand* s = designer_.Selected();
  // A chosen pen goes to the selected shape when there is one; otherwise it becomes the surface's
  // pen for the next shape drawn.
  if (s && s->Kind == KindShape) {
    s->Pen = pen;
    Changed();
  } else {
    surface_->CurrentPen = pen;
  }
}

void TCardPrint::ChooseItemFont() {
  TPrnCommand* item = designer_.Selected();
  if (!item || !designer_.PopupEnabled(PopupEntry::Font)) return;
  // The dialog starts from the item's saved font colour, not from Font.Color.
  const auto chosen = dialogs_.chooseFont(DialogFont(item->Font), ToQColor(item->SavedFontColor));
  if (!chosen) return;
  const std::uint32_t color = WindowsColor(chosen->second);
  // Only text items take the chosen colour; any other item keeps its font colour and the colour
  // dialog's answer is dropped.
  item->Font = PrnFontOf(chosen->first, item->Kind == KindText ? color : item->Font.Color);
  if (item->Kind == KindText) {
    item->SavedFontColor = color;
    // A text item is resized to fit its text in the new font.
    item->FitToText(measurer_);
  } else {
    // A column takes the height of a text with ascenders and descenders in its font.
    item->Height = measurer_.Measure(item->Font, "Hlqgyj").height;
    // The grid is laid out again after the height change, so the layout sees the item's new
    // height.
    designer_.RelayoutGrid();
  }
  Changed();
}

void TCardPrint::ChooseWindowFont() {
  PrnFont& font = designer_.Context().windowFont;
  const auto chosen = dialogs_.chooseFont(DialogFont(font), ToQColor(font.Color));
  if (!chosen) return;
  PrnFont next = PrnFontOf(chosen->first, WindowsColor(chosen->second));
  // PrnFontOf takes the pitch from the QFont, so it is forced back to fixed here; the window font
  // always stays fixed pitch.
  next.Pitch = PitchFixed;
  font = next;
}

void TCardPrint::PopupCondition() {
  TPrnCommand* item = designer_.Selected();
  if (!item || !designer_.PopupEnabled(PopupEntry::Condition)) return;
  // The condition and page-lines dialogs are made on first use and kept as children of the window
  // for later calls.
  if (!propaty_) propaty_ = new TCommandPropaty(this);
  // Execute gives an index only when the user confirms; the designer then sets the selected item's
  // condition from it.
  if (const auto index = propaty_->Execute(item->Command(), item->Condition)) {
    designer_.SetCondition(*index);
    Changed();
  }
}

void TCardPrint::PopupPageLines() {
  if (!designer_.PopupEnabled(PopupEntry::PageLines)) return;
  if (!pageLines_) pageLines_ = new TPageLinesDlg(this);
  const PrintLayout& layout = designer_.Layout();
  // The most lines offered is one less than the rows that fit the page; for example, if 40 rows
  // fit, the dialog allows up to 39.
  const int most = layout.FittingRows(designer_.Page()) - 1;
  if (const auto lines = pageLines_->Execute(layout.LinesPerPage(), most)) {
    designer_.SetLinesPerPage(*lines);
    Changed();
  }
}

void TCardPrint::AddPicture(const LayoutPicture& picture) {
  // The picture enters at its natural width and height, placed at the visible top-left.
  designer_.AddImage(picture.picture, picture.naturalWidth, picture.naturalHeight, VisibleTopLeft());
  Changed();
}

void TCardPrint::LoadPicture() {
  const auto path = dialogs_.chooseFile(
      {false, U("画像の読み込み"), QString(),
       U("画像 (*.bmp *.BMP *.jpg *.JPG *.jpeg *.JPEG *.emf *.EMF *.wmf *.WMF)"), QString()});
  if (!path) return;
  // A file that cannot be read and data that is not a picture each throw, so AddPicture runs only
  // for a decoded picture; the error goes to ReportErrors with the designer's prompter.
  ReportErrors(designer_.prompter(), [&] {
    const std::optional<std::string> bytes = picture::ReadPictureFile(*path);
    if (!bytes) throw EFileError(msg::CannotOpen(*path));
    const auto loaded = PictureOfFile(*bytes);
    if (!loaded) throw ZError(msg::PathText(FileNameOf(*path)) + SJ(" は画像ﾌｧｲﾙではありません。"));
    AddPicture(*loaded);
  });
}

void TCardPrint::CopyPicture(bool cut) {
  TPrnCommand* item = designer_.Selected();
  // Only a selected image item that holds picture data can be copied or cut.
  if (!item || item->Kind != KindImage || !item->Image || !item->Image->Picture) return;
  const QImage image = ImageOfPicture(*item->Image->Picture);
  // A picture that does not convert to an image leaves the clipboard as it was.
  if (!image.isNull()) QApplication::clipboard()->setImage(image);
  if (!cut) return;
  // Cutting removes the item by comparing the owned pointers, then clears the selection so nothing
  // still points at the removed item.
  std::erase_if(designer_.Layout().Items, [&](const auto& i) { return i.get() == item; });
  designer_.Select(nullptr);
  Changed();
}

void TCardPrint::PastePicture() {
  const QImage image = QApplication::clipboard()->image();
  // A clipboard without an image adds nothing.
  if (image.isNull()) return;
  AddPicture(PictureOfImage(image));
}

void TCardPrint::NewLayout() {
  // A cancelled save question keeps the current layout and its caption.
  if (!QuerySave()) return;
  designer_.Clear();
  UpdateCaption();
  Changed();
}

bool TCardPrint::OpenLayout() {
  if (!QuerySave()) return false;
  // The filter lists both cases of the extension; for a card layout it reads "ｶｰﾄﾞ印刷ﾚｲｱｳﾄ (*.PRT
  // *.prt)".
  const auto path = dialogs_.chooseFile({false, Title(), Extension(),
                                         Title() + QString(" (*.%1 *.%2)").arg(Extension(), Extension().toLower()),
                                         QString()});
  if (!path) return false;
  return OpenFile(*path);
}

bool TCardPrint::OpenFile(const std::string& path) {
  // The old layout is cleared before loading, so a failed open does not bring it back.
  designer_.Clear();
  designer_.Context().now = clock_.now();
  bool loaded = false;
  ReportErrors(designer_.prompter(), [&] {
    loaded = LoadLayout(designer_.Layout(), path, designer_.Context(), designer_.prompter());
  });
  // What a damaged file held up to the damage stays on the page, but under no name: a save
  // asks for one and never writes the part over the whole file.
  if (!loaded) designer_.Layout().LoadFileName = kNoNameLayout;
  UpdateCaption();
  Changed();
  return loaded;
}

bool TCardPrint::SaveLayout() {
  if (!designer_.Layout().HasContent()) return false;
  // A layout without a name is saved through SaveLayoutAs, which asks for a file; only the
  // file-name part is compared with kNoNameLayout.
  if (FileNameOf(designer_.Layout().LoadFileName) == kNoNameLayout) return SaveLayoutAs();
  bool saved = false;
  ReportErrors(designer_.prompter(), [&] {
    saved = printing::SaveLayout(designer_.Layout(), designer_.Layout().LoadFileName,
                                 designer_.prompter());
  });
  return saved;
}

bool TCardPrint::SaveLayoutAs() {
  if (!designer_.Layout().HasContent()) return false;
  const std::string& current = designer_.Layout().LoadFileName;
  const auto path = dialogs_.chooseFile(
      {true, Title(), Extension(), Title() + QString(" (*.%1 *.%2)").arg(Extension(), Extension().toLower()),
       FileNameOf(current) == kNoNameLayout ? QString() : FromPath(current)});
  if (!path) return false;
  bool saved = false;
  ReportErrors(designer_.prompter(),
               [&] { saved = printing::SaveLayout(designer_.Layout(), *path, designer_.prompter()); });
  // UpdateCaption runs after every attempt that got a path, whether or not the save succeeded.
  UpdateCaption();
  return saved;
}

bool TCardPrint::QuerySave() {
  // An empty layout closes without asking.
  if (!designer_.Layout().HasContent()) return true;
  switch (designer_.prompter().message(MsgType::Confirmation, MsgButtons::YesNoCancel,
                                       ToSj(windowTitle()) + SJ("を保存しますか？"))) {
    // Yes on a nameless layout leads through SaveLayoutAs, so cancelling its file dialog also
    // keeps the window.
    case Answer::Yes: return SaveLayout();
    case Answer::No: return true;
    default: return false;
  }
}

bool TCardPrint::eventFilter(QObject* watched, QEvent* event) {
  // Only close events of this form's sub-window are checked, and none while quiet_ is set;
  // ignoring the event and returning true stops the close.
  if (watched == SubWindow() && event->type() == QEvent::Close && !quiet_ && !QuerySave()) {
    event->ignore();
    return true;
  }
  return TMyForm::eventFilter(watched, event);
}

void TCardPrint::ReadOwnKeys(const ProfileFile& ini, const std::string& section) {
  // Solid wins when both flags are set, and with neither no grid lines are drawn; the defaults
  // give solid lines and a grey background.
  const bool solid = ini.ReadBool(section, SJ("実線"), true);
  const bool dotted = ini.ReadBool(section, SJ("点線"), false);
  surface_->SetGridLines(solid ? GridLines::Solid : dotted ? GridLines::Dotted : GridLines::None);
  surface_->SetGreyBackground(ini.ReadBool(section, SJ("灰色"), true));
  try {
    // The pitch is stored as text such as "5.0"; GridPitchOf throws ZError for text it cannot
    // read.
    designer_.SetGridPitch(GridPitchOf(ini.ReadString(section, SJ("ｸﾞﾘｯﾄﾞ間隔"), "5.0")));
  } catch (const ZError&) {
    designer_.SetGridPitch(5.0f);  // a pitch that is no number: the default
  }
  // The current window font seeds the spec that ReadFont fills, and the result is converted back,
  // which forces fixed pitch.
  FontSpec spec = SpecOf(designer_.Context().windowFont);
  ReadFont(ini, section, spec);
  designer_.Context().windowFont = PrnFontOf(spec);
  RefreshStatus();
}

void TCardPrint::WriteOwnKeys(ProfileFile& ini, const std::string& section) const {
  // Two flags carry three grid states: both false means no lines, which ReadOwnKeys reads back as
  // GridLines::None.
  ini.WriteBool(section, SJ("実線"), surface_->Lines() == GridLines::Solid);
  ini.WriteBool(section, SJ("点線"), surface_->Lines() == GridLines::Dotted);
  ini.WriteBool(section, SJ("灰色"), surface_->GreyBackground());
  char pitch[32];
  // The pitch is written with one decimal, so 2.5 gives "2.5" and 10 gives "10.0", the same text
  // form ReadOwnKeys reads.
  std::snprintf(pitch, sizeof pitch, "%.1f", static_cast<double>(designer_.Layout().GridPitch));
  ini.WriteString(section, SJ("ｸﾞﾘｯﾄﾞ間隔"), pitch);
  WriteFont(ini, section, SpecOf(designer_.Context().windowFont));
}

}  // namespace zurozi::ui
