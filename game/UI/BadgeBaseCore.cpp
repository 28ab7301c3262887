#include "game/UI/BadgeBaseCore.h"

#include "engine/authoring/ReadContext.h"
#include "engine/core/SceneObject.h"
#include "game/Loomlog/LogManager.h"
#include "game/Player/PlayerProfiles.h"
#include "game/Player/PlayerProgress.h"
#include "game/Player/PlayerSettings.h"
#include "game/UI/ISfxPlayer.h"
#include "game/UI/UICanvas.h"
#include "game/UI/UICanvasGroup.h"

namespace UI {

const std::shared_ptr<Loomlog::ILog> BadgeBaseCore::log = Loomlog::LogManager::GetLogger("BadgeBase");

void BadgeBaseCore::Inject(Engine::Di::Container& container) {
  container_ = &container;
  uiCanvas_ = container.TryResolve<UICanvas>();
  playerProfiles = container.TryResolve<Player::PlayerProfiles>();
  playerProgress = container.TryResolve<Player::PlayerProgress>();
  playerSettings = container.TryResolve<Player::PlayerSettings>();
  sfxPlayer = container.TryResolve<ISfxPlayer>();
}

UICanvasGroup* BadgeBaseCore::LoadView(const std::function<UICanvasGroup*(Engine::SceneObject&)>& findView) {
  log->Method("Load");
  UICanvas* canvas = uiCanvas_.Get();
  badgeView_ = nullptr;
  if (!template_ || !container_ || !canvas || !canvas->Owner()) {
    log->Warning("{Badge} can't make its view (template, container or canvas missing)", Name());
    return nullptr;
  }
  Engine::SceneObject* object = container_->InstantiatePrefab(*template_, canvas->Owner());
  if (!object) return nullptr;
  UICanvasGroup* view = findView(*object);
  if (!view) {
    log->Warning("the view {View} has not the component the badge asks for", object->Name());
    Engine::SceneObject::DestroyImmediate(object);
    return nullptr;
  }
  object->SetActive(true);
  if (object->Parent() != canvas->Owner()) object->SetParent(canvas->Owner(), false);
  badgeView_ = view;
  view->AfterOpenEvent.Add(this, &BadgeBaseCore::OnViewAfterOpen);
  view->AfterCloseEvent.Add(this, &BadgeBaseCore::OnViewAfterClose);
  const std::uint64_t serial = ++viewSerial_;
  const Engine::Ref<Engine::Object> self(this);
  view->AddDestroyListener([self, this, serial] {
    // Destroyed without its after-close (the scene unloaded mid-notice): the mark must not stay.
    if (self && serial == openSerial_) isOpen_ = false;
  });
  return view;
}

void BadgeBaseCore::Open(float delay) {
  log->Method("delay {Delay}", delay, "Open");
  UICanvasGroup* view = badgeView_.Get();
  if (!view) return;
  openSerial_ = viewSerial_;
  isOpen_ = true;
  view->Open(delay);
}

void BadgeBaseCore::OnViewAfterOpen(UICanvasGroup*) {
  if (const auto action = onAfterOpenAction) action();
}

void BadgeBaseCore::OnViewAfterClose(UICanvasGroup*) {
  isOpen_ = false;
  if (const auto action = onAfterCloseAction) action();
}

void BadgeBaseCore::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DataAsset::Deserialize(data, ctx);
  Engine::Template* t = nullptr;
  if (ctx.ReadAsset(data, "template", t)) template_ = t;
}

}  // namespace UI
