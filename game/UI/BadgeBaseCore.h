#pragma once
// What every badge controller shares: a self-closing notice outside the dialog stack (no
// backdrop, no hiding of the dialog below, no Escape, no states, no opened count). The view is
// made fresh from the template on each Load; IsOpen holds from Open until the view has closed,
// or until it is destroyed without closing (its scene went), so later notices still show.
// BadgeBase<T, TBadgeView> puts the typed face on it.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/resources/DataAsset.h"
#include "engine/resources/Template.h"
#include "game/Loomlog/ILogFwd.h"

namespace Player {
class PlayerProfiles;
class PlayerProgress;
class PlayerSettings;
}  // namespace Player

namespace UI {

class ISfxPlayer;
class UICanvas;
class UICanvasGroup;

class BadgeBaseCore : public Engine::DataAsset {
 public:
  void Inject(Engine::Di::Container& container) override;

  // The view's open transition after `delay`, from its authored resting place (no PreOpen).
  void Open(float delay);
  bool IsOpen() const { return isOpen_; }

  const Engine::Template* GetTemplate() const { return template_; }
  void SetTemplate(const Engine::Template* t) { template_ = t; }
  UICanvasGroup* View() const { return badgeView_.Get(); }

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void OnAssetEnable() override { isOpen_ = false; }
  // Makes the view through the container under the root canvas and subscribes it; callbacks stay.
  UICanvasGroup* LoadView(const std::function<UICanvasGroup*(Engine::SceneObject&)>& findView);

  std::function<void()> onAfterCloseAction;
  std::function<void()> onAfterOpenAction;

  Player::PlayerProfiles* playerProfiles = nullptr;
  Player::PlayerProgress* playerProgress = nullptr;
  Player::PlayerSettings* playerSettings = nullptr;
  ISfxPlayer* sfxPlayer = nullptr;

  static const std::shared_ptr<Loomlog::ILog> log;

 private:
  void OnViewAfterOpen(UICanvasGroup* view);
  void OnViewAfterClose(UICanvasGroup* view);

  Engine::Ref<UICanvasGroup> badgeView_;
  Engine::Di::Container* container_ = nullptr;
  Engine::Ref<UICanvas> uiCanvas_;
  const Engine::Template* template_ = nullptr;
  bool isOpen_ = false;
  std::uint64_t viewSerial_ = 0;  // of the newest view
  std::uint64_t openSerial_ = 0;  // of the view that was opened last
};

}  // namespace UI
