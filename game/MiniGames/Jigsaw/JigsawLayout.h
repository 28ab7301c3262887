#pragma once
// The board of a jigsaw level: the picture behind the board (black until the puzzle is done), the
// board area where the pieces are put together, and the trays in the order pieces are dealt and
// tested. It fades in once the screen has slid in.
#include <functional>
#include <vector>

#include "engine/core/LayoutRect.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/MiniGames/Jigsaw/JigsawTray.h"
#include "game/Panekit/CanvasGroupBehaviour.h"

namespace MiniGames::Jigsaw {

class JigsawLayout : public Panekit::CanvasGroupBehaviour {
 public:
  std::vector<JigsawTray*> Trays() const;
  Engine::LayoutRect* GroupRect() const { return groupRect.Get(); }

  void FadeIn(std::function<void()> onComplete);
  void SetSize(Engine::Vector2 size, float scale);
  void SetBackgroundOffset(Engine::Vector2 offset);
  void SetBackground(Engine::Sprite* sprite);
  void FadeInBackground(float duration);

  Engine::Ref<Engine::UI::Image> background;
  Engine::Ref<Engine::LayoutRect> groupRect;
  std::vector<Engine::Ref<JigsawTray>> trays;
  float fadeInDuration = 0.4f;
  // The picture under the empty board, dimmed so it guides the pieces without giving them away;
  // the win brings it to full colour.
  Engine::Color guideColor{0.42f, 0.42f, 0.42f, 1};

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void PostAwake() override;
  void OnDestroy() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  Engine::Tweening::Tween fade_;
  Engine::Tweening::Tween colour_;
};

}  // namespace MiniGames::Jigsaw
