#pragma once
// One row of the player list: the player's avatar and name, an edit and a delete button, and the
// toggle that marks the chosen row. The rows' toggles share the list's toggle group, so turning
// one on turns the others off; the select callback runs whenever this row's toggle comes on.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Panekit/UIBehaviour.h"
#include "game/UI/UIButton.h"
#include "game/UI/UIToggleButton.h"

namespace Engine {
class Sprite;
}

namespace Views {

class PlayerProfileItem : public Panekit::UIBehaviour {
 public:
  using Action = std::function<void(PlayerProfileItem&)>;

  const std::string& Id() const { return id_; }
  void SetId(std::string id) { id_ = std::move(id); }
  bool IsSelected() const;

  void SetCallbacks(Action onDeleteAction, Action onEditAction, Action onSelectAction);
  // The name as typed: the label shows it as plain text, whatever it contains.
  void SetPlayerName(const std::string& name);
  std::string PlayerName() const;
  void SetAvatar(Engine::Sprite* sprite);
  Engine::Sprite* Avatar() const;

  // Selected: toggle on and not tappable, name in white. Unselected: toggle off and tappable,
  // name in its authored colour.
  void ShowSelected();
  void ShowUnselected();
  void SetEnableDelete(bool isEnabled);
  void SetInteractable(bool isInteractable);

  Engine::UI::Label* PlayerNameLabel() const { return playerName.Get(); }
  UI::UIToggleButton* SelectedToggle() const { return selectedToggle.Get(); }
  UI::UIButton* DeleteButton() const { return deleteButton.Get(); }
  UI::UIButton* EditButton() const { return editButton.Get(); }
  Engine::UI::CanvasGroup* RowCanvasGroup() const { return canvasGroup.Get(); }
  Engine::Color NormalColor() const { return normalColor_; }

  Engine::Ref<Engine::UI::Image> avatar;
  Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
  Engine::Ref<UI::UIButton> deleteButton;
  Engine::Ref<UI::UIButton> editButton;
  Engine::Ref<Engine::UI::Label> playerName;
  Engine::Ref<UI::UIToggleButton> selectedToggle;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Awake() override;
  void Start() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  void OnEditClicked();
  void OnDeleteClicked();
  void OnToggleValueChanged(bool isOn);
  // The row takes no input while its callback runs (a second tap would open a second dialog).
  void RunGuarded(const Action& action);

  Engine::Color normalColor_ = Engine::Color::Black();
  Action onDelete_;
  Action onEdit_;
  Action onSelect_;
  std::string id_;
};

}  // namespace Views
