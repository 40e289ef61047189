/*
 * Builds the memo page as a fixed-pitch, sunken header label above a plain text edit that takes
 * all spare height, and turns the operator's edits into MemoEdited signals carrying CP932 text
 * with CR LF breaks. ShowMemo sets showing_ around its setPlainText so that the textChanged
 * handler stays silent for text the program puts there.
 */
#include "entry/ui/MemoPage.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "entry/ui/MemoText.h"
#include "platform/QtText.h"

namespace zurozi::ui {

MemoPage::MemoPage(QWidget* parent) : QWidget(parent) {
  header_ = new QLabel(this);
  // The header is laid out in fixed columns of bytes.
  header_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  header_->setFrameShape(QFrame::Panel);
  header_->setFrameShadow(QFrame::Sunken);
  memo_ = new QPlainTextEdit(this);
  memo_->setObjectName(QStringLiteral("Memo1"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(header_);
  layout->addWidget(memo_, 1);
  connect(memo_, &QPlainTextEdit::textChanged, this, [this] {
    if (!showing_) emit MemoEdited(MemoFromScreen(memo_->toPlainText()));
  });
}

void MemoPage::ShowMemo(const std::string& memo) {
  const QString text = MemoToScreen(memo);
  // The same text already on screen returns early, so the cursor and undo history stay and no
  // textChanged is raised.
  if (memo_->toPlainText() == text) return;
  showing_ = true;
  memo_->setPlainText(text);
  showing_ = false;
}

void MemoPage::SetHeader(const std::string& header) { header_->setText(FromSj(header)); }

}  // namespace zurozi::ui
