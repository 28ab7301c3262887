/*
 * Drives the main menu's widgets: hides the view on awake, builds the entrance, fills in the
 * counters and labels, and plays the unlocks of the three feature buttons. The widgets arrive as
 * references in Deserialize, and one that is not set makes its call do nothing, return null or,
 * for an unlock, report the end at once. Setup puts a feature button straight into its state,
 * while Animate plays the change. The alpha that PostAwake sets to 0 is what SetupAnimIn fades
 * back to 1.
 */
#include "game/Views/MainMenu.h"

#include <algorithm>
#include <string>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Tweens.h"
#include "game/UI/Localize.h"
#include "game/UI/Panel.h"
#include "game/UI/UIButton.h"
#include "game/UI/UIButtonContainer.h"
#include "game/Views/ButtonLockUnlock.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::MainMenu, "Views.MainMenu");

namespace Views {

namespace {

UI::UIButton* ButtonOf(const Engine::Ref<UI::UIButtonContainer>& container) {
  return container ? container->Button() : nullptr;
}

// Two links can be missing here, the feature and its button container; either gives null, so users
// of the public getters must check the result.
UI::UIButton* ButtonOf(const Engine::Ref<ButtonLockUnlock>& feature) {
  return feature && feature->ButtonContainer() ? feature->ButtonContainer()->Button() : nullptr;
}

void Setup(const Engine::Ref<ButtonLockUnlock>& feature, int count, int total, bool isUnlocked) {
  if (!feature) return;
  feature->SetCounts(count, total);
  // The state is applied without animation or callback; the animated way in is Animate.
  feature->Unlock(isUnlocked, false, nullptr);
}

void Animate(const Engine::Ref<ButtonLockUnlock>& feature, std::function<void()> onAnimComplete) {
  if (feature) {
    feature->Unlock(true, true, std::move(onAnimComplete));
  } else if (onAnimComplete) {
    // With no button to animate, the callback still runs, at once, so a caller waiting for it
    // before its next step does not hang.
    onAnimComplete();
  }
}

}  // namespace

void MainMenu::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  UIControllerView::Deserialize(data, ctx);
  ctx.ReadRef(data, "collectorsEdition", collectorsEdition);
  ctx.ReadRef(data, "startButton", startButton);
  ctx.ReadRef(data, "moreGamesButton", moreGamesButton);
  ctx.ReadRef(data, "playerButtonContainer", playerButtonContainer);
  ctx.ReadRef(data, "panelTop", panelTop);
  ctx.ReadRef(data, "panelBottom", panelBottom);
  ctx.ReadRef(data, "bonusMiniGamesButtonLockUnlock", bonusMiniGamesButtonLockUnlock);
  ctx.ReadRef(data, "unlimitedModeButtonLockUnlock", unlimitedModeButtonLockUnlock);
  ctx.ReadRef(data, "finaleButtonLockUnlock", finaleButtonLockUnlock);
  ctx.ReadRef(data, "helpButtonContainer", helpButtonContainer);
  ctx.ReadRef(data, "highScoresButtonContainer", highScoresButtonContainer);
  ctx.ReadRef(data, "settingsButtonContainer", settingsButtonContainer);
  ctx.ReadRef(data, "quitButtonContainer", quitButtonContainer);
  ctx.ReadRef(data, "playerName", playerName);
  ctx.ReadRef(data, "welcome", welcome);
  ctx.ReadRef(data, "labelParams", labelParams);
  ctx.ReadRef(data, "rightFill", rightFill);
  ctx.ReadRef(data, "leftFill", leftFill);
  ctx.ReadRef(data, "scenesCompletedCanvasGroup", scenesCompletedCanvasGroup);
}

void MainMenu::PostAwake() {
  // The meter has its own alpha because it fades in later than the rest of the view.
  if (Engine::UI::CanvasGroup* meter = scenesCompletedCanvasGroup.Get()) meter->SetAlpha(0);
  if (Engine::UI::CanvasGroup* group = CanvasGroup()) group->SetAlpha(0);
}

