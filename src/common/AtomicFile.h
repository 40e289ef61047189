// Every file the system writes goes through AtomicFile: the bytes go to a temporary file in
// the target's folder, which is flushed, synced and renamed over the target only on Commit.
// A crash, a full disk or a refused write leaves the previous file whole, and the failure
// is raised, never taken for success.
#pragma once

#include <cstddef>
#include <string>

namespace zurozi {

// Where a stream writer sends its bytes.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // Raises ZError("ｽﾄﾘｰﾑへの書き込みｴﾗｰ") when the bytes cannot be written.
  virtual void Write(const char* data, std::size_t size) = 0;
};

class AtomicFile : public ByteSink {
 public:
  // Creates the temporary file; raises EFileError naming the target when it cannot.
  explicit AtomicFile(std::string target);
  // Without Commit the temporary file is removed and the target is left as it was.
  ~AtomicFile() override;
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  void Write(const char* data, std::size_t size) override;
  // Syncs the data and renames the temporary file over the target; raises on failure.
  void Commit();

  const std::string& Target() const { return target_; }

 private:
  std::string target_;
  std::string temp_;
  int fd_ = -1;
  bool failed_ = false;
};

// A whole file written at once through AtomicFile.
void WriteFileAtomically(const std::string& path, const std::string& bytes);

// The whole content of a regular file; raises EFileError when it cannot be read.
std::string ReadWholeFile(const std::string& path);

}  // namespace zurozi
