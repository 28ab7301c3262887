#include "game/Core/BoundsTEST.h"

#include <cstdio>
#include <string>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/text/Format.h"
#include "game/Loomlog/LogManager.h"
#include "game/Playkit/BoundsUtility.h"

SEEKSCAPE_REGISTER_COMPONENT(Core::BoundsTEST, "Core.BoundsTEST");

namespace Core {

const std::shared_ptr<Loomlog::ILog> BoundsTEST::log = Loomlog::LogManager::GetLogger("BoundsTEST");

namespace {

std::string BoundsText(const Engine::Bounds& b) {
  char text[160];
  std::snprintf(text, sizeof text, "Center: (%.2f, %.2f, %.2f), Extents: (%.2f, %.2f, %.2f)", b.center.x, b.center.y,
                b.center.z, b.extents.x, b.extents.y, b.extents.z);
  return text;
}

std::string RectText(const Engine::Rect& r) {
  char text[128];
  std::snprintf(text, sizeof text, "(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", r.x, r.y, r.width, r.height);
  return text;
}

std::string NameOf(const Engine::Component* c) { return c && c->Owner() ? c->Owner()->Name() : std::string("none"); }

}  // namespace

float BoundsTEST::GetIntersectionPercentage(const Engine::Bounds& a, const Engine::Bounds& b) {
  return Playkit::BoundsUtility::GetIntersectionPercentage(Playkit::Bounds{a.center, a.extents},
                                                           Playkit::Bounds{b.center, b.extents});
}

void BoundsTEST::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.ReadRef(data, "labelTop", labelTop);
  ctx.ReadRef(data, "labelBottom", labelBottom);
  ctx.ReadRef(data, "clip", clip);
  ctx.ReadRef(data, "item", item);
  ctx.ReadRef(data, "canvas", canvas);
}

void BoundsTEST::Start() {
  if (!clip || !item) return;
  Engine::Vector3 corners[4];
  clip->GetWorldCorners(corners);
  const Engine::Rect worldRect = Engine::Rect::MinMax({corners[0].x, corners[0].y}, {corners[2].x, corners[2].y});
  worldBounds = Engine::Bounds({worldRect.x + worldRect.width / 2, worldRect.y + worldRect.height / 2, 0},
                               {worldRect.width, worldRect.height, 0});
  log->Information("clip {Clip} rect {WorldRect} bounds {WorldBounds}", NameOf(clip.Get()), RectText(worldRect),
                   BoundsText(worldBounds));
  log->Information("item {Item} bounds {ItemBounds}", NameOf(item.Get()), BoundsText(item->GetBounds()));
}

void BoundsTEST::Update() {
  if (!item) return;
  const Engine::Bounds itemBounds = item->GetBounds();
  if (labelTop)
    labelTop->SetText(Engine::Text::Format("intersects {0} bounds {1} percent {2}", worldBounds.Intersects(itemBounds),
                                           BoundsText(itemBounds), GetIntersectionPercentage(itemBounds, worldBounds)));
  const Engine::Bounds core(itemBounds.center, itemBounds.Size() * 0.25f);
  if (labelBottom)
    labelBottom->SetText(
        Engine::Text::Format("intersects {0} bounds {1}", worldBounds.Intersects(core), BoundsText(core)));
}

}  // namespace Core
