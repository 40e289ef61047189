// The ADI and ADX readers and writers: files written by hand with odd but legal syntax,
// damaged files, and what the writers put out.
#include <gtest/gtest.h>

#include <optional>

#include "common/ZError.h"
#include "logstore/AdiReader.h"
#include "logstore/AdiWriter.h"
#include "logstore/AdxReader.h"
#include "logstore/AdxWriter.h"
#include "text/Cp932Convert.h"

namespace zurozi {
namespace {

// Every record of a file: each as "NAME=value" lines of the fields it holds, in field order.
std::vector<std::string> ReadAll(AdifReader& reader) {
  // Each record becomes one string. A record cut off by the end of the input starts with "(ended
  // early)", and a field's plain value comes just before its _INTL value.
  std::vector<std::string> out;
  AdifRecord record;
  while (reader.Next(record)) {
    std::string text = record.endedEarly ? "(ended early)\n" : "";
    for (int i = 0; i < kAdifFieldCount; ++i) {
      const auto field = static_cast<AdifField>(i);
      if (record.HasPlain(field)) text += std::string(InfoOf(field).name) + "=" + record.Plain(field) + "\n";
      if (record.HasIntl(field)) text += std::string(InfoOf(field).intlName) + "=" + record.Intl(field) + "\n";
    }
    out.push_back(text);
  }
  return out;
}

std::vector<std::string> ReadAdi(const std::string& bytes) {
  MemorySource source(bytes);
  AdiReader reader(source);
  return ReadAll(reader);
}

// The chunk is how many bytes the reader takes at a time, 65536 by default; a small one makes the
// XML fall across reads.
std::vector<std::string> ReadAdx(const std::string& bytes, std::size_t chunk = 1 << 16) {
  MemorySource source(bytes);
  AdxReader reader(source, chunk);
  return ReadAll(reader);
}

TEST(AdiReaderTest, OddButLegalSyntax) {
  // The header's text, including its tag-like <CALL:6>, is ignored up to <eoh>. Tag names come in
  // any case, type letters such as :D and :S are accepted, and the unknown APP_ field is skipped.
  const std::string file =
      "Written by hand <for the test>, with a tag-like <CALL:6>HEADER in the header\r\n"
      "<adif_ver:5>3.1.4 <eoh>\r\n"
      "<call:6>ja1abc<QSO_DATE:8:D>20240312 <Time_On:4>1230\r\n"
      "<APP_OTHER_THING:5>xxxxx <NOTES:12>line 1\r\nl<2> <eor>\r\n"
      "some text between records <\r\n"
      "<CALL:5:S>W1AW/ <QSO_DATE:8>20240313<EOR>";
  const std::vector<std::string> records = ReadAdi(file);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0], "CALL=ja1abc\nQSO_DATE=20240312\nTIME_ON=1230\nNOTES=line 1\r\nl<2>\n");
  EXPECT_EQ(records[1], "CALL=W1AW/\nQSO_DATE=20240313\n");
}

TEST(AdiReaderTest, NoHeaderZeroLengthsAndTextInOtherCodes) {
  const std::string utf8Name = "山田";
  const std::string sjisName = SJ("鈴木");
  // Lengths are byte counts. The 6-byte UTF-8 name comes back as CP932, the CP932 name is kept as
  // it is, and <RST_SENT:0> gives a field that is present but empty.
  const std::string file = "<CALL:6>JA1ABC<NAME:" + std::to_string(utf8Name.size()) + ">" +
                           utf8Name + "<RST_SENT:0><EOR>\n<EOR>\n<CALL:6>JA1XYZ<NAME:" +
                           std::to_string(sjisName.size()) + ">" + sjisName + "<EOR>";
  const std::vector<std::string> records = ReadAdi(file);
  ASSERT_EQ(records.size(), 2u);  // an <EOR> with nothing before it is no record
  EXPECT_EQ(records[0], "CALL=JA1ABC\nRST_SENT=\nNAME=" + SJ("山田") + "\n");
  EXPECT_EQ(records[1], "CALL=JA1XYZ\nNAME=" + sjisName + "\n");
}

TEST(AdiReaderTest, DamageComesToAnEnd) {
  // Each case pairs the bytes with the records read before the damage stops the reader. A length
  // past the end yields the bytes left, marked as ended early. The NUL case needs explicit
  // lengths, 16 and 9 bytes, because a literal would stop at its first NUL.
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> records;
  } cases[] = {
      {"a length past the end", "<CALL:6>JA1ABC<EOR><CALL:99999999999>JA1", {"CALL=JA1ABC\n", "(ended early)\nCALL=JA1\n"}},
      {"a length that is not a number", "<CALL:x6>JA1ABC<EOR>", {}},
      {"a length too long to be one", "<CALL:1234567890123456789012>JA1<EOR>", {}},
      {"a tag that never closes", "<CALL:6>JA1ABC<EOR><CALL:6", {"CALL=JA1ABC\n"}},
      {"a tag without a name", "<:6>JA1ABC<CALL:3>K1A<EOR>", {"CALL=K1A\n"}},
      {"a lone < at the end", "<CALL:3>K1A<EOR><", {"CALL=K1A\n"}},
      {"nothing", "", {}},
      {"only a header", "header <EOH>", {}},
      {"NUL bytes", std::string("<CALL:3>\0\0\0<EOR>", 16), {std::string("CALL=\0\0\0\n", 9)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ReadAdi(c.bytes), c.records);
  }
}

