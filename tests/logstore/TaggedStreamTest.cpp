/*
 * Checks the tagged binary stream. TWriter writes a tag byte and then the value into a string
 * sink, and TReader reads the same values back from a MemorySource. The tests cover integer and
 * string forms chosen by size, floats, booleans and lists, and component records made of a
 * signature, a header, named properties and children. They also cover what a wrong tag, cut-short
 * data or an oversized length does: each raises a ZError whose message is compared as UTF-8 text.
 */
#include <gtest/gtest.h>

#include "common/ZError.h"
#include "logstore/TReader.h"
#include "logstore/TWriter.h"
#include "logstore/StreamBytes.h"
#include "text/Cp932Convert.h"

namespace zurozi {
namespace {

using testing::Hex;
using testing::Written;

// Runs f and returns the UTF-8 form of the ZError it throws, or an empty string if it throws
// nothing. Other exception types pass through.
std::string ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const ZError& e) {
    return text::Cp932ToUtf8(e.Message());
  }
  return "";
}

TEST(TWriter, IntegersTakeTheSmallestForm) {
  struct Case {
    std::int32_t value;
    const char* hex;
  };
  // A value takes the smallest signed form it fits, written little-endian. 127 fits one byte (tag
  // 02), 128 does not and takes tag 03 with "80 00", and 32768 needs tag 04 with four bytes. -129
  // becomes FF7F, its two-byte two's complement.
  const Case cases[] = {{127, "02 7F"},           {-128, "02 80"},          {128, "03 80 00"},
                        {-129, "03 7F FF"},       {32767, "03 FF 7F"},      {-32768, "03 00 80"},
                        {32768, "04 00 80 00 00"}, {-32769, "04 FF 7F FF FF"}};
  // Each case is checked both ways: the bytes written and the value read back from those bytes.
  for (const auto& c : cases) {
    EXPECT_EQ(Written([&](TWriter& w) { w.WriteInteger(c.value); }), Hex(c.hex)) << c.value;
    std::string bytes = Hex(c.hex);
    MemorySource src(bytes);
    TReader r(src);
    EXPECT_EQ(r.ReadInteger(), c.value);
  }
}

TEST(TWriter, StringsAndRawStrings) {
  // A 255-byte string uses tag 06 with a one-byte length. At 256 it switches to tag 0C with a
  // four-byte length, 00 01 00 00.
  EXPECT_EQ(Written([](TWriter& w) { w.WriteString(std::string(255, 'a')); }).substr(0, 2), Hex("06 FF"));
  EXPECT_EQ(Written([](TWriter& w) { w.WriteString(std::string(256, 'a')); }).substr(0, 5),
            Hex("0C 00 01 00 00"));
  EXPECT_EQ(Written([](TWriter& w) { w.WriteString(""); }), Hex("06 00"));
  // WriteStr writes a bare length byte with no tag, so an empty string is one zero byte. Longer
  // text is cut to 255 bytes, as the 300-byte case shows.
  EXPECT_EQ(Written([](TWriter& w) { w.WriteStr(""); }), Hex("00"));
  std::string cut = Written([](TWriter& w) { w.WriteStr(std::string(300, 'b')); });
  MemorySource src(cut);
  TReader r(src);
  EXPECT_EQ(r.ReadStr(), std::string(255, 'b'));
  // A long string comes back whole.
  std::string longText(70000, 'x');
  // 70000 bytes exceed any two-byte length, so this checks the four-byte form end to end.
  std::string bytes = Written([&](TWriter& w) { w.WriteString(longText); });
  MemorySource src2(bytes);
  TReader r2(src2);
  EXPECT_EQ(r2.ReadString(), longText);
}

