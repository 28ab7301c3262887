// For the showcase scenes: a key flips the language between English and German, so a scripted
// run of the binary can show every open text in both without a settings round trip.
#include <cstdio>
#include <string>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/Component.h"
#include "engine/input/Input.h"
#include "engine/text/Localization.h"

namespace App {

class ShowcaseLanguageSwitch : public Engine::Component {
 public:
  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override {
    std::string key = "F9";
    ctx.Read(data, "key", key);
    if (const Engine::KeyCode code = Engine::KeyCodeFromName(key); code != Engine::KeyCode::None) key_ = code;
    ctx.Read(data, "first", first_);
    ctx.Read(data, "second", second_);
  }

 protected:
  void Update() override {
    if (!Engine::Input::GetKeyDown(key_)) return;
    auto& localization = Engine::Text::Localization::Current();
    const std::string next = localization.CurrentLanguageCode() == first_ ? second_ : first_;
    const bool switched = localization.SetCurrentLanguageCode(next);
    std::printf("showcase: language %s%s\n", localization.CurrentLanguageCode().c_str(), switched ? "" : " (unchanged)");
    std::fflush(stdout);
  }

 private:
  Engine::KeyCode key_ = Engine::KeyCode::F9;
  std::string first_ = "en-US";
  std::string second_ = "de";
};

}  // namespace App

SEEKSCAPE_REGISTER_COMPONENT(App::ShowcaseLanguageSwitch, "Showcase.LanguageSwitch");
