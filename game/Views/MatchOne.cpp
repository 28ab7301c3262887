/*
 * Shows the state of one mini-game screen: a counter, a background and target panels that swap
 * their picture and fade. The screen and its panels keep references that Deserialize fills from
 * authored data, and the setters here skip a reference that is not set. Nothing is cached beside
 * the images, so a panel's picture is always read back from its image.
 */
#include "game/Views/MatchOne.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Tweens.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::PanelMatchOne, "Views.PanelMatchOne");
SEEKSCAPE_REGISTER_COMPONENT(Views::MatchOne, "Views.MatchOne");

namespace Views {

void PanelMatchOne::Show(Engine::Sprite* sprite, bool isWild) {
  isWildCard = isWild;
  if (Engine::UI::Image* image = target.Get()) image->SetSprite(sprite);
}

Engine::Sprite* PanelMatchOne::Shown() const {
  const Engine::UI::Image* image = target.Get();
  return image ? image->GetSprite() : nullptr;
}

Engine::Tweening::Tween PanelMatchOne::FadeIn(float duration) {
  // The tween's target is set to the panel, not to the image whose alpha it changes; FadeOut does
  // the same.
  return Engine::Tweening::DoFade(target.Get(), 1, duration).SetTarget(this);
}

Engine::Tweening::Tween PanelMatchOne::FadeOut(float duration) {
  return Engine::Tweening::DoFade(target.Get(), 0, duration).SetTarget(this);
}

void PanelMatchOne::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  UIBehaviour::Deserialize(data, ctx);
  ctx.ReadRef(data, "target", target);
}

void MatchOne::ShowTilesRemain(int numTiles, bool animate) {
  if (UI::PanelMiniGame* panel = panelTiles.Get()) panel->ShowCount(numTiles, animate);
}

void MatchOne::SetBackground(Engine::Sprite* sprite) {
  // A null sprite leaves the current picture in place, whereas PanelMatchOne::Show hands null on
  // to its image.
  if (Engine::UI::Image* image = background.Get(); image && sprite) image->SetSprite(sprite);
}

void MatchOne::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  MiniGameBase::Deserialize(data, ctx);
  ctx.ReadRef(data, "board", board);
  ctx.ReadRef(data, "cells", cells);
  ctx.ReadRef(data, "items", items);
  ctx.ReadRef(data, "panelTiles", panelTiles);
  ctx.ReadRefList(data, "matchPanels", matchPanels);
  ctx.ReadRef(data, "background", background);
}

}  // namespace Views