TEST(TReader, ValuesOfEveryKindRoundTrip) {
  std::string bytes = Written([](TWriter& w) {
    w.WriteBoolean(true);
    w.WriteBoolean(false);
    w.WriteFloat(3.25);
    w.WriteFloat(-1e-3);
    w.WriteListBegin();
    w.WriteString(SJ("日本"));
    w.WriteListEnd();
  });
  // Each boolean takes a single byte, so the first float starts at offset 2. It is tag 05 followed
  // by ten value bytes.
  EXPECT_EQ(bytes.substr(2, 11), Hex("05 00 00 00 00 00 00 00 D0 00 40"));
  MemorySource src(bytes);
  TReader r(src);
  EXPECT_TRUE(r.ReadBoolean());
  EXPECT_FALSE(r.ReadBoolean());
  EXPECT_DOUBLE_EQ(r.ReadFloat(), 3.25);
  EXPECT_DOUBLE_EQ(r.ReadFloat(), -1e-3);
  r.ReadListBegin();
  // EndOfList only looks ahead. ReadListEnd must still consume the end marker before the position
  // reaches the end.
  EXPECT_FALSE(r.EndOfList());
  EXPECT_EQ(r.ReadString(), SJ("日本"));
  EXPECT_TRUE(r.EndOfList());
  r.ReadListEnd();
  EXPECT_EQ(r.GetPosition(), bytes.size());
}

TEST(TReader, LenientAndStrictReads) {
  std::string zero = Hex("00");
  MemorySource a(zero);
  TReader ra(a);
  EXPECT_FALSE(ra.ReadBoolean());  // any tag but 9 is false
  EXPECT_EQ(ra.GetPosition(), 1u);

  // ReadFloat also accepts an integer tag and converts its value, here 5 to 5.0.
  std::string five = Hex("02 05");
  MemorySource b(five);
  TReader rb(b);
  EXPECT_EQ(rb.ReadFloat(), 5.0);
}

TEST(TReader, ErrorsCarryTheirMessagesAndPositions) {
  std::string intTag = Hex("02 05");
  {
    MemorySource src(intTag);
    TReader r(src);
    EXPECT_EQ(ErrorOf([&] { r.ReadString(); }), "不正なﾌﾟﾛﾊﾟﾃｨの値です");
    // Tag 02 (integer) is not a string tag.
    EXPECT_EQ(r.GetPosition(), 1u);  // the wrong tag is consumed
  }
  std::string strTag = Hex("06 00");
  {
    MemorySource src(strTag);
    TReader r(src);
    EXPECT_EQ(ErrorOf([&] { r.ReadListEnd(); }), "不正なﾌﾟﾛﾊﾟﾃｨの値です");
    // Unlike ReadString above, ReadListEnd checks the tag without consuming it, so NextValue still
    // sees the string.
    EXPECT_EQ(r.GetPosition(), 0u);  // the tag is left unread
    EXPECT_EQ(r.NextValue(), Tag::String);
  }
  std::string cut = Hex("03");
  {
    MemorySource src(cut);
    TReader r(src);
    // Tag 03 promises two more bytes but none follow.
    EXPECT_EQ(ErrorOf([&] { r.ReadInteger(); }), "ｽﾄﾘｰﾑからの読み込みｴﾗｰ");
  }
  // A length beyond the bytes that remain is refused before anything is allocated.
  std::string huge = Hex("0C FF FF FF 7F 41");
  {
    MemorySource src(huge);
    TReader r(src);
    EXPECT_EQ(ErrorOf([&] { r.ReadString(); }), "ｽﾄﾘｰﾑからの読み込みｴﾗｰ");
  }
  // Four bytes that are not the signature the reader expects.
  std::string notRoot = "TPF1";
  {
    MemorySource src(notRoot);
    TReader r(src);
    EXPECT_EQ(ErrorOf([&] { r.ReadSignature(); }), "不正なｽﾄﾘｰﾑ ﾌｫｰﾏｯﾄ");
  }
}

