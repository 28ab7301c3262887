#include "game/Views/BonusMap.h"

#include <algorithm>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Tweens.h"
#include "game/Loomlog/LogManager.h"
#include "game/Views/ViewParts.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::BonusMap, "Views.BonusMap");

namespace Views {

const std::shared_ptr<Loomlog::ILog> BonusMap::log = Loomlog::LogManager::GetLogger("BonusMap");

namespace Tw = Engine::Tweening;

namespace {

void KillTween(Tw::Tween& tween) {
  if (tween.GetIsActive()) tween.Kill();
}

}  // namespace

void BonusMap::PostAwake() {
  Map::PostAwake();
  ShowTotalLevelsProgress(0, 1, false);
  if (Engine::UI::CanvasGroup* group = progressCanvasGroup.Get()) group->SetAlpha(0);
}

void BonusMap::OnDestroy() {
  KillTween(counter_);
  KillTween(fill_);
  Map::OnDestroy();
}

void BonusMap::Setup(bool isAchievementsSupported) { Map::Setup(false, isAchievementsSupported); }

void BonusMap::ShowTotalLevelsProgress(int count, int total, bool animate) {
  ViewParts::SetShown(totalLevels.Get(), total > 1);
  const int start = currentTotalLevels;
  currentTotalLevels = count;
  // No levels reads as an empty bar, not as a division by zero.
  const float fill = total > 0 ? std::clamp(static_cast<float>(count) / static_cast<float>(total), 0.f, 1.f) : 0.f;
  KillTween(counter_);
  KillTween(fill_);
  Engine::UI::Label* text = totalLevels.Get();
  if (!animate) {
    ViewParts::SetText(text, Engine::Text::Format("{0} / {1}", count, total));
    if (Engine::UI::Image* bar = progress.Get()) bar->SetFillAmount(fill);
    return;
  }
  const Engine::Ref<Engine::UI::Label> label(text);
  counter_ = Tw::Counter(start, count, updateDuration, [label, total](int value) {
               if (Engine::UI::Label* l = label.Get()) l->SetText(Engine::Text::Format("{0} / {1}", value, total));
             }).SetTarget(this);
  if (Engine::UI::Image* bar = progress.Get()) fill_ = Tw::DoFillAmount(bar, fill, fillDuration);
}

std::string BonusMap::TotalLevelsText() const { return totalLevels ? totalLevels->GetText() : std::string(); }

bool BonusMap::GetIsTotalLevelsShown() const { return totalLevels && totalLevels->Owner() && totalLevels->Owner()->ActiveSelf(); }

Engine::Tweening::Sequence BonusMap::SetupAnimIn() {
  Tw::Sequence sequence = Map::SetupAnimIn();
  if (Engine::UI::CanvasGroup* group = progressCanvasGroup.Get()) sequence.Insert(0, Tw::DoFade(group, 1, progressFadeInDuration));
  return sequence;
}

void BonusMap::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  Map::Deserialize(data, ctx);
  ctx.ReadRef(data, "cards", scenes);
  ctx.ReadRef(data, "progressCanvasGroup", progressCanvasGroup);
  ctx.ReadRef(data, "totalLevels", totalLevels);
  ctx.ReadRef(data, "progress", progress);
  ctx.Read(data, "progressFadeInDuration", progressFadeInDuration);
  ctx.Read(data, "fillDuration", fillDuration);
  ctx.Read(data, "updateDuration", updateDuration);
  for (float* d : {&progressFadeInDuration, &fillDuration, &updateDuration}) *d = std::clamp(*d, 0.f, 1.f);
}

}  // namespace Views
