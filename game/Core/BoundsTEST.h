#pragma once
// A developer view: shows each frame whether a sprite item overlaps a rectangle of the user
// interface, and by how much.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/LayoutRect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/world/Geometry.h"
#include "engine/world/SpriteRenderer.h"
#include "game/Loomlog/ILogFwd.h"

namespace Core {

class BoundsTEST : public Engine::Component {
 public:
  // The world box of `clip`, with no depth; set when the component starts.
  Engine::Bounds worldBounds;
  // Authored.
  Engine::Ref<Engine::UI::Label> labelTop;
  Engine::Ref<Engine::UI::Label> labelBottom;
  Engine::Ref<Engine::LayoutRect> clip;
  Engine::Ref<Engine::SpriteRenderer> item;
  Engine::Ref<Engine::UI::Canvas> canvas;

  // The share of `a` that `b` covers, 0 to 1, as the utility library computes it.
  static float GetIntersectionPercentage(const Engine::Bounds& a, const Engine::Bounds& b);

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  static const std::shared_ptr<Loomlog::ILog> log;
};

}  // namespace Core
