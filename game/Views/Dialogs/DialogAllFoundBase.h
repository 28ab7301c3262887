#pragma once
// The base of the views that close a location: the title line that names it.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "game/UI/Dialog.h"

namespace Views {

class DialogAllFoundBase : public Dialog {
 public:
  static constexpr const char* SceneNameTerm = "RESTARTSCENELEVELS_SCENENAME";
  static constexpr const char* UnlimitedSceneNameTerm = "UNLIMITEDMODE_SCENELEVELS_COMPLETED";

  // The translated title of the kind, with {0} = the location's (localized) name.
  void SetSceneName(const std::string& localizedSceneName, bool isUnlimitedMode);
  // The title text, without touching any label.
  static std::string FormatSceneName(const std::string& localizedSceneName, bool isUnlimitedMode);

  Engine::Ref<Engine::UI::Label> sceneName;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace Views
