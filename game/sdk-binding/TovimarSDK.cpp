/*
 * Loads the native library, gathers its entry points in one record shared by the whole process,
 * and passes the SDK's static calls on to it. Load fills a fresh record and publishes it only when
 * nothing is lacking; the other methods reach it through Internal::Api(), which gives null until
 * then, so they do nothing or give a neutral answer without the library. Calls that lead to
 * notifications store their targets before they enter the library, because an answer can come from
 * another thread or during the call itself.
 */
#include "game/sdk-binding/TovimarSDK.h"

#include <memory>

#include "engine/platform/NativeLibrary.h"
#include "engine/platform/Paths.h"
#include "game/sdk-binding/Dispatcher.h"
#include "game/sdk-binding/LibWrapperHelper.h"
#include "game/sdk-binding/NativeApi.h"

namespace tmsdk {

namespace {

struct Loaded {
  Engine::NativeLibrary library;
  Internal::NativeApi api;
};

// The library stays loaded for the run (its threads may still call the handlers at exit), so
// the handle is never closed.
Loaded*& TheLoaded() {
  // A plain pointer, written by Load and read without a lock, so loading has to be finished before
  // other threads call in.
  static Loaded* loaded = nullptr;
  return loaded;
}

template <class F>
bool Resolve(const Engine::NativeLibrary& library, const char* name, F& out, std::string& error) {
  out = reinterpret_cast<F>(library.Symbol(name));
  // Only the first failure is kept: when two names are lacking, the message gives the one asked
  // for first, and the later calls leave it alone.
  if (!out && error.empty()) error = library.Path().string() + ": no entry point " + name;
  return out != nullptr;
}

// Calls a table entry point and copies the table it returns.
template <class Table>
bool ReadTable(const Engine::NativeLibrary& library, const char* name, Table& out, std::string& error) {
  const Table* (*entry)() = nullptr;
  if (!Resolve(library, name, entry, error)) return false;
  const Table* table = entry();
  if (!table) {
    if (error.empty()) error = library.Path().string() + ": " + name + " gave no table";
    return false;
  }
  // Copied by value, so later calls go through the record's own table and need no further lookup.
  // Table must match the library's layout exactly.
  out = *table;
  return true;
}

}  // namespace

namespace Internal {

// Null until a Load has succeeded, so callers test it. Once given, the pointer stays valid, as the
// record is never freed.
const NativeApi* Api() {
  const Loaded* loaded = TheLoaded();
  return loaded ? &loaded->api : nullptr;
}

}  // namespace Internal

bool TovimarSDK::Load(const std::filesystem::path& absolutePath, std::string* error) {
  // Only success is remembered. After it the path is not looked at, even a different one; after a
  // failure the next call tries afresh.
  if (TheLoaded()) return true;
  auto loaded = std::make_unique<Loaded>();
  loaded->library = Engine::NativeLibrary::Open(absolutePath);
  // Doubles as the success flag: the steps below run on, and the record is published, only while
  // this text is empty.
  std::string why = loaded->library.Error();
  if (loaded->library.GetIsLoaded()) {
    const Engine::NativeLibrary& lib = loaded->library;
    Internal::NativeApi& api = loaded->api;
    // Every entry point is resolved now: a library that lacks one is refused as a whole rather
    // than failing call by call later.
    Resolve(lib, "TovimarSDK_initialize", api.initialize, why);
    Resolve(lib, "TovimarSDK_isPrivacyOptionsFormRequired", api.isPrivacyOptionsFormRequired, why);
    Resolve(lib, "TovimarSDK_showPrivacyOptionsForm", api.showPrivacyOptionsForm, why);
    Resolve(lib, "TovimarSDK_closeActiveWebView", api.closeActiveWebView, why);
    Resolve(lib, "Types_toHumanReadableResultCode", api.toHumanReadableResultCode, why);
    if (why.empty()) {
      // The chain stops at the first table that fails. Its result can be dropped because ReadTable
      // has then put the reason in `why`.
      ReadTable(lib, "AdManager_Functions", api.ads, why) && ReadTable(lib, "AppEventTracker_Functions", api.tracker, why) &&
          ReadTable(lib, "Promotion_Functions", api.promotion, why) && ReadTable(lib, "RemoteConfig_Functions", api.remote, why);
    }
    if (why.empty()) {
      // Published last, so Api() cannot hand out a half-filled record.
      TheLoaded() = loaded.release();
      return true;
    }
  }
  if (error) *error = why;
  return false;
}

bool TovimarSDK::LoadFromApplicationFolder(std::string* error) {
  const std::filesystem::path folder = Engine::Paths::ApplicationFolder();
  // Joining an empty folder with the file name would leave the bare name, a relative path.
  if (folder.empty()) {
    if (error) *error = "the application's folder is not known";
    return false;
  }
  return Load(folder / kLibraryFileName, error);
}

bool TovimarSDK::GetIsLoaded() { return TheLoaded() != nullptr; }

void TovimarSDK::initialize(const Config& config) {
  // Comes before the library check, so dispatch() has a dispatcher even when no library is loaded.
  Dispatcher::initializeDispatcher();
  const Internal::NativeApi* api = Internal::Api();
  if (!api) return;
  LibWrapperHelper::SetOnMessageLogged(config.onMessageLogged);
  LibWrapperHelper::SetOnConsentFlowFinished(config.onConsentFlowFinished);
  LibWrapperHelper::SetOnInitialized(config.onInitialized);
  LibWrapperHelper::SetOnGlobalIdUpdated(config.onGlobalIdUpdated);
  // Owns the memory behind the pointer given to the library, so it has to live until
  // api->initialize has returned.
  const LibWrapperHelper::CConfigBlock record = LibWrapperHelper::_createCConfigPtr(config);
  // Marked before the library is entered, since the answer may arrive while that call still runs;
  // without a target nothing is awaited.
  if (config.onConsentFlowFinished) LibWrapperHelper::AwaitAnswer(LibWrapperHelper::Answer::ConsentFlowFinished);
  if (config.onInitialized) LibWrapperHelper::AwaitAnswer(LibWrapperHelper::Answer::Initialized);
  api->initialize(record.get());
}

bool TovimarSDK::isPrivacyOptionsFormRequired() {
  const Internal::NativeApi* api = Internal::Api();
  return api && api->isPrivacyOptionsFormRequired() != 0;
}

void TovimarSDK::showPrivacyOptionsForm(OnPrivacyOptionsFormDismissed onPrivacyOptionsFormDismissed) {
  // The form may be asked for before the start-up: its dismissal needs the dispatcher too.
  Dispatcher::initializeDispatcher();
  LibWrapperHelper::SetOnPrivacyOptionsFormDismissed(std::move(onPrivacyOptionsFormDismissed));
  // Without the library the target is stored, but no answer is awaited and nothing here calls it.
  if (const Internal::NativeApi* api = Internal::Api()) {
    LibWrapperHelper::AwaitAnswer(LibWrapperHelper::Answer::PrivacyOptionsFormDismissed);
    api->showPrivacyOptionsForm(&LibWrapperHelper::_internalCOnPrivacyOptionsFormDismissed);
  }
}

bool TovimarSDK::closeActiveWebView() {
  const Internal::NativeApi* api = Internal::Api();
  return api && api->closeActiveWebView() != 0;
}

// Reports the binding's own constants without asking the library, so it works before Load.
void TovimarSDK::getVersion(int& major, int& minor, int& patch, int& build) {
  major = kVersionMajor;
  minor = kVersionMinor;
  patch = kVersionPatch;
  build = kVersionBuild;
}

void TovimarSDK::dispatch(std::function<void()> action) { Dispatcher::dispatch(std::move(action)); }

std::string Types::toHumanReadable(ResultCode resultCode) {
  const Internal::NativeApi* api = Internal::Api();
  if (!api) return {};
  // The code travels as one byte, so only 0 to 255 arrive unchanged: 300 would be sent as 44. A
  // missing text becomes an empty string.
  return LibWrapperHelper::_intPtrToString(api->toHumanReadableResultCode(static_cast<std::uint8_t>(resultCode)))
      .value_or(std::string());
}

}  // namespace tmsdk
