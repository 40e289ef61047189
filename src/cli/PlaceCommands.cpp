// zurozi-cli places, research, tally and user: the place-name list, its Wkd/Cfm marks and
// tally, and the user list.
#include <cstdio>

#include "cli/CliCommand.h"
#include "cli/CliSupport.h"
#include "cli/ProgramFolder.h"
#include "common/AtomicFile.h"
#include "common/Messages.h"
#include "common/NullInteraction.h"
#include "common/ZError.h"
#include "logstore/ByteSource.h"
#include "logstore/TLog.h"
#include "places/CountryFile.h"
#include "places/MasterList.h"
#include "places/PlaceCsv.h"
#include "places/PlaceFile.h"
#include "places/PlaceMarks.h"
#include "places/TJccList.h"
#include "places/TUserList.h"
#include "places/WkdCfmTally.h"
#include "text/Cp932Bytes.h"
#include "text/Cp932Convert.h"

namespace zurozi::cli {

namespace {

// The batch stand-ins for the operator, and a place-name list over the master beside the
// program. Warnings (a file neither found nor replaced by the master) make the command fail.
struct Batch {
  NullProgress progress;
  BatchPrompter prompter;
  NullWaitBox waitBox;
  ListServices services{progress, prompter, waitBox};

  std::unique_ptr<TJccList> LoadPlaces(const std::string& path) {
    auto list = std::make_unique<TJccList>(SJ("地名ﾘｽﾄ"), ProgramFolder() + "/ZurozI.JCD", services);
    list->LoadFromFile(path);
    if (prompter.warnings > 0) throw ZError(msg::CannotOpen(path));
    return list;
  }
};

// A JSON array of the items, each turned into JSON text by json.
template <typename Items, typename Json>
std::string JsonArray(const Items& items, Json json) {
  std::string out = "[";
  for (const auto& item : items) {
    if (out.size() > 1) out += ',';
    out += json(item);
  }
  out += ']';
  return out;
}

std::string EntryJson(const TJccItem& e) {
  auto number = [](std::uint16_t m) { return std::to_string(m); };
  return "{\"Number\":" + JsonText(e.Number) + ",\"Reading\":" + JsonText(e.Reading) +
         ",\"PlaceName\":" + JsonText(e.PlaceName) +
         ",\"Prefixes\":" + JsonArray(e.Prefixes, JsonText) +
         ",\"LearnRank\":" + std::to_string(e.LearnRank) +
         ",\"WkdMask\":" + JsonArray(e.WkdMask, number) +
         ",\"CfmMask\":" + JsonArray(e.CfmMask, number) + "}";
}

int PlacesDump(const std::vector<std::string>& args) {
  ExpectArgs(args, 1);
  FileSource source(args[0]);
  PlaceFileContent content = ReadPlaceFile(source);
  std::printf("{\"Version\":%d,\"MasterStamp\":%d,\"NextLearnRank\":%d}\n", content.Version,
              content.MasterStamp, content.NextLearnRank);
  for (const auto& e : content.Entries) std::printf("%s\n", EntryJson(*e).c_str());
  return 0;
}

int PlacesBuild(std::vector<std::string> args) {
  std::vector<std::string> csvFiles;
  while (auto from = TakeOption(args, "from")) csvFiles.push_back(*from);
  auto cty = TakeOption(args, "cty");
  ExpectArgs(args, 1);
  if (csvFiles.empty() && !cty) throw UsageError("give at least one --from FILE.csv or --cty FILE");
  std::vector<std::string> inputs = csvFiles;
  if (cty) inputs.push_back(*cty);
  RefuseInputAsOutput(args[0], inputs);
  Batch batch;
  // The new file is its own master: it records its own time stamp from before the build.
  TJccList list(SJ("地名ﾘｽﾄ"), args[0], batch.services);
  std::vector<std::shared_ptr<TJccItem>> entries;
  for (const auto& csv : csvFiles)
    for (auto& e : ReadPlaceCsv(ReadWholeFile(csv), msg::FileNameOf(csv))) entries.push_back(e);
  if (cty)
    for (auto& e : ReadCountryFile(ReadWholeFile(*cty))) entries.push_back(e);
  for (auto& e : ArrangeMasterList(entries)) list.Append(e);
  list.SaveToFile(args[0]);
  std::printf("%zu entries\n", list.Count());
  return 0;
}

int Places(const std::vector<std::string>& argsIn) {
  if (argsIn.empty()) throw UsageError("dump or build?");
  std::vector<std::string> args(argsIn.begin() + 1, argsIn.end());
  if (argsIn[0] == "dump") return PlacesDump(args);
  if (argsIn[0] == "build") return PlacesBuild(args);
  throw UsageError("unknown places command " + argsIn[0]);
}

int Research(const std::vector<std::string>& args) {
  ExpectArgs(args, 2);
  Batch batch;
  TLog log(batch.progress, batch.prompter);
  { FileSource probe(args[0]); }  // a missing log is an error, not a new one
  if (log.Load(args[0], false) != TLog::LoadResult::Loaded || batch.prompter.warnings > 0)
    throw ZError(msg::PathText(args[0]) + SJ(" を最後まで読み込めませんでした。"));
  auto list = batch.LoadPlaces(args[1]);
  PlaceMarks marks(*list, batch.progress);
  marks.Research(log);
  list->SaveToFile(args[1]);
  std::printf("%zu records, %zu places\n", log.Count(), list->Count());
  return 0;
}

int Tally(const std::vector<std::string>& argsIn) {
  std::vector<std::string> args = argsIn;
  int modeClass = 0;
  if (auto mode = TakeOption(args, "mode")) {
    const std::string upper = text::UpperAscii(*mode);
    modeClass = -1;
    for (int c = 0; c < kModeClassCount; ++c)
      if (upper == (c == 0 ? std::string("ALL") : ModeClassTab(c))) modeClass = c;
    if (modeClass < 0) throw UsageError("--mode is one of ALL, CW, AM, SSB, FM, RTTY, SSTV");
  }
  ExpectArgs(args, 1);
  // The tally of a file that is not there is an error, not the master list's empty marks.
  { FileSource probe(args[0]); }
  Batch batch;
  auto list = batch.LoadPlaces(args[0]);
  WkdCfmTally tally(batch.waitBox);
  tally.Recount(*list);
  tally.SetModeClass(modeClass);
  std::printf("%s\n%s", text::Cp932ToUtf8(ModeClassTab(modeClass)).c_str(),
              text::Cp932ToUtf8(tally.TableText()).c_str());
  return 0;
}

int User(const std::vector<std::string>& argsIn) {
  std::vector<std::string> args = argsIn;
  const std::string folder = TakeOption(args, "dir").value_or(ProgramFolder());
  ExpectArgs(args, 1);
  const std::string call = text::UpperAscii(text::TrimSpaces(TextArgument(args[0], "CALL")));
  const std::string source = folder + "/KOTAN.USR";
  { FileSource probe(source); }  // without the text file there is no user list
  Batch batch;
  NullStatusPanel status;
  NullSoundEvents sounds;
  TUserList users(source, SJ("ﾕｰｻﾞｰﾘｽﾄ"), folder + "/ZurozI.LUS", batch.services, status, sounds);
  users.LoadIndex();
  const UserInfo u = users.FindUser(call);
  // The index is written only when it was just built. A folder that refuses it (read-only,
  // an installed program's) costs the next look-up another build, not this one its answer.
  try {
    users.SaveIndex();
  } catch (const ZError& e) {
    batch.prompter.message(MsgType::Warning, MsgButtons::Ok,
                           e.Message() + SJ("\r\nユーザーリストの索引は保存されませんでした。"
                                            "次の検索で作り直します。"));
  }
  std::printf("{\"Found\":%s,\"Mark\":%s,\"StationName\":%s,\"JccgNumber\":%s,\"Remarks\":%s,"
              "\"Label\":%s}\n",
              u.Label.empty() ? "false" : "true", JsonText(u.Mark).c_str(),
              JsonText(u.StationName).c_str(), JsonText(u.JccgNumber).c_str(),
              JsonText(u.Remarks).c_str(), JsonText(u.Label).c_str());
  return u.Label.empty() ? 1 : 0;
}

CliCommandRegistration places(
    "places", {"places dump FILE.JCD | places build OUT.JCD --from FILE.csv... [--cty cty.dat]",
               "show a place-name file, or build a master one from CSV files and cty.dat", Places});
CliCommandRegistration research("research", {"research LOG PLACES.JCD",
                                             "clear and mark Wkd/Cfm again from the log", Research});
CliCommandRegistration tally("tally", {"tally PLACES.JCD [--mode ALL|CW|AM|SSB|FM|RTTY|SSTV]",
                                       "the Wkd/Cfm table of one mode class", Tally});
CliCommandRegistration user("user", {"user CALL [--dir FOLDER]",
                                     "look a call sign up in KOTAN.USR (index ZurozI.LUS)", User});

}  // namespace
}  // namespace zurozi::cli
