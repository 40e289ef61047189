/*
 * Keeps entries in pairs_ and a hash index from Key to position that is rebuilt lazily. Append
 * extends the index while it is valid; ReplacePairs, Renumber and EntriesChanged invalidate it,
 * and the next Lookup rebuilds it. LoadFromFile reads a station file or falls back to the master.
 * TakeOver loads an old file into a temporary list and copies its masks across by number.
 */
#include "places/TJccList.h"

#include <optional>

#include "common/AtomicFile.h"
#include "common/Messages.h"
#include "common/ZError.h"
#include "logstore/ByteSource.h"
#include "places/PlaceFile.h"
#include "places/PlaceSortKey.h"
#include "places/WaitMessage.h"
#include "text/Cp932Convert.h"
#include "text/FileStamp.h"

namespace zurozi {

namespace {

// Only a failure to open is swallowed; any other exception still propagates.
std::unique_ptr<FileSource> OpenOrNothing(const std::string& path) {
  try {
    return std::make_unique<FileSource>(path);
  } catch (const EFileError&) {
    return nullptr;
  }
}

}  // namespace

TJccList::TJccList(std::string caption, std::string masterPath, ListServices services)
    : Caption(std::move(caption)), masterPath_(std::move(masterPath)), services_(services) {}

void TJccList::LoadFromFile(const std::string& path) {
  bool fresh = false;
  auto source = OpenOrNothing(path);
  if (!source) {
    source = OpenOrNothing(masterPath_);
    fresh = true;
  }
  if (!source) {
    services_.prompter.message(MsgType::Warning, MsgButtons::Ok,
                               msg::PathText(msg::FileNameOf(masterPath_)) +
                                   SJ("の読み込みに失敗しました。"));
    return;
  }
  PlaceFileContent content;
  {
    WaitMessage wait(services_.waitBox, Caption + SJ("読み込み"));
    // Entries are appended only after the whole file has been read, so a decoding exception leaves
    // the list unchanged.
    content = ReadPlaceFile(*source);
  }
  // A fresh master load restarts the learning counter instead of taking the file's value.
  NextLearnRank = fresh ? kUnpickedRank : content.NextLearnRank;
  pairs_.reserve(pairs_.size() + content.Entries.size());
  for (auto& item : content.Entries) {
    if (fresh) {
      item->LearnRank = kUnpickedRank;
      item->ClearMarks();
    }
    Append(std::move(item));
  }
}

void TJccList::SaveToFile(const std::string& path) const {
  const std::int32_t masterStamp = text::FileStamp(masterPath_);
  AtomicFile file(path);
  WaitMessage wait(services_.waitBox, Caption + SJ("書き込み"));
  WritePlaceFile(file, masterStamp, *this);
  file.Commit();
}

bool TJccList::IsOutdated(const std::string& path) const {
  const std::int32_t masterStamp = text::FileStamp(masterPath_);
  // Without a master there is nothing newer to rebuild from.
  if (masterStamp == -1) return false;
  try {
    FileSource source(path);
    return ReadPlaceFileStamp(source) != masterStamp;
  } catch (const ZError&) {
    return false;
  }
}

void TJccList::TakeOver(const std::string& path) {
  const std::string caption = SJ("地名ﾘｽﾄ(旧ﾃﾞｰﾀ)");
  TJccList old(caption, masterPath_, services_);
  // If the old file does not open, this loads the master fresh, so all-zero masks and
  // kUnpickedRank are what gets carried over.
  old.LoadFromFile(path);
  NextLearnRank = old.NextLearnRank;
  Progress& progress = services_.progress;
  progress.start(caption + SJ("の引き継ぎ"), 0, static_cast<int>(old.Count()) - 1);
  for (std::size_t i = 0; i < old.Count(); ++i) {
    progress.progress(static_cast<int>(i));
    const TJccItem& from = old.Item(i);
    // Old entries missing from this list are dropped, and the learning ranks of single entries are
    // not carried over.
    long at = Lookup(text::UpperAscii(from.Number));
    if (at < 0) continue;
    TJccItem& to = Item(static_cast<std::size_t>(at));
    to.WkdMask = from.WkdMask;
    to.CfmMask = from.CfmMask;
  }
  progress.hide();
}

TJccItem* TJccList::FindByNumber(std::string_view number) {
  LastFoundIndex = 0;
  long at = Lookup(number);
  if (at < 0) return nullptr;
  LastFoundIndex = static_cast<int>(at);
  return pairs_[static_cast<std::size_t>(at)].Item.get();
}

long TJccList::Lookup(std::string_view key) {
  if (!indexValid_) RebuildIndex();
  auto it = index_.find(key);
  return it == index_.end() ? -1 : static_cast<long>(it->second);
}

void TJccList::RebuildIndex() {
  index_.clear();
  index_.reserve(pairs_.size());
  // try_emplace keeps the earlier position for a repeated key, matching the answer of a scan from
  // the front.
  for (std::size_t i = 0; i < pairs_.size(); ++i) index_.try_emplace(pairs_[i].Item->Key, i);
  indexValid_ = true;
}

void TJccList::Append(std::shared_ptr<TJccItem> item) {
  // While the index is invalid there is nothing to extend; the next Lookup rebuilds it.
  if (indexValid_) index_.try_emplace(item->Key, pairs_.size());
  std::string key = PlaceSortKey(item->Number);
  pairs_.push_back({std::move(key), std::move(item)});
}

void TJccList::ReplacePairs(std::vector<TJccPair> pairs) {
  pairs_ = std::move(pairs);
  indexValid_ = false;
}

void TJccList::Clear() {
  pairs_.clear();
  index_.clear();
  indexValid_ = true;
  LastFoundIndex = 0;
}

void TJccList::Renumber(TJccItem& item, std::string number) {
  item.SetNumber(std::move(number));
  // The pair is found by pointer, because the index still holds the entry's old Key.
  for (auto& pair : pairs_)
    if (pair.Item.get() == &item) pair.SortKey = PlaceSortKey(item.Number);
  indexValid_ = false;
}

void TJccList::LearnPick(TJccItem& item) {
  // Decrementing first gives the first pick 9999999 and each later pick a smaller rank.
  --NextLearnRank;
  item.LearnRank = NextLearnRank;
}

}  // namespace zurozi
