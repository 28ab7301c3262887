#pragma once
// The clickable cell under a letter: its hit area reports presses, releases and the pointer
// entering to the screen with its letter cell; on a desktop the pointer over it shows the hover
// mark. Its shadow and highlight are drawn in layers of their own.
#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "game/Loomlog/ILogFwd.h"
#include "game/MiniGames/WordSearch/TileBase.h"

namespace Engine {
class SceneObject;
}

namespace MiniGames::WordSearch {

class CharacterTile;

class GridTile : public TileBase,
                 public Engine::UI::IPointerDownHandler,
                 public Engine::UI::IPointerUpHandler,
                 public Engine::UI::IPointerEnterHandler,
                 public Engine::UI::IPointerExitHandler {
 public:
  static const std::shared_ptr<Loomlog::ILog> log;
  using Action = std::function<void(CharacterTile&)>;

  void Setup(Engine::Vector2 position, Action onMouseDown, Action onMouseUp, Action onMouseEnter);
  void ReParentShadow(Engine::SceneObject* parent);
  void ReParentHighlight(Engine::SceneObject* parent);
  void SetIsInteractable(bool isInteractable);
  bool GetIsInteractable() const;
  void SetFound();
  bool GetIsFound() const;

  void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
  void OnPointerUp(Engine::UI::PointerEventData& eventData) override;
  void OnPointerEnter(Engine::UI::PointerEventData& eventData) override;
  void OnPointerExit(Engine::UI::PointerEventData& eventData) override;

  CharacterTile* characterTile = nullptr;
  Engine::Ref<Engine::UI::Image> hitArea;
  Engine::Ref<Engine::UI::Image> shadow;
  Engine::Ref<Engine::UI::Image> found;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 private:
  void MoveUnder(Engine::UI::Image* image, Engine::SceneObject* parent);

  Action onMouseDownAction_;
  Action onMouseUpAction_;
  Action onMouseEnterAction_;
  float foundAlpha_ = 1;
};

}  // namespace MiniGames::WordSearch
