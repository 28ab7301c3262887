#pragma once
// The block-slide hint: a see-through copy of a block that glides from the block to where the
// next slide of the solution takes it, again and again, with a faint copy waiting at the
// destination, until the next drag or a restart clears it.
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/MiniGames/BlockSlide/Block.h"
#include "game/Panekit/UIBehaviour.h"

namespace MiniGames::BlockSlide {

class HintBlock : public Panekit::UIBehaviour {
 public:
  using PositionOf = std::function<Engine::Vector2(const Block&, int row, int col)>;

  void Setup(const Block& sourceBlock, Solver::Block::Direction direction, int distance, const PositionOf& getPosition);
  // Fades out and removes itself.
  void Clear();
  Engine::Vector2 Destination() const { return destination_; }

  Engine::Ref<Engine::UI::Image> block;
  Engine::Ref<Engine::UI::Image> destinationBlock;
  float fadeDuration = 0.25f;
  float moveDuration = 0.6f;
  float alpha = 0.6f;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void OnDestroy() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  Engine::Tweening::Sequence sequence_;
  Engine::Tweening::Tween fade_;
  Engine::Vector2 destination_{};
};

}  // namespace MiniGames::BlockSlide
