/*
 * Reads ADX records one per Next call by feeding expat chunks from the byte source and suspending
 * the parser at each RECORD's end. Parser's callbacks track element depth. A RECORD found outside
 * a record sets recordDepth, and each direct child opens a value slot in the current AdifRecord,
 * or none for an unknown name. Text inside the child is appended, and the child's end converts the
 * value from UTF-8 to CP932. Next resumes a suspended parse before reading more, and a parse error
 * or a refused DOCTYPE ends reading with a ZError.
 */
#include "logstore/AdxReader.h"

#include <expat.h>

#include "common/Messages.h"
#include "common/ZError.h"
#include "text/Cp932Convert.h"

namespace zurozi {

namespace {

// ASCII case-insensitive equality with an upper-case name. The lengths must match too, so the
// RECORDS wrapper does not match "RECORD".
bool SameUpper(const XML_Char* name, std::string_view upper) {
  std::size_t i = 0;
  for (; name[i] && i < upper.size(); ++i) {
    char c = name[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != upper[i]) return false;
  }
  return i == upper.size() && !name[i];
}

}  // namespace

struct AdxReader::Parser {
  XML_Parser xml = XML_ParserCreate("UTF-8");
  AdifRecord* record = nullptr;  // the record being filled
  int depth = 0;                 // of the element open now
  int recordDepth = 0;           // of the RECORD open now, 0 outside one
  std::string* value = nullptr;  // the field open now, nullptr for one not kept
  bool refusedDoctype = false;

  ~Parser() { XML_ParserFree(xml); }

  static void Start(void* data, const XML_Char* name, const XML_Char**) {
    auto& p = *static_cast<Parser*>(data);
    ++p.depth;
    if (p.recordDepth == 0) {
      // HEADER, RECORDS and their children fail the name test. A RECORD is recognised at whatever
      // depth it first appears.
      if (SameUpper(name, "RECORD")) p.recordDepth = p.depth;
    } else if (p.depth == p.recordDepth + 1) {
      const auto field = FieldNamed(name);
      // An unknown field leaves value null, so its text is ignored; field->intl selects the
      // international slot for an _INTL name.
      p.value = field ? &p.record->Fresh(field->field, field->intl) : nullptr;
    }
  }

  static void End(void* data, const XML_Char*) {
    auto& p = *static_cast<Parser*>(data);
    if (p.depth == p.recordDepth + 1 && p.value) {
      *p.value = text::Utf8ToCp932(*p.value);
      p.value = nullptr;
    }
    // The post-decrement compares the closing element's own depth, so only RECORD's end resets
    // recordDepth and suspends.
    if (p.depth-- == p.recordDepth) {
      p.recordDepth = 0;
      XML_StopParser(p.xml, XML_TRUE);  // one record out; resumed by the next Next
    }
  }

  // Text directly inside a field; what an element nested in a field holds is not ADX.
  static void Text(void* data, const XML_Char* s, int len) {
    auto& p = *static_cast<Parser*>(data);
    // expat may hand one text over in several pieces, which is why the value is appended rather
    // than assigned.
    if (p.value && p.depth == p.recordDepth + 1) p.value->append(s, static_cast<std::size_t>(len));
  }

  static void Doctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*, int) {
    auto& p = *static_cast<Parser*>(data);
    p.refusedDoctype = true;
    // XML_FALSE stops the parser for good. The parse call then reports an error, and Fail names
    // DOCTYPE as the cause.
    XML_StopParser(p.xml, XML_FALSE);
  }
};

AdxReader::AdxReader(ByteSource& source, std::size_t chunkSize)
    : source_(source), chunkSize_(chunkSize < 16 ? 16 : chunkSize), parser_(new Parser) {
  // XML_ParserCreate returns null when it cannot allocate.
  if (!parser_->xml) throw std::bad_alloc();
  XML_SetUserData(parser_->xml, parser_.get());
  XML_SetElementHandler(parser_->xml, &Parser::Start, &Parser::End);
  XML_SetCharacterDataHandler(parser_->xml, &Parser::Text);
  XML_SetStartDoctypeDeclHandler(parser_->xml, &Parser::Doctype);
}

AdxReader::~AdxReader() = default;

void AdxReader::Fail() {
  // Marked finished before throwing, so a later Next returns false instead of parsing on.
  finished_ = true;
  const unsigned long line = XML_GetCurrentLineNumber(parser_->xml);
  const std::string why = parser_->refusedDoctype
                              ? std::string("DOCTYPE")
                              : std::string(XML_ErrorString(XML_GetErrorCode(parser_->xml)));
  throw ZError(SJ("ADX ファイルの ") + std::to_string(line) +
               SJ(" 行目が XML として読めません (") + why + ")");
}

bool AdxReader::Next(AdifRecord& record) {
  if (finished_) return false;
  record.Clear();
  // Set on every call, because the callbacks fill whichever record the caller passes this time.
  parser_->record = &record;
  while (true) {
    XML_Status status;
    if (suspended_) {
      suspended_ = false;
      // A suspended parse must be resumed before any new buffer is given. It suspends again at the
      // next record end or returns OK once the current buffer is used up.
      status = XML_ResumeParser(parser_->xml);
    } else if (finalPassed_) {
      finished_ = true;
      return false;
    } else {
      void* buffer = XML_GetBuffer(parser_->xml, static_cast<int>(chunkSize_));
      if (!buffer) throw std::bad_alloc();
      const std::size_t n = source_.Read(static_cast<char*>(buffer), chunkSize_);
      // A zero-byte read is passed to expat as the final buffer, so an unclosed document is
      // reported as an error.
      finalPassed_ = n == 0;
      // A zero read before the source's full size is a read failure, not the end of the file.
      if (finalPassed_ && source_.Position() < source_.Size()) throw ZError(msg::StreamReadError());
      status = XML_ParseBuffer(parser_->xml, static_cast<int>(n), finalPassed_);
    }
    // Suspended means a RECORD has just closed, so the filled record goes to the caller.
    if (status == XML_STATUS_SUSPENDED) {
      suspended_ = true;
      return true;
    }
    // OK means the buffer was used up without a record end. The loop then reads the next chunk, or
    // returns false once the final buffer has been passed.
    if (status == XML_STATUS_ERROR) Fail();
  }
}

}  // namespace zurozi
