#pragma once
// The SDK's start-up, privacy form and web views, and the loading of its native library.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/sdk-binding/AdManager.h"
#include "game/sdk-binding/TovimarSDKVersion.h"
#include "game/sdk-binding/Types.h"

namespace tmsdk {

struct AndroidConfig {
  std::string text;
};

struct IOSConfig {
  std::vector<std::string> texts;
};

// The start-up settings.
struct Config {
  AndroidConfig android;
  IOSConfig ios;
  AdConfig ads;
  bool debugMode = false;
  LogLevel logLevel = LogLevel::Fatal;
  LogLevel crashReporterLogLevel = LogLevel::Warn;
  OnMessageLogged onMessageLogged;
  OnConsentFlowFinished onConsentFlowFinished;
  OnInitialized onInitialized;
  OnGlobalIdUpdated onGlobalIdUpdated;
};

class TovimarSDK {
 public:
  static constexpr int kVersionMajor = TovimarSDKVersion::kMajor;
  static constexpr int kVersionMinor = TovimarSDKVersion::kMinor;
  static constexpr int kVersionPatch = TovimarSDKVersion::kPatch;
  static constexpr int kVersionBuild = TovimarSDKVersion::kBuild;
  static constexpr const char* kVersionString = TovimarSDKVersion::kString;
  static constexpr const char* kVersionVerboseString = TovimarSDKVersion::kVerboseString;

  // The library's file name; it is loaded only from the application's folder.
  static constexpr const char* kLibraryFileName = "libtovimarsdk.so";

  // Loads the library from that absolute path (a relative path is refused) and resolves every
  // entry point and function table, once for the run: a later call answers as the first did.
  // False, with the reason in `error`, when the file is missing, is no library or lacks an entry.
  static bool Load(const std::filesystem::path& absolutePath, std::string* error = nullptr);
  // Load from the application's folder (the running executable's).
  static bool LoadFromApplicationFolder(std::string* error = nullptr);
  static bool GetIsLoaded();

  // Main thread. Makes the dispatcher when there is none, keeps the targets as the pending ones
  // and hands the library the start-up record. Without the library: does nothing.
  static void initialize(const Config& config);
  static bool isPrivacyOptionsFormRequired();
  // Main thread; makes the dispatcher too, when there is none.
  static void showPrivacyOptionsForm(OnPrivacyOptionsFormDismissed onPrivacyOptionsFormDismissed);
  // True when a web view was open and has been closed.
  static bool closeActiveWebView();

  static void getVersion(int& major, int& minor, int& patch, int& build);
  static std::string getVersionString() { return kVersionString; }
  static std::string getVersionVerboseString() { return kVersionVerboseString; }

  // Any thread: runs `action` on the main thread in the dispatcher's next update; dropped with a
  // warning when there is no dispatcher yet.
  static void dispatch(std::function<void()> action);
};

}  // namespace tmsdk