UI::UIButton* MainMenu::BonusMiniGamesButton() const { return ButtonOf(bonusMiniGamesButtonLockUnlock); }
UI::UIButton* MainMenu::UnlimitedModeButton() const { return ButtonOf(unlimitedModeButtonLockUnlock); }
UI::UIButton* MainMenu::FinalButton() const { return ButtonOf(finaleButtonLockUnlock); }
UI::UIButton* MainMenu::HelpButton() const { return ButtonOf(helpButtonContainer); }
UI::UIButton* MainMenu::SettingsButton() const { return ButtonOf(settingsButtonContainer); }
UI::UIButton* MainMenu::HighScoresButton() const { return ButtonOf(highScoresButtonContainer); }
UI::UIButton* MainMenu::QuitButton() const { return ButtonOf(quitButtonContainer); }

// The fade and both panels are inserted at 0 and so run together. The meter is appended, so it
// starts when the longest of them has ended. After a restart this sequence leaves the meter's
// alpha untouched.
Engine::Tweening::Sequence MainMenu::SetupAnimIn(bool isGameRestarted) {
  Engine::Tweening::Sequence sequence = Engine::Tweening::NewSequence();
  sequence.SetTarget(this);
  if (Engine::UI::CanvasGroup* group = CanvasGroup()) sequence.Insert(0, Engine::Tweening::DoFade(group, 1, duration));
  if (UI::Panel* top = panelTop.Get()) sequence.Insert(0, top->DoMoveIn());
  if (UI::Panel* bottom = panelBottom.Get()) sequence.Insert(0, bottom->DoMoveIn());
  if (Engine::UI::CanvasGroup* meter = scenesCompletedCanvasGroup.Get(); meter && !isGameRestarted)
    sequence.Append(Engine::Tweening::DoFade(meter, 1, duration));
  return sequence;
}

// Switches the meter's whole object, apart from its alpha: a meter enabled before its fade has run
// is active but still transparent.
void MainMenu::SetIsEnabledScenesCompleted(bool value) {
  if (Engine::UI::CanvasGroup* meter = scenesCompletedCanvasGroup.Get(); meter && meter->Owner())
    meter->Owner()->SetActive(value);
}

void MainMenu::ShowCollectorsEdition(bool value) {
  if (Engine::UI::Image* badge = collectorsEdition.Get(); badge && badge->Owner()) badge->Owner()->SetActive(value);
}

void MainMenu::SetupUnlimitedMode(int count, int total, bool isUnlocked) {
  Setup(unlimitedModeButtonLockUnlock, count, total, isUnlocked);
}
void MainMenu::SetupBonusMiniGames(int count, int total, bool isUnlocked) {
  Setup(bonusMiniGamesButtonLockUnlock, count, total, isUnlocked);
}
void MainMenu::SetupFinale(int count, int total, bool isUnlocked) { Setup(finaleButtonLockUnlock, count, total, isUnlocked); }

// The label gets the raw numbers, only the fill is limited: 3 of 12 fills 0.25, while 15 of 12
// reads 15 but fills 1. The casts come before the division, as 3 / 12 in integers would be 0.
void MainMenu::SetScenesCompleted(int count, int total) {
  if (UI::Localize* params = labelParams.Get()) {
    params->SetParameterValue("VALUE", std::to_string(count));
    params->SetParameterValue("TOTAL", std::to_string(total));
  }
  // No locations at all: an empty meter rather than a division by zero.
  const float fill = total > 0 ? std::clamp(static_cast<float>(count) / static_cast<float>(total), 0.0f, 1.0f) : 0.0f;
  // Both halves get the same amount, so they have to be set together to stay level.
  if (Engine::UI::Image* right = rightFill.Get()) right->SetFillAmount(fill);
  if (Engine::UI::Image* left = leftFill.Get()) left->SetFillAmount(fill);
}

void MainMenu::UnlockUnlimitedMode(std::function<void()> onAnimComplete) {
  Animate(unlimitedModeButtonLockUnlock, std::move(onAnimComplete));
}
void MainMenu::UnlockBonusPuzzles(std::function<void()> onAnimComplete) {
  Animate(bonusMiniGamesButtonLockUnlock, std::move(onAnimComplete));
}
void MainMenu::UnlockFinale(std::function<void()> onAnimComplete) {
  Animate(finaleButtonLockUnlock, std::move(onAnimComplete));
}

void MainMenu::ShowPlayerName() {
  if (UI::UIButtonContainer* container = playerButtonContainer.Get()) container->DoScaleIn();
}

void MainMenu::ShowWelcome(bool isNewPlayer) {
  // What is set is a localization term, not the text itself.
  if (UI::Localize* greeting = welcome.Get()) greeting->SetTerm(isNewPlayer ? WelcomeNewTerm : WelcomeTerm);
}

}  // namespace Views
