#include "game/Game/ScoreFloatManager.h"

#include "engine/authoring/Instantiate.h"
#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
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

float ScoreFloatManager::FitX(float x, float labelWidth, float canvasHalfWidth) {
  const float w = labelWidth * 0.5f;
  if (x - w <= -canvasHalfWidth) return w - canvasHalfWidth;
  if (canvasHalfWidth <= x + w) return canvasHalfWidth - w;
  return x;
}

Views::ScoreFloat* ScoreFloatManager::Create(Engine::Vector3 position) {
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
  Engine::SceneObject* made =
      container_ ? container_->InstantiatePrefab(*scoreFloat, Owner()) : Engine::Instantiate(*scoreFloat, Owner());
  auto* view = made ? made->GetComponent<Views::ScoreFloat>() : nullptr;
  if (!view) return nullptr;
  if (Engine::LayoutRect* rect = view->RectTransform()) rect->SetLocalPosition({at.x, at.y, 0});
  return view;
}

void ScoreFloatManager::AdjustPositionToFitOnScreen(Views::ScoreFloat& view) {
  const Engine::UI::Canvas* c = canvas.Get();
  Engine::LayoutRect* rect = view.RectTransform();
  const Engine::UI::Label* label = view.Body();
  if (!c || !rect || !label) return;
  const float half = c->PixelRect().width / c->ScaleFactor() * 0.5f;
  Engine::Vector2 anchored = rect->AnchoredPosition();
  anchored.x = FitX(anchored.x, label->PreferredWidth(), half);
  rect->SetAnchoredPosition(anchored);
}

Views::ScoreFloat* ScoreFloatManager::Rise(Engine::Vector3 position, const std::string& text, bool doPunchScale) {
  Views::ScoreFloat* view = Create(position);
  if (!view) return nullptr;
  // Fitted before the text is set: the template text's width keeps it inside.
  AdjustPositionToFitOnScreen(*view);
  view->SetBody(text).Float(doPunchScale);
  return view;
}

Views::ScoreFloat* ScoreFloatManager::ShowScore(int score, Engine::Vector3 position) {
  return Rise(position, score >= 0 ? "+" + GetNumberString(score) : GetNumberString(score), true);
}

Views::ScoreFloat* ScoreFloatManager::ShowHiddenBonus(int score, Engine::Vector3 position) {
  return Rise(position + hiddenItemBonusOffset, Yellow("+" + GetNumberString(score)), true);
}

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
  if (view) view->SetBody(GetNumberString(score)).SetColor(color).Float(false);
  return view;
}

Views::ScoreFloat* ScoreFloatManager::ShowScoreWithColorAndFadeOut(int score, Engine::Color color,
                                                                   Engine::Vector3 position) {
  Views::ScoreFloat* view = Create(position);
  if (view) view->SetBody(GetNumberString(score)).SetColor(color).SetFontSize(view->MinFontSize()).FadeOut();
  return view;
}

void ScoreFloatManager::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  Component::Deserialize(data, ctx);
  ctx.ReadRef(data, "canvas", canvas);
  ctx.ReadAsset(data, "scoreFloat", scoreFloat);
  ctx.Read(data, "speedBonusOffset", speedBonusOffset);
  ctx.Read(data, "hiddenItemBonusOffset", hiddenItemBonusOffset);
}

}  // namespace Game
