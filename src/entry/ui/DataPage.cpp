/*
 * Builds the data page of the entry form: a line edit for each text field, check boxes for the
 * marks, four radio buttons for the card route and spin buttons beside the date and times, all on
 * one grid. The page keeps no values of its own. Each user action leaves as a signal carrying the
 * field number (TextEdited, CheckClicked, RouteClicked, SpinClicked). Show writes a FieldValues
 * snapshot back into the controls and sets which of them are Tab stops. FieldControl, FieldOf and
 * FieldOfLabel map between controls and field numbers, and the labels need the edits to exist
 * before them.
 */
#include "entry/ui/DataPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "entry/FieldValues.h"
#include "platform/ImeControl.h"
#include "platform/QtText.h"
#include "settings/TSettings.h"
#include "widgets/FieldRules.h"

namespace zurozi::ui {

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Check boxes in field-number order, with their captions.
constexpr struct {
  // The order of this table is both the creation order in MakeChecks and the left-to-right order
  // of the boxes on the last row.
  int field;
  const char* caption;
} kChecks[] = {
    {FieldQslSend, "ｶｰﾄﾞ発送"}, {FieldQslRecive, "ｶｰﾄﾞ受領"}, {FieldWExcept, "Wkd/Cfm除外"},
    {FieldHisQrp, "相手QRP"},   {FieldHisQrpp, "相手QRPp"},  {FieldMyQrp, "当方QRP"},
    {FieldMyQrpp, "当方QRPp"},
};

// The index is the route number: it is the button's id in routeGroup_, the value RouteClicked
// sends and what Show compares with values.Route.
constexpr const char* kRouteCaptions[] = {"JARL", "Direct(&D)", "Manager(&M)", "NoQSL(&N)"};

}  // namespace

