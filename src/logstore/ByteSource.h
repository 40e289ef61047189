// Where a stream reader takes its bytes from: an open file or a block of memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/AtomicFile.h"
#include "common/FileIdentity.h"

namespace zurozi {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Up to size bytes at the current position; 0 at the end.
  virtual std::size_t Read(char* data, std::size_t size) = 0;
  virtual void Seek(std::uint64_t pos) = 0;
  virtual std::uint64_t Position() const = 0;
  virtual std::uint64_t Size() const = 0;
};

// A regular file opened for reading; raises EFileError when it cannot be opened or is not a
// regular file (OpenInputFile).
class FileSource : public ByteSource {
 public:
  explicit FileSource(const std::string& path);
  ~FileSource() override;
  FileSource(const FileSource&) = delete;
  FileSource& operator=(const FileSource&) = delete;

  std::size_t Read(char* data, std::size_t size) override;
  void Seek(std::uint64_t pos) override;
  std::uint64_t Position() const override { return pos_; }
  std::uint64_t Size() const override { return size_; }
  // The file that was opened, as it is now.
  FileIdentity Identity() const { return FileIdentity::OfOpen(fd_); }

 private:
  int fd_ = -1;
  std::uint64_t pos_ = 0;
  std::uint64_t size_ = 0;
};

// Bytes held in memory (not copied: they must outlive the source).
class MemorySource : public ByteSource {
 public:
  explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
  std::size_t Read(char* data, std::size_t size) override;
  void Seek(std::uint64_t pos) override { pos_ = pos < bytes_.size() ? pos : bytes_.size(); }
  std::uint64_t Position() const override { return pos_; }
  std::uint64_t Size() const override { return bytes_.size(); }

 private:
  std::string_view bytes_;
  std::uint64_t pos_ = 0;
};

// Collects written bytes in memory.
class StringSink : public ByteSink {
 public:
  void Write(const char* data, std::size_t size) override { bytes.append(data, size); }
  std::string bytes;
};

}  // namespace zurozi
