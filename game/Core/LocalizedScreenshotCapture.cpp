#include "game/Core/LocalizedScreenshotCapture.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <numeric>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/backend/Backend.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Platform.h"
#include "engine/text/Localization.h"
#include "game/Loomlog/LogManager.h"
#include "game/Player/PlayerSettings.h"

SEEKSCAPE_REGISTER_COMPONENT(Core::LocalizedScreenshotCapture, "Core.LocalizedScreenshotCapture");

namespace Core {

const std::shared_ptr<Loomlog::ILog> LocalizedScreenshotCapture::log =
    Loomlog::LogManager::GetLogger("LocalizedScreenshotCapture");

namespace {

void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

std::string TwoDigits(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

// The file must stay inside the persistent-data folder whatever the authored folder, pattern and
// language codes say.
bool GetIsInsideFolder(const std::filesystem::path& relative) {
  if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return false;
  return std::none_of(relative.begin(), relative.end(), [](const std::filesystem::path& part) { return part == ".."; });
}

}  // namespace

std::string LocalizedScreenshotCapture::Resolution::AspectRatio() const {
  const int divisor = std::gcd(width, height);
  if (divisor == 0) return "0:0";
  return std::to_string(width / divisor) + ":" + std::to_string(height / divisor);
}

const char* LocalizedScreenshotCapture::Extension(FileFormat format) {
  switch (format) {
    case FileFormat::PNG: return "png";
  }
  return "png";
}

std::string LocalizedScreenshotCapture::ParseSymbols(std::string name, const Resolution& resolution,
                                                     const Engine::Text::DateTime& time,
                                                     const std::string& languageCode) {
  std::string upper = languageCode;
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  ReplaceAll(name, "{year}", std::to_string(time.Year()));
  ReplaceAll(name, "{month}", TwoDigits(time.Month()));
  ReplaceAll(name, "{day}", TwoDigits(time.Day()));
  ReplaceAll(name, "{hour}", TwoDigits(time.Hour()));
  ReplaceAll(name, "{minute}", TwoDigits(time.Minute()));
  ReplaceAll(name, "{second}", TwoDigits(time.Second()));
  ReplaceAll(name, "{languageCode}", upper);
  ReplaceAll(name, "{width}", std::to_string(resolution.width));
  ReplaceAll(name, "{height}", std::to_string(resolution.height));
  ReplaceAll(name, "{scale}", std::to_string(resolution.scale));
  ReplaceAll(name, "{ratio}", resolution.AspectRatio());
  std::replace(name.begin(), name.end(), ':', '_');
  return name;
}

std::string LocalizedScreenshotCapture::GetFileName(int screenWidth, int screenHeight,
                                                    const Engine::Text::DateTime& time,
                                                    const std::string& languageCode) const {
  return path + "/" + ParseSymbols(symbols, Resolution{screenWidth, screenHeight, 1}, time, languageCode) + "." +
         Extension(fileFormat);
}

void LocalizedScreenshotCapture::Inject(Engine::Di::Container& container) {
  playerSettings_ = container.TryResolve<Player::PlayerSettings>();
}

void LocalizedScreenshotCapture::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.Read(data, "path", path);
  ctx.Read(data, "symbols", symbols);
  ctx.Read(data, "fileFormat", fileFormat);
  ctx.Read(data, "colorFormat", colorFormat);
  ctx.Read(data, "languageCodes", languageCodes);
}

void LocalizedScreenshotCapture::Awake() {
  std::string name = Owner()->Name();
  ReplaceAll(name, "(Clone)", "");
  Owner()->SetName(name);
  Owner()->DontDestroyOnLoad();
}

void LocalizedScreenshotCapture::OnDestroy() { Unsubscribe(); }

void LocalizedScreenshotCapture::Update() {
  if (Engine::Input::GetKeyUp(CaptureKey) && !languageCodes.empty() && !subscribed_) StartCapture();
}

void LocalizedScreenshotCapture::StartCapture() {
  subscribed_ = &Engine::Text::Localization::Current();
  subscribed_->LanguageChanged.Add(this, &LocalizedScreenshotCapture::OnLanguageChanged);
  SwitchTo(0);
}

void LocalizedScreenshotCapture::SwitchTo(std::size_t index) {
  auto& localization = Engine::Text::Localization::Current();
  for (; index < languageCodes.size(); ++index) {
    it_ = index;
    const std::string before = localization.CurrentLanguageCode();
    if (!localization.SetCurrentLanguageCode(languageCodes[index])) {
      log->Warning("no language {LanguageCode}: no screenshot of it", languageCodes[index]);
      continue;
    }
    // Choosing the language already in force raises no notification; the shot is wanted all the
    // same.
    if (localization.CurrentLanguageCode() == before) OnLanguageChanged();
    return;
  }
  Finish();
}

void LocalizedScreenshotCapture::OnLanguageChanged() {
  const std::string code = Engine::Text::Localization::Current().CurrentLanguageCode();
  // Extension point: the play screen's controller refreshes its item texts in `code` here.
  Engine::StartRoutine(*this, CaptureAndGoOn(code));
}

Engine::Routine LocalizedScreenshotCapture::CaptureAndGoOn(std::string languageCode) {
  // The new language shows in the next frame that renders; the shot is taken after it has.
  co_yield Engine::WaitNextFrame{};
  co_yield Engine::WaitForEndOfFrame{};
  Capture(languageCode);
  SwitchTo(it_ + 1);
}

void LocalizedScreenshotCapture::Capture(const std::string& languageCode) {
  int width = 0, height = 0;
  if (Engine::Platform::GetHasCurrent()) {
    width = Engine::Platform::Current().Screen().Width();
    height = Engine::Platform::Current().Screen().Height();
  }
  const std::filesystem::path relative(GetFileName(width, height, Engine::Text::DateTime::Now(), languageCode));
  if (!GetIsInsideFolder(relative.lexically_normal())) {
    log->Warning("screenshot {FileName} would leave the persistent-data folder; not taken", relative.string());
    return;
  }
  const std::filesystem::path file = Engine::Paths::PersistentDataPath() / relative;
  if (const auto made = Engine::Files::CreateDirectories(file.parent_path()); !made) {
    log->Warning("screenshot folder {Folder} not made: {Message}", file.parent_path().string(), made.Error());
    return;
  }
  Engine::IBackend* backend = Engine::Runtime::Current().Backend();
  if (backend && backend->SaveScreenshot(file.string()))
    log->Information("screenshot {LanguageCode} {FileName}", languageCode, file.string());
  else
    log->Warning("screenshot {FileName} not written", file.string());
}

void LocalizedScreenshotCapture::Finish() {
  Unsubscribe();
  if (playerSettings_) Engine::Text::Localization::Current().SetCurrentLanguageCode(playerSettings_->LanguageCode());
  // Extension point: the play screen's controller refreshes its item texts in that language here.
}

void LocalizedScreenshotCapture::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_->LanguageChanged.Remove(this, &LocalizedScreenshotCapture::OnLanguageChanged);
  subscribed_ = nullptr;
}

}  // namespace Core
