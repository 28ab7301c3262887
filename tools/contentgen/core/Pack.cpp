#include "tools/contentgen/core/Pack.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "tools/contentgen/core/Error.h"

namespace ContentGen {
namespace {

// Bump when the output changes for a reason the hashed files do not show.
constexpr const char* kFormatVersion = "contentgen-1";

class Fnv64 {
 public:
  void Add(const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
      hash_ ^= bytes[i];
      hash_ *= 0x100000001B3ull;
    }
  }
  void Add(const std::string& text) {
    Add(text.data(), text.size());
    Add("\0", 1);
  }
  void AddFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Error("cannot read " + path.string());
    std::vector<char> buffer(1 << 16);
    while (in) {
      in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
      Add(buffer.data(), static_cast<size_t>(in.gcount()));
    }
  }
  std::string Hex() const {
    static const char* kDigits = "0123456789abcdef";
    std::string out(16, '0');
    for (int i = 0; i < 16; ++i) out[static_cast<size_t>(15 - i)] = kDigits[(hash_ >> (4 * i)) & 0xFu];
    return out;
  }

 private:
  uint64_t hash_ = 0xCBF29CE484222325ull;
};

// Files of a folder with the given extensions, by relative path, so the stamp does not depend
// on where the checkout is.
std::vector<std::pair<std::string, std::filesystem::path>> ListFiles(const std::filesystem::path& folder,
                                                                    const std::vector<std::string>& extensions) {
  std::vector<std::pair<std::string, std::filesystem::path>> files;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file()) continue;
    const std::string ext = it->path().extension().string();
    if (std::find(extensions.begin(), extensions.end(), ext) == extensions.end()) continue;
    files.emplace_back(std::filesystem::relative(it->path(), folder).generic_string(), it->path());
  }
  if (ec) throw Error("cannot list " + folder.string() + ": " + ec.message());
  std::sort(files.begin(), files.end());
  return files;
}

// An fcntl lock, the kind CMake's file(LOCK) takes, so the pack copy waits for a swap.
class FileLock {
 public:
  explicit FileLock(const std::filesystem::path& path) {
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) throw Error("cannot open the lock " + path.string() + ": " + std::strerror(errno));
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    while (::fcntl(fd_, F_SETLKW, &lock) != 0) {
      if (errno == EINTR) continue;
      const std::string reason = std::strerror(errno);
      ::close(fd_);
      throw Error("cannot lock " + path.string() + ": " + reason);
    }
  }
  ~FileLock() { ::close(fd_); }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  int fd_ = -1;
};

std::string ReadStamp(const std::filesystem::path& folder) {
  std::ifstream in(folder / kStampFile);
  std::string stamp;
  std::getline(in, stamp);
  return stamp;
}

// Leftovers of runs that died half way; only safe to remove while holding the lock.
void RemoveLeftovers(const std::filesystem::path& output) {
  const std::filesystem::path parent = output.parent_path();
  const std::string prefix = output.filename().string() + ".";
  std::error_code ec;
  for (const auto& item : std::filesystem::directory_iterator(parent, ec)) {
    const std::string name = item.path().filename().string();
    if (name.rfind(prefix + "tmp-", 0) == 0 || name.rfind(prefix + "old-", 0) == 0) {
      std::filesystem::remove_all(item.path(), ec);
    }
  }
}

}  // namespace

std::string InputsStamp(const PackOptions& options) {
  Fnv64 hash;
  hash.Add(kFormatVersion);
  for (const auto& [name, path] : ListFiles(options.descriptions, {".json"})) {
    hash.Add("description:" + name);
    hash.AddFile(path);
  }
  for (const std::filesystem::path& folder : options.sources) {
    for (const auto& [name, path] : ListFiles(folder, {".cpp", ".h"})) {
      hash.Add("source:" + name);
      hash.AddFile(path);
    }
  }
  // The glyphs come from the font, so a font update must regenerate.
  hash.Add("font");
  hash.AddFile(options.emojiFont);
  hash.Add("text font");
  if (std::filesystem::exists(options.textFont)) hash.AddFile(options.textFont);
  if (std::filesystem::exists(kSansFont)) hash.AddFile(kSansFont);
  return hash.Hex();
}

PackResult BuildPack(const PackOptions& options) {
  std::filesystem::path output = std::filesystem::absolute(options.output).lexically_normal();
  if (output.filename().empty()) output = output.parent_path();  // a trailing slash
  std::filesystem::create_directories(output.parent_path());
  PackResult result;
  result.stamp = InputsStamp(options);

  FileLock lock(output.string() + ".lock");
  if (!options.force && ReadStamp(output) == result.stamp) {
    // Fresh mtime, so a build that lists the stamp as its output sees it as up to date.
    std::filesystem::last_write_time(output / kStampFile, std::filesystem::file_time_type::clock::now());
    return result;
  }
  RemoveLeftovers(output);
  const std::string suffix = std::to_string(::getpid());
  const std::filesystem::path temporary = output.string() + ".tmp-" + suffix;
  const std::filesystem::path old = output.string() + ".old-" + suffix;
  std::filesystem::create_directories(temporary);
  try {
    Generator generator({temporary, options.emojiFont, options.textFont, options.threads});
    generator.AddFolder(options.descriptions);
    result.files = generator.Run().size();
    std::ofstream stamp(temporary / kStampFile, std::ios::trunc);
    stamp << result.stamp << "\n";
    if (!stamp.flush()) throw Error("cannot write the stamp in " + temporary.string());
  } catch (...) {
    std::error_code ec;
    std::filesystem::remove_all(temporary, ec);
    throw;
  }
  if (std::filesystem::exists(output)) std::filesystem::rename(output, old);
  std::filesystem::rename(temporary, output);
  std::error_code ec;
  std::filesystem::remove_all(old, ec);
  result.generated = true;
  return result;
}

}  // namespace ContentGen
