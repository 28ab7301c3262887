#pragma once
// One page of the language carousel: the language's name in its own label and its flag on both
// sides. The page's object is named after the language code.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Views {

// One entry of the authored language list: code, the term of its name, its flag.
class LanguageInfo {
 public:
  std::string code;
  std::string term;
  Engine::Sprite* sprite = nullptr;

  const std::string& Code() const { return code; }
  const std::string& Term() const { return term; }
  Engine::Sprite* Sprite() const { return sprite; }
};

class SettingsLanguage : public Engine::Component {
 public:
  const std::string& LanguageCode() const { return languageCode_; }
  void Setup(const std::string& code, const std::string& localizedName, Engine::Sprite* flag);

  Engine::Ref<Engine::UI::Label> label;
  Engine::Ref<Engine::UI::Image> flagLeft;
  Engine::Ref<Engine::UI::Image> flagRight;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  bool GetWantsUpdate() const override { return false; }

 private:
  std::string languageCode_;
};

}  // namespace Views
