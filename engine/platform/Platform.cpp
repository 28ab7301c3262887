/*
 * Gathers what the host says of itself and puts the rules of screen, links, quality and lifecycle
 * between the game and a backend. Platform owns the backend and builds the other parts on
 * references to it. Screen setters only fill a request; ApplyPendingChanges later sends it to the
 * backend, and the state that comes back is adopted and announced. Quality changes reach the
 * backend at once and are written to the current Preferences, when there is one. A global pointer,
 * which owns nothing, leads static callers to the installed Platform.
 */
#include "engine/platform/Platform.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fmt/format.h>
#include <stdexcept>
#include <thread>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"

namespace Engine {

// The switches in these ToString functions have no default label, so a compiler that checks enum
// switches can point out a new value without a name. The return after the switch catches numbers
// cast from outside the enum. The views point at string literals and stay valid for the whole run.
std::string_view ToString(RuntimePlatform value) {
  switch (value) {
    case RuntimePlatform::OSXPlayer: return "OSXPlayer";
    case RuntimePlatform::WindowsPlayer: return "WindowsPlayer";
    case RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
    case RuntimePlatform::WebGLPlayer: return "WebGLPlayer";
  }
  return "Unknown";
}

std::string_view ToString(FullScreenMode value) {
  switch (value) {
    case FullScreenMode::ExclusiveFullScreen: return "ExclusiveFullScreen";
    case FullScreenMode::FullScreenWindow: return "FullScreenWindow";
    case FullScreenMode::MaximizedWindow: return "MaximizedWindow";
    case FullScreenMode::Windowed: return "Windowed";
  }
  return "Unknown";
}

std::string_view ToString(ScreenOrientation value) {
  switch (value) {
    case ScreenOrientation::Portrait: return "Portrait";
    case ScreenOrientation::PortraitUpsideDown: return "PortraitUpsideDown";
    case ScreenOrientation::LandscapeLeft: return "LandscapeLeft";
    case ScreenOrientation::LandscapeRight: return "LandscapeRight";
    case ScreenOrientation::AutoRotation: return "AutoRotation";
  }
  return "Unknown";
}

std::string_view ToString(DeviceType value) {
  switch (value) {
    case DeviceType::Unknown: return "Unknown";
    case DeviceType::Handheld: return "Handheld";
    case DeviceType::Console: return "Console";
    case DeviceType::Desktop: return "Desktop";
  }
  return "Unknown";
}

std::string_view ToString(OperatingSystemFamily value) {
  switch (value) {
    case OperatingSystemFamily::Other: return "Other";
    case OperatingSystemFamily::MacOSX: return "MacOSX";
    case OperatingSystemFamily::Windows: return "Windows";
    case OperatingSystemFamily::Linux: return "Linux";
  }
  return "Other";
}

std::string_view ToString(ApplicationInstallMode value) {
  switch (value) {
    case ApplicationInstallMode::Unknown: return "Unknown";
    case ApplicationInstallMode::Store: return "Store";
    case ApplicationInstallMode::DeveloperBuild: return "DeveloperBuild";
    case ApplicationInstallMode::Adhoc: return "Adhoc";
    case ApplicationInstallMode::Enterprise: return "Enterprise";
    case ApplicationInstallMode::Editor: return "Editor";
  }
  return "Unknown";
}

std::string_view ToString(ThreadPriority value) {
  switch (value) {
    case ThreadPriority::Low: return "Low";
    case ThreadPriority::BelowNormal: return "BelowNormal";
    case ThreadPriority::Normal: return "Normal";
    case ThreadPriority::High: return "High";
  }
  // A number outside the enum reads as the middle priority here, not as "Unknown".
  return "Normal";
}

bool GetIsMobilePlatform(RuntimePlatform platform) {
  return platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhonePlayer;
}

std::string ToString(const Resolution& r) { return fmt::format("{} x {} @ {}Hz", r.width, r.height, r.refreshRate); }

// ---- host information ----

namespace {

std::string Trim(std::string s) {
  // The parameter is unsigned char because isspace is undefined for negative values, which plain
  // char gives for UTF-8 bytes on many systems.
  auto notSpace = [](unsigned char c) { return !std::isspace(c); };
  s.erase(s.begin(), std::find_if(s.begin(), s.end(), notSpace));
  s.erase(std::find_if(s.rbegin(), s.rend(), notSpace).base(), s.end());
  return s;
}

// The system files the device description reads are small text files.
constexpr std::size_t kMaxSystemFileBytes = std::size_t{1} << 20;

// An unreadable file and a blank first line both give an empty string, so callers need one test
// for their fallback. Without a newline, find returns npos and substr takes the whole text.
std::string FirstLine(const char* file) {
  auto text = Files::ReadAllText(file, kMaxSystemFileBytes);
  if (!text) return {};
  const std::string& t = text.Value();
  return Trim(t.substr(0, t.find('\n')));
}

// The value of the first "key : value" line of /proc/cpuinfo or "KEY=value" line of os-release.
std::string FieldOf(const std::string& text, std::string_view key, char separator) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + start, end - start);
    const std::size_t sep = line.find(separator);
    // Splits at the first separator, so A=b=c has the value b=c. The key is trimmed before the
    // comparison because /proc/cpuinfo pads its keys with tabs.
    if (sep != std::string_view::npos && Trim(std::string(line.substr(0, sep))) == key) {
      std::string value = Trim(std::string(line.substr(sep + 1)));
      if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
      return value;
    }
    // On a last line without a newline, end is the text's size, so start passes it and the loop
    // ends.
    start = end + 1;
  }
  return {};
}