TEST(TReader, SmallBufferAndHandOverToTheNextReader) {
  std::string bytes = Written([](TWriter& w) {
    for (int i = 0; i < 100; ++i) w.WriteString("value" + std::to_string(i));
  });
  MemorySource src(bytes);
  {
    // A 16-byte buffer forces many refills over these 40 strings.
    TReader r(src, 16);
    for (int i = 0; i < 40; ++i) EXPECT_EQ(r.ReadString(), "value" + std::to_string(i));
  }
  // The source was moved back to the logical position: the next reader goes on there.
  TReader r(src, 16);
  EXPECT_EQ(r.ReadString(), "value40");
}

// Properties are name and value pairs closed by a list end, and then children are closed by
// another list end. The callback reads the value itself and returns true. SkipValue walks over the
// nested list of a float, an identifier and a nil.
TEST(ComponentRecord, PropertiesOfEveryKindAndUnknownOnesSkipped) {
  std::string bytes = Written([](TWriter& w) {
    w.WriteSignature();
    w.WriteComponentHeader("TPrnImage", "Image1");
    w.WritePropertyName("Left");
    w.WriteInteger(100);
    w.WritePropertyName("Picture.Data");
    w.WriteBinary(std::string("\x07TBitmapXYZ", 11));
    w.WritePropertyName("Style");
    w.WriteSet({"fsBold", "fsItalic"});
    w.WritePropertyName("Unknown.List");
    w.WriteListBegin();
    w.WriteFloat(1.5);
    w.WriteIdent("clRed");
    w.WriteNil();
    w.WriteListEnd();
    w.WriteListEnd();  // end of properties
    w.WriteListEnd();  // no children
  });
  // A flags byte (inherited + child position) may stand before the class name.
  std::string withFlags = bytes.substr(0, 4) + Hex("F3 02 05") + bytes.substr(4);
  // The flags bytes are inserted right after the 4-byte signature. Both inputs must give the same
  // header and properties.
  for (const std::string& input : {bytes, withFlags}) {
    MemorySource src(input);
    TReader r(src);
    r.ReadSignature();
    auto header = r.ReadComponentHeader();
    EXPECT_EQ(header.className, "TPrnImage");
    EXPECT_EQ(header.name, "Image1");
    int left = 0;
    std::string data;
    std::vector<std::string> style;
    r.ReadProperties([&](const std::string& name) {
      if (name == "Left") left = r.ReadInteger();
      else if (name == "Picture.Data") data = r.ReadBinary();
      else if (name == "Style") style = r.ReadSet();
      else r.SkipValue();
      return true;
    });
    r.SkipChildren();
    EXPECT_EQ(left, 100);
    // The binary's first byte is the length of the class name that follows it.
    EXPECT_EQ(data.substr(1, 7), "TBitmap");
    EXPECT_EQ(style, (std::vector<std::string>{"fsBold", "fsItalic"}));
    // Reaching the end shows that SkipChildren consumed the final list end.
    EXPECT_EQ(r.GetPosition(), input.size());
  }
  // A property the object does not take raises unless the reader skips it.
  MemorySource src(bytes);
  TReader r(src);
  r.ReadSignature();
  r.ReadComponentHeader();
  // Returning false for "Picture.Data" leaves the value unread, and ReadProperties raises instead
  // of going on.
  EXPECT_EQ(ErrorOf([&] {
              r.ReadProperties([&](const std::string& name) {
                if (name != "Left") return false;
                r.ReadInteger();
                return true;
              });
            }),
            "ﾌﾟﾛﾊﾟﾃｨが存在しません");
}

TEST(ComponentRecord, NestingTooDeepIsDamageNotARecursionCrash) {
  // Two zero bytes give an empty class name and an empty name. Each of the 100000 bytes that
  // follow opens another nested value, and skipping them fails with the property-value error
  // instead of recursing that deep.
  std::string deep = Hex("00 00") + std::string(100000, '\x01');
  MemorySource src(deep);
  TReader r(src);
  r.ReadComponentHeader();  // two empty names
  EXPECT_EQ(ErrorOf([&] { r.SkipValue(); }), "不正なﾌﾟﾛﾊﾟﾃｨの値です");
}

}  // namespace
}  // namespace zurozi