TEST(AdiReaderTest, RecordsAcrossTheBuffersEnd) {
  std::string file = "header<EOH>";
  std::vector<std::string> expected;
  for (int i = 0; i < 200; ++i) {
    const std::string call = "JA" + std::to_string(i);
    const std::string notes(static_cast<std::size_t>(i * 7), 'n');
    file += "<CALL:" + std::to_string(call.size()) + ">" + call + " <NOTES:" +
            std::to_string(notes.size()) + ">" + notes + " <EOR>\r\n";
    expected.push_back("CALL=" + call + "\nNOTES=" + notes + "\n");
  }
  MemorySource source(file);
  // A 700-byte buffer is smaller than the longest NOTES, 199 × 7 = 1393 bytes, so tags and values
  // fall across refills. Position ending at the file's size shows that every byte was consumed.
  AdiReader reader(source, 700);
  EXPECT_EQ(ReadAll(reader), expected);
  EXPECT_EQ(reader.Position(), file.size());
}

TEST(AdifFieldsTest, NamesInEitherCaseAndNothingElse) {
  // Only ASCII letters are folded, and the whole name must match. A prefix, a longer name, a
  // trailing space, an embedded NUL or an empty string finds nothing.
  const std::pair<std::string, std::optional<std::pair<AdifField, bool>>> cases[] = {
      {"CALL", {{AdifField::Call, false}}},
      {"call", {{AdifField::Call, false}}},
      {"my_antenna_intl", {{AdifField::MyAntenna, true}}},  // across the packed words
      {"Qso_Date_Off", {{AdifField::QsoDateOff, false}}},
      {"QSL_SENT_VIA", {{AdifField::QslSentVia, false}}},
      {"NAME_INTL", {{AdifField::Name, true}}},
      {"CAL", std::nullopt},
      {"CALLS", std::nullopt},
      {"C\xC1LL", std::nullopt},  // a byte above ASCII is no letter to fold
      {"CALL ", std::nullopt},
      {"APP_LOTW_QSO_TIMESTAMP", std::nullopt},
      {"MY_ANTENNA_INTL_AND_MORE_THAN_24", std::nullopt},
      {"", std::nullopt},
      {std::string("CA\0L", 4), std::nullopt},
  };
  for (const auto& [name, expected] : cases) {
    const auto found = FieldNamed(name);
    ASSERT_EQ(found.has_value(), expected.has_value()) << name;
    if (found) {
      EXPECT_EQ(found->field, expected->first) << name;
      EXPECT_EQ(found->intl, expected->second) << name;
    }
  }
  // Each field's name, and its _INTL name where it has one, leads back to that field, with the
  // _INTL name flagged as intl.
  for (int i = 0; i < kAdifFieldCount; ++i) {  // every name finds its field
    const AdifFieldInfo& info = InfoOf(static_cast<AdifField>(i));
    EXPECT_EQ(FieldNamed(info.name)->field, static_cast<AdifField>(i));
    if (!info.intlName.empty()) {
      EXPECT_TRUE(FieldNamed(info.intlName)->intl);
    }
  }
}

TEST(AdifFormatTest, ByTheFilesName) {
  // The format follows the extension in either case; the bare name "adx" has no extension and is
  // read as ADI.
  EXPECT_EQ(AdifFormatOfFile("/logs/JA1ZZZ.ADX"), AdifFormat::Adx);
  EXPECT_EQ(AdifFormatOfFile("out.adx"), AdifFormat::Adx);
  EXPECT_EQ(AdifFormatOfFile("out.adi"), AdifFormat::Adi);
  EXPECT_EQ(AdifFormatOfFile("adx"), AdifFormat::Adi);
}

TEST(AdiWriterTest, HeaderAndARecord) {
  AdiWriter writer;
  std::string out;
  // The DateTime is written as given: 12:30:05 becomes 123005, with no time-zone change.
  writer.AppendHeader(out, DateTime{2026, 12, 12, 12, 30, 5});
  EXPECT_EQ(out,
            "REZEZA98 ADIF export\r\n<ADIF_VER:5>3.1.4 <PROGRAMID:8>REZEZA98 "
            "<PROGRAMVERSION:7>1.3.001 <CREATED_TIMESTAMP:15>20261212 123005 <EOH>\r\n");
  AdifRecord record;
  record.Set(AdifField::Call, "JA1ABC");
  record.Set(AdifField::Name, SJ("山田"));          // not ASCII: left out
  record.Set(AdifField::Comment, "tab\there");      // a control character: left out
  record.Set(AdifField::Notes, "line 1\r\nline 2");  // a line break is fine in NOTES
  AdifExportTally tally;
  out.clear();
  // Values ADI cannot hold are dropped and counted: the CP932 name under nonAsciiFields and the
  // tab under badValues. The CR LF stays in NOTES, whose length of 14 includes it.
  writer.AppendRecord(out, record, tally);
  EXPECT_EQ(out, "<CALL:6>JA1ABC <NOTES:14>line 1\r\nline 2 <EOR>\r\n");
  EXPECT_EQ(tally.nonAsciiFields, 1u);
  EXPECT_EQ(tally.badValues, 1u);
}

