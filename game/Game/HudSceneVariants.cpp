/*
 * Chooses between two authored displays by a single platform test. Awake and Current share that
 * test, so the variant left active is also the one callers receive.
 */
#include "game/Game/HudSceneVariants.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "game/UI/UIButtonBehaviour.h"

SEEKSCAPE_REGISTER_COMPONENT(Game::HudSceneVariants, "Game.HudSceneVariants");

namespace Game {

bool HudSceneVariants::GetIsMobile() { return UI::UIButtonBehaviour::GetIsMobilePlatform(); }

HudSceneBase* HudSceneVariants::Current() const {
  if (GetIsMobile()) return mobile.Get();
  return desktop.Get();
}

void HudSceneVariants::Awake() {
  const bool isMobile = GetIsMobile();
  // Each variant is switched on its own, and a missing one is skipped. With only a desktop display
  // on a mobile platform, that display goes off and Current returns null.
  if (HudSceneDesktop* d = desktop.Get(); d && d->Owner()) d->Owner()->SetActive(!isMobile);
  if (HudSceneMobile* m = mobile.Get(); m && m->Owner()) m->Owner()->SetActive(isMobile);
}

void HudSceneVariants::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  Component::Deserialize(data, ctx);
  ctx.ReadRef(data, "desktop", desktop);
  ctx.ReadRef(data, "mobile", mobile);
  ctx.ReadRef(data, "magnifyCamera", magnifyCamera);
  ctx.ReadRef(data, "pinchZoom", pinchZoom);
  ctx.ReadRef(data, "scoreFloatManager", scoreFloatManager);
}

}  // namespace Game
