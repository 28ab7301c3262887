// A stand-in for the publisher SDK's closed library, with its C interface. It behaves as the
// real one is documented to: it copies whatever it keeps of a call, owns the texts it returns,
// and sends its notifications from threads of its own a little after the request. Tests steer
// it through TovimarStandIn_Control, one command a call:
//   reset                 drop undelivered notifications, forget everything, back to defaults
//   wait                  return once every scheduled notification has been sent
//   answer MODE           how notifications come: async (default: from a thread after the delay),
//                         sync (on the calling thread, inside the request), twice, late, never
//   delay MS | late MS    the delays of async/twice (default 10) and of late (default 400)
//   result OP CODE        the result code OP answers (showAd, showInterstitialAd, showRewardedAd,
//                         enforce) or notifies (consent, dismiss); before start-up ads and
//                         promotions answer NotInitialized
//   adstate STATE         the presentation state an ad closes with (default: rewarded 1, else 0)
//   remote KEY TEXT       a remote value (the rest of the line)
//   privacy 0|1           the answer of isPrivacyOptionsFormRequired (default 1)
//   received              reply: one line per call received, in order
//   pending               reply: how many notification runs are still to send
// A program run whole (the game's end-to-end tests) names a file in TOVIMAR_STANDIN_RECORD: each
// call received is appended to it as a line too, by a thread of the library's own (never the
// caller's), and only when the name is that of a regular file: a FIFO or a device there is
// refused, with a line on stderr, and the calls go unrecorded. TOVIMAR_STANDIN_CONTROL steers such
// a run: its commands, separated by ';', run when the library loads (e.g. "result enforce 5").
#include "tovimarsdk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

static_assert(sizeof(TmKeyValueParam) == 16);
static_assert(sizeof(TmLevel) == 9 && sizeof(TmPromotionEvent) == 11);
static_assert(sizeof(TmAdConfig) == 56 && sizeof(TmAndroidConfig) == 8 && sizeof(TmIOSConfig) == 20);
static_assert(sizeof(TmConfig) == 67);
static_assert(sizeof(TmAdManagerFuncs) == 56 && sizeof(TmAppEventTrackerFuncs) == 8);
static_assert(sizeof(TmPromotionFuncs) == 8 && sizeof(TmRemoteConfigFuncs) == 32);

namespace {

// Appends lines to the record file on a thread of its own, in order; the file is opened there too,
// so a name that blocks on open (a FIFO without a reader) never holds a caller.
class RecordWriter {
 public:
  explicit RecordWriter(std::string file) : file_(std::move(file)) {
    if (!file_.empty()) thread_ = std::thread([this] { Run(); });
  }
  // Writes what is queued, then stops.
  ~RecordWriter() {
    {
      std::lock_guard lock(mutex_);
      isStopping_ = true;
    }
    cv_.notify_all();
    if (thread_.joinable()) thread_.join();
  }
  RecordWriter(const RecordWriter&) = delete;
  RecordWriter& operator=(const RecordWriter&) = delete;

  void Append(std::string line) {
    if (file_.empty()) return;
    {
      std::lock_guard lock(mutex_);
      lines_.push_back(std::move(line) + '\n');
    }
    cv_.notify_all();
  }

 private:
  // Opened without blocking, then kept only when it is a regular file.
  int Open() const {
    const auto refuse = [this] {
      std::fprintf(stderr, "tovimarsdk stand-in: not recording to '%s': not a regular file\n", file_.c_str());
      return -1;
    };
    struct stat before {};
    if (::stat(file_.c_str(), &before) == 0 && !S_ISREG(before.st_mode)) return refuse();
    const int fd = ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) {
      std::fprintf(stderr, "tovimarsdk stand-in: not recording to '%s': %s\n", file_.c_str(), std::strerror(errno));
      return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
      ::close(fd);
      return refuse();
    }
    return fd;
  }

