#include "engine/platform/NativeLibrary.h"

#include <dlfcn.h>

#include <mutex>
#include <system_error>
#include <utility>

namespace Engine {

namespace {

// dlerror's text is per thread but one call's error can be overwritten by another dl call on the
// same thread; taking it right after the failing call under one lock keeps it the right one.
std::mutex& DlMutex() {
  static std::mutex mutex;
  return mutex;
}

}  // namespace

NativeLibrary::NativeLibrary(NativeLibrary&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), path_(std::move(other.path_)), error_(std::move(other.error_)) {}

NativeLibrary& NativeLibrary::operator=(NativeLibrary&& other) noexcept {
  if (this != &other) {
    if (handle_) ::dlclose(handle_);
    handle_ = std::exchange(other.handle_, nullptr);
    path_ = std::move(other.path_);
    error_ = std::move(other.error_);
  }
  return *this;
}

NativeLibrary::~NativeLibrary() {
  if (handle_) ::dlclose(handle_);
}

NativeLibrary NativeLibrary::Open(const std::filesystem::path& absolutePath) {
  NativeLibrary library;
  library.path_ = absolutePath;
  if (!absolutePath.is_absolute()) {
    library.error_ = "not an absolute path: " + absolutePath.string();
    return library;
  }
  std::error_code ec;
  if (!std::filesystem::is_regular_file(absolutePath, ec)) {
    library.error_ = "no such file: " + absolutePath.string();
    return library;
  }
  std::lock_guard lock(DlMutex());
  library.handle_ = ::dlopen(absolutePath.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library.handle_) {
    const char* why = ::dlerror();
    library.error_ = why ? why : "cannot load " + absolutePath.string();
  }
  return library;
}

void* NativeLibrary::Symbol(const char* name) const {
  if (!handle_) return nullptr;
  return ::dlsym(handle_, name);
}

}  // namespace Engine
