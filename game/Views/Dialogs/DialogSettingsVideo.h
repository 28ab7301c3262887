#pragma once
// The video settings view: a paged carousel of the engine's quality levels, the full-screen switch
// and a line on the current resolution.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/Template.h"
#include "engine/ui/Label.h"
#include "game/UI/HorizontalScrollSnap.h"
#include "game/UI/UIToggleButton.h"
#include "game/Views/Dialogs/DialogSettingsBase.h"

namespace Views {

class DialogSettingsVideo : public DialogSettingsBase {
 public:
  // The localized term of a quality name: "QUALITY_" and the name upper-cased, spaces as "_".
  static std::string QualityTerm(const std::string& qualityName);

  void Inject(Engine::Di::Container& container) override;

  // One page per quality name in engine order, one page dot each; at once on `currentIndex`.
  void SetupQualities(const std::vector<std::string>& names, int currentIndex);
  // The carousel's page, which is the quality level.
  int GetSelectedQuality() const;

  UI::UIToggleButton* EnableFullScreen() const { return enableFullScreen.Get(); }
  Engine::UI::Label* ResolutionInfo() const { return resolutionInfo.Get(); }
  UI::HorizontalScrollSnap* QualityScrollSnap() const { return qualityScrollSnap.Get(); }

  Engine::Ref<UI::UIToggleButton> enableFullScreen;
  Engine::Ref<Engine::SceneObject> qualityContent;
  Engine::Ref<UI::HorizontalScrollSnap> qualityScrollSnap;
  const Engine::Template* qualityTemplate = nullptr;
  Engine::Ref<Engine::UI::Label> resolutionInfo;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 private:
  Dialog::Factory* factory_ = nullptr;
};

}  // namespace Views
