#pragma once
// The form for a player's name and avatar, on the settings views' base (apply and cancel): a
// name field, the hint shown when apply finds it empty, the title, and one toggle per avatar
// that plays the avatar's sound as it comes on.
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "game/UI/UIMultiTextGroup.h"
#include "game/UI/UIToggleButton.h"
#include "game/Views/Dialogs/DialogSettingsBase.h"

namespace Views {

class DialogNewPlayer : public DialogSettingsBase {
 public:
  static constexpr const char* BearAvatar = "bear";
  static constexpr const char* NinjaAvatar = "ninja";
  static constexpr const char* ZubboAvatar = "zubbo";

  std::string PlayerName() const;
  void SetPlayerName(const std::string& name);
  Engine::UI::InputField* PlayerNameField() const { return playerName.Get(); }
  UI::UIMultiTextGroup* TitleGroup() const { return titleGroup.Get(); }
  Engine::UI::Label* MissingPlayerName() const { return missingPlayerName.Get(); }

  // "ninja" when its toggle is on, else "zubbo" when that one is, else "bear".
  std::string Avatar() const;
  // Bear and ninja by their ids; zubbo for "zubbo", for none and for anything else.
  void SetAvatar(const std::string& avatarId);

  // Without cancel the apply button moves to the middle, where the pair was.
  void ShowCancelButton(bool isShown);
  // The hint grows from nothing to full size (0.3 s, a slight overshoot).
  void ShowMissingPlayerName();

  Engine::Ref<Engine::UI::InputField> playerName;
  Engine::Ref<Engine::UI::Label> missingPlayerName;
  Engine::Ref<UI::UIMultiTextGroup> titleGroup;
  Engine::Ref<UI::UIToggleButton> bearToggle;
  Engine::Ref<UI::UIToggleButton> ninjaToggle;
  Engine::Ref<UI::UIToggleButton> zubboToggle;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnBearChanged(bool isOn);
  void OnNinjaChanged(bool isOn);
  void OnZubboChanged(bool isOn);

  Engine::Tweening::Tween hintTween_;
  std::optional<Engine::Vector2> applyPosition_;
};

}  // namespace Views
