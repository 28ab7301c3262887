#pragma once
// What the dialog flow tests share: the frame stepper over a content pack, and the parts a test
// takes as it needs them:
// - a sandboxed data folder (the persistent-data path and the preferences in a new temporary
//   folder, put back afterwards);
// - the pack's terms in a language of their own;
// - a screen in miniature: a root canvas with the scene's UICanvas and the dialog stack over its
//   blur backdrop, bound in `container` as the user-interface installer binds them;
// - a showcase scene of the pack, loaded as the binary loads it, over a project context;
// and helpers to press buttons, send Escape and read terms and texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/platform/Preferences.h"
#include "engine/text/Localization.h"
#include "game/UI/ISfxPlayer.h"
#include "testkit/DataFolder.h"
#include "testkit/Stepper.h"
#include "testkit/TestLog.h"

namespace Engine::UI {
class Canvas;
}
namespace Player {
class PlayerProfiles;
class PlayerProgress;
class PlayerSettings;
}  // namespace Player
namespace UI {
class BlurPanel;
class DialogBaseCore;
class DialogManager;
class UIButton;
class UICanvas;
class UIMultiTextGroup;
}  // namespace UI

namespace Testkit {

// A sound player that records what it is asked to play.
class RecordingSfx : public UI::ISfxPlayer {
 public:
  void Play(const std::string& sfxId) override { played.push_back(sfxId); }
  void PlayOnly(const std::string& sfxId) override { played.push_back(sfxId); }
  void PlayDelayed(const std::string& sfxId, float) override { played.push_back(sfxId); }
  int Count(const std::string& sfxId) const;
  std::vector<std::string> played;
};

class DialogSceneFixture : public ::testing::Test {
 public:
  // A current player over `settings` and `progress` in the persistent-data folder, made by the
  // profiles as at a first start.
  static Player::PlayerProfiles* SetUpPlayers(Player::PlayerSettings& settings, Player::PlayerProgress& progress);

 protected:
  // `content` is the pack the scenes and resources come from (a fixture may set `content` again
  // before SetUp); frames are `frame` seconds long on a screen of `screen` pixels.
  explicit DialogSceneFixture(std::filesystem::path contentFolder = {}, float frame = 0.05f,
                              Engine::Vector2 screen = {1280, 800});
  ~DialogSceneFixture() override;

  // The stepper on its frames over `content`.
  void SetUp() override;
  // One frame for the deferred destroys, then everything the parts above changed is put back.
  void TearDown() override;

  // A new folder "<temp>/seekscape-<name>-XXXXXX" that is the persistent-data folder (or its
  // `sub` folder) with its preferences; removed at tear-down. Returns the new folder.
  std::filesystem::path UseDataFolder(const std::string& name, const std::string& sub = "");
  // `localization` becomes the current one.
  void UseLocalization();
  // The pack's terms in `localization`, current, in `language`; with `strict` a problem with a
  // terms file or the language fails the test. Returns how many terms files were read.
  int UseTerms(const std::string& language = "en-US", bool strict = false);
  // The screen in miniature; the container is left open for the test's own services.
  void BuildScreen();
  // Finishes the container and injects the canvas with it.
  void FinishScreen();

  // The scene's first root component T after loading `scene` as the binary loads it: single, with
  // a project context first when `bindProject` is given (it binds the context's services).
  template <class T>
  T* LoadShowcaseScene(const std::string& scene, std::function<void(Engine::Di::Container&)> bindProject = nullptr) {
    for (Engine::SceneObject* root : LoadScene(scene, std::move(bindProject)))
      if (T* found = root->GetComponent<T>()) return found;
    return nullptr;
  }

  // A showcase's key and the dialog it opens.
  struct KeyDialog {
    Engine::KeyCode key;
    const UI::DialogBaseCore* dialog;
  };
  // For each case in turn: the key opens its dialog (and only it) over the backdrop of `stack`,
  // another key while it is open stacks nothing, Escape closes it; `settle` seconds after each.
  void ExpectKeysOpenTheirDialogs(const UI::DialogManager& stack, const std::vector<KeyDialog>& cases, float settle);

  // Runs frames until the dialog is closed, for `limit` seconds at the most.
  void RunUntilClosed(const UI::DialogBaseCore& dialog, float limit = 5);
  // A player settings file as the next run reads it.
  static std::unique_ptr<Player::PlayerSettings> ReadSettingsFile(const std::filesystem::path& file);

  // A click from code through the button's own rules (a non-interactable button ignores it).
  void Press(UI::UIButton* button);
  void Escape() { stepper.Key(Engine::KeyCode::Escape); }
  // The centre of an object's rect in the stepper's top-left screen pixels.
  Engine::Vector2 ScreenPointOf(Engine::SceneObject& object) const;
  void ClickObject(Engine::SceneObject& object);
  static std::string Term(const std::string& key);
  static std::vector<std::string> Texts(const UI::UIMultiTextGroup* group);
  static bool GetIsShown(const Engine::SceneObject* object) { return object && object->ActiveSelf(); }

  Testkit::Stepper stepper;
  std::filesystem::path content;
  Engine::Text::Localization localization;
  Engine::Di::Container container;
  std::unique_ptr<Engine::Preferences> preferences;
  Engine::SceneObject* canvasObject = nullptr;
  Engine::UI::Canvas* canvas = nullptr;
  UI::UICanvas* uiCanvas = nullptr;
  UI::DialogManager* dialogManager = nullptr;
  UI::BlurPanel* blurPanel = nullptr;

 private:
  std::vector<Engine::SceneObject*> LoadScene(const std::string& scene, std::function<void(Engine::Di::Container&)> bindProject);

  float frame_;
  bool usesLocalization_ = false;
  std::optional<DataFolder> dataFolder_;
};

}  // namespace Testkit