TEST(AdxWriterTest, JapaneseGoesIntoTheIntlFields) {
  AdxWriter writer;
  std::string out;
  AdifRecord record;
  record.Set(AdifField::Call, "JA1ABC");
  record.Set(AdifField::Name, SJ("山田"));
  record.Set(AdifField::Notes, SJ("晴れ") + "\r\n<&>");
  record.Set(AdifField::RstSent, SJ("５９"));  // no _INTL form: left out
  AdifExportTally tally;
  // CP932 values are written as UTF-8 inside the _INTL element; the CR becomes &#13; while the LF
  // stays literal, and <, & and > are escaped. Only RST_SENT, which has no _INTL form, is counted
  // as left out.
  writer.AppendRecord(out, record, tally);
  EXPECT_EQ(out,
            "<RECORD><CALL>JA1ABC</CALL><NAME_INTL>山田</NAME_INTL>"
            "<NOTES_INTL>晴れ&#13;\n&lt;&amp;&gt;</NOTES_INTL></RECORD>\r\n");
  EXPECT_EQ(tally.nonAsciiFields, 1u);

  // Header, records and end read back as they were given.
  std::string file;
  writer.AppendHeader(file, DateTime{2026, 1, 2, 3, 4, 5});
  file += out;
  writer.AppendEnd(file);
  EXPECT_NE(file.find("<CREATED_TIMESTAMP>20260102 030405</CREATED_TIMESTAMP>"), std::string::npos);
  // Reading back turns the UTF-8 into CP932 again and the escapes back into bytes, so the values
  // come back exactly as they were set.
  EXPECT_EQ(ReadAdx(file), std::vector<std::string>{"CALL=JA1ABC\nNAME_INTL=" + SJ("山田") +
                                                    "\nNOTES_INTL=" + SJ("晴れ") + "\r\n<&>\n"});
}

TEST(AdxReaderTest, NamesInEitherCaseAndXmlOfAnyLegalForm) {
  const std::string file =
      "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!-- a comment --><adx><header><adif_ver>3.1.4</adif_ver><CALL>HEADER</CALL></header>\n"
      "<records>\n"
      " <record><call>ja1abc</call><Name_Intl>&#x5C71;&#30000;</Name_Intl>"
      "<COMMENT><![CDATA[a <b> & c]]></COMMENT>"
      "<APP PROGRAMID=\"X\" FIELDNAME=\"Y\" TYPE=\"S\">skipped</APP>"
      "<QTH>outer<QTH>nested</QTH>text</QTH></record>\n"
      " <RECORD/>\n"
      " <RECORD><CALL>W1AW</CALL></RECORD>\n"
      "</records></adx>\n";
  // Both chunk sizes must give the same records. Names match in any case, hex and decimal
  // character references both decode, CDATA is kept as text, the APP element is skipped, only the
  // outer QTH's own text is kept, and <RECORD/> is an empty record.
  for (std::size_t chunk : {std::size_t{16}, std::size_t{1} << 16}) {
    SCOPED_TRACE(chunk);
    const std::vector<std::string> records = ReadAdx(file, chunk);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0], "CALL=ja1abc\nNAME_INTL=" + SJ("山田") +
                              "\nQTH=outertext\nCOMMENT=a <b> & c\n");
    EXPECT_EQ(records[1], "");
    EXPECT_EQ(records[2], "CALL=W1AW\n");
  }
}

TEST(AdxReaderTest, DamagedXmlStopsNamingTheLine) {
  const std::pair<std::string, const char*> cases[] = {
      {"<ADX><RECORDS><RECORD><CALL>JA1ABC</CALL></RECORD>\n<RECORD><CALL>JA", "2 行目"},
      {"<ADX><RECORDS><RECORD><CALL>JA1ABC</CALL></RECORD>\n\n<RECORD></CALL></RECORD>", "3 行目"},
      {"<?xml version=\"1.0\"?>\n<!DOCTYPE ADX [<!ENTITY a \"aaaa\">]><ADX/>", "DOCTYPE"},
      {"not xml at all", "1 行目"},
  };
  // Each damaged input must throw a ZError before Next runs out. Its CP932 message is converted to
  // UTF-8 to look for the line number, or for DOCTYPE when a document type is given.
  for (const auto& [bytes, where] : cases) {
    MemorySource source(bytes);
    AdxReader reader(source);
    AdifRecord record;
    try {
      while (reader.Next(record)) {
      }
      // This is reached only when reading ends without an error, which fails the case.
      ADD_FAILURE() << bytes;
    } catch (const ZError& e) {
      EXPECT_NE(text::Cp932ToUtf8(e.Message()).find(where), std::string::npos)
          << text::Cp932ToUtf8(e.Message());
    }
  }
}

}  // namespace
}  // namespace zurozi