// Edits and check boxes are made first, because MakeLabel, Edit and Check look them up by field
// number while the grid is laid out.
DataPage::DataPage(QWidget* parent) : QWidget(parent) {
  for (int f = 0; f < kFieldCount; ++f)
    if (IsTextField(f)) edits_[static_cast<std::size_t>(f)] = MakeEdit(f);
  MakeChecks();

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(4, 4, 4, 4);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(3);
  // A label given a field number becomes that edit's buddy and is remembered for FieldOfLabel; -1
  // makes a plain caption.
  const auto label = [&](const char* caption, int field, int row, int column) {
    grid->addWidget(MakeLabel(caption, field), row, column);
  };
  const auto field = [&](int f, int row, int column, int span = 1) {
    grid->addWidget(Edit(f), row, column, 1, span);
  };
  const auto slash = [this] {
    auto* l = new QLabel(U("／"), this);
    l->setAlignment(Qt::AlignCenter);
    return l;
  };

  // The call sign line and the past-QSO strip.
  label("ｺｰﾙｻｲﾝ(&C)", FieldCall, 0, 0);
  auto* call = new QHBoxLayout;
  call->setSpacing(2);
  // The stretch factors 2:3:2 give the call sign the widest share between the two other parts of
  // the call.
  call->addWidget(Edit(FieldCross), 2);
  call->addWidget(slash());
  call->addWidget(Edit(FieldCall), 3);
  call->addWidget(slash());
  call->addWidget(Edit(FieldStroke), 2);
  grid->addLayout(call, 0, 1, 1, 3);
  strip_ = new QLabel(this);
  strip_->setObjectName(QStringLiteral("Panel3"));
  strip_->setFrameShape(QFrame::Panel);
  strip_->setFrameShadow(QFrame::Sunken);
  grid->addWidget(strip_, 0, 4, 1, 4);

  label("名  前(&A)", FieldHisName, 1, 0);
  field(FieldHisName, 1, 1);
  label("呼出/応答", FieldCalledBy, 1, 2);
  field(FieldCalledBy, 1, 3);
  label("JCC･JCG(&B)", FieldJCCG, 1, 4);
  field(FieldJCCG, 1, 5);
  label("ｸﾞﾘｯﾄﾞ(&G)", FieldGrid, 1, 6);
  field(FieldGrid, 1, 7);

  label("運用場所(&Q)", FieldHisQTH, 2, 0);
  field(FieldHisQTH, 2, 1, 3);
  label("常置場所(&H)", FieldHisHome, 2, 4);
  field(FieldHisHome, 2, 5, 3);

  // The two reports share a column: each is three characters long.
  label("His RST(&R)", FieldHisRst, 3, 0);
  auto* reports = new QHBoxLayout;
  reports->setSpacing(4);
  reports->addWidget(Edit(FieldHisRst), 1);
  reports->addWidget(MakeLabel("My(&Y)", FieldMyRst));
  reports->addWidget(Edit(FieldMyRst), 1);
  grid->addLayout(reports, 3, 1);
  label("周波数(&F)", FieldFreq, 3, 2);
  field(FieldFreq, 3, 3);
  label("電波形式(&W)", FieldEmType, 3, 4);
  field(FieldEmType, 3, 5);
  label("出力(&P)", FieldOutPut, 3, 6);
  field(FieldOutPut, 3, 7);

  label("交信日(&K)", FieldDate, 4, 0);
  // The date and both times sit in a box with their up and down buttons, so the grid cell holds
  // the box rather than the edit.
  grid->addWidget(WithSpin(FieldDate), 4, 1);
  label("開始時間", FieldStaTime, 4, 2);
  grid->addWidget(WithSpin(FieldStaTime), 4, 3);
  label("終了時間", FieldEndTime, 4, 4);
  grid->addWidget(WithSpin(FieldEndTime), 4, 5);
  label("JST/UTC(&U)", FieldJstUtc, 4, 6);
  field(FieldJstUtc, 4, 7);

  label("ｶｰﾄﾞ", -1, 5, 0);
  auto* routes = new QHBoxLayout;
  routes->setSpacing(8);
  routeGroup_ = new QButtonGroup(this);
  for (int r = 0; r < 4; ++r) {
    auto* b = new QRadioButton(U(kRouteCaptions[r]), this);
    b->setObjectName(QStringList{"QSL_JARL", "QSL_Direct", "QSL_Manager", "QSL_NoQsl"}[r]);
    routeGroup_->addButton(b, r);
    routes_[static_cast<std::size_t>(r)] = b;
    routes->addWidget(b);
  }
  routes->addStretch();
  // idClicked passes the button id given in addButton, so the route number goes out unchanged.
  connect(routeGroup_, &QButtonGroup::idClicked, this, &DataPage::RouteClicked);
  grid->addLayout(routes, 5, 1, 1, 5);
  label("ﾏﾈｰｼﾞｬｰ", FieldManager, 5, 6);
  field(FieldManager, 5, 7);

  label("相手無線機", FieldHisRig, 6, 0);
  field(FieldHisRig, 6, 1, 3);
  label("相手ｱﾝﾃﾅ", FieldHisAnt, 6, 4);
  field(FieldHisAnt, 6, 5, 3);
  label("当方無線機", FieldMyRig, 7, 0);
  field(FieldMyRig, 7, 1, 3);
  label("当方ｱﾝﾃﾅ", FieldMyAnt, 7, 4);
  field(FieldMyAnt, 7, 5, 3);

  label("当方移動地(&I)", FieldMyQTH, 8, 0);
  field(FieldMyQTH, 8, 1, 3);
  auto* myPlace = new QHBoxLayout;
  myPlace->setSpacing(4);
  for (auto [caption, f] : {std::pair{"ｴﾘｱ", FieldMyStroke}, std::pair{"JCC", FieldMyJCCG},
                            std::pair{"ｸﾞﾘｯﾄﾞ", FieldMyGrid}}) {
    myPlace->addWidget(MakeLabel(caption, f));
    myPlace->addWidget(Edit(f), 1);
  }
  grid->addLayout(myPlace, 8, 4, 1, 4);

  label("ｶｰﾄﾞﾒｯｾｰｼﾞ", FieldCardRmks, 9, 0);
  field(FieldCardRmks, 9, 1, 7);
  label("備      考", FieldRmks, 10, 0);
  field(FieldRmks, 10, 1, 7);

  auto* checks = new QHBoxLayout;
  checks->setSpacing(10);
  for (const auto& c : kChecks) checks->addWidget(Check(c.field));
  checks->addStretch();
  grid->addLayout(checks, 11, 0, 1, 8);
  // Row 12 takes all spare height, so the rows stay packed at the top, and only the edit columns
  // widen; the label columns keep their size.
  grid->setRowStretch(12, 1);
  for (int column : {1, 3, 5, 7}) grid->setColumnStretch(column, 1);
}

QLineEdit* DataPage::MakeEdit(int f) {
  const FieldInfo& info = FieldCatalogue(f);
  auto* edit = new QLineEdit(this);
  edit->setObjectName(QString::fromLatin1(info.control.c_str()));
  // The length limit and the upper-case rule come from the field's catalogue entry.
  LimitCp932Bytes(edit, static_cast<int>(info.maxLength));
  if (info.upperCase) MakeUpperCaseField(edit);
  // The hint's part before "|" is the tool tip, the part after it the status-bar text.
  const QString hint = FromSj(info.hint);
  const qsizetype bar = hint.indexOf(QLatin1Char('|'));
  // Only a "|" after at least one character gives a tool tip: "|status" has bar 0 and "text" has
  // bar -1, and neither sets one.
  if (bar > 0) edit->setToolTip(hint.left(bar));
  const int chars = static_cast<int>(std::min<std::size_t>(info.maxLength, 8));
  // The width allows for at most 8 digits plus 10 pixels. A field of length 3 gets three digit
  // widths; one of length 40 is capped at eight.
  edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * chars + 10);
  // Connected after the length and case rules, so that the form gets the text they leave.
  connect(edit, &QLineEdit::textEdited, this,
          [this, edit, f] { emit TextEdited(f, FitField(f, ToSj(edit->text()))); });
  return edit;
}

