/*
 * Shows the dialogs around playing a location, filled with sample finds, scores and modes.
 * BindMore and InjectMore provide a game manager, whose limits decide how many sample items count
 * as a full set. Openers that need progress call FindSamples first, then lock the screen's
 * buttons, fill the dialog and open it; the close callbacks unlock the buttons. Both first-find
 * openers share one dialog and therefore also check whether it is already open. The sample finds
 * go into the real playerProgress and stay there after a dialog closes.
 */
#include "showcase/Controllers/DialogsSceneShowcase.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/text/Format.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Controllers/Dialogs/DialogFirstTimeItemFound.h"
#include "game/Controllers/Dialogs/DialogSceneAllBonusItemsFound.h"
#include "game/Controllers/Dialogs/DialogSceneAllSpecialItemsFound.h"
#include "game/Controllers/Dialogs/DialogSceneComplete.h"
#include "game/Controllers/Dialogs/DialogSceneEnter.h"
#include "game/Game/GameManager.h"
#include "game/Game/GameMode.h"
#include "game/Player/PlayerProgress.h"
#include "game/UI/DialogManager.h"
#include "game/UI/Localize.h"
#include "game/UI/UIButton.h"
#include "game/UI/UICanvas.h"

SEEKSCAPE_REGISTER_COMPONENT(Controllers::DialogsSceneShowcase, "Controllers.DialogsSceneShowcase");