  void Run() {
    const int fd = Open();
    for (;;) {
      std::deque<std::string> lines;
      {
        std::unique_lock lock(mutex_);
        cv_.wait(lock, [this] { return isStopping_ || !lines_.empty(); });
        if (lines_.empty()) break;
        lines.swap(lines_);
      }
      for (const std::string& line : lines) {
        for (std::size_t done = 0; fd >= 0 && done < line.size();) {
          const ssize_t n = ::write(fd, line.data() + done, line.size() - done);
          if (n < 0 && errno == EINTR) continue;
          if (n <= 0) break;
          done += static_cast<std::size_t>(n);
        }
      }
    }
    if (fd >= 0) ::close(fd);
  }

  const std::string file_;
  std::mutex mutex_;
  std::condition_variable cv_;
  std::deque<std::string> lines_;
  bool isStopping_ = false;
  std::thread thread_;
};

const char* RecordFileName() {
  const char* file = std::getenv("TOVIMAR_STANDIN_RECORD");
  return file ? file : "";
}

enum class Answer { Async, Sync, Twice, Late, Never };

constexpr std::uint8_t Success = 1;
constexpr std::uint8_t NotInitialized = 2;

std::string Text(const char* text) { return text ? std::string(text) : std::string("(null)"); }

std::string Params(const TmKeyValueParam* params, std::uint32_t count) {
  if (!params) return count == 0 ? "params=null" : "params=null count=" + std::to_string(count);
  std::string out = "params=[";
  for (std::uint32_t i = 0; i < count; ++i) {
    if (i) out += ",";
    out += Text(params[i].key) + "=" + Text(params[i].value);
  }
  return out + "]";
}

std::string Hex(const void* data, std::size_t size) {
  std::string out;
  const auto* bytes = static_cast<const unsigned char*>(data);
  char buffer[4];
  for (std::size_t i = 0; i < size; ++i) {
    std::snprintf(buffer, sizeof buffer, i ? " %02x" : "%02x", bytes[i]);
    out += buffer;
  }
  return out;
}

class StandIn {
 public:
  StandIn() : record_(RecordFileName()) {
    if (const char* commands = std::getenv("TOVIMAR_STANDIN_CONTROL"); commands && *commands) {
      std::istringstream all(commands);
      for (std::string command; std::getline(all, command, ';');)
        if (command.find_first_not_of(' ') != std::string::npos) {
          const std::string answer = Control(command);
          if (answer != "ok") std::fprintf(stderr, "TOVIMAR_STANDIN_CONTROL: %s: %s\n", command.c_str(), answer.c_str());
        }
    }
  }
  ~StandIn() { Cancel(); }

  // --- state kept from calls (copies) ---
  struct AdSettings {
    bool enabled = false;
    std::vector<std::string> units;
    std::vector<std::string> testDevices;
  };

  void Record(std::string line) {
    std::lock_guard lock(mutex_);
    record_.Append(line);
    received_.push_back(std::move(line));
  }

  // Sends `calls` in order as the answer mode says. Called outside the lock.
  void Notify(std::vector<std::function<void()>> calls) {
    if (calls.empty()) return;
    Answer answer;
    int delayMs;
    std::uint64_t generation;
    {
      std::lock_guard lock(mutex_);
      answer = answer_;
      delayMs = answer_ == Answer::Late ? lateMs_ : delayMs_;
      generation = generation_;
      if (answer == Answer::Never) return;
      if (answer != Answer::Sync) {
        ReapFinished();
        auto done = std::make_shared<std::atomic<bool>>(false);
        runs_.push_back({std::thread([this, calls = std::move(calls), answer, delayMs, generation, done] {
                           Run(calls, answer == Answer::Twice ? 2 : 1, delayMs, generation);
                           done->store(true);
                         }),
                         done});
        return;
      }
    }
    for (const auto& call : calls) call();
  }

  // Drops undelivered notifications and joins their threads.
  void Cancel() {
    std::vector<RunThread> runs;
    {
      std::lock_guard lock(mutex_);
      ++generation_;
      runs.swap(runs_);
    }
    cv_.notify_all();
    for (auto& r : runs) r.thread.join();
  }

  // Lets every scheduled notification go out, then joins.
  void Wait() {
    for (;;) {
      std::vector<RunThread> runs;
      {
        std::lock_guard lock(mutex_);
        runs.swap(runs_);
      }
      if (runs.empty()) return;
      for (auto& r : runs) r.thread.join();
    }
  }

