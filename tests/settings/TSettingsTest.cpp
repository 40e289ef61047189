/*
 * Checks TSettings, the program's set of option values, against ProfileFile: LoadSettings reads
 * each key from a profile, SaveSettings writes every key back in a fixed order, and
 * LoadSettingsFile and SaveSettingsFile do the same on a file on disk. The cases cover the
 * defaults of an empty profile, the reading and erasing of older list sections, quoted pick lists,
 * numbers and upper-case fields, byte-for-byte stability of a load and save run over odd inputs,
 * refused files, and Assign, which copies only the options dialog's values. LoadAndSave drops
 * every CR so the expected texts can be written with LF alone.
 */
#include "settings/TSettings.h"

#include <gtest/gtest.h>

#include "common/ZError.h"
#include "settings/ProfileFile.h"
#include "support/TempDir.h"
#include "text/Cp932Convert.h"

namespace zurozi {
namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

ProfileFile Profile(const std::string& utf8) {
  return ProfileFile::FromText("JA1ZZZ.INI", text::Utf8ToCp932(utf8));
}

// Turns saved CP932 text back into UTF-8 so it can be compared with the readable literals.
std::string Utf8(const std::string& cp932) { return text::Cp932ToUtf8(cp932); }

// Loads the profile and saves it again, as one run of the program does.
std::string LoadAndSave(ProfileFile& ini, TSettings& settings) {
  // Load comes first so the save writes the loaded values over the same profile, as one run of the
  // program does.
  settings.LoadSettings(ini);
  settings.SaveSettings(ini);
  std::string out = Utf8(ini.Text());
  // Dropping every CR lets the expected texts use "\n" whatever line ends the save writes.
  out.erase(std::remove(out.begin(), out.end(), '\r'), out.end());
  return out;
}

TEST(TSettings, MissingFileGivesEveryDefaultInTheOrderOfTheSave) {
  ProfileFile ini = Profile("");
  TSettings settings;
  std::string text = LoadAndSave(ini, settings);
  // Only the text before the record sections is compared; those hold 32 keys each and are checked
  // below. The expected string fixes the key names and their order; a list is quoted, and Rig's 14
  // commas stand for 15 empty items.
  EXPECT_EQ(text.substr(0, text.find("[既定値]")),
            "[Environment]\nRealTime=1\nUseDefualt=0\nGakushu=0\nEndTime=0\nTownOnly=0\n"
            "ImeHisName=1\nImeCalledBy=1\nImeHisQTH=1\nImeHisHome=1\nImeHisRig=0\nImeHisAnt=0\n"
            "ImeMyRig=0\nImeMyAnt=0\nImeMyQTH=1\nImeRmks=0\nImeCardRmks=1\nImeMemo=1\n"
            "ExceptPreFix=7K2,7L2,7M2,7N2,7K3,7L3,7M3,7N3,7K4,7L4,7M4,7N4\nAutoSave=300\n"
            "CW=CW,A1\nAM=AM,A3,A3H\nSSB=SSB,A3J\nFM=FM,F3\nRTTY=RTTY\nSSTV=SSTV\n"
            "Backup1=\nBackup2=\nBackup3=\n当方名前=\n当方住所=\n当方JCCJCG=\n当方ｸﾞﾘｯﾄﾞ･ﾛｹｰﾀ=\n"
            "CardImageFolder=\nScanDevice=\n"
            "[サウンド]\nZuroziStart=\nZuroziEnd=\nFirstQSO=\nUserHit=\nSupportHit=\n"
            "NotWkdCfm=\nNotCfm=\nSortEnd=\nInportEnd=\nExportEnd=\nReserchEnd=\n"
            "[一覧表項目]\nCalledBy=\"ＣＱ,呼出,相手ＣＱ,相手呼出\"\n"
            "Freq=\"1.9,3.5,3.8,7,10,14,18,21,24,28,50,144,430,1200,2400,5600\"\n"
            "EmType=\"CW,AM,SSB,FM,RTTY,SSTV\"\nRmks=\"\"\nCardRmks=\"\"\nMyRig=\"\"\nMyAnt=\"\"\n"
            "Rig=\",,,,,,,,,,,,,,\"\nAnt=\",,,,,,,,,,,,,,\"\nOutRig=\",,,,,,,,,,,,,,\"\n"
            "OutAnt=\",,,,,,,,,,,,,,\"\nCallHistory=\"\"\nDateHistory=\"\"\n"
            "[ItemIndexs]\nCalledBy=0\nFreq=0\nEmType=0\nRmks=0\nCardRmks=0\nMyRig=0\nMyAnt=0\n");
  // Builds A0 to A9, B0 to B9, C0 to C9, D0 and D1: 32 record keys in all.
  std::vector<std::string> recordKeys;
  for (char group : {'A', 'B', 'C', 'D'})
    for (char digit = '0'; digit <= '9' && !(group == 'D' && digit > '1'); ++digit)
      recordKeys.push_back(std::string{group, digit});
  // Each of the three record sections holds these 32 keys in this order.
  for (const char* section : {"既定値", "複合条件", "テスト印刷"})
    EXPECT_EQ(ini.ReadSectionKeys(text::Utf8ToCp932(section)), recordKeys) << section;
  EXPECT_NE(text.find("[Grid]\n経度(度)=0\n"), std::string::npos);
  // The default Rig list is 15 empty strings, which saves as the 14 commas above.
  EXPECT_EQ(settings.Rig.Items, std::vector<std::string>(15));
}

TEST(TSettings, OlderListSectionsAreReadAndErasedOnSave) {
  // The older [Freq] section holds Item keys out of number order, and [Rigs] holds numbered keys;
  // the new list section holds other values for both.
  ProfileFile ini = Profile(
      "[Freq]\r\nItem2=7\r\nItem0=14\r\nItem1=21\r\n"
      "[Rigs]\r\n0=IC-706\r\n1=FT-817\r\n"
      "[一覧表項目]\r\nFreq=\"3.5\"\r\nRig=\"never read\"\r\nEmType=\"CW\"\r\n");
  TSettings settings;
  std::string text = LoadAndSave(ini, settings);
  // Items come in file order, not key order: Item2, Item0, Item1 give 7, 14, 21. The older section
  // wins over Freq="3.5" in the new one.
  EXPECT_EQ(settings.Freq.Items, (std::vector<std::string>{"7", "14", "21"}));
  // EmType has no older section, so it is read from the new list section.
  EXPECT_EQ(settings.EmType.Items, (std::vector<std::string>{"CW"}));
  // Padded to one item per band slot.
  std::vector<std::string> rigs(15);
  rigs[0] = "IC-706";
  rigs[1] = "FT-817";
  // The two items from [Rigs] are padded with empty strings to 15, and Rig="never read" is
  // ignored.
  EXPECT_EQ(settings.Rig.Items, rigs);
  // Saving erases the older sections, so the next load takes every list from the new section.
  EXPECT_FALSE(ini.SectionExists("Freq"));
  EXPECT_FALSE(ini.SectionExists("Rigs"));
  EXPECT_NE(text.find("Freq=\"7,14,21\"\n"), std::string::npos);
  EXPECT_NE(text.find("Rig=\"IC-706,FT-817,,,,,,,,,,,,,\"\n"), std::string::npos);
}

TEST(TSettings, PickListsKeepEmptyListsEmptyItemsAndLongLists) {
  std::string longList;
  // 300 items make a value of about 2000 bytes, past the 1023-byte default cut, so the load must
  // read with a larger size.
  for (int i = 0; i < 300; ++i) longList += std::string(i ? "," : "") + "rmk" + std::to_string(i);
  // Once the outer quotes go, Ant reads as comma-separated items in which an item may be quoted to
  // hold spaces and a doubled quote stands for one: "a b" gives a b and """q""" gives "q". The
  // four items are padded to 15.
  ProfileFile ini = Profile(
      "[一覧表項目]\nCalledBy=\"\"\nRig=\",,,,,,,,,,,,,,\"\nAnt=\"\"a b\",\"\"\"q\"\"\",,\"\n"
      "Rmks=\"" + longList + "\"\n");
  TSettings settings;
  std::string text = LoadAndSave(ini, settings);
  EXPECT_TRUE(settings.CalledBy.Items.empty());  // present though empty: no default list
  EXPECT_EQ(settings.Rig.Items, std::vector<std::string>(15));
  EXPECT_EQ(settings.Ant.Items[0], "a b");
  EXPECT_EQ(settings.Ant.Items[1], "\"q\"");
  EXPECT_EQ(settings.Ant.Items.size(), 15u);
  EXPECT_EQ(settings.Rmks.Items.size(), 300u);
  EXPECT_EQ(settings.Rmks.Items.back(), "rmk299");
  EXPECT_NE(text.find("CalledBy=\"\"\n"), std::string::npos);
  EXPECT_NE(text.find("Rig=\",,,,,,,,,,,,,,\"\n"), std::string::npos);
  EXPECT_NE(text.find("Rmks=\"rmk0,rmk1,"), std::string::npos);

  TSettings again;
  // A fresh load of the saved text gives equal lists, so the quoting the save writes reads back.
  again.LoadSettings(ini);
  EXPECT_EQ(again.Ant, settings.Ant);
  EXPECT_EQ(again.Rmks, settings.Rmks);
}

TEST(TSettings, ReadsNumbersAndUpperCaseFieldsAsTheControlsHoldThem) {
  ProfileFile ini = Profile(
      "[Environment]\nAutoSave=0x3C\nRealTime=0\nImeMemo=7\ncw=cw,a1a\nExceptPreFix=7k2\n"
      "当方ｸﾞﾘｯﾄﾞ･ﾛｹｰﾀ=pm95vq\n当方名前=山田 太郎\n"
      "[ItemIndexs]\nFreq=0x5\nRmks=junk\n"
      "[既定値]\nB9=2\nC0=0x3\nB0=JA1ZZZ\nC9=\"  spaced  \"\n");
  TSettings settings;
  settings.LoadSettings(ini);
  // 0x3C is read as hex, 60.
  EXPECT_EQ(settings.AutoSaveInt, 60);
  EXPECT_FALSE(settings.RealTime);
  // ImeMemo=7 is nonzero, so it reads as true.
  EXPECT_TRUE(settings.ImeMemo);
  // The mode list, the prefix list and the grid locator are upper-cased on load; the name is kept
  // as typed, space and all.
  EXPECT_EQ(settings.EditCW, "CW,A1A");
  EXPECT_EQ(settings.ExceptPreFix, "7K2");
  EXPECT_EQ(settings.MyHomeGrid, "PM95VQ");
  EXPECT_EQ(Utf8(settings.MyName), "山田 太郎");
  // Index keys accept hex; "junk" gives 0.
  EXPECT_EQ(settings.Freq.ItemIndex, 5);
  EXPECT_EQ(settings.Rmks.ItemIndex, 0);
  // B9 lands in QslRoute and C0, in hex, in QslFlags; the quoted C9 keeps its outer spaces.
  EXPECT_EQ(settings.DefaultRecord.QslRoute, 2);
  EXPECT_EQ(settings.DefaultRecord.QslFlags, 3);
  EXPECT_EQ(settings.DefaultRecord.Call, "JA1ZZZ");
  EXPECT_EQ(settings.DefaultRecord.Rmks, "  spaced  ");

  // Whatever the load makes of -5 or 99999, the interval it holds must stay between 0 and 3600
  // seconds.
  for (const char* autoSave : {"-5", "99999"}) {
    ProfileFile out = Profile(std::string("[Environment]\nAutoSave=") + autoSave + "\n");
    settings.LoadSettings(out);
    EXPECT_GE(settings.AutoSaveInt, 0);
    EXPECT_LE(settings.AutoSaveInt, 3600);
  }
}

// Every value away from its default, so that a key the load or the save forgets shows.
TSettings Changed() {
  TSettings s;
  s.RealTime = false;
  // Four flags are set true at once by chained assignment.
  s.UseDefualt = s.GakuShu = s.EndTime = s.TownOnly = true;
  s.ImeHisName = false;
  s.ImeMyRig = true;
  s.AutoSaveInt = 0;
  s.ExceptPreFix = "7K1";
  s.EditCW = "CW";
  s.EditSSTV = "SSTV,F5";
  s.Backup1 = text::Utf8ToCp932("/media/予備");
  // Spaces at both ends must survive a save and a load.
  s.Backup3 = " /tmp ";
  for (int i = 0; i < kEventSoundCount; ++i) s.SoundFiles[i] = "sound" + std::to_string(i) + ".wav";
  s.MyName = text::Utf8ToCp932("山田");
  // Quotes inside a value must survive too.
  s.MyAddress = text::Utf8ToCp932("東京都\"千代田区\"");
  s.MyHomeJCCG = "100101";
  s.MyHomeGrid = "PM95VQ";
  // An empty list is not the default list; the load must keep it empty.
  s.CalledBy.Items = {};
  s.Freq.Items = {"7", "14"};
  s.Freq.ItemIndex = 1;
  // A list of one empty item must stay distinct from an empty list.
  s.MyAnt.Items = {""};
  s.MyAnt.ItemIndex = 0;
  // One item holds a comma and one a leading space, so the list quoting is exercised.
  s.Rmks.Items = {"a,b", " lead"};
  // -1 is an index that selects no item.
  s.Rmks.ItemIndex = -1;
  s.Rig.Items = std::vector<std::string>(15, "IC-7300");
  s.DateHistory.Items = {"2000-01-01"};
  s.DefaultRecord.JstUtc = "U";
  s.DefaultRecord.CalledBy = text::Utf8ToCp932("ＣＱ");
  s.DefaultRecord.QrpFlags = 5;
  s.ConditionRecord.Call = "JA*";
  s.TestPrintRecord.Rmks = "\"as typed\"";
  s.TestPrintRecord.QslRoute = 3;
  // The calculator's eight values, all away from their defaults.
  s.Grid = {1, 139, 45, 7, 1, 35, 40, 2};
  return s;
}

TEST(TSettings, SavedFileLoadsBackToTheSameCatalogue) {
  TempDir dir;
  std::string path = dir / "JA1ZZZ.INI";
  TSettings original = Changed();
  original.SaveSettingsFile(path);
  std::string firstSave = ReadFile(path);

  TSettings loaded;
  loaded.LoadSettingsFile(path);
  loaded.SaveSettingsFile(path);
  // A second save equal to the first shows that the load reads back every key the save writes.
  EXPECT_EQ(ReadFile(path), firstSave);
  EXPECT_EQ(loaded.Backup3, " /tmp ");
  EXPECT_EQ(loaded.MyAddress, original.MyAddress);
  EXPECT_EQ(loaded.SoundFiles, original.SoundFiles);
  EXPECT_EQ(loaded.CalledBy, original.CalledBy);
  EXPECT_EQ(loaded.Freq, original.Freq);
  EXPECT_EQ(loaded.MyAnt, original.MyAnt);
  EXPECT_EQ(loaded.Rmks, original.Rmks);
  EXPECT_EQ(loaded.DateHistory.Items, original.DateHistory.Items);
  // Records are compared with SameData.
  EXPECT_TRUE(loaded.DefaultRecord.SameData(original.DefaultRecord));
  EXPECT_TRUE(loaded.ConditionRecord.SameData(original.ConditionRecord));
  EXPECT_TRUE(loaded.TestPrintRecord.SameData(original.TestPrintRecord));
  EXPECT_EQ(loaded.Grid, original.Grid);
}

TEST(TSettings, SaveKeepsCommentsUnknownSectionsAndWindowKeys) {
  TempDir dir;
  std::string path = dir / "JA1ZZZ.INI";
  std::string before = text::Utf8ToCp932(
      "; 手で書いた注釈\r\n"
      "[Main]\r\nTop=10\r\nFontName=ＭＳ ゴシック\r\n"
      "[メモ表示]\r\nCreate=1\r\n"
      "[Environment]\r\n; 環境の注釈\r\nRealTime=0\r\n");
  WriteFile(path, before);
  TSettings settings;
  settings.LoadSettingsFile(path);
  settings.SaveSettingsFile(path);
  std::string after = Utf8(ReadFile(path));
  // rfind from 0 returning 0 is a starts-with test: the file must begin with its old lines
  // unchanged, with UseDefualt inserted right after RealTime, the last existing key of
  // [Environment].
  EXPECT_EQ(after.rfind("; 手で書いた注釈\r\n[Main]\r\nTop=10\r\nFontName=ＭＳ ゴシック\r\n"
                        "[メモ表示]\r\nCreate=1\r\n[Environment]\r\n; 環境の注釈\r\nRealTime=0\r\n"
                        "UseDefualt=0\r\n",
                        0),
            0u);
}

// Settings files of every shape: each one that reads loads, saves, loads and saves again to
// the same bytes, and the operator's values come through whatever the line ends or a leading
// byte-order mark; a file with text but not one section line is refused rather than read as
// defaults (which the next save would write over it).
TEST(TSettings, EveryFileReadsStablyOrIsRefused) {
  const std::string nul(1, '\0');
  struct Case {
    const char* name;
    std::string bytes;
    const char* backup1;  // nullptr: the file is refused
  } cases[] = {
      {"NUL value", SJ("[サウンド]") + "\nSortEnd=" + nul, ""},
      {"half character before a quote", SJ("[一覧表項目]") + "\nCalledBy=\",\x8b", ""},
      {"half character inside a list", SJ("[一覧表項目]") + "\nFreq=\"7\x8b,14\x8b\"", ""},
      {"CR LF", "[Environment]\r\nBackup1=/mnt/b\r\n", "/mnt/b"},
      {"LF", "[Environment]\nBackup1=/mnt/b", "/mnt/b"},
      {"CR alone", "[Environment]\rBackup1=/mnt/b\rAutoSave=60\r", "/mnt/b"},
      {"mixed", "[Environment]\rBackup1=/mnt/b\nBackup2=x\r\n", "/mnt/b"},
      {"byte-order mark", "\xEF\xBB\xBF[Environment]\r\nBackup1=/mnt/b\r\n", "/mnt/b"},
      {"empty", "", ""},
      {"comments only", "; nothing yet\r\n\r\n", ""},
      {"no section line", "Backup1=/mnt/b\r\n", nullptr},
      {"UTF-16", std::string("\xFF\xFE[\0E\0n\0v\0]\0\r\0\n\0", 16), nullptr},
      {"binary", std::string("\x07\x00\x02\x04", 4), nullptr},
  };
  TempDir dir;
  const std::string path = dir / "JA1ZZZ.INI";
  for (const Case& c : cases) {
    WriteFile(path, c.bytes);
    // A refused file must fail when the profile is built, before TSettings sees it.
    if (!c.backup1) {
      EXPECT_THROW(ProfileFile{path}, EFileError) << c.name;
      continue;
    }
    ProfileFile ini(path);
    TSettings settings;
    settings.LoadSettings(ini);
    EXPECT_EQ(settings.Backup1, c.backup1) << c.name;
    settings.SaveSettings(ini);
    const std::string first = ini.Text();
    // The second pass reads the first save's text from memory, so the check compares bytes without
    // touching the disk again.
    ProfileFile again = ProfileFile::FromText(path, first);
    TSettings reloaded;
    reloaded.LoadSettings(again);
    reloaded.SaveSettings(again);
    EXPECT_EQ(again.Text(), first) << c.name;
  }
  // The last case is refused, and the file still holds its bytes: the failed load wrote nothing.
  EXPECT_EQ(ReadFile(path), std::string("\x07\x00\x02\x04", 4));  // a refused file is kept
}

// Values the program holds with NUL, CR or LF in them are written as one line, and what is
// read back of them saves to the same bytes again.
TEST(TSettings, ValuesWithLineBreaksSaveStably) {
  for (const std::string& value :
       {std::string(1, '\0'), std::string("x\r"), std::string("\ny"), std::string("a\r\nb"),
        std::string(" \0")}) {
    TSettings settings;
    // The value goes into an ASCII-named key and a Japanese-named key alike.
    settings.Backup1 = value;
    settings.MyName = value;
    ProfileFile ini = Profile("");
    settings.SaveSettings(ini);
    const std::string first = ini.Text();
    ProfileFile again = ProfileFile::FromText("JA1ZZZ.INI", first);
    TSettings reloaded;
    reloaded.LoadSettings(again);
    // The reloaded value has the same length as the one saved, so no character is dropped or added
    // on the way.
    EXPECT_EQ(reloaded.Backup1.size(), value.size());
    reloaded.SaveSettings(again);
    // The reloaded values save to the same bytes as the first save.
    EXPECT_EQ(again.Text(), first);
  }
}

TEST(TSettings, RefusedSaveRaisesWithTheFileName) {
  TSettings settings;
  try {
    // The folder does not exist, so the save must raise rather than return.
    settings.SaveSettingsFile("/nonexistent-folder/JA1ZZZ.INI");
    FAIL() << "no error raised";
  } catch (const EFileError& e) {
    EXPECT_EQ(Utf8(e.Message()), "/nonexistent-folder/JA1ZZZ.INI に書き込めません");
  }
}

TEST(TSettings, AssignCopiesTheDialogsValuesOnly) {
  TSettings source = Changed();
  TSettings target;
  target.Assign(source);
  TSettings untouched;
  // The dialog's values are copied ...
  EXPECT_EQ(target.RealTime, source.RealTime);
  EXPECT_EQ(target.TownOnly, source.TownOnly);
  EXPECT_EQ(target.ImeHisName, source.ImeHisName);
  EXPECT_EQ(target.ImeMyRig, source.ImeMyRig);
  EXPECT_EQ(target.AutoSaveInt, source.AutoSaveInt);
  EXPECT_EQ(target.ExceptPreFix, source.ExceptPreFix);
  EXPECT_EQ(target.ModeLists(), source.ModeLists());
  EXPECT_EQ(target.Backup3, source.Backup3);
  EXPECT_EQ(target.SoundFiles, source.SoundFiles);
  EXPECT_EQ(target.MyAddress, source.MyAddress);
  EXPECT_EQ(target.MyHomeGrid, source.MyHomeGrid);
  // ... the lists, histories, records and calculator are not.
  EXPECT_EQ(target.Freq, untouched.Freq);
  EXPECT_EQ(target.Rig, untouched.Rig);
  EXPECT_EQ(target.DateHistory, untouched.DateHistory);
  EXPECT_TRUE(target.DefaultRecord.SameData(untouched.DefaultRecord));
  EXPECT_TRUE(target.TestPrintRecord.SameData(untouched.TestPrintRecord));
  EXPECT_EQ(target.Grid, untouched.Grid);

  // Cancelling the options dialog: the copy taken before the edit is assigned back.
  TSettings live = Changed();
  TSettings saved;
  // Assign takes the copy before the edit; assigning it back undoes the changes to the mode lists
  // and to one sound slot.
  saved.Assign(live);
  live.EditCW = "XX";
  live.SoundFiles[3] = "other.wav";
  live.Assign(saved);
  EXPECT_EQ(live.EditCW, "CW");
  EXPECT_EQ(live.SoundFiles[3], "sound3.wav");
}

}  // namespace
}  // namespace zurozi
