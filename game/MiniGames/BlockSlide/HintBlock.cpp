#include "game/MiniGames/BlockSlide/HintBlock.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Tweens.h"

SEEKSCAPE_REGISTER_COMPONENT(MiniGames::BlockSlide::HintBlock, "MiniGames.BlockSlide.HintBlock");

namespace MiniGames::BlockSlide {

namespace Tw = Engine::Tweening;

void HintBlock::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  Panekit::UIBehaviour::Deserialize(data, ctx);
  ctx.ReadRef(data, "block", block);
  ctx.ReadRef(data, "destinationBlock", destinationBlock);
  ctx.Read(data, "fadeDuration", fadeDuration);
  ctx.Read(data, "moveDuration", moveDuration);
  ctx.Read(data, "alpha", alpha);
}

void HintBlock::OnDestroy() {
  sequence_.Kill();
  fade_.Kill();
}

void HintBlock::Setup(const Block& source, Solver::Block::Direction direction, int distance, const PositionOf& getPosition) {
  int row = source.Row, col = source.Col;
  switch (direction) {
    case Solver::Block::Direction::Up: row += distance; break;
    case Solver::Block::Direction::Down: row -= distance; break;
    case Solver::Block::Direction::Left: col -= distance; break;
    case Solver::Block::Direction::Right: col += distance; break;
  }
  const Engine::Vector2 from = getPosition(source, source.Row, source.Col);
  destination_ = getPosition(source, row, col);
  const Engine::UI::Image* face = source.over.Get() ? source.over.Get() : source.normal.Get();
  const Engine::LayoutRect* faceRect = face ? face->Owner()->GetComponent<Engine::LayoutRect>() : nullptr;
  Engine::Vector2 size = faceRect ? faceRect->Size() : Engine::Vector2{};
  if (const Engine::LayoutRect* sourceRect = source.Owner()->GetComponent<Engine::LayoutRect>(); size.x <= 0)
    size = sourceRect->SizeDelta();
  for (Engine::UI::Image* image : {block.Get(), destinationBlock.Get()}) {
    if (!image) continue;
    if (face) image->SetSprite(face->GetSprite());
    image->SetAlpha(0);
    if (auto* rect = image->Owner()->GetComponent<Engine::LayoutRect>()) rect->SetSizeDelta(size);
  }
  if (Engine::UI::Image* image = destinationBlock.Get()) {
    image->Owner()->GetComponent<Engine::LayoutRect>()->SetAnchoredPosition(destination_);
    fade_ = Engine::Tweening::DoFade(image, alpha, fadeDuration).SetTarget(this);
  }
  Engine::UI::Image* ghost = block.Get();
  if (!ghost) return;
  Engine::LayoutRect* ghostRect = ghost->Owner()->GetComponent<Engine::LayoutRect>();
  ghostRect->SetAnchoredPosition(from);
  sequence_.Kill();
  sequence_ = Tw::NewSequence();
  sequence_.SetTarget(this);
  sequence_.AppendCallback([ghostRect, from] { ghostRect->SetAnchoredPosition(from); });
  sequence_.Append(Engine::Tweening::DoFade(ghost, alpha, fadeDuration));
  sequence_.Append(Engine::Tweening::DoAnchorPos(ghostRect, destination_, moveDuration).SetEase(Engine::Tweening::Ease::InOutQuad));
  sequence_.Append(Engine::Tweening::DoFade(ghost, 0, fadeDuration));
  sequence_.SetLoops(-1);
}

void HintBlock::Clear() {
  sequence_.Kill();
  fade_.Kill();
  if (Engine::UI::Image* image = block.Get()) Engine::Tweening::DoFade(image, 0, fadeDuration).SetTarget(this);
  Engine::UI::Image* destination = destinationBlock.Get();
  if (!destination) {
    Engine::SceneObject::Destroy(Owner());
    return;
  }
  fade_ = Engine::Tweening::DoFade(destination, 0, fadeDuration).SetTarget(this).OnComplete([this] { Engine::SceneObject::Destroy(Owner()); });
}

}  // namespace MiniGames::BlockSlide
