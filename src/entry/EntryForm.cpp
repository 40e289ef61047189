/*
 * Runs the entry form over a list of sheets. Each sheet keeps a working copy of its record, while
 * fields_ holds the texts of the sheet shown, so every switch first stores fields_ into the sheet
 * left and then loads the one chosen. OpenRecord, SelectSheet, Register and Cancel all end in
 * Activate, which in entry mode looks up the call sign's past QSOs again. Register stores the
 * fields into the copy and then either appends a new record to the log or writes the copy into its
 * source, and closes the sheet. The typing aids share fields_ and past_ and reach the previous QSO
 * through a callback.
 */
#include "entry/EntryForm.h"

#include "common/ZError.h"
#include "entry/EntryDefaults.h"
#include "entry/EntryNotices.h"
#include "entry/EntryTexts.h"
#include "entry/Registration.h"
#include "logstore/TLog.h"
#include "places/PlaceMarks.h"
#include "places/TUserList.h"
#include "settings/EventSounds.h"
#include "settings/TSettings.h"
#include "text/Cp932Bytes.h"
#include "text/Cp932Convert.h"

namespace zurozi {

EntryForm::EntryForm(EntryContext& context, EntryDialogs& dialogs, EntryNotices& notices,
                     FormMode mode, InputOrder order)
    : context_(context), notices_(notices), mode_(mode),
      order_(std::move(order)),
      aids_(context, dialogs, mode, fields_, past_, [this] { return PreviousQso(); }) {
  past_.Reset();
}

const TLogItem* EntryForm::CurrentCopy() const {
  const EntrySheet* s = sheets_.CurrentSheet();
  return s ? s->copy.get() : nullptr;
}

const TLogItem* EntryForm::PreviousQso() const {
  const EntrySheet* s = sheets_.CurrentSheet();
  const TLog& log = context_.log;
  if (!s) return nullptr;
  // RecNo is 1-based, so the record logged before number n sits at index n - 2: RecNo 5 gives
  // index 3, and RecNo 1 gives null.
  if (!s->source) return log.Count() ? log.Get(log.Count() - 1) : nullptr;
  const std::int32_t recNo = s->source->RecNo;
  return recNo >= 2 ? log.Get(static_cast<std::size_t>(recNo - 2)) : nullptr;
}

void EntryForm::OpenRecord(TLogItem* record) {
  if (record) {
    // A record already open is only selected, so no record gets two sheets.
    const int open = sheets_.Find(record);
    if (open != EntrySheets::kNone) {
      SelectSheet(static_cast<std::size_t>(open));
      return;
    }
  }
  EntrySheet sheet;
  sheet.copy = std::make_unique<TLogItem>();
  if (record) {
    sheet.copy->CopyFrom(*record);
    sheet.copy->IsNew = false;
    sheet.source = record;
    // sourceIndex is the 0-based place FollowLog tries first; a RecNo of 0 or less gives 0.
    sheet.sourceIndex = record->RecNo > 0 ? static_cast<std::size_t>(record->RecNo - 1) : 0;
    sheet.name = record->Call;
  } else {
    sheet.copy->IsNew = true;
    sheet.name = SJ("新規追加");
    past_.ForgetCall();
  }
  // Activate stores the fields of the sheet left, then loads this sheet's copy, still empty for a
  // new record.
  Activate(sheets_.Add(std::move(sheet)), true);
  if (record) return;
  // PreviousQso is asked only after Activate because it reads the sheet now current; the defaults
  // are stored into the copy at once, so CurrentCopy shows them before any switch.
  FillDefaults(fields_, PreviousQso(), context_.settings, context_.clock);
  fields_.Store(*sheets_.CurrentSheet()->copy);
  past_.Reset();
}

void EntryForm::SelectSheet(std::size_t i) {
  if (i >= sheets_.Count() || static_cast<int>(i) == sheets_.Current()) return;
  Activate(i, true);
}

void EntryForm::Activate(std::size_t i, bool storeLeft) {
  // storeLeft is false after a removal, when the current index may already point at another sheet
  // whose copy must not take the removed sheet's fields.
  if (EntrySheet* left = sheets_.CurrentSheet(); left && storeLeft) fields_.Store(*left->copy);
  sheets_.Select(static_cast<int>(i));
  fields_.Load(*sheets_[i].copy);
  UpdateTitle();
  // The title without user label or past-QSO count, so LookUpPastQsos rebuilds from it rather than
  // appending again.
  baseCaption_ = title_;
  // Condition and template modes skip the look-up: no first-QSO sound and no values taken from
  // past QSOs.
  if (mode_ != FormMode::Entry) return;
  past_.Reset();
  past_.ForgetCall();
  LookUpPastQsos(true);
}

void EntryForm::CloseSheetAt(std::size_t i) {
  sheets_.Remove(i);
  if (!sheets_.Empty()) Activate(static_cast<std::size_t>(sheets_.Current()), false);
}

void EntryForm::UpdateTitle() {
  const EntrySheet* s = sheets_.CurrentSheet();
  if (mode_ == FormMode::Entry && s) title_ = EntryTitle(*s->copy, context_.log.Count());
}

bool EntryForm::Register() {
  EntrySheet* sheet = sheets_.CurrentSheet();
  if (!sheet) return false;
  // Nothing has been stored or changed yet when the refusal is shown.
  if (auto refusal = RegistrationRefusal(fields_.Values(), mode_)) {
    context_.prompter.message(MsgType::Error, MsgButtons::Ok, *refusal);
    return false;
  }
  if (fields_[FieldJstUtc].empty()) fields_.SetText(FieldJstUtc, "J");
  TLog& log = context_.log;
  if (mode_ == FormMode::Entry) log.SetModified(true);
  TLogItem& copy = *sheet->copy;
  const bool added = sheet->source == nullptr;
  const TLogItem* stored = &copy;
  if (added) {
    // The end time is written into the fields before they are stored, so it reaches the record.
    if (fields_[FieldEndTime].empty() && context_.settings.EndTime) aids_.NowToEnd();
    fields_.Store(copy);
    // In entry mode the log gets its own record built from the copy; the sheet's copy goes away
    // with the sheet.
    copy.IsNew = false;
    if (mode_ == FormMode::Entry) {  // the modal uses never add to the log
      auto record = std::make_unique<TLogItem>();
      record->CopyFrom(copy);
      stored = record.get();
      log.Append(std::move(record));
    }
  } else {
    fields_.Store(copy);
    StoreIntoSource(copy, *sheet->source);
    // stored then points at the log's own record, which is what the marks are set from.
    stored = sheet->source;
  }
  // A condition or template record names no place that was worked.
  if (mode_ == FormMode::Entry) context_.marks.MarkQso(*stored);
  // Closing activates the neighbour without storing, so the registered fields do not overwrite it.
  CloseSheetAt(static_cast<std::size_t>(sheets_.Current()));
  if (sheets_.Empty()) OpenRecord(nullptr);
  // A change notices RecordChanged in every mode, an addition RecordsAdded only in entry mode, the
  // only mode that appends; EntryCommitted follows every registration.
  if (!added)
    notices_.RecordChanged();
  else if (mode_ == FormMode::Entry)
    notices_.RecordsAdded();
  notices_.EntryCommitted();
  return true;
}

void EntryForm::Cancel() {
  if (sheets_.Current() != EntrySheets::kNone)
    CloseSheetAt(static_cast<std::size_t>(sheets_.Current()));
  if (sheets_.Empty()) OpenRecord(nullptr);
  past_.ClearCarriedHome();
}

bool EntryForm::CanClose() {
  // A single sheet closes without asking; with two or more, anything but OK keeps the form open.
  if (sheets_.Count() <= 1) return true;
  return context_.prompter.message(MsgType::Confirmation, MsgButtons::OkCancel,
                                   SJ("編集中のデータがあります。終了しますか？")) == Answer::Ok;
}

void EntryForm::RecordsRebuilt() {
  if (mode_ == FormMode::Entry) {
    // Only entry-mode sheets are matched against the log again and have their past QSOs looked up
    // anew.
    sheets_.FollowLog(context_.log);
    past_.Refresh(context_.log, context_.status);
  }
  UpdateTitle();
}

std::string EntryForm::MemoHeader() const {
  const FieldValues& v = fields_.Values();
  return zurozi::MemoHeader(v[FieldCross], v[FieldCall], v[FieldStroke], v[FieldHisName],
                            v[FieldHisQTH]);
}

void EntryForm::SetRoute(int route) {
  // Routes outside -1 to RouteNoQsl are ignored and the route stays as it was.
  if (route >= -1 && route <= RouteNoQsl) fields_.Values().Route = route;
}

std::optional<std::string> EntryForm::LeaveField(int field) {
  if (field != FieldCall) return aids_.Leave(field);
  if (mode_ != FormMode::Entry) return std::nullopt;
  fields_.SetText(FieldCall, text::TrimSpaces(fields_[FieldCall]));
  // An empty call leaves the tab's name as it was.
  if (!fields_[FieldCall].empty() && sheets_.CurrentSheet())
    sheets_.CurrentSheet()->name = fields_[FieldCall];
  // false: leaving the call is not a sheet switch, so a new record also takes the past QSO's place
  // number, grid and QTH.
  LookUpPastQsos(false);
  return std::nullopt;
}

int EntryForm::NextField(int from, bool forward) const {
  // Fields IsTabStop rejects, such as the home QTH with no prefix or suffix, are passed over.
  return order_.Next(from, forward, [this](int f) { return aids_.IsTabStop(f); });
}

// An empty call sign is not looked up (no first-QSO sound for a sheet not yet typed in), and
// a call sign looked up already is not looked up again (the title does not grow and the name
// typed since is kept).
void EntryForm::LookUpPastQsos(bool switching) {
  // A copy, since the calls below change field texts.
  const std::string call = fields_[FieldCall];
  if (call.empty()) {
    past_.Reset();
    past_.ForgetCall();
    title_ = baseCaption_;
    return;
  }
  // The same call as the last look-up leaves title and fields unchanged.
  if (call == past_.LastCall()) return;
  UserInfo user;
  if (context_.users) {
    try {
      // The user list gets the call in upper-case ASCII, while the past QSOs below are looked up
      // with the call as typed.
      user = context_.users->FindUser(text::UpperAscii(call));
    } catch (const ZError& e) {  // the user list's text file could not be read
      context_.prompter.message(MsgType::Error, MsgButtons::Ok, e.Message());
      // After a read failure the look-up goes on with an empty user: no label in the title and no
      // number, name or remark taken.
      user = {};
    }
  }
  past_.LookUp(context_.log, call, context_.status);
  // The title is rebuilt from baseCaption_ each time, as base + user label + count text or
  // first-QSO text.
  title_ = baseCaption_ + user.Label;
  if (past_.Count() > 0) {
    title_ += PastQsoCountText(past_.Count());
  } else {
    context_.sounds.play(SoundFirstQso);
    title_ += FirstQsoText();
  }
  const EntrySheet* sheet = sheets_.CurrentSheet();
  // Only a new record takes values; a logged record's fields stay as they are.
  if (sheet && !sheet->source) TakeFromPastQsos(switching, user);
}

// A new record takes the name (and, unless the sheet was only switched to, the place number,
// grid and QTH) of the latest past QSO, or the user list's number and name when there is
// none; the user list's remark is added to the remarks.
void EntryForm::TakeFromPastQsos(bool switching, const UserInfo& user) {
  // The latest past QSO wins over the user list; the user's number and name are used only when
  // there is none.
  if (const TLogItem* latest = past_.Latest(context_.log)) {
    fields_.SetText(FieldHisName, latest->HisName);
    if (!switching) {
      fields_.SetText(FieldJCCG, latest->JCCG);
      fields_.SetText(FieldGrid, latest->Grid);
      fields_.SetText(FieldHisQTH, latest->HisQTH);
    }
  } else {
    if (!user.JccgNumber.empty()) {
      fields_.SetText(FieldJCCG, user.JccgNumber);
      // Runs the same handling as focus leaving the number field, with His QTH as its place field.
      aids_.Leave(FieldJCCG);
    }
    if (!user.StationName.empty()) fields_.SetText(FieldHisName, user.StationName);
  }
  const std::string& rmks = fields_[FieldRmks];
  // The remark is added only once; for example, remarks "QRP" and user remark "JA" give "QRP JA",
  // and empty remarks give "JA" after trimming. The result is cut to the field's size.
  if (!user.Remarks.empty() && !text::ContainsText(rmks, user.Remarks))
    fields_.SetText(FieldRmks, FitField(FieldRmks, text::TrimSpaces(rmks + " " + user.Remarks)));
}

}  // namespace zurozi
