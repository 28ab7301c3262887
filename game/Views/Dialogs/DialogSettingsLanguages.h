#pragma once
// The language settings view: a paged carousel with one page per supported language (its flag
// and name), built afresh at each opening from the authored language list.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/Template.h"
#include "game/Loomlog/ILogFwd.h"
#include "game/UI/HorizontalScrollSnap.h"
#include "game/Views/Dialogs/DialogSettingsBase.h"
#include "game/Views/SettingsLanguage.h"

namespace Core {
class Config;
}

namespace Views {

class DialogSettingsLanguages : public DialogSettingsBase {
 public:
  void Inject(Engine::Di::Container& container) override;

  // One page per authored language that the configuration supports, in list order, with one
  // page dot each; the carousel goes at once to the page of `selectedLanguageCode` (the first
  // page when none has it).
  void SetupLanguages(const std::string& selectedLanguageCode);
  // The code of the page the carousel is on; empty without pages.
  std::string GetSelectedLanguageCode() const;

  const std::vector<Engine::Ref<SettingsLanguage>>& Languages() const { return languages; }
  UI::HorizontalScrollSnap* ScrollSnap() const { return scrollSnap.Get(); }

  std::vector<Engine::Ref<SettingsLanguage>> languages;
  Core::Config* config = nullptr;
  Engine::Ref<Engine::SceneObject> content;
  Engine::Ref<UI::HorizontalScrollSnap> scrollSnap;
  const Engine::Template* languageTemplate = nullptr;
  std::vector<LanguageInfo> languageInfos;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 private:
  static const std::shared_ptr<Loomlog::ILog> log;
  Dialog::Factory* factory_ = nullptr;
};

}  // namespace Views
