#include "game/Views/Dialogs/DialogAllFoundBase.h"

#include "engine/authoring/ReadContext.h"
#include "engine/text/Format.h"
#include "game/UI/Localize.h"

namespace Views {

std::string DialogAllFoundBase::FormatSceneName(const std::string& localizedSceneName, bool isUnlimitedMode) {
  const std::string pattern = UI::Localize::GetText(isUnlimitedMode ? UnlimitedSceneNameTerm : SceneNameTerm);
  try {
    return Engine::Text::Format(pattern, localizedSceneName);
  } catch (const Engine::Text::FormatError&) {
    // A translation with stray braces still names the dialog rather than stopping it.
    return pattern;
  }
}

void DialogAllFoundBase::SetSceneName(const std::string& localizedSceneName, bool isUnlimitedMode) {
  if (Engine::UI::Label* label = sceneName.Get()) label->SetText(FormatSceneName(localizedSceneName, isUnlimitedMode));
}

void DialogAllFoundBase::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  Dialog::Deserialize(data, ctx);
  ctx.ReadRef(data, "sceneName", sceneName);
}

}  // namespace Views
