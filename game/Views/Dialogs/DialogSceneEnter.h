#pragma once
// The view of the scene-entry dialog: the location with its state and picture, its level-progress
// meter, the next level's mode with its description and picture, the word-variant toggles, the
// shield, robot and hidden-character states of the location, and the play and skip buttons.
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Panekit/ContentScaleFitter.h"
#include "game/UI/Dialog.h"
#include "game/UI/UIButtonContainer.h"
#include "game/UI/UIToggleButton.h"
#include "game/Views/SceneProgress.h"

namespace Views {

class DialogSceneEnter : public Dialog {
 public:
  UI::UIButtonContainer* PlayButtonContainer() const { return playButtonContainer.Get(); }
  UI::UIButtonContainer* SkipButtonContainer() const { return skipButtonContainer.Get(); }
  UI::UIButton* PlayButton() const { return playButtonContainer ? playButtonContainer->Button() : nullptr; }
  UI::UIButton* SkipButton() const { return skipButtonContainer ? skipButtonContainer->Button() : nullptr; }
  Engine::UI::Label* Location() const { return location.Get(); }
  Engine::UI::Label* State() const { return state.Get(); }
  Engine::UI::Image* SceneThumbnail() const { return sceneThumbnail.Get(); }
  Engine::UI::Label* Mode() const { return mode.Get(); }
  Engine::UI::Label* ModeDescription() const { return modeDescription.Get(); }
  Engine::UI::Image* ModeThumbnail() const { return modeThumbnail.Get(); }
  Engine::UI::Image* CollectorsEdition() const { return collectorsEdition.Get(); }
  UI::UIToggleButton* ModeWordToggle() const { return modeWordToggle.Get(); }
  UI::UIToggleButton* Mode5050Toggle() const { return mode5050Toggle.Get(); }
  UI::UIToggleButton* ModeRiddleToggle() const { return modeRiddleToggle.Get(); }
  // The variant selector is active in the hierarchy.
  bool IsModeSelectEnabled() const;

  // The states of one collectible kind: its group and all-found mark (hidden when the level does
  // not hold the kind), the empty or filled icon, the "1" (still to find) or "0" label and the
  // found count (shown when any was found). The hidden characters have no found count.
  void ShowSpecialItems(int numFound, bool allFound, bool isEnabled);
  void ShowBonusItems(int numFound, bool allFound, bool isEnabled);
  void ShowHiddenItems(bool allFound, bool isEnabled);

  Engine::Ref<Engine::UI::Label> location;
  Engine::Ref<Engine::UI::Label> state;
  Engine::Ref<Engine::UI::Image> sceneThumbnail;
  Engine::Ref<SceneProgress> sceneProgress;
  Engine::Ref<Engine::UI::Label> mode;
  Engine::Ref<Engine::UI::Label> modeDescription;
  Engine::Ref<Engine::UI::Image> modeThumbnail;
  Engine::Ref<Engine::SceneObject> modeSelect;
  Engine::Ref<UI::UIToggleButton> modeWordToggle;
  Engine::Ref<UI::UIToggleButton> mode5050Toggle;
  Engine::Ref<UI::UIToggleButton> modeRiddleToggle;
  Engine::Ref<Engine::UI::Image> collectorsEdition;
  Engine::Ref<Engine::UI::Image> shields;
  Engine::Ref<Engine::UI::Image> shieldsAllFound;
  Engine::Ref<Engine::UI::Label> specialItemCount;
  Engine::Ref<Engine::UI::Image> robots;
  Engine::Ref<Engine::UI::Image> robotsAllFound;
  Engine::Ref<Engine::UI::Label> bonusItemCount;
  Engine::Ref<Engine::SceneObject> available;
  Engine::Ref<Engine::UI::Image> shield;
  Engine::Ref<Engine::UI::Image> shieldFilled;
  Engine::Ref<Engine::UI::Image> robot;
  Engine::Ref<Engine::UI::Image> robotFilled;
  Engine::Ref<Engine::UI::Image> cat;
  Engine::Ref<Engine::UI::Image> catFilled;
  Engine::Ref<Engine::UI::Label> specialItemsCount;
  Engine::Ref<Engine::UI::Label> bonusItemsCount;
  Engine::Ref<Engine::UI::Label> hiddenItemsCount;
  Engine::Ref<UI::UIButtonContainer> playButtonContainer;
  Engine::Ref<UI::UIButtonContainer> skipButtonContainer;
  Engine::Ref<Panekit::ContentScaleFitter> contentScaleFitter;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace Views
