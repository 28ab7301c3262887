/*
 * Fills a level card and animates it, both the card growing in and its badge popping up when the
 * level becomes completed. The tweens it starts are kept in one list, so that hiding or destroying
 * the card can stop them before they touch it again. The last completed state is remembered so
 * that a repeated call does not replay the badge animation.
 */
#include "game/Views/MiniGameCard.h"

#include <algorithm>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Shortcuts.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::MiniGameCard, "Views.MiniGameCard");

namespace Views {

void MiniGameCard::Setup(const std::string& id, const std::string& text, const std::string& path, Engine::Sprite* thumb) {
  if (Owner()) Owner()->SetName(id);
  if (Engine::UI::Label* label = gameModeName.Get()) label->SetText(text);
  resourcePath_ = path;
  if (Engine::UI::Image* image = thumbnail.Get()) image->SetSprite(thumb);
}

void MiniGameCard::SetLevelNumber(const std::string& text) {
  if (Engine::UI::Label* label = levelNumber.Get()) label->SetText(text);
}

void MiniGameCard::KillTweens() {
  // Finished tweens stay in the list until this runs, hence the check for active ones before
  // killing.
  for (Engine::Tweening::Tween& tween : tweens_)
    if (tween.GetIsActive()) tween.Kill();
  tweens_.clear();
}

void MiniGameCard::Hide() {
  KillTweens();
  if (Engine::LayoutRect* rect = RectTransform()) rect->SetLocalScale({0, 0, 1});
}

Engine::Tweening::Tween MiniGameCard::ScaleIn() {
  // Starting from Hide stops an earlier growth that is still running, so two tweens never drive
  // the card's scale at once.
  Hide();
  Engine::LayoutRect* rect = RectTransform();
  if (!rect) return {};
  Engine::Tweening::Tween tween =
      Engine::Tweening::DoScale(rect, Engine::Vector3{1, 1, 1}, scaleDuration).SetEase(Engine::Tweening::Ease::OutBack).SetTarget(this);
  tweens_.push_back(tween);
  return tween;
}

void MiniGameCard::ShowCompleted(bool isCompleted, bool animate) {
  Engine::UI::Image* badge = completed.Get();
  // Set before the early return below: on a first call with false the remembered state is already
  // false, yet a badge authored as visible must still be hidden.
  if (badge && badge->Owner()) badge->Owner()->SetActive(isCompleted);
  if (isCompleted == lastIsCompleted_) return;
  lastIsCompleted_ = isCompleted;
  if (!animate || !badge) return;
  if (Engine::LayoutRect* rect = badge->GetLayoutRect()) {
    rect->SetLocalScale({0, 0, 1});
    tweens_.push_back(
        Engine::Tweening::DoScale(rect, Engine::Vector3{1, 1, 1}, updateDuration).SetEase(Engine::Tweening::Ease::OutBack).SetTarget(this));
  }
}

bool MiniGameCard::GetIsCompletedShown() const {
  const Engine::UI::Image* badge = completed.Get();
  return badge && badge->Owner() && badge->Owner()->ActiveSelf();
}

void MiniGameCard::OnDestroy() { KillTweens(); }

void MiniGameCard::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  UIBehaviour::Deserialize(data, ctx);
  ctx.ReadRef(data, "gameModeName", gameModeName);
  ctx.ReadRef(data, "thumbnail", thumbnail);
  ctx.ReadRef(data, "completed", completed);
  ctx.ReadRef(data, "levelNumber", levelNumber);
  ctx.ReadRef(data, "button", button);
  ctx.Read(data, "updateDuration", updateDuration);
  ctx.Read(data, "scaleDuration", scaleDuration);
  // Authored durations are held between 0 and 1 second: 2.5 becomes 1 and -0.2 becomes 0.
  updateDuration = std::clamp(updateDuration, 0.f, 1.f);
  scaleDuration = std::clamp(scaleDuration, 0.f, 1.f);
}

}  // namespace Views