QLabel* DataPage::MakeLabel(const char* captionUtf8, int f) {
  auto* l = new QLabel(U(captionUtf8), this);
  if (f >= 0) {
    l->setBuddy(Edit(f));
    labels_[static_cast<std::size_t>(f)] = l;
  }
  return l;
}

QWidget* DataPage::WithSpin(int f) {
  auto* box = new QWidget(this);
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  row->addWidget(Edit(f), 1);
  auto* spin = new QVBoxLayout;
  spin->setSpacing(0);
  for (bool later : {false, true}) {
    auto* b = new QToolButton(box);
    b->setArrowType(later ? Qt::DownArrow : Qt::UpArrow);
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedSize(14, 10);
    // Each button is named after its field's control with "Up" or "Down" appended; the down arrow
    // sends later = true.
    b->setObjectName(QString::fromLatin1(FieldCatalogue(f).control.c_str()) +
                     (later ? QStringLiteral("Down") : QStringLiteral("Up")));
    connect(b, &QToolButton::clicked, this, [this, f, later] { emit SpinClicked(f, later); });
    spin->addWidget(b);
  }
  row->addLayout(spin);
  return box;
}

void DataPage::MakeChecks() {
  for (const auto& c : kChecks) {
    auto* box = new QCheckBox(U(c.caption), this);
    box->setObjectName(QString::fromLatin1(FieldCatalogue(c.field).control.c_str()));
    checks_[static_cast<std::size_t>(c.field)] = box;
    // The field number is copied to a local so the lambda captures the value rather than the loop
    // element.
    const int f = c.field;
    connect(box, &QCheckBox::clicked, this, [this, f](bool on) { emit CheckClicked(f, on); });
  }
}

QLineEdit* DataPage::Edit(int f) const { return edits_.at(static_cast<std::size_t>(f)); }
QCheckBox* DataPage::Check(int f) const { return checks_.at(static_cast<std::size_t>(f)); }

QWidget* DataPage::FieldControl(int f) const {
  if (f == FieldQslRoute) {
    QAbstractButton* checked = routeGroup_->checkedButton();
    // With no route checked, the first radio button stands for the field, so focus and policy
    // calls always get a control.
    return checked ? checked : routes_[0];
  }
  // Edit is null for a field without a line edit, which makes the call fall through to the field's
  // check box.
  if (QLineEdit* e = Edit(f)) return e;
  return Check(f);
}

int DataPage::FieldOf(const QObject* control) const {
  for (int f = 0; f < kFieldCount; ++f) {
    const auto i = static_cast<std::size_t>(f);
    // Each slot is tested for null first, so a null control never matches an empty slot. An
    // unknown control gives -1.
    if ((edits_[i] && edits_[i] == control) || (checks_[i] && checks_[i] == control)) return f;
  }
  for (QRadioButton* r : routes_)
    if (r == control) return FieldQslRoute;
  return -1;
}

int DataPage::FieldOfLabel(const QObject* label) const {
  for (int f = 0; f < kFieldCount; ++f)
    if (labels_[static_cast<std::size_t>(f)] && labels_[static_cast<std::size_t>(f)] == label)
      return f;
  return -1;
}

void DataPage::Show(const FieldValues& values, const std::function<bool(int)>& isTabStop) {
  for (int f = 0; f < kFieldCount; ++f) {
    if (QLineEdit* e = Edit(f)) {
      const QString text = FromSj(values[f]);
      // Only a changed text is written, so the cursor and selection in the field being typed in
      // stay where they are.
      if (e->text() != text) e->setText(text);
    } else if (QCheckBox* c = Check(f)) {
      c->setChecked(values.IsChecked(f));
    }
    // A field that is not a Tab stop can still be clicked into; Tab merely skips it.
    const Qt::FocusPolicy policy = isTabStop(f) ? Qt::StrongFocus : Qt::ClickFocus;
    if (f == FieldQslRoute)
      for (QRadioButton* r : routes_) r->setFocusPolicy(policy);
    else
      FieldControl(f)->setFocusPolicy(policy);
  }
  // No button checked is a state of its own: the group lets go of its buttons to show it.
  routeGroup_->setExclusive(false);
  // Each button is set from values.Route. A route outside 0 to 3, such as -1, leaves all four
  // unchecked, which an exclusive group would not allow.
  for (int r = 0; r < 4; ++r) routes_[static_cast<std::size_t>(r)]->setChecked(values.Route == r);
  routeGroup_->setExclusive(true);
}

void DataPage::SetStrip(const QString& text) {
  // The strip is written only on a change, as with the edits, to avoid needless repaints.
  if (strip_->text() != text) strip_->setText(text);
}

void DataPage::ApplyIme(const TSettings& settings) {
  // Only the line edits have an input method to set, and each follows its own field's setting.
  for (int f = 0; f < kFieldCount; ++f)
    if (QLineEdit* e = Edit(f)) SetImeOpen(e, zurozi::ImeOpen(f, settings));
}

}  // namespace zurozi::ui
