/*
 * Runs PrintedValue over a catalogue of command numbers and compares each result, converted to
 * UTF-8, with the expected text. Each case starts from a record holding only call JA1ABC and a
 * fresh text item whose user text is "*", which the mark commands print when they hold. Separate
 * tests check the club condition and how PrintStationOf takes the mode lists, band list, address
 * and own call from the settings.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PrintingFixtures.h"
#include "printing/RenderCommand.h"
#include "settings/TSettings.h"
#include "text/Cp932Convert.h"

namespace zurozi::printing {
namespace {

using zurozi::testing::TestDesign;
using zurozi::text::Cp932ToUtf8;
using zurozi::text::Utf8ToCp932;

// One catalogue entry; its setup runs on the record and item after the defaults are set, so it
// overrides them.
struct Case {
  // Named in the failure message only.
  const char* what;
  int command;
  std::function<void(TLogItem&, TPrnCommand&)> setup;
  const char* expected;  // UTF-8
  // Card use prints the partner's place under condition 1 only when he is portable; log use prints
  // it always.
  LayoutUse use = LayoutUse::Card;
  // With Zen set and card use, true turns full-width zeros into φ; log use keeps them as they are.
  bool printZero = false;
};

// Each band list holds fifteen slots, numbered as BandIndex numbers them; only slot 6, the 21 MHz
// slot, names a rig, one for home and one for portable use.
PrintStation Station() {
  PrintStation st;
  st.OwnCall = "JA1ZZZ";
  st.MyName = Utf8ToCp932("山田");
  st.Rig.assign(15, "");
  st.Ant.assign(15, "");
  st.OutRig.assign(15, "");
  st.OutAnt.assign(15, "");
  st.Rig[6] = "FT-991";      // 21 MHz at home
  st.OutRig[6] = "IC-705";   // 21 MHz portable
  return st;
}

class RenderCommandTest : public ::testing::TestWithParam<Case> {};

TEST_P(RenderCommandTest, PrintsTheValue) {
  const Case& c = GetParam();
  TLogItem r;
  r.Call = "JA1ABC";
  auto item = TPrnCommand::Create(c.command, KindText, TestDesign());
  item->HalfText = "*";
  c.setup(r, *item);
  const PrintStation st = Station();
  // PrintedValue returns CP932, so it is converted before the comparison.
  EXPECT_EQ(Cp932ToUtf8(PrintedValue(r, *item, {st, c.use, c.printZero})), c.expected) << c.what;
}

// Leaves the defaults: call JA1ABC and nothing else set.
auto none = [](TLogItem&, TPrnCommand&) {};

// Worked cases: a cut to 10 keeps ten bytes, five double-byte characters; with a leading "a", 1 +
// 8 bytes is 9 and the next character would make 11, so it stops short rather than halve one. For
// the rig, 21.074 picks the home rig of slot 6, MyQTH switches to the portable list, the record's
// own rig wins, and 1230 falls in no slot. The last row of commands prints nothing.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, RenderCommandTest,
    ::testing::Values(
        Case{"record number", 1, [](TLogItem& r, TPrnCommand&) { r.RecNo = 42; }, "    42"},
        Case{"call padded", 2, none, "JA1ABC "},
        Case{"cross area first", 3, [](TLogItem& r, TPrnCommand&) { r.Cross = "KH2"; }, "KH2/JA1ABC "},
        Case{"cross area", 7, [](TLogItem& r, TPrnCommand&) { r.Cross = "KH2"; }, "KH2/"},
        Case{"stroke after call", 3, [](TLogItem& r, TPrnCommand&) { r.Stroke = "3"; }, "JA1ABC /3  "},
        Case{"stroke area", 7, [](TLogItem& r, TPrnCommand&) { r.Stroke = "3"; }, "/3  "},
        Case{"no area", 7, none, "    "},
        Case{"own call with area", 5, [](TLogItem& r, TPrnCommand&) { r.MyStroke = "2"; }, "JA1ZZZ /2"},
        Case{"direct: no transfer call", 6, [](TLogItem& r, TPrnCommand&) { r.QslRoute = RouteDirect; }, ""},
        Case{"direct: no transfer character", 49, [](TLogItem& r, TPrnCommand&) { r.QslRoute = RouteDirect; }, ""},
        Case{"manager transfer", 6, [](TLogItem& r, TPrnCommand&) { r.QslRoute = RouteManager; r.Manager = "JA9XX"; }, "JA9XX"},
        Case{"bureau transfer 7th character", 60, none, " "},
        Case{"transfer 3rd character", 51, none, "1"},
        Case{"QRPp wins", 9, [](TLogItem& r, TPrnCommand&) { r.QrpFlags = 3; }, "QRPp"},
        Case{"own QRP", 10, [](TLogItem& r, TPrnCommand&) { r.QrpFlags = 4; }, "QRP "},
        Case{"no QRP", 9, none, "    "},
        Case{"A3 is AM", 13, [](TLogItem& r, TPrnCommand&) { r.EmType = "A3"; }, "*"},
        Case{"A3 is also SSB", 12, [](TLogItem& r, TPrnCommand&) { r.EmType = "A3"; }, "*"},
        Case{"empty mode never marks", 11, none, ""},
        Case{"JST mark", 17, none, "*"},
        Case{"UTC mark", 18, [](TLogItem& r, TPrnCommand&) { r.JstUtc = "Z"; }, "*"},
        Case{"no call: no mark", 20, [](TLogItem& r, TPrnCommand&) { r.Call.clear(); r.QslFlags = QslReceived; }, ""},
        Case{"no call: no zone", 23, [](TLogItem& r, TPrnCommand&) { r.Call.clear(); }, ""},
        Case{"no call: no Pse", 42, [](TLogItem& r, TPrnCommand&) { r.Call.clear(); }, ""},
        Case{"Tnx", 42, [](TLogItem& r, TPrnCommand&) { r.QslFlags = QslReceived; }, "Tnx"},
        Case{"Pse", 42, none, "Pse"},
        Case{"sent mark", 21, [](TLogItem& r, TPrnCommand&) { r.QslFlags = QslSent; }, "*"},
        Case{"place cut to 10", 25, [](TLogItem& r, TPrnCommand& i) { r.HisQTH = Utf8ToCp932("東京都千代田区丸の内"); i.SetMaxLength(10); }, "東京都千代"},
        Case{"place cut never halves a character", 26, [](TLogItem& r, TPrnCommand& i) { r.HisHome = Utf8ToCp932("a東京都千代田区"); i.SetMaxLength(10); }, "a東京都千"},
        Case{"place on card only when portable", 25, [](TLogItem& r, TPrnCommand& i) { r.HisQTH = "X"; i.Condition = 1; }, ""},
        Case{"place on card, partner portable", 25, [](TLogItem& r, TPrnCommand& i) { r.HisQTH = "X"; r.Stroke = "3"; i.Condition = 1; }, "X"},
        Case{"place on log always", 25, [](TLogItem& r, TPrnCommand& i) { r.HisQTH = "X"; i.Condition = 1; }, "X", LayoutUse::Log},
        Case{"own rig from the band list", 30, [](TLogItem& r, TPrnCommand&) { r.Freq = "21.074"; }, "FT-991"},
        Case{"own rig when portable", 30, [](TLogItem& r, TPrnCommand&) { r.Freq = "21"; r.MyQTH = "X"; }, "IC-705"},
        Case{"record rig wins", 30, [](TLogItem& r, TPrnCommand&) { r.Freq = "21"; r.MyRig = "TS-50"; }, "TS-50"},
        Case{"no band, no rig", 30, [](TLogItem& r, TPrnCommand&) { r.Freq = "1230"; }, ""},
        Case{"date with mask", 33, [](TLogItem& r, TPrnCommand& i) { r.Date = "2024-05-03"; i.SetMask("yy/mm/dd", {}); }, "24/05/03"},
        Case{"date, empty mask", 33, [](TLogItem& r, TPrnCommand& i) { r.Date = "2024-05-03"; i.SetMask("", {}); }, "2024/05/03"},
        Case{"start time", 34, [](TLogItem& r, TPrnCommand& i) { r.StaTime = "09:05"; i.SetMask(Utf8ToCp932("hh時nn分"), {}); }, "09時05分"},
        Case{"damaged date prints as stored", 33, [](TLogItem& r, TPrnCommand&) { r.Date = "2024-13-45"; }, "2024-13-45"},
        Case{"frequency right-aligned", 38, [](TLogItem& r, TPrnCommand&) { r.Freq = "7.05"; }, "   7.05"},
        Case{"output right-aligned", 47, [](TLogItem& r, TPrnCommand&) { r.OutPut = "10"; }, "  10"},
        Case{"route letter", 46, [](TLogItem& r, TPrnCommand&) { r.QslRoute = RouteManager; }, "M"},
        Case{"readability", 57, [](TLogItem& r, TPrnCommand&) { r.HisRst = "579"; }, "5"},
        Case{"tone", 59, [](TLogItem& r, TPrnCommand&) { r.HisRst = "579"; }, "9"},
        Case{"club name", 68, [](TLogItem& r, TPrnCommand&) { r.Call = "JA1YAB"; r.HisName = "N"; }, "N"},
        Case{"not a club", 68, [](TLogItem& r, TPrnCommand&) { r.Call = "W1YAB"; r.HisName = "N"; }, ""},
        Case{"own name", 74, none, "山田"},
        Case{"user text when the condition holds", 0, [](TLogItem& r, TPrnCommand& i) { i.HalfText = "VIA"; i.Condition = 4; r.QslRoute = RouteManager; }, "VIA"},
        Case{"user text when it does not", 0, [](TLogItem&, TPrnCommand& i) { i.HalfText = "VIA"; i.Condition = 4; }, ""},
        Case{"own portable condition", 0, [](TLogItem& r, TPrnCommand& i) { i.HalfText = "P"; i.Condition = 2; r.MyGrid = "PM95"; }, "P"},
        Case{"full width", 3, [](TLogItem& r, TPrnCommand& i) { r.Stroke = "3"; i.Zen = true; }, "ＪＡ１ＡＢＣ　／３　　"},
        Case{"slashed zero on cards", 2, [](TLogItem& r, TPrnCommand& i) { r.Call = "JA0ABC"; i.Zen = true; }, "ＪＡφＡＢＣ　", LayoutUse::Card, true},
        Case{"no slashed zero on logs", 2, [](TLogItem& r, TPrnCommand& i) { r.Call = "JA0ABC"; i.Zen = true; }, "ＪＡ０ＡＢＣ　", LayoutUse::Log, true},
        Case{"obsolete", 55, none, ""}, Case{"comment", 67, none, ""}, Case{"obsolete 69", 69, none, ""},
        Case{"picture", 70, none, ""}, Case{"line", 71, none, ""}, Case{"rectangle", 72, none, ""},
        Case{"ellipse", 73, none, ""}, Case{"header only", 44, none, ""}, Case{"row counter", 62, none, ""}));

// Condition 3 holds for JA1YAB, JA1ZAB and 7K1YAB but not for a two-letter suffix (JA1YA), a
// suffix not starting with Y or Z (JA1AYB) or the W prefix (W1YAB); the club name command 68
// follows the same split.
TEST(ClubConditionTest, ClubStations) {
  TLogItem r;
  for (const auto& [call, club] : std::vector<std::pair<std::string, bool>>{
           {"JA1YAB", true}, {"JA1ZAB", true}, {"7K1YAB", true}, {"JA1YA", false}, {"W1YAB", false},
           {"JA1AYB", false}}) {
    r.Call = call;
    EXPECT_EQ(ConditionHolds(3, r), club) << call;
  }
}

}  // namespace
}  // namespace zurozi::printing

namespace zurozi::printing {
namespace {

// EditSSB lists LSB, so command 12 marks the record as SSB, while EditAM lists only DSB and
// command 13 stays empty; Rig item 2 is the slot 7.1 MHz falls in.
TEST(PrintStationTest, TakesTheSettingsInCommandOrder) {
  TSettings settings;
  settings.EditSSB = "USB,LSB";
  settings.EditAM = "DSB";
  settings.MyAddress = "X";
  settings.Rig.Items.assign(15, "");
  settings.Rig.Items[2] = "FT-817";
  // The own call is passed apart from the settings.
  const PrintStation st = PrintStationOf(settings, "JA1ZZZ");
  TLogItem r;
  r.EmType = "LSB";
  r.Freq = "7.1";
  // Log use with no slashed zeros, so only the settings shape these values.
  const RenderContext ctx{st, LayoutUse::Log, false};
  auto value = [&](int n) {
    auto item = TPrnCommand::Create(n, KindText, testing::TestDesign());
    item->HalfText = "*";
    // Same defaults as the catalogue: a fresh item whose user text is the mark.
    return PrintedValue(r, *item, ctx);
  };
  EXPECT_EQ(value(12), "*");  // SSB
  EXPECT_EQ(value(13), "");   // AM
  EXPECT_EQ(value(30), "FT-817");
  // Command 75 prints MyAddress, and command 4 the own call given to PrintStationOf, padded with a
  // space.
  EXPECT_EQ(value(75), "X");
  EXPECT_EQ(value(4), "JA1ZZZ ");
}

}  // namespace
}  // namespace zurozi::printing