// The result is 32 hex digits that stay the same for one machine and salt, or "n/a" when neither
// id file gives a line. Changing the salt, the peppers or their order gives every machine a new
// identifier.
std::string HashedMachineId(std::string_view salt) {
  std::string id = FirstLine("/etc/machine-id");
  if (id.empty()) id = FirstLine("/var/lib/dbus/machine-id");
  if (id.empty()) return "n/a";
  // Two FNV-1a passes with different salts give 128 bits that say nothing of the id itself.
  auto fnv = [&](std::string_view pepper) {
    std::uint64_t h = 1469598103934665603ull;
    for (std::string_view part : {pepper, salt, std::string_view(id)})
      for (unsigned char c : part) h = (h ^ c) * 1099511628211ull;
    return h;
  };
  return fmt::format("{:016x}{:016x}", fnv("a"), fnv("b"));
}

// Takes the first non-empty variable in the order POSIX gives them, so LC_ALL=C hides
// LANG=de_DE.UTF-8 and gives "Unknown". With LANG alone, de_DE.UTF-8 is cut at the underscore to
// de, which ICU names "German"; C.UTF-8 is cut to C.
std::string LanguageName() {
  const char* locale = nullptr;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(name);
    if (v && *v) {
      locale = v;
      break;
    }
  }
  if (!locale) return "Unknown";
  std::string code(locale);
  code = code.substr(0, code.find_first_of("_.@"));
  if (code.empty() || code == "C" || code == "POSIX") return "Unknown";
  icu::UnicodeString display;
  icu::Locale(code.c_str()).getDisplayLanguage(icu::Locale::getEnglish(), display);
  std::string name;
  display.toUTF8String(name);
  // ICU echoes a code it does not know.
  return name.empty() || name == code ? "Unknown" : name;
}

}  // namespace

SystemInfo QueryHostSystemInfo() {
  SystemInfo info;
  info.deviceType = DeviceType::Desktop;
  info.operatingSystemFamily = OperatingSystemFamily::Linux;

  std::string model = FirstLine("/sys/devices/virtual/dmi/id/product_name");
  info.deviceModel = model.empty() ? "PC" : model;
  char host[256] = {};
  // One byte less than the array is offered, so the last zero stays and a cut-off name still ends.
  if (::gethostname(host, sizeof host - 1) == 0) info.deviceName = host;
  info.deviceUniqueIdentifier = HashedMachineId("seekscape");

  const long pages = ::sysconf(_SC_PHYS_PAGES), pageSize = ::sysconf(_SC_PAGESIZE);
  // The product is formed in long long because the byte count can exceed 32 bits: 4194304 pages of
  // 4096 bytes give 16384 MB. When either query fails the size stays 0.
  if (pages > 0 && pageSize > 0)
    info.systemMemorySize = static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));

  utsname uts{};
  const bool haveUts = ::uname(&uts) == 0;
  std::string distro;
  if (auto osRelease = Files::ReadAllText("/etc/os-release", kMaxSystemFileBytes)) distro = FieldOf(osRelease.Value(), "PRETTY_NAME", '=');
  // Reads as distro (kernel release) when os-release has a PRETTY_NAME, and as the kernel part
  // alone otherwise.
  const std::string kernel = haveUts ? std::string(uts.sysname) + " " + uts.release : "Linux";
  info.operatingSystem = distro.empty() ? kernel : distro + " (" + kernel + ")";

  std::string cpuinfo;
  if (auto text = Files::ReadAllText("/proc/cpuinfo", kMaxSystemFileBytes)) cpuinfo = text.Value();
  info.processorType = FieldOf(cpuinfo, "model name", ':');
  // Some processors, many ARM ones among them, have no "model name" line; the machine architecture
  // stands in for it.
  if (info.processorType.empty() && haveUts) info.processorType = uts.machine;
  // hardware_concurrency may return 0 when the count is unknown, so at least 1 is reported.
  info.processorCount = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  // cpufreq gives the highest clock in kHz, so 3600000 becomes 3600 MHz. Without that file, the
  // clock /proc/cpuinfo shows at this moment is used, which can be lower.
  if (std::string khz = FirstLine("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"); !khz.empty())
    info.processorFrequency = static_cast<int>(std::atol(khz.c_str()) / 1000);
  else if (std::string mhz = FieldOf(cpuinfo, "cpu MHz", ':'); !mhz.empty())
    info.processorFrequency = static_cast<int>(std::atof(mhz.c_str()));

  info.systemLanguage = LanguageName();
  return info;
}

