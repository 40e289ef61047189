// Every file the system writes goes through AtomicFile: the bytes go to a temporary file in
// the target's folder, which is flushed, synced and renamed over the target only on Commit.
// A crash, a full disk or a refused write leaves the previous file whole, and the failure
// is raised, never taken for success.
//
// The target is the file a path really names: a symbolic link is followed, and the temporary
// file is made beside the real file, so the link stays a link. A save keeps the owner, group
// and mode of the file it replaces where the system allows. The temporary file is called
// ".<target name>.zurozi-tmp-XXXXXX" (a long target name is shortened and given a hash, so
// the name always fits); such files left behind by a killed save of the same target are
// removed by the next save. A temporary file in use is locked (flock) by its writer, so a
// save never removes another live writer's file.
#pragma once

#include <cstddef>
#include <string>

namespace zurozi {

// Where a stream writer sends its bytes.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // Raises ZError when the bytes cannot be written.
  virtual void Write(const char* data, std::size_t size) = 0;
};

class AtomicFile : public ByteSink {
 public:
  // Creates the temporary file; raises EFileError naming the target and the system's reason
  // when it cannot.
  explicit AtomicFile(std::string target);
  // Without Commit the temporary file is removed and the target is left as it was.
  ~AtomicFile() override;
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // Raises ZError "<target> に書き込めません（reason）" when the system refuses the bytes.
  void Write(const char* data, std::size_t size) override;
  // Syncs the data and renames the temporary file over the target; raises as Write does.
  void Commit();

  // The path as given, and the file that is written (links followed).
  const std::string& Target() const { return target_; }
  const std::string& RealTarget() const { return real_; }

  // The name stem the temporary files of a target name start with.
  static std::string TempPrefix(const std::string& targetName);

 private:
  [[noreturn]] void Fail(int error);

  std::string target_;
  std::string real_;
  std::string temp_;
  int fd_ = -1;
  int error_ = 0;  // errno of the first failure; 0 while all went well
};

// A whole file written at once through AtomicFile.
void WriteFileAtomically(const std::string& path, const std::string& bytes);

// The whole content of a regular file; raises EFileError when it cannot be read.
std::string ReadWholeFile(const std::string& path);

}  // namespace zurozi
