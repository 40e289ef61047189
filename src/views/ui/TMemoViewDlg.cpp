#include "views/ui/TMemoViewDlg.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "common/Interaction.h"
#include "entry/ui/MemoText.h"
#include "logstore/TLogItem.h"
#include "text/Cp932Convert.h"

namespace zurozi::ui {

TMemoViewDlg::TMemoViewDlg(std::function<TLogItem*()> currentItem, StatusPanel& status,
                           QString iniPath, QWidget* parent)
    : TMyForm(QString::fromUtf8("メモ表示"), std::move(iniPath), parent),
      currentItem_(std::move(currentItem)), status_(status) {
  setWindowTitle(QString::fromUtf8("交信メモ"));
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Memo1);
  setFocusProxy(Memo1);
}

void TMemoViewDlg::RefreshMemo() { Refresh(false); }

// recordChanged: the record itself may have been changed in place (notice 1025), so the
// memo of the record on show is put in again when its text is no longer the one shown.
void TMemoViewDlg::Refresh(bool recordChanged) {
  const TLogItem* item = currentItem_();
  if (!item || item->IsDeleted()) {
    shownRecNo_ = 0;
    shownMemo_.clear();
    Memo1->clear();
    return;
  }
  if (item->RecNo == shownRecNo_ && !(recordChanged && item->Memo != shownMemo_)) return;
  shownRecNo_ = item->RecNo;
  shownMemo_ = item->Memo;
  // The panel's text is kept here rather than in the panel's own save slot: a refresh can come
  // while another notice ("検索中...") holds that slot.
  const std::string previous = status_.text();
  status_.set(SJ("メモ転送中..."));
  Memo1->setPlainText(MemoToScreen(item->Memo));
  status_.set(previous);
}

void TMemoViewDlg::TakeFont(const QFont& font) { Memo1->setFont(font); }

bool TMemoViewDlg::event(QEvent* event) {
  switch (static_cast<int>(event->type())) {
    case 1024: TakeFont(window()->font()); return true;
    case 1025: Refresh(true); return true;
    case 1026:
      // Records were added, removed or reordered: a RecNo may now name another record, so
      // the next refresh loads whatever is current. The current record itself is not read
      // here: the views choose their new one only as the notice reaches them.
      shownRecNo_ = 0;
      return true;
    default: return TMyForm::event(event);
  }
}

}  // namespace zurozi::ui