// ---- Screen ----

Screen::Screen(IPlatformBackend& backend) : backend_(backend), state_(backend.QueryScreen()) {}

Resolution Screen::CurrentResolution() const { return backend_.CurrentResolution(); }

std::vector<Resolution> Screen::Resolutions() const {
  std::vector<Resolution> modes = backend_.MonitorModes();
  std::stable_sort(modes.begin(), modes.end(), [](const Resolution& a, const Resolution& b) {
    if (a.width != b.width) return a.width < b.width;
    if (a.height != b.height) return a.height < b.height;
    return a.refreshRate < b.refreshRate;
  });
  return modes;
}

Rect Screen::SafeArea() const { return backend_.SafeArea(); }
std::vector<Rect> Screen::Cutouts() const { return backend_.Cutouts(); }
float Screen::Dpi() const { return backend_.Dpi(); }
ScreenOrientation Screen::Orientation() const { return backend_.Orientation(); }

// Full screen on turns Windowed into FullScreenWindow and leaves the other modes alone, so
// ExclusiveFullScreen stays exclusive. A MaximizedWindow counts as full screen here and is kept
// too.
Engine::FullScreenMode Screen::ModeFor(bool fullScreen, Engine::FullScreenMode current) {
  if (!fullScreen) return Engine::FullScreenMode::Windowed;
  return current == Engine::FullScreenMode::Windowed ? Engine::FullScreenMode::FullScreenWindow : current;
}

void Screen::SetFullScreen(bool fullScreen) {
  // Builds on the waiting request, if there is one, so calls within a frame add up: 800 x 600
  // windowed followed by full screen on asks for 800 x 600 in a full-screen window. Starting from
  // state_ would lose the new size.
  const ScreenState base = pending_ ? request_ : state_;
  SetResolution(base.width, base.height, ModeFor(fullScreen, base.mode));
}

void Screen::SetFullScreenMode(Engine::FullScreenMode mode) {
  const ScreenState base = pending_ ? request_ : state_;
  SetResolution(base.width, base.height, mode);
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
  const ScreenState base = pending_ ? request_ : state_;
  SetResolution(width, height, ModeFor(fullScreen, base.mode));
}

void Screen::SetResolution(int width, int height, Engine::FullScreenMode mode) {
  // Throws before request_ is touched, so a bad size leaves an earlier request waiting.
  if (width <= 0 || height <= 0)
    throw std::invalid_argument(fmt::format("Screen::SetResolution: {} x {} is not a size", width, height));
  request_ = {width, height, mode};
  pending_ = true;
}

bool Screen::ApplyPendingChanges() {
  if (!pending_) return false;
  // Cleared before the backend call and the event: a ResolutionChanged handler may ask for another
  // change, and that request then waits for the next call instead of being wiped.
  pending_ = false;
  return Adopt(backend_.ApplyScreenMode(request_.width, request_.height, request_.mode));
}

bool Screen::Refresh() { return Adopt(backend_.QueryScreen()); }

// Stores what the backend reports, not what was asked for. The state is replaced before the event
// fires, so handlers read the new size; an equal state fires nothing and returns false.
bool Screen::Adopt(const ScreenState& state) {
  if (state == state_) return false;
  state_ = state;
  ResolutionChanged();
  return true;
}

// ---- Application ----

Application::Application(IPlatformBackend& backend, const Engine::SystemInfo& systemInfo)
    : backend_(backend), systemInfo_(systemInfo), platform_(backend.Platform()) {}

bool Application::OpenURL(const std::string& url) {
  // Recorded ahead of the checks, so refused links are in the list as well.
  openedUrls_.push_back(url);
  std::string lower(url.substr(0, 8));
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  const bool allowedScheme = lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("mailto:");
  // Control characters, line breaks included, refuse the link. The unsigned type keeps UTF-8 bytes
  // above 0x7F from counting as negative.
  const bool clean = std::none_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; });
  if (!allowedScheme || !clean) return false;
  return backend_.OpenURL(url);
}

