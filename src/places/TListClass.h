// A text file with a cached index file: the index is read from the index file while that
// records the text file's time stamp, and built from the text file line by line otherwise.
// Subclasses say what an index entry is through the virtual steps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "logstore/ByteSource.h"
#include "places/ListServices.h"

namespace zurozi {

class TReader;
class TWriter;

class TListClass {
 public:
  TListClass(std::string sourceFile, std::string caption, std::string indexFile,
             ListServices services);
  virtual ~TListClass() = default;
  TListClass(const TListClass&) = delete;
  TListClass& operator=(const TListClass&) = delete;

  std::string Caption;          // the list's name in messages
  std::int32_t SourceAge = -1;  // time stamp of the text file when the index was loaded or built
  std::string SourceFile;
  std::string IndexFile;
  bool IndexStale = false;      // the index was built from the text file

  // Fills the list from the index file, or builds it from the text file when the index file
  // is missing, unreadable or records another time stamp.
  void LoadIndex();
  // Writes the index file when LoadIndex built the list from the text file; an index read
  // from a current index file is already on disk and is not written again (so a look-up
  // needs no write access to the folder). After a build that could not read the text file
  // nothing is written either, so the index file stays as it was and the next start-up
  // builds it again. Raises ZError when the file system refuses the write.
  void SaveIndex();

  // Reads an index file's content: false, reading nothing more, when its time stamp is not
  // SourceAge; raises ZError when it does not decode. What was read is replaced.
  bool ReadIndex(ByteSource& source);
  // True when the last build could not read the text file.
  bool BuildFailed() const { return buildFailed_; }

  virtual std::size_t ItemCount() const = 0;

 protected:
  // The steps, in their order: all do nothing here.
  virtual void AfterLoad() {}
  virtual void BeforeSave() {}
  virtual void ReadHeader(TReader&) {}
  virtual void WriteHeader(TWriter&) {}
  virtual void ReadItem(TReader&) {}
  virtual void WriteItem(TWriter&, std::size_t) {}
  // One line of the text file and the length of the line end that followed it (2 for CR LF,
  // 1 for a lone LF or CR, 0 at the end of the file).
  virtual void AddTextLine(std::string_view, std::size_t) {}
  // Empties the list before it is read or built again.
  virtual void ClearItems() = 0;

  ListServices& Services() { return services_; }

 private:
  void BuildFromText();

  ListServices services_;
  bool buildFailed_ = false;
};

}  // namespace zurozi
