#include "app/QtPrompter.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include "platform/QtText.h"

namespace zurozi::ui {

namespace {

// The captions the message boxes and the input box share.
constexpr const char16_t* kOkCaption = u"OK";
constexpr const char16_t* kCancelCaption = u"ｷｬﾝｾﾙ";

struct ButtonChoice {
  QMessageBox::StandardButton button;
  Answer answer;
  const char16_t* caption;
};

std::vector<ButtonChoice> ButtonsOf(MsgButtons buttons) {
  const ButtonChoice ok{QMessageBox::Ok, Answer::Ok, kOkCaption};
  const ButtonChoice cancel{QMessageBox::Cancel, Answer::Cancel, kCancelCaption};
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

// A line may break between any two Japanese characters and at a blank, so "998 件" or
// "998件" could end a line after the number. A number keeps what follows it: a blank
// between a digit and a Japanese character becomes a no-break space, and a digit directly
// before one is joined to it by a word joiner (which shows nothing).
QString GlueNumbersToCounters(const QString& text) {
  const auto isJapanese = [](QChar c) { return c.unicode() >= 0x3000; };
  QString glued;
  glued.reserve(text.size() + 8);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    const bool afterDigit = i > 0 && text[i - 1].isDigit();
    const bool beforeJapanese = i + 1 < text.size() && isJapanese(text[i + 1]);
    if (c == QLatin1Char(' ') && afterDigit && beforeJapanese) {
      glued += QChar(0x00A0);
      continue;
    }
    glued += c;
    if (c.isDigit() && beforeJapanese) glued += QChar(0x2060);
  }
  return glued;
}

}  // namespace

QString QtPrompter::DisplayText(const std::string& cp932) {
  QString text = FromSj(cp932);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return GlueNumbersToCounters(text);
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
  QInputDialog box(parent_);
  box.setWindowTitle(FromSj(caption));
  box.setLabelText(FromSj(prompt));
  box.setTextValue(FromSj(text));
  box.setOkButtonText(QString::fromUtf16(kOkCaption));
  box.setCancelButtonText(QString::fromUtf16(kCancelCaption));
  if (box.exec() != QDialog::Accepted) return std::nullopt;
  return ToSj(box.textValue());
}

}  // namespace zurozi::ui