void Application::Quit(int exitCode) {
  // The code is stored before the flag, so a thread that sees the quit request also sees its exit
  // code.
  exitCode_.store(exitCode);
  quitRequested_.store(true);
}

void Application::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  PauseChanged(paused);
}

void Application::SetFocused(bool focused) {
  if (focused == focused_) return;
  focused_ = focused;
  FocusChanged(focused);
}

// ---- QualitySettings ----

std::string_view ToString(TextureFilter value) {
  switch (value) {
    case TextureFilter::Nearest: return "Nearest";
    case TextureFilter::Linear: return "Linear";
  }
  return "Unknown";
}

// The position in this list is the level number that preferences store and
// DefaultQualityLevelIndex names. Inserting or reordering entries changes what a saved number
// means.
std::vector<QualityLevel> StandardQualityLevels() {
  return {
      {"Very Low", TextureFilter::Nearest, 0, 0.25f},
      {"Low", TextureFilter::Nearest, 1, 0.5f},
      {"Medium", TextureFilter::Linear, 2, 0.75f},
      {"High", TextureFilter::Linear, 3, 1.0f},
      {"Very High", TextureFilter::Linear, 4, 1.0f},
      {"Ultra", TextureFilter::Linear, 5, 1.0f},
  };
}

QualitySettings::QualitySettings(IPlatformBackend& backend) : backend_(backend), levels_(backend.QualityLevels()) {
  for (const QualityLevel& level : levels_) names_.push_back(level.name);
  const int last = static_cast<int>(levels_.size()) - 1;
  // Brings a backend's default into the list; an empty list gives level 0, which Current and
  // LevelName answer with a default QualityLevel. The backend gets no ApplyQualityLevel call for
  // this starting level.
  level_ = std::clamp(backend.DefaultQualityLevel(), 0, std::max(0, last));
}

const std::string& QualitySettings::LevelName() const { return Current().name; }

const QualityLevel& QualitySettings::Current() const {
  static const QualityLevel none;
  return level_ < static_cast<int>(levels_.size()) ? levels_[static_cast<std::size_t>(level_)] : none;
}

bool QualitySettings::SetLevel(int level) {
  if (level < 0 || level >= static_cast<int>(levels_.size())) return false;
  if (level != level_) backend_.ApplyQualityLevel(level);
  level_ = level;
  // Runs even when the level did not change, so choosing the level already in force still records
  // it. The comparison spares a write when the stored number is the same.
  if (Preferences::GetHasCurrent()) {
    Preferences& preferences = Preferences::Current();
    if (!preferences.HasKey(PreferenceKeys::QualityLevel) || preferences.GetInt(PreferenceKeys::QualityLevel) != level)
      preferences.SetInt(PreferenceKeys::QualityLevel, level);
  }
  return true;
}

// Takes a stored level without writing it back. A missing key or a number outside the list returns
// false and leaves the present level in force.
bool QualitySettings::Restore(const Preferences& preferences) {
  if (!preferences.HasKey(PreferenceKeys::QualityLevel)) return false;
  const int level = preferences.GetInt(PreferenceKeys::QualityLevel, -1);
  if (level < 0 || level >= static_cast<int>(levels_.size())) return false;
  if (level != level_) backend_.ApplyQualityLevel(level);
  level_ = level;
  return true;
}

// ---- Platform ----

namespace {

std::atomic<Platform*> currentPlatform{nullptr};

// Runs inside the initializer list, so a null backend throws before the next members dereference
// it.
std::unique_ptr<IPlatformBackend> Checked(std::unique_ptr<IPlatformBackend> backend) {
  if (!backend) throw std::invalid_argument("Platform needs a backend");
  return backend;
}

}  // namespace

Platform::Platform(std::unique_ptr<IPlatformBackend> backend)
    : backend_(Checked(std::move(backend))),
      systemInfo_(backend_->QuerySystemInfo()),
      screen_(*backend_),
      application_(*backend_, systemInfo_),
      quality_(*backend_) {}

Platform::~Platform() {
  Platform* self = this;
  // Clears the pointer only if it still names this object; destroying an older Platform does not
  // uninstall its successor.
  currentPlatform.compare_exchange_strong(self, nullptr);
}

bool Platform::GetHasCurrent() { return currentPlatform.load() != nullptr; }

Platform& Platform::Current() {
  Platform* p = currentPlatform.load();
  if (!p) throw std::logic_error("no platform is installed");
  return *p;
}

// Takes no ownership: the caller keeps the object alive while it is installed, and null uninstalls
// it.
void Platform::SetCurrent(Platform* platform) { currentPlatform.store(platform); }

}  // namespace Engine
