#pragma once
// A developer tool for store pictures: F11 takes one screenshot per configured language,
// switching the language between shots, into files of the persistent-data folder named by a
// pattern, and then returns to the player's own language. It lives across scene changes.
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/input/Input.h"
#include "engine/text/DateTime.h"
#include "game/Loomlog/ILogFwd.h"

namespace Engine::Text {
class Localization;
}
namespace Player {
class PlayerSettings;
}

namespace Core {

class LocalizedScreenshotCapture : public Engine::Component {
 public:
  // The picture formats the backends write.
  enum class FileFormat { PNG = 0 };
  enum class ColorFormat { RGBA32 = 0 };

  // The screen size a pattern is filled with.
  struct Resolution {
    int width = 0;
    int height = 0;
    int scale = 1;
    // The reduced ratio, "16:10".
    std::string AspectRatio() const;
  };

  static constexpr const char* DefaultSymbols =
      "{width}x{height}/{languageCode}/{year}-{month}-{day}_{hour}h{minute}_{second}";
  static constexpr Engine::KeyCode CaptureKey = Engine::KeyCode::F11;

  // Authored: the folder below the persistent-data folder, the file-name pattern, the formats and
  // the languages to capture, in order.
  std::string path = "Screenshots";
  std::string symbols = DefaultSymbols;
  FileFormat fileFormat = FileFormat::PNG;
  ColorFormat colorFormat = ColorFormat::RGBA32;
  std::vector<std::string> languageCodes;

  // `path`, a slash, the pattern filled in, a point and the format's extension.
  std::string GetFileName(int screenWidth, int screenHeight, const Engine::Text::DateTime& time,
                          const std::string& languageCode) const;
  // Fills {year}, {month}, {day}, {hour}, {minute}, {second} (two digits but the year),
  // {languageCode} (upper case), {width}, {height}, {scale} and {ratio}, then makes every ':' a '_'.
  static std::string ParseSymbols(std::string name, const Resolution& resolution, const Engine::Text::DateTime& time,
                                  const std::string& languageCode);
  static const char* Extension(FileFormat format);

  // Whether a capture run is under way.
  bool GetIsCapturing() const { return subscribed_ != nullptr; }

  void Inject(Engine::Di::Container& container) override;
  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void StartCapture();
  // Switches to the first language from `index` on that exists; after the last one, finishes.
  void SwitchTo(std::size_t index);
  void OnLanguageChanged();
  Engine::Routine CaptureAndGoOn(std::string languageCode);
  void Capture(const std::string& languageCode);
  void Finish();
  void Unsubscribe();

  static const std::shared_ptr<Loomlog::ILog> log;
  std::size_t it_ = 0;
  Player::PlayerSettings* playerSettings_ = nullptr;
  // The localization listened to during a capture run.
  Engine::Text::Localization* subscribed_ = nullptr;
};

}  // namespace Core
