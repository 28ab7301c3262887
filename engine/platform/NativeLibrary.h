#pragma once
// A shared library loaded at run time, by absolute path only: a bare name would let the system's
// search path (or the working folder) pick whatever file carries that name.
#include <filesystem>
#include <string>

namespace Engine {

class NativeLibrary {
 public:
  NativeLibrary() = default;
  NativeLibrary(const NativeLibrary&) = delete;
  NativeLibrary& operator=(const NativeLibrary&) = delete;
  NativeLibrary(NativeLibrary&& other) noexcept;
  NativeLibrary& operator=(NativeLibrary&& other) noexcept;
  ~NativeLibrary();

  // Loads the file; a relative path, a missing file or one that is no loadable library gives a
  // library that is not loaded, with the reason in Error().
  static NativeLibrary Open(const std::filesystem::path& absolutePath);

  bool GetIsLoaded() const { return handle_ != nullptr; }
  const std::string& Error() const { return error_; }
  const std::filesystem::path& Path() const { return path_; }

  // The address of an exported symbol; null when there is none (or nothing is loaded).
  void* Symbol(const char* name) const;

 private:
  void* handle_ = nullptr;
  std::filesystem::path path_;
  std::string error_;
};

}  // namespace Engine
