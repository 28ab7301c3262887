#pragma once
// Appends each event as one rendered line to a file, created with its folders. Each line goes to
// the file in one locked append, so lines from several threads never tear or get lost; the data is
// with the operating system when Emit returns, and Flush also puts it on the disk.
#include <filesystem>
#include <mutex>

#include "engine/log/LogSink.h"
#include "engine/log/OutputTemplate.h"

namespace Engine::Log {

class FileSink final : public ILogSink {
 public:
  FileSink(std::filesystem::path path, OutputTemplate outputTemplate);
  ~FileSink() override;
  FileSink(const FileSink&) = delete;
  FileSink& operator=(const FileSink&) = delete;

  // False when the file could not be opened; the sink then drops its events (said once on stderr).
  bool GetIsOpen() const { return fd_ >= 0; }
  const std::filesystem::path& Path() const { return path_; }

  void Emit(const LogEvent& event) override;
  void Flush() override;

 private:
  void ReportOnce(const char* what, int error);

  std::filesystem::path path_;
  OutputTemplate template_;
  int fd_ = -1;
  bool reported_ = false;
  std::mutex mutex_;
};

}  // namespace Engine::Log