  std::string Control(const std::string& command) {
    std::istringstream in(command);
    std::string verb;
    in >> verb;
    if (verb == "reset") {
      Cancel();
      std::lock_guard lock(mutex_);
      settings_ = Defaults{};
      answer_ = Answer::Async;
      delayMs_ = 10;
      lateMs_ = 400;
      received_.clear();
      strings_.clear();
      return "ok";
    }
    if (verb == "wait") {
      Wait();
      return "ok";
    }
    if (verb == "received") {
      std::lock_guard lock(mutex_);
      std::string out;
      for (const auto& line : received_) out += line + "\n";
      return out;
    }
    if (verb == "pending") {
      std::lock_guard lock(mutex_);
      const auto count = std::count_if(runs_.begin(), runs_.end(), [](const RunThread& r) { return !r.done->load(); });
      return std::to_string(count);
    }
    std::lock_guard lock(mutex_);
    Defaults& s = settings_;
    if (verb == "answer") {
      std::string mode;
      in >> mode;
      static const std::map<std::string, Answer> modes = {
          {"async", Answer::Async}, {"sync", Answer::Sync}, {"twice", Answer::Twice},
          {"late", Answer::Late},   {"never", Answer::Never}};
      const auto it = modes.find(mode);
      if (it == modes.end()) return "error: unknown answer mode " + mode;
      answer_ = it->second;
      return "ok";
    }
    if (verb == "delay" || verb == "late") {
      int ms = -1;
      in >> ms;
      if (!in || ms < 0) return "error: expected milliseconds";
      (verb == "delay" ? delayMs_ : lateMs_) = ms;
      return "ok";
    }
    if (verb == "result") {
      std::string op;
      int code = -1;
      in >> op >> code;
      if (!in || code < 0 || code > 255) return "error: expected an operation and a code 0 to 255";
      s.results[op] = static_cast<std::uint8_t>(code);
      return "ok";
    }
    if (verb == "adstate") {
      int state = -1;
      in >> state;
      if (!in || state < 0 || state > 255) return "error: expected a state 0 to 255";
      s.adState = static_cast<std::uint8_t>(state);
      return "ok";
    }
    if (verb == "remote") {
      std::string key;
      in >> key;
      std::string value;
      std::getline(in >> std::ws, value);
      if (key.empty()) return "error: expected a key";
      s.remote[key] = value;
      return "ok";
    }
    if (verb == "privacy") {
      int required = -1;
      in >> required;
      if (!in || (required != 0 && required != 1)) return "error: expected 0 or 1";
      s.privacyRequired = required == 1;
      return "ok";
    }
    return "error: unknown command " + verb;
  }

  // --- what the entry points answer ---
  struct Defaults {
    bool initialized = false;
    bool privacyRequired = true;
    bool webViewOpen = false;
    AdSettings ads;
    std::map<std::string, std::uint8_t> results;
    std::optional<std::uint8_t> adState;
    std::map<std::string, std::string> remote;
  };

  std::mutex& Mutex() { return mutex_; }
  Defaults* Settings() { return &settings_; }

  // The result an operation answers with: the one set by a test, else Success once started.
  std::uint8_t ResultOf(const std::string& op) {
    const auto it = settings_.results.find(op);
    if (it != settings_.results.end()) return it->second;
    return settings_.initialized ? Success : NotInitialized;
  }

  // A text the library hands out: it stays valid until the next reset.
  const char* Own(const std::string& text) { return strings_.insert(text).first->c_str(); }

 private:
  struct RunThread {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };

  void Run(const std::vector<std::function<void()>>& calls, int times, int delayMs, std::uint64_t generation) {
    for (int i = 0; i < times; ++i) {
      {
        std::unique_lock lock(mutex_);
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs);
        if (cv_.wait_until(lock, until, [&] { return generation_ != generation; })) return;
      }
      for (const auto& call : calls) call();
    }
  }

  void ReapFinished() {
    for (auto it = runs_.begin(); it != runs_.end();) {
      if (it->done->load()) {
        it->thread.join();
        it = runs_.erase(it);
      } else {
        ++it;
      }
    }
  }

  std::mutex mutex_;
  std::condition_variable cv_;
  std::uint64_t generation_ = 0;
  std::vector<RunThread> runs_;
  Answer answer_ = Answer::Async;
  int delayMs_ = 10;
  int lateMs_ = 400;
  Defaults settings_;
  std::vector<std::string> received_;
  std::set<std::string> strings_;
  // Declared last, so it goes first of the members: after the destructor has joined the
  // notification threads, and with what is queued written out.
  RecordWriter record_;
};

