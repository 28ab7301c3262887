/*
 * Spawns floating score texts on a canvas and places them so that they stay on screen and keep
 * clear of floats still showing. Each Show method makes a view, sets its text, has its position
 * adjusted and then starts its animation; that order matters, because the adjustment measures the
 * text and the animation starts from the adjusted place. The list of shown floats, with their
 * start boxes and start times, is what a new float is checked against. The Show methods return
 * null when no view could be made.
 */
#include "game/Game/ScoreFloatManager.h"

#include <algorithm>
#include <cmath>

#include "engine/authoring/Instantiate.h"
#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "engine/world/Camera.h"
#include "game/Core/Config.h"
#include "game/Playkit/RectTransformUtility.h"
#include "game/UI/Localize.h"

SEEKSCAPE_REGISTER_COMPONENT(Game::ScoreFloatManager, "Game.ScoreFloatManager");

namespace Game {

namespace {

constexpr const char* SpeedBonusTerm = "SPEEDBONUS";

std::string Yellow(const std::string& text) { return "<color=yellow>" + text + "</color>"; }

}  // namespace

// Config is optional, and numbers fall back to the invariant culture without it. The container is
// kept for creating the prefab later.
void ScoreFloatManager::Inject(Engine::Di::Container& container) {
  config_ = container.TryResolve<Core::Config>();
  container_ = &container;
}

void ScoreFloatManager::Start() {
  // Without an authored canvas the floats live on the one the manager stands on.
  if (!canvas) canvas = GetComponentInParent<Engine::UI::Canvas>();
  if (Engine::UI::Canvas* c = canvas.Get()) canvasRectTransform_ = c->GetLayoutRect();
}

std::string ScoreFloatManager::GetNumberString(int score) {
  if (config_) return Engine::Text::Format(config_->NumberFormatInfo(), "{0:N0}", score);
  return Engine::Text::Format(Engine::Text::Culture::Invariant(), "{0:N0}", score);
}

// Coordinates run from the canvas centre and x is the label's middle. With a half width of 500 and
// a label 200 wide, x = 450 would reach 550, so it becomes 400.
float ScoreFloatManager::FitX(float x, float labelWidth, float canvasHalfWidth) {
  const float w = labelWidth * 0.5f;
  if (x - w <= -canvasHalfWidth) return w - canvasHalfWidth;
  if (canvasHalfWidth <= x + w) return canvasHalfWidth - w;
  return x;
}

// The top check includes the coming rise: with a half height of 400, a label 60 high and a rise of
// 120, y = 300 would reach 450 and becomes 250. The bottom check comes last, so it wins when the
// label cannot satisfy both.
float ScoreFloatManager::FitY(float y, float labelHeight, float rise, float canvasHalfHeight) {
  const float h = labelHeight * 0.5f;
  if (canvasHalfHeight <= y + rise + h) y = canvasHalfHeight - rise - h;
  if (y - h <= -canvasHalfHeight) y = h - canvasHalfHeight;
  return y;
}

// Finds a free centre, trying downward first, then upward, and returning wanted if neither way has
// room. The intervals exclude their ends, so stepping onto an end leaves that interval. With (50,
// 150) and (0, 60) taken, 100 moves to 50 and then to 0. If lowest were 20, the upward search
// would give 150, provided highest allows it.
float ScoreFloatManager::ClearY(float wanted, float lowest, float highest,
                                const std::vector<std::pair<float, float>>& taken) {
  // Down past each interval in the way; each step leaves one behind for good.
  float y = wanted;
  for (std::size_t step = 0; step <= taken.size() && y >= lowest; ++step) {
    const auto hit = std::find_if(taken.begin(), taken.end(), [y](const auto& t) { return t.first < y && y < t.second; });
    if (hit == taken.end()) return y;
    y = hit->first;
  }
  y = wanted;
  for (std::size_t step = 0; step <= taken.size() && y <= highest; ++step) {
    const auto hit = std::find_if(taken.begin(), taken.end(), [y](const auto& t) { return t.first < y && y < t.second; });
    if (hit == taken.end()) return y;
    y = hit->second;
  }
  return wanted;
}

// Divides pixels by the scale factor to get canvas units: 1920 pixels at a scale of 1.5 are 1280
// units, so the half width is 640.
Engine::Vector2 ScoreFloatManager::CanvasHalfSize() const {
  const Engine::UI::Canvas* c = canvas.Get();
  if (!c || c->ScaleFactor() <= 0) return {};
  return {c->PixelRect().width / c->ScaleFactor() * 0.5f, c->PixelRect().height / c->ScaleFactor() * 0.5f};
}

Views::ScoreFloat* ScoreFloatManager::Create(Engine::Vector3 position) {
  // A score can be asked for before Start has run, so the canvas is looked up here when it is
  // still unknown.
  if (!canvasRectTransform_) Start();
  const Engine::LayoutRect* canvasRect = canvasRectTransform_.Get();
  const Engine::Camera* cam = Engine::Camera::Main();
  if (!scoreFloat || !canvasRect || !Owner()) return nullptr;
  // A screen without a world camera (the mini-games and the finale are all canvas) gives the
  // position of a canvas element, already in the canvas's world.
  Engine::Vector2 at;
  if (cam) {
    at = Playkit::RectTransformUtility::WorldToCanvasPosition(
        *canvasRect, [cam](Engine::Vector3 p) { return cam->WorldToViewportPoint(p); }, position);
  } else {
    const Engine::Vector3 local = canvasRect->InverseTransformPoint(position);
    at = {local.x, local.y};
  }
  // Prefers the injected container and falls back to plain instantiation, so the manager also
  // works when nothing was injected.
  Engine::SceneObject* made =
      container_ ? container_->InstantiatePrefab(*scoreFloat, Owner()) : Engine::Instantiate(*scoreFloat, Owner());
  auto* view = made ? made->GetComponent<Views::ScoreFloat>() : nullptr;
  if (!view) return nullptr;
  if (Engine::LayoutRect* rect = view->RectTransform()) rect->SetLocalPosition({at.x, at.y, 0});
  return view;
}

// Call it after the text and font size are set and before the animation starts. It changes nothing
// when the view lacks its rect or label, or when the canvas has no width.
void ScoreFloatManager::AdjustPositionToFitOnScreen(Views::ScoreFloat& view, bool rises, bool doPunchScale) {
  Engine::LayoutRect* rect = view.RectTransform();
  Engine::UI::Label* label = view.Body();
  const Engine::Vector2 half = CanvasHalfSize();
  if (!rect || !label || half.x <= 0) return;
  // Measured with its own text: a longer one (the speed bonus's two lines) stays whole too.
  Engine::Vector2 size{label->PreferredWidth(), label->PreferredHeight()};
  // Reserves room for the punch at its largest: with the default 0.3, a label of 200 by 50 is
  // treated as 260 by 65.
  if (doPunchScale) size = {size.x * (1 + std::abs(view.punchScale.x)), size.y * (1 + std::abs(view.punchScale.y))};
  const float rise = rises ? std::max(0.0f, view.offsetY) : 0.0f;
  Engine::Vector2 at = rect->AnchoredPosition();
  at.x = FitX(at.x, size.x, half.x);
  at.y = FitY(at.y, size.y, rise, half.y);

  // For each float still showing beside this one, the starts that would meet it while both show:
  // above it by less than both heights and what it rises meanwhile past this one, or below.
  const float now = Engine::Time::TimeSinceStart();
  const float life = view.Lifetime(rises, doPunchScale);
  constexpr float Step = 1.0f / 60;
  // Drops entries whose view is gone; the loop below dereferences each remaining one without a
  // check.
  std::erase_if(shown_, [](const Shown& s) { return !s.view; });
  std::vector<std::pair<float, float>> taken;
  for (const Shown& other : shown_) {
    const Views::ScoreFloat& o = *other.view.Get();
    const Engine::Rect& b = other.box;
    // Floats with no horizontal overlap cannot meet, whatever their heights.
    if (b.x >= at.x + size.x * 0.5f || at.x - size.x * 0.5f >= b.x + b.width) continue;
    const float age = now - other.bornAt;
    const float left = o.Lifetime(other.rises, other.punches) - age;
    if (left <= 0) continue;
    float lead = -1e30f, lag = 1e30f;  // the other's rise from now on, less this one's
    // Samples the time both are showing, 60 times a second. The extra half step keeps rounding
    // from losing the last sample, and the sample at t = 0 replaces the extreme starting values.
    for (float t = 0; t <= std::min(life, left) + Step * 0.5f; t += Step) {
      const float theirs = other.rises ? o.RiseAt(age + t, other.punches) : 0.0f;
      const float mine = rises ? view.RiseAt(t, doPunchScale) : 0.0f;
      lead = std::max(lead, theirs - mine);
      lag = std::min(lag, theirs - mine);
    }
    const float centre = b.y + b.height * 0.5f, reach = (b.height + size.y) * 0.5f;
    // These are the start centres to avoid. If the other's start box is centred at 100 and both
    // are 50 high, 50 to 150 is blocked while neither moves. If this float rises 120 past a still
    // one, lag is -120 and the range grows to -70 to 150.
    taken.emplace_back(centre - reach + lag, centre + reach + lead);
  }
  // The limits are the lowest and highest centres that keep the whole label, including its rise,
  // on the canvas.
  at.y = ClearY(at.y, size.y * 0.5f - half.y, half.y - rise - size.y * 0.5f, taken);
  rect->SetAnchoredPosition(at);
  // Added last, so a float is not compared with itself. The box is where it starts; later checks
  // add its movement through RiseAt.
  shown_.push_back({&view, Engine::Rect{at.x - size.x * 0.5f, at.y - size.y * 0.5f, size.x, size.y}, now, rises, doPunchScale});
}

Views::ScoreFloat* ScoreFloatManager::Rise(Engine::Vector3 position, const std::string& text, bool doPunchScale) {
  Views::ScoreFloat* view = Create(position);
  if (!view) return nullptr;
  view->SetBody(text);
  AdjustPositionToFitOnScreen(*view, true, doPunchScale);
  view->Float(doPunchScale);
  return view;
}

// Zero and above get a plus; a negative number brings its sign from the formatting.
Views::ScoreFloat* ScoreFloatManager::ShowScore(int score, Engine::Vector3 position) {
  return Rise(position, score >= 0 ? "+" + GetNumberString(score) : GetNumberString(score), true);
}

Views::ScoreFloat* ScoreFloatManager::ShowHiddenBonus(int score, Engine::Vector3 position) {
  return Rise(position + hiddenItemBonusOffset, Yellow("+" + GetNumberString(score)), true);
}

// Writes the minus itself, so score is the size of the loss as a positive number: 50 shows as -50.
Views::ScoreFloat* ScoreFloatManager::ShowPenalty(int score, Engine::Vector3 position) {
  return Rise(position, "<color=red>-" + GetNumberString(score) + "</color>", true);
}

Views::ScoreFloat* ScoreFloatManager::ShowSpeedBonus(int speedBonus, Engine::Vector3 position) {
  return Rise(position + speedBonusOffset,
              UI::Localize::GetText(SpeedBonusTerm) + "\n" + Yellow("+" + GetNumberString(speedBonus)), false);
}

Views::ScoreFloat* ScoreFloatManager::ShowComboBonus(int comboBonus, Engine::Vector3 position) {
  return Rise(position + speedBonusOffset, Yellow("+" + GetNumberString(comboBonus)), false);
}

Views::ScoreFloat* ScoreFloatManager::ShowScoreWithColor(int score, Engine::Color color, Engine::Vector3 position) {
  Views::ScoreFloat* view = Create(position);
  if (!view) return nullptr;
  view->SetBody(GetNumberString(score)).SetColor(color);
  AdjustPositionToFitOnScreen(*view, true, false);
  view->Float(false);
  return view;
}

Views::ScoreFloat* ScoreFloatManager::ShowScoreWithColorAndFadeOut(int score, Engine::Color color,
                                                                   Engine::Vector3 position) {
  Views::ScoreFloat* view = Create(position);
  if (!view) return nullptr;
  // The font size is set before the adjustment because it changes the measured label.
  view->SetBody(GetNumberString(score)).SetColor(color).SetFontSize(view->MinFontSize());
  AdjustPositionToFitOnScreen(*view, false, false);
  view->FadeOut();
  return view;
}

void ScoreFloatManager::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  Component::Deserialize(data, ctx);
  // Without one, the canvas the manager stands on.
  ctx.ReadRef(data, "canvas", canvas, Engine::Authoring::WhenUnset::Fallback);
  ctx.ReadAsset(data, "scoreFloat", scoreFloat);
  ctx.Read(data, "speedBonusOffset", speedBonusOffset);
  ctx.Read(data, "hiddenItemBonusOffset", hiddenItemBonusOffset);
}

}  // namespace Game
