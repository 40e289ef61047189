/*
 * Checks ProfileFile, the CP932 INI reader and writer, on in-memory texts made with FromText and
 * on real files under a TempDir. The reading cases cover case-insensitive section and key lookup,
 * quote stripping, the default 1023-byte cut, double-byte-aware parsing and integer and boolean
 * conversion. The writing cases check that edits land in place, that comments, unknown sections
 * and line ends survive, and that a value with line breaks stays on one line. The file cases check
 * that writing an unchanged value leaves Modified false, and that a refused write or an unreadable
 * path raises EFileError.
 */
#include "settings/ProfileFile.h"

#include <gtest/gtest.h>

#include "common/ZError.h"
#include "support/TempDir.h"
#include "text/Cp932Convert.h"

namespace zurozi {
namespace {

using testing::FileExists;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

// A profile over UTF-8 source text converted to CP932, as the program's files are.
ProfileFile Profile(const std::string& utf8) {
  // The UTF-8 source text is converted first, so the parser sees the same double-byte bytes it
  // meets in the program's files.
  return ProfileFile::FromText("X.INI", text::Utf8ToCp932(utf8));
}

TEST(ProfileFile, ReadsStringsLikeTheProfileApi) {
  // One fixture mixes a comment holding '=', padded names and values, a value quoted on both ends,
  // a value with only an opening quote, an empty value and a Japanese section name.
  ProfileFile ini = Profile(
      "; a comment=not a key\r\n"
      "[Environment]\r\n"
      "  ExceptPreFix = 7K2,7L2  \r\n"
      "Quoted=\"  ,a,b  \"\r\n"
      "Half=\"open\r\n"
      "Empty=\r\n"
      "[一覧表項目]\r\n"
      "Rig=\",,\"\r\n");
  // Neither section nor key names depend on case, and the spaces around an unquoted value are
  // trimmed away.
  EXPECT_EQ(ini.ReadString("ENVIRONMENT", "exceptprefix", "d"), "7K2,7L2");
  // Quotes on both ends are removed and the spaces and commas between them are kept.
  EXPECT_EQ(ini.ReadString("Environment", "Quoted", "d"), "  ,a,b  ");
  // A quote with no partner is not stripped, so it stays in the value.
  EXPECT_EQ(ini.ReadString("Environment", "Half", "d"), "\"open");
  EXPECT_EQ(ini.ReadString("Environment", "Empty", "d"), "");  // present: not the default
  // A missing key and a missing section both give back the default.
  EXPECT_EQ(ini.ReadString("Environment", "Missing", "d"), "d");
  EXPECT_EQ(ini.ReadString("Nowhere", "Empty", "d"), "d");
  // The quoted ",," comes back as its two commas, found under the Japanese section with the key
  // given in upper case.
  EXPECT_EQ(ini.ReadString(SJ("一覧表項目"), "RIG", ""), ",,");
  // A line that starts with ';' is a comment, so the '=' inside it defines no key.
  EXPECT_FALSE(ini.ValueExists("Environment", "; a comment"));
}

TEST(ProfileFile, CutsLongValuesWithoutSplittingACharacter) {
  // 1022 ASCII bytes then a double-byte character: the cut at 1023 drops the whole character.
  std::string value = std::string(1022, 'a') + SJ("あ") + "tail";
  ProfileFile ini = ProfileFile::FromText("X.INI", "[S]\r\nK=" + value + "\r\n");
  // With the default size the value is cut to 1022 bytes rather than 1023, because byte 1023 would
  // be the lead byte of the double-byte character.
  EXPECT_EQ(ini.ReadString("S", "K", ""), std::string(1022, 'a'));
  // A size larger than the value returns all of it, the character and "tail" included.
  EXPECT_EQ(ini.ReadString("S", "K", "", 5000), value);
}

TEST(ProfileFile, SectionNamesStepOverDoubleByteCharacters) {
  // "ゾ" is 83 5D in CP932: its second byte is "]" and must not end the name.
  std::string name = SJ("ゾロ");
  // Guards the premise: if the converted name had no 0x5D second byte, the check below would prove
  // nothing.
  ASSERT_EQ(static_cast<unsigned char>(name[1]), 0x5D);
  ProfileFile ini = ProfileFile::FromText("X.INI", "[" + name + "]\r\nk=1\r\n");
  // The lookup finds the section under its whole two-character name, and key "K" matches the
  // stored "k".
  EXPECT_EQ(ini.ReadInteger(name, "K", 0), 1);
}

TEST(ProfileFile, ConvertsIntegersAndBooleans) {
  // Every case is stored under [S] K with LF line ends and read with default 7, so an expected 7
  // means the text was refused: a bare "0x", a leading letter, trailing letters, an empty value, a
  // decimal past the signed 32-bit range or hex past 32 bits. Hex is taken as a 32-bit pattern, so
  // 0xFFFFFFFF reads as -1.
  struct Case {
    const char* value;
    int expected;
  } cases[] = {
      {"60", 60},          {"0x3C", 60},        {"0X3c", 60},   {"-12", -12},
      {"0xFFFFFFFF", -1},  {"0x", 7},           {"x3C", 7},     {"12abc", 7},
      {"", 7},             {"2147483647", 2147483647},          {"2147483648", 7},
      {"-2147483648", -2147483647 - 1},         {"0x100000000", 7},
  };
  for (const Case& c : cases) {
    ProfileFile ini = ProfileFile::FromText("X.INI", std::string("[S]\nK=") + c.value + "\n");
    // Streaming the value names the failing case in the report.
    EXPECT_EQ(ini.ReadInteger("S", "K", 7), c.expected) << c.value;
  }
  ProfileFile ini = Profile("[S]\nOn=2\nOff=0\nBad=yes\n");
  // Any nonzero integer reads as true, here 2.
  EXPECT_TRUE(ini.ReadBool("S", "On", false));
  EXPECT_FALSE(ini.ReadBool("S", "Off", true));
  // "yes" is read with default true, so this only shows that text that is no number does not read
  // as false.
  EXPECT_TRUE(ini.ReadBool("S", "Bad", true));
  EXPECT_FALSE(ini.ReadBool("S", "Missing", false));
}

TEST(ProfileFile, WritesInPlaceAndKeepsWhatItDoesNotKnow) {
  ProfileFile ini = Profile(
      ";kept comment\r\n"
      "[Environment]\r\n"
      "realtime=0\r\n"
      "; note inside\r\n"
      "\r\n"
      "[未知の節]\r\n"
      "何か=値\r\n");
  // The write replaces the existing line in place, and the key takes the spelling of the write:
  // "realtime=0" becomes "RealTime=1".
  ini.WriteBool("ENVIRONMENT", "RealTime", true);
  // A new key goes straight after the last key line of its section, ahead of the comment and blank
  // line that follow it.
  ini.WriteString("Environment", "AutoSave", "300");
  // A section that does not exist is added at the end of the text, with the CRLF line ends the
  // file already uses.
  ini.WriteString(SJ("サウンド"), "FirstQSO", "a.wav");
  // Each CR and each LF in a value becomes a space, so "one\r\n[Environment]\nRealTime=0" is
  // written as "one  [Environment] RealTime=0" on one line and cannot start a section.
  ini.WriteString("Environment", "Bad", "one\r\n[Environment]\nRealTime=0");
  EXPECT_EQ(text::Cp932ToUtf8(ini.Text()),
            ";kept comment\r\n"
            "[Environment]\r\n"
            "RealTime=1\r\n"
            "AutoSave=300\r\n"
            "Bad=one  [Environment] RealTime=0\r\n"
            "; note inside\r\n"
            "\r\n"
            "[未知の節]\r\n"
            "何か=値\r\n"
            "[サウンド]\r\n"
            "FirstQSO=a.wav\r\n");
  // The "RealTime=0" inside Bad's value did not override the real key.
  EXPECT_TRUE(ini.ReadBool("Environment", "RealTime", false));
}

TEST(ProfileFile, ListsKeysInFileOrderAndErasesEverySectionOfTheName) {
  ProfileFile ini = Profile(
      "[Freq]\nb=7\n;x=1\na=3.5\n"
      "[Other]\nk=v\n"
      "[FREQ]\nc=14\n");
  // Keys come in file order, the ";x" comment is skipped, and only the first section of the name
  // is listed: c from [FREQ] is left out.
  EXPECT_EQ(ini.ReadSectionKeys("freq"), (std::vector<std::string>{"b", "a"}));
  // Erasing removes both [Freq] and [FREQ] with all their lines, whatever their case.
  ini.EraseSection("Freq");
  EXPECT_FALSE(ini.SectionExists("Freq"));
  EXPECT_EQ(ini.Text(), "[Other]\nk=v\n");
  EXPECT_TRUE(ini.ReadSectionKeys("Freq").empty());
}

TEST(ProfileFile, StrayCarriageReturnsInAnLfFileSurviveARewrite) {
  // The first line ends in LF alone; K's line ends in CRLF and a line holding only a CR follows
  // it.
  ProfileFile ini = ProfileFile::FromText("X.INI", "[S]\nK=v\r\n\r\r\n");
  EXPECT_EQ(ini.ReadString("S", "K", ""), "v");
  ini.WriteString("S", "N", "1");
  // N is inserted after K with an LF ending, and the CRLF and the lone CR line are kept as they
  // were.
  EXPECT_EQ(ini.Text(), "[S]\nK=v\r\nN=1\n\r\r\n");
}

TEST(ProfileFile, WriteTextReadsBackUnchanged) {
  // Values with outer spaces or quotes would be trimmed or stripped on reading if written bare, so
  // WriteText must write them in a form that reads back to the exact string.
  const char* values[] = {"plain", "", "  leading", "trailing ", "\"quoted\"", "\"half", "a\"b\""};
  ProfileFile ini = Profile("");
  for (const char* v : values) {
    // Every write overwrites the same key, so each read checks only the value just written.
    ini.WriteText("S", "K", v);
    EXPECT_EQ(ini.ReadString("S", "K", "default"), v);
  }
}

TEST(ProfileFile, UpdateFileWritesOnlyChangesAndKeepsLineEnds) {
  TempDir dir;
  std::string path = dir / "JA1ZZZ.INI";
  // A profile over a path that does not exist reads as empty.
  ProfileFile fresh(path);
  EXPECT_EQ(fresh.ReadString("S", "K", "d"), "d");
  fresh.UpdateFile();  // a missing file is created even with nothing in it
  EXPECT_TRUE(FileExists(path));

  WriteFile(path, "[S]\nK=1\n");
  ProfileFile ini(path);
  // The value already stored, even under names in another case, counts as no change.
  ini.WriteInteger("s", "k", 1);
  EXPECT_FALSE(ini.Modified());
  ini.WriteInteger("S", "K", 2);
  ini.UpdateFile();
  // Only K's value changed; the LF line ends of the file are kept.
  EXPECT_EQ(ReadFile(path), "[S]\nK=2\n");
}

TEST(ProfileFile, RefusedWriteRaisesCannotWriteAndUnreadableFileRaises) {
  // The folder does not exist, yet neither the constructor nor WriteString fails; the error comes
  // from UpdateFile.
  ProfileFile ini("/nonexistent-folder/JA1ZZZ.INI");
  ini.WriteString("S", "K", "v");
  try {
    ini.UpdateFile();
    FAIL() << "no error raised";
  } catch (const EFileError& e) {
    // The message holds the path and text in CP932, so it is converted before comparing with the
    // UTF-8 literal.
    EXPECT_EQ(text::Cp932ToUtf8(e.Message()), "/nonexistent-folder/JA1ZZZ.INI に書き込めません");
  }
  TempDir dir;
  EXPECT_THROW(ProfileFile{dir.path()}, EFileError);  // a folder cannot be read as a file
}

}  // namespace
}  // namespace zurozi