StandIn& Library() {
  static StandIn library;
  return library;
}

std::string Copy(const char* text) { return text ? std::string(text) : std::string(); }

std::uint8_t ShowAnyAd(const char* op, const char* placementId, const TmKeyValueParam* params, std::uint32_t count,
                       TmOnAdClosed onAdClosed, std::uint8_t defaultState) {
  StandIn& lib = Library();
  lib.Record(std::string(op) + " " + Text(placementId) + " " + Params(params, count) +
             " notify=" + (onAdClosed ? "1" : "0"));
  std::uint8_t result;
  std::uint8_t state;
  {
    std::lock_guard lock(lib.Mutex());
    result = lib.ResultOf(op);
    state = lib.Settings()->adState.value_or(defaultState);
  }
  if (result == Success && onAdClosed) lib.Notify({[onAdClosed, state] { onAdClosed(state); }});
  return result;
}

std::uint8_t ShowAd(const char* placementId, const TmKeyValueParam* params, std::uint32_t count, TmOnAdClosed onAdClosed) {
  return ShowAnyAd("showAd", placementId, params, count, onAdClosed, 0);
}
std::uint8_t ShowInterstitialAd(const char* placementId, const TmKeyValueParam* params, std::uint32_t count,
                                TmOnAdClosed onAdClosed) {
  return ShowAnyAd("showInterstitialAd", placementId, params, count, onAdClosed, 0);
}
std::uint8_t ShowRewardedAd(const char* placementId, const TmKeyValueParam* params, std::uint32_t count,
                            TmOnAdClosed onAdClosed) {
  return ShowAnyAd("showRewardedAd", placementId, params, count, onAdClosed, 1);
}

std::uint8_t AdsReady(const char* op, const char* placementId) {
  StandIn& lib = Library();
  lib.Record(std::string(op) + " " + Text(placementId));
  std::lock_guard lock(lib.Mutex());
  return lib.Settings()->initialized && lib.Settings()->ads.enabled ? 1 : 0;
}

std::uint8_t IsEnabled() {
  StandIn& lib = Library();
  lib.Record("isEnabled");
  std::lock_guard lock(lib.Mutex());
  return lib.Settings()->initialized && lib.Settings()->ads.enabled ? 1 : 0;
}
std::uint8_t IsAdReady(const char* placementId) { return AdsReady("isAdReady", placementId); }
std::uint8_t IsInterstitialAdReady(const char* placementId) { return AdsReady("isInterstitialAdReady", placementId); }
std::uint8_t IsRewardedAdReady(const char* placementId) { return AdsReady("isRewardedAdReady", placementId); }

void TrackEvent(const char* name, const TmKeyValueParam* params, std::uint32_t count) {
  Library().Record("trackEvent " + Text(name) + " " + Params(params, count));
}

std::uint8_t Enforce(const TmPromotionEvent* promoEvent, TmOnPromotionClosed onPromotionClosed) {
  StandIn& lib = Library();
  if (!promoEvent) {
    lib.Record("enforce (null)");
    return 0;
  }
  const TmPromotionEvent e = *promoEvent;
  lib.Record("enforce bytes=" + Hex(&e, sizeof e) + " notify=" + (onPromotionClosed ? "1" : "0"));
  std::uint8_t result;
  {
    std::lock_guard lock(lib.Mutex());
    result = lib.ResultOf("enforce");
    if (result == Success) lib.Settings()->webViewOpen = true;
  }
  if (result == Success && onPromotionClosed) {
    lib.Notify({[&lib, onPromotionClosed] {
      {
        std::lock_guard lock(lib.Mutex());
        lib.Settings()->webViewOpen = false;
      }
      onPromotionClosed();
    }});
  }
  return result;
}

