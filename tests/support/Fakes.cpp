/*
 * Scripted answers for the fake prompter and the fake clock's UTC time: each prompt is recorded in
 * shown before an answer is taken from the front of its queue, and a fixed default applies only
 * when that queue is empty.
 */
#include "support/Fakes.h"

#include "logstore/DateTimeText.h"
#include "text/Cp932Convert.h"

namespace zurozi::testing {

Answer FakePrompter::message(MsgType type, MsgButtons buttons, const std::string& text) {
  shown.push_back({type, buttons, text});
  if (!answers.empty()) {
    Answer a = answers.front();
    answers.pop_front();
    return a;
  }
  // Defaults by buttons: Ok for Ok and OkCancel, Yes for the yes/no kinds, Ignore for RetryIgnore,
  // Cancel for CancelRetry.
  switch (buttons) {
    case MsgButtons::Ok:
    case MsgButtons::OkCancel:
      return Answer::Ok;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel:
      return Answer::Yes;
    case MsgButtons::RetryIgnore:
      return Answer::Ignore;
    case MsgButtons::CancelRetry:
      return Answer::Cancel;
  }
  return Answer::Ok;
}

std::optional<std::string> FakePrompter::input(const std::string& caption, const std::string& prompt,
                                               const std::string& text) {
  shown.push_back({MsgType::Information, MsgButtons::OkCancel, caption + "|" + prompt});
  inputTexts.push_back(text);
  if (inputs.empty()) return std::nullopt;
  auto v = inputs.front();
  inputs.pop_front();
  return v;
}

std::vector<std::string> FakePrompter::ShownUtf8() const {
  std::vector<std::string> out;
  for (const auto& s : shown) out.push_back(text::Cp932ToUtf8(s.text));
  return out;
}

std::vector<std::string> FakeProgress::CaptionsUtf8() const {
  std::vector<std::string> out;
  for (const auto& s : starts) out.push_back(text::Cp932ToUtf8(s.caption));
  return out;
}

DateTime FakeClock::nowUtc() const {
  // Local time in minutes less 540; 12 December 21:30 gives 12:30 the same day, and 03:00 would
  // give 18:00 the day before.
  long minutes = DaysFromCivil(local.year, local.month, local.day) * 1440L + local.hour * 60 +
                 local.minute - 9 * 60;
  long days = minutes / 1440;
  long rest = minutes % 1440;
  DateTime utc = local;
  CivilFromDays(days, utc.year, utc.month, utc.day);
  utc.hour = static_cast<int>(rest / 60);
  utc.minute = static_cast<int>(rest % 60);
  return utc;
}

}  // namespace zurozi::testing
