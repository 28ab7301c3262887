#pragma once
// One achievement on the achievements pages: its icon and description, dimmed while locked. It
// stays invisible (scale zero) from its first enable until Setup has loaded its icon and scaled
// it in.
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Panekit/UIBehaviour.h"

namespace Views {

class AchievementItem : public Panekit::UIBehaviour {
 public:
  static constexpr float ScaleDelay = 0.25f;

  Engine::Ref<Engine::UI::Label> description;
  Engine::Ref<Engine::UI::Image> icon;
  Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
  float alpha = 0.4f;  // opacity of a locked achievement

  // Opacity, text, then the icon "Achievements/" + iconResourcePath loaded asynchronously (a
  // resource that is not a picture leaves the icon empty), then the scale-in after 0.25 s.
  Engine::Task<void> Setup(std::string text, std::string iconResourcePath, bool isUnlocked);

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void OnEnable() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  bool wasEnabled_ = false;
};

}  // namespace Views