std::optional<std::string> Remote(const char* key) {
  StandIn& lib = Library();
  std::lock_guard lock(lib.Mutex());
  const auto it = lib.Settings()->remote.find(Copy(key));
  if (it == lib.Settings()->remote.end()) return std::nullopt;
  return it->second;
}

std::int64_t GetLongValue(const char* key, std::int64_t defaultValue) {
  Library().Record("getLongValue " + Text(key) + " default=" + std::to_string(defaultValue));
  const auto text = Remote(key);
  if (!text) return defaultValue;
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
  return ec == std::errc() && end == text->data() + text->size() ? value : defaultValue;
}

double GetDoubleValue(const char* key, double defaultValue) {
  Library().Record("getDoubleValue " + Text(key));
  const auto text = Remote(key);
  if (!text || text->empty()) return defaultValue;
  char* end = nullptr;
  const double value = std::strtod(text->c_str(), &end);
  return end && *end == '\0' ? value : defaultValue;
}

const char* GetStringValue(const char* key, const char* defaultValue) {
  StandIn& lib = Library();
  lib.Record("getStringValue " + Text(key) + " default=" + Text(defaultValue));
  const auto text = Remote(key);
  // With no value of its own the library answers with the caller's default text itself: valid
  // only as long as the caller keeps its argument.
  if (!text) return defaultValue;
  std::lock_guard lock(lib.Mutex());
  return lib.Own(*text);
}

std::uint8_t GetBooleanValue(const char* key, std::uint8_t defaultValue) {
  Library().Record("getBooleanValue " + Text(key) + " default=" + std::to_string(defaultValue));
  const auto text = Remote(key);
  if (text == std::optional<std::string>("true")) return 1;
  if (text == std::optional<std::string>("false")) return 0;
  return defaultValue ? 1 : 0;
}

const TmAdManagerFuncs AdFuncs = {IsEnabled, IsAdReady, IsInterstitialAdReady, IsRewardedAdReady,
                                  ShowAd,    ShowInterstitialAd, ShowRewardedAd};
const TmAppEventTrackerFuncs TrackerFuncs = {TrackEvent};
const TmPromotionFuncs PromotionFuncs = {Enforce};
const TmRemoteConfigFuncs RemoteFuncs = {GetLongValue, GetDoubleValue, GetStringValue, GetBooleanValue};

std::string Texts(const char* const* texts, std::uint32_t size) {
  if (!texts) return size == 0 ? "null" : "null count=" + std::to_string(size);
  std::string out = "[";
  for (std::uint32_t i = 0; i < size; ++i) out += (i ? "," : "") + Text(texts[i]);
  return out + "]";
}

}  // namespace

