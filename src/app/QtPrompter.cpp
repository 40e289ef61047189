#include "app/QtPrompter.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include "platform/QtText.h"

namespace zurozi::ui {

namespace {

struct ButtonChoice {
  QMessageBox::StandardButton button;
  Answer answer;
  const char16_t* caption;
};

std::vector<ButtonChoice> ButtonsOf(MsgButtons buttons) {
  const ButtonChoice ok{QMessageBox::Ok, Answer::Ok, u"OK"};
  const ButtonChoice cancel{QMessageBox::Cancel, Answer::Cancel, u"ｷｬﾝｾﾙ"};
  const ButtonChoice yes{QMessageBox::Yes, Answer::Yes, u"はい(&Y)"};
  const ButtonChoice no{QMessageBox::No, Answer::No, u"いいえ(&N)"};
  const ButtonChoice retry{QMessageBox::Retry, Answer::Retry, u"再試行(&R)"};
  const ButtonChoice ignore{QMessageBox::Ignore, Answer::Ignore, u"無視(&I)"};
  switch (buttons) {
    case MsgButtons::Ok: return {ok};
    case MsgButtons::OkCancel: return {ok, cancel};
    case MsgButtons::YesNo: return {yes, no};
    case MsgButtons::YesNoCancel: return {yes, no, cancel};
    case MsgButtons::RetryIgnore: return {retry, ignore};
    case MsgButtons::CancelRetry: return {cancel, retry};
  }
  return {ok};
}

}  // namespace

QString QtPrompter::DisplayText(const std::string& cp932) {
  QString text = FromSj(cp932);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

Answer QtPrompter::message(MsgType type, MsgButtons buttons, const std::string& text) {
  QMessageBox box(parent_);
  switch (type) {
    case MsgType::Warning:
      box.setIcon(QMessageBox::Warning);
      box.setWindowTitle(QStringLiteral("警告"));
      break;
    case MsgType::Error:
      box.setIcon(QMessageBox::Critical);
      box.setWindowTitle(QStringLiteral("エラー"));
      break;
    case MsgType::Information:
      box.setIcon(QMessageBox::Information);
      box.setWindowTitle(QStringLiteral("情報"));
      break;
    case MsgType::Confirmation:
      box.setIcon(QMessageBox::Question);
      box.setWindowTitle(QStringLiteral("確認"));
      break;
  }
  box.setText(DisplayText(text));
  const auto choices = ButtonsOf(buttons);
  for (const auto& c : choices)
    box.addButton(c.button)->setText(QString::fromUtf16(c.caption));
  box.setDefaultButton(choices.front().button);
  const int pressed = box.exec();
  for (const auto& c : choices)
    if (pressed == c.button) return c.answer;
  // Closed by Esc or the caption button: the cancelling answer of the set.
  switch (buttons) {
    case MsgButtons::YesNo: return Answer::No;
    case MsgButtons::RetryIgnore: return Answer::Ignore;
    case MsgButtons::Ok: return Answer::Ok;
    default: return Answer::Cancel;
  }
}

std::optional<std::string> QtPrompter::input(const std::string& caption,
                                             const std::string& prompt, const std::string& text) {
  bool ok = false;
  const QString entered = QInputDialog::getText(parent_, FromSj(caption), FromSj(prompt),
                                                QLineEdit::Normal, FromSj(text), &ok);
  if (!ok) return std::nullopt;
  return ToSj(entered);
}

}  // namespace zurozi::ui