namespace Controllers {

DialogsSceneShowcase::DialogsSceneShowcase() : DialogsShowcaseBase(log, "scene showcase ready") {}
DialogsSceneShowcase::~DialogsSceneShowcase() = default;

void DialogsSceneShowcase::BindMore(Engine::Di::Container& c) {
  // Reuses the container's manager if there is one. With neither a manager nor an owner for a new
  // object, gameManager_ stays null and the openers fall back to fixed limits.
  gameManager_ = c.TryResolve<Game::GameManager>();
  if (!gameManager_ && Owner()) {
    // A second game-state service next to the run's would count play time twice: only without one.
    Engine::SceneObject* object = Engine::SceneObject::Create("GameManager", Owner());
    gameManager_ = object->AddComponent<Game::GameManager>();
    // Makes the new manager available to later lookups in this container, so they share this
    // instance.
    c.Bind<Game::GameManager>().FromInstance(gameManager_.Get());
  }
}

void DialogsSceneShowcase::InjectMore(Engine::Di::Container& c) {
  if (Game::GameManager* game = gameManager_.Get()) {
    // The manager gets its dependencies before Init uses them. Init is not awaited, so injecting
    // the dialogs does not wait for the level data.
    c.Inject(*game);
    // The per-location maxima and the totals the dialogs show are the level set's own.
    game->Init().Forget();
  }
  InjectEach(c, {dialogSceneEnter, dialogSceneComplete, dialogSceneAllBonusItemsFound, dialogSceneAllSpecialItemsFound,
                 dialogFirstTimeItemFound});
}

std::vector<DialogsSceneShowcase::Action> DialogsSceneShowcase::Actions() {
  using Engine::KeyCode;
  // Several entries share an opener and differ in arguments: keys 1 and 2 open the entry dialog
  // for two modes, keys 3 and 4 show completion as a replay and as a first play. The handlers
  // capture this and must not outlive the component.
  return {{KeyCode::Alpha1, enterButton.Get(), [this] { OpenSceneEnter("silhouette", 3); }},
          {KeyCode::Alpha2, enterWordButton.Get(), [this] { OpenSceneEnter("word", 8); }},
          {KeyCode::Alpha3, completeButton.Get(), [this] { OpenSceneComplete(false); }},
          {KeyCode::Alpha4, completeFirstButton.Get(), [this] { OpenSceneComplete(true); }},
          {KeyCode::Alpha5, allRobotsButton.Get(), [this] { OpenAllBonusItemsFound(); }},
          {KeyCode::Alpha6, allShieldsButton.Get(), [this] { OpenAllSpecialItemsFound(); }},
          {KeyCode::Alpha7, firstShieldButton.Get(), [this] { OpenFirstSpecialItem(); }},
          {KeyCode::Alpha8, firstCharacterButton.Get(), [this] { OpenFirstHiddenItem("sc_harbor_zubbo"); }}};
}

// Keys are refused while a dialog is open; with no dialog manager they are accepted.
bool DialogsSceneShowcase::GetCanUseKeys() const {
  const UI::DialogManager* stack = dialogManager.Get();
  return !stack || !stack->GetHasDialogs();
}

// Each step of the lookup may fail, and then nothing changes. Calls with false need a matching
// call with true on every way out of the dialog.
void DialogsSceneShowcase::SetScreenInteractable(bool value) {
  if (UI::UICanvas* canvas = uiCanvas.Get(); canvas && canvas->Owner())
    if (Engine::SceneObject* buttons = canvas->Owner()->Find("Buttons"))
      if (auto* group = buttons->GetComponent<Engine::UI::CanvasGroup>()) group->SetInteractable(value);
}

// Makes sceneName the current scene and reports numbered finds for it, counting from 1. For a
// scene "harbor" with 1 shield and 2 robots the ids are sc_harbor_specialitem1,
// sc_harbor_bonusitem1 and sc_harbor_bonusitem2. A count of 0 reports nothing, and earlier finds
// are not removed.
void DialogsSceneShowcase::FindSamples(const std::string& sceneName, int shields, int robots) {
  if (!playerProgress) return;
  playerProgress->SetCurrentSceneName(sceneName);
  for (int i = 1; i <= shields; ++i)
    playerProgress->GePlayerItemCountForSpecialItems(sceneName).OnFound("sc_" + sceneName + "_specialitem" + std::to_string(i));
  for (int i = 1; i <= robots; ++i)
    playerProgress->GetPlayerItemCountForBonusItems(sceneName).OnFound("sc_" + sceneName + "_bonusitem" + std::to_string(i));
}

void DialogsSceneShowcase::OpenSceneEnter(const std::string& modeName, int levelIndex) {
  log->Method("OpenSceneEnter");
  if (!dialogSceneEnter) return;
  // One shield of the location and every robot found so far.
  FindSamples(SampleSceneName, 1, gameManager_ ? gameManager_->MaxBonusItemsInScene() : 2);
  // The folder and the mode name are joined with nothing between them, so ResourceFolder has to
  // end in its own separator.
  auto* mode = Engine::Resources::Load<Game::GameMode>(std::string(Game::GameMode::ResourceFolder) + modeName);
  // These counts are read after FindSamples, so they include the finds just recorded. Without
  // playerProgress all three are 0.
  const int shields = playerProgress ? playerProgress->GetSpecialItemCount(SampleSceneName) : 0;
  const int robots = playerProgress ? playerProgress->GetBonusItemCount(SampleSceneName) : 0;
  const int characters = playerProgress ? playerProgress->GetHiddenItemCount(SampleSceneName) : 0;
  SetScreenInteractable(false);
  // The hidden-item flag is false only for the "word" mode: "silhouette" passes true. The sample
  // finds add no hidden items, so that count shows whatever the progress already held.
  dialogSceneEnter->Load()
      .SetAvailable(true)
      .SetModeSelect(Game::GameModeEx::GetIsWord(mode))
      .SetGameMode(mode)
      .SetCollectorsEdition(false)
      .SetupLevelProgress(levelIndex, SampleLevelCount)
      .SetupSpecialItems(shields, true)
      .SetupBonusItems(robots, true)
      .SetupHiddenItems(characters, modeName != "word")
      .SetLocation(SampleSceneName, UI::Localize::GetText("LOCATION_HARBOR"), UI::Localize::GetText("STATE_MAINE"),
                   thumbnail);
  // Closing, skipping and playing each have a callback, and all three unlock the buttons.
  dialogSceneEnter->OnAfterClose([this](DialogSceneEnter&) {
    log->Information("scene entry closed");
    SetScreenInteractable(true);
  });
  dialogSceneEnter
      ->SetupSkipButton(true,
                        [this] {
                          log->Information("scene entry skipped");
                          SetScreenInteractable(true);
                        })
      .SetupPlayButton([this](Game::GameMode* selected) {
        // The selected mode can be null, which is logged as "none" instead of being dereferenced.
        log->Information("scene entry play {GameMode}", selected ? selected->Name() : std::string("none"));
        SetScreenInteractable(true);
      })
      .Open(0);
}

void DialogsSceneShowcase::OpenSceneComplete(bool isFirstPlay) {
  log->Method("OpenSceneComplete");
  if (!dialogSceneComplete) return;
  // Both branches use designated initializers: a field left out takes its default, and the names
  // must follow the order in which Values declares them. A new field has to be added at its
  // matching position.
  DialogSceneComplete::Values v;
  if (isFirstPlay) {
    // A first play in the relaxed mode, with a hint used: no previous rows, no bonuses but accuracy.
    v = {.hintBonusValue = 0, .timeBonusValue = 0, .accuracyBonusValue = 0, .timePreviousValue = -1,
         .timeNowValue = 412.5f, .scorePreviousValue = -1, .scoreNowValue = 8450, .totalScoreValue = 8450,
         .specialItemCount = 1, .bonusItemCount = 0, .isHintUsed = true, .isItemsAvailable = true,
         .isSpecialItemFound = true};
  } else {
    // A replay that beats the earlier play: 187.4 against 245 in time, and 24780 against 21300 in
    // score, which is 3480 more. No hint was used, and all three bonuses are above zero.
    v = {.hintBonusValue = 5000, .timeBonusValue = 3250, .accuracyBonusValue = 2000, .timePreviousValue = 245,
         .timeNowValue = 187.4f, .scorePreviousValue = 21300, .scoreNowValue = 24780, .totalScoreValue = 1248930,
         .specialItemCount = 3, .bonusItemCount = 1, .isHintUsed = false, .isHintBonusAvailable = true,
         .isTimeBonusAvailable = true, .isItemsAvailable = true, .isSpecialItemFound = true,
         .isSpecialItemAllFound = true};
  }
  SetScreenInteractable(false);
  dialogSceneComplete->Load().Setup(v);
  dialogSceneComplete->OnAfterClose([this](DialogSceneComplete&) {
    log->Information("scene complete closed");
    SetScreenInteractable(true);
  });
  dialogSceneComplete->Open(0);
}

void DialogsSceneShowcase::OpenAllBonusItemsFound() {
  log->Method("OpenAllBonusItemsFound");
  if (!dialogSceneAllBonusItemsFound) return;
  // Robots are filled up to the manager's limit, or to 2 without a manager, so that the progress
  // agrees with what the dialog announces.
  FindSamples(SampleSceneName, 1, gameManager_ ? gameManager_->MaxBonusItemsInScene() : 2);
  SetScreenInteractable(false);
  dialogSceneAllBonusItemsFound->Load().SetSceneName(UI::Localize::GetText("LOCATION_HARBOR"));
  dialogSceneAllBonusItemsFound->OnAfterClose([this](DialogSceneAllBonusItemsFound&) {
    log->Information("all robots closed");
    SetScreenInteractable(true);
  });
  dialogSceneAllBonusItemsFound->Open(0);
}

void DialogsSceneShowcase::OpenAllSpecialItemsFound() {
  log->Method("OpenAllSpecialItemsFound");
  if (!dialogSceneAllSpecialItemsFound) return;
  // The amounts are the other way round from the robot dialog: shields up to the limit, or 3
  // without a manager, and a single robot. The finds go to ShieldsSceneName, not to the location
  // the other openers use.
  FindSamples(ShieldsSceneName, gameManager_ ? gameManager_->MaxSpecialItemsInScene() : 3, 1);
  SetScreenInteractable(false);
  dialogSceneAllSpecialItemsFound->Load().SetSceneName(UI::Localize::GetText("LOCATION_CANYON"));
  dialogSceneAllSpecialItemsFound->OnAfterClose([this](DialogSceneAllSpecialItemsFound&) {
    log->Information("all shields closed");
    SetScreenInteractable(true);
  });
  dialogSceneAllSpecialItemsFound->Open(0);
}

void DialogsSceneShowcase::OpenFirstSpecialItem() {
  log->Method("OpenFirstSpecialItem");
  // OpenFirstHiddenItem uses this same dialog, so a request is dropped while either kind is
  // showing. The check comes before the buttons are locked, so a dropped request changes nothing.
  if (!dialogFirstTimeItemFound || dialogFirstTimeItemFound->IsOpen()) return;
  const int total = gameManager_ ? gameManager_->MaxTotalSpecialItems() : 0;
  SetScreenInteractable(false);
  // The total is inserted into the localized text; without a game manager it reads 0.
  dialogFirstTimeItemFound->Load()
      .SetBody(Engine::Text::Format(UI::Localize::GetText(DialogFirstTimeItemFound::SpecialItemTerm), total))
      .ShowSpecialItem();
  dialogFirstTimeItemFound->OnAfterClose([this](DialogFirstTimeItemFound& d) {
    // Clears the flag that IsOpen() tests at the start of both first-find openers, so that the
    // next request is let through.
    d.SetIsOpen(false);
    log->Information("first find closed");
    SetScreenInteractable(true);
  });
  dialogFirstTimeItemFound->Open(0);
}

void DialogsSceneShowcase::OpenFirstHiddenItem(const std::string& id) {
  log->Method("OpenFirstHiddenItem");
  if (!dialogFirstTimeItemFound || dialogFirstTimeItemFound->IsOpen()) return;
  SetScreenInteractable(false);
  // One id serves twice: it gives the name placed in the text and selects the item that
  // ShowHiddenItem displays, so the two always agree.
  dialogFirstTimeItemFound->Load()
      .SetBody(Engine::Text::Format(UI::Localize::GetText(DialogFirstTimeItemFound::HiddenItemTerm),
                                    DialogFirstTimeItemFound::HiddenItemName(id)))
      .ShowHiddenItem(id);
  dialogFirstTimeItemFound->OnAfterClose([this](DialogFirstTimeItemFound& d) {
    d.SetIsOpen(false);
    log->Information("first find closed");
    SetScreenInteractable(true);
  });
  dialogFirstTimeItemFound->Open(0);
}

// thumbnail is the one asset here that is not a dialog; OpenSceneEnter passes it on as the
// location's picture.
void DialogsSceneShowcase::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DialogsShowcaseBase::Deserialize(data, ctx);
  ctx.ReadAsset(data, "dialogSceneEnter", dialogSceneEnter);
  ctx.ReadAsset(data, "dialogSceneComplete", dialogSceneComplete);
  ctx.ReadAsset(data, "dialogSceneAllBonusItemsFound", dialogSceneAllBonusItemsFound);
  ctx.ReadAsset(data, "dialogSceneAllSpecialItemsFound", dialogSceneAllSpecialItemsFound);
  ctx.ReadAsset(data, "dialogFirstTimeItemFound", dialogFirstTimeItemFound);
  ctx.ReadAsset(data, "thumbnail", thumbnail);
  ctx.ReadRef(data, "enterButton", enterButton);
  ctx.ReadRef(data, "enterWordButton", enterWordButton);
  ctx.ReadRef(data, "completeButton", completeButton);
  ctx.ReadRef(data, "completeFirstButton", completeFirstButton);
  ctx.ReadRef(data, "allRobotsButton", allRobotsButton);
  ctx.ReadRef(data, "allShieldsButton", allShieldsButton);
  ctx.ReadRef(data, "firstShieldButton", firstShieldButton);
  ctx.ReadRef(data, "firstCharacterButton", firstCharacterButton);
}

}  // namespace Controllers