extern "C" {

void TovimarSDK_initialize(const TmConfig* config) {
  StandIn& lib = Library();
  if (!config) {
    lib.Record("initialize (null)");
    return;
  }
  const TmConfig c = *config;
  std::ostringstream line;
  line << "initialize debugMode=" << int{c.debugMode} << " logLevel=" << int{c.logLevel}
       << " crashReporterLogLevel=" << int{c.crashReporterLogLevel};
  line << " android=" << (c.android ? "\"" + Copy(c.android->text) + "\"" : std::string("null"));
  if (c.ios) line << " ios.first=" << (c.ios->first ? "set" : "null") << " ios.texts=" << Texts(c.ios->texts, c.ios->textsSize);
  StandIn::AdSettings ads;
  if (c.ads) {
    const TmAdConfig a = *c.ads;
    line << " ads=" << Hex(&a, 12) << " ads.units=" << Text(a.androidInterstitialAdUnit) << ","
         << Text(a.androidRewardedAdUnit) << "," << Text(a.iosInterstitialAdUnit) << "," << Text(a.iosRewardedAdUnit)
         << " ads.testDevices=" << Texts(a.testDevicesIdList, a.testDevicesIdListSize);
    ads.enabled = a.enabled != 0;
    for (const char* unit : {a.androidInterstitialAdUnit, a.androidRewardedAdUnit, a.iosInterstitialAdUnit, a.iosRewardedAdUnit})
      ads.units.push_back(Copy(unit));
    for (std::uint32_t i = 0; a.testDevicesIdList && i < a.testDevicesIdListSize; ++i)
      ads.testDevices.push_back(Copy(a.testDevicesIdList[i]));
  } else {
    line << " ads=null";
  }
  line << " notify=" << (c.onMessageLogged ? "m" : "-") << (c.onConsentFlowFinished ? "c" : "-")
       << (c.onInitialized ? "i" : "-") << (c.onGlobalIdUpdated ? "g" : "-") << (c.reserved ? "r" : "-");
  lib.Record(line.str());

  std::uint8_t consent;
  {
    std::lock_guard lock(lib.Mutex());
    lib.Settings()->ads = std::move(ads);
    lib.Settings()->initialized = true;
    const auto it = lib.Settings()->results.find("consent");
    consent = it != lib.Settings()->results.end() ? it->second : Success;
  }
  // The start-up's notifications, in the order a device sends them.
  std::vector<std::function<void()>> calls;
  if (c.onMessageLogged) {
    const auto log = c.onMessageLogged;
    calls.push_back([log] {
      const std::string tag = "tovimarsdk";
      const std::string message = "started";
      log(4, tag.c_str(), message.c_str());
    });
  }
  if (c.onConsentFlowFinished) calls.push_back([f = c.onConsentFlowFinished, consent] { f(consent); });
  if (c.onGlobalIdUpdated) {
    calls.push_back([f = c.onGlobalIdUpdated] {
      const std::string id = "standin-global-id";
      f(id.c_str());
    });
  }
  if (c.onInitialized) calls.push_back([f = c.onInitialized] { f(); });
  lib.Notify(std::move(calls));
}

uint8_t TovimarSDK_isPrivacyOptionsFormRequired(void) {
  StandIn& lib = Library();
  lib.Record("isPrivacyOptionsFormRequired");
  std::lock_guard lock(lib.Mutex());
  return lib.Settings()->privacyRequired ? 1 : 0;
}

void TovimarSDK_showPrivacyOptionsForm(TmOnPrivacyOptionsFormDismissed onDismissed) {
  StandIn& lib = Library();
  lib.Record(std::string("showPrivacyOptionsForm notify=") + (onDismissed ? "1" : "0"));
  std::uint8_t code;
  {
    std::lock_guard lock(lib.Mutex());
    const auto it = lib.Settings()->results.find("dismiss");
    code = it != lib.Settings()->results.end() ? it->second : Success;
  }
  if (onDismissed) lib.Notify({[onDismissed, code] { onDismissed(code); }});
}

uint8_t TovimarSDK_closeActiveWebView(void) {
  StandIn& lib = Library();
  lib.Record("closeActiveWebView");
  std::lock_guard lock(lib.Mutex());
  const bool wasOpen = lib.Settings()->webViewOpen;
  lib.Settings()->webViewOpen = false;
  return wasOpen ? 1 : 0;
}

const char* Types_toHumanReadableResultCode(uint8_t resultCode) {
  static const char* const texts[] = {
      "Unknown error",
      "Success",
      "The SDK has not been initialized",
      "The network is not reachable",
      "Already displayed",
      "No promotion is available",
      "The product is not available",
      "Ads are disabled",
      "The placement is not available",
      "The cap has been reached",
      "The ad has not loaded yet",
      "No ad to show (no fill)",
      "The consent dialog failed",
  };
  return resultCode < sizeof texts / sizeof texts[0] ? texts[resultCode] : "Unknown result code";
}

const TmAdManagerFuncs* AdManager_Functions(void) { return &AdFuncs; }
const TmAppEventTrackerFuncs* AppEventTracker_Functions(void) { return &TrackerFuncs; }
const TmPromotionFuncs* Promotion_Functions(void) { return &PromotionFuncs; }
const TmRemoteConfigFuncs* RemoteConfig_Functions(void) { return &RemoteFuncs; }

uint32_t TovimarStandIn_Control(const char* command, char* reply, uint32_t replySize) {
  const std::string answer = Library().Control(command ? command : "");
  if (reply && replySize > 0) {
    const std::size_t n = std::min<std::size_t>(answer.size(), replySize - 1);
    std::memcpy(reply, answer.data(), n);
    reply[n] = '\0';
  }
  return static_cast<uint32_t>(answer.size());
}

}  // extern "C"
