#pragma once
// The card of one mini-game level on the bonus map: the play mode's name and thumbnail, the
// level's number in its game's list, the played badge and the card's button; it grows in when its page shows and its badge grows in once played.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Panekit/UIBehaviour.h"
#include "game/UI/UIButton.h"

namespace Engine {
class Sprite;
}

namespace Views {

class MiniGameCard : public Panekit::UIBehaviour {
 public:
  // The card's object is named `id` (the play mode's asset name); `text` is already localized.
  void Setup(const std::string& id, const std::string& text, const std::string& path, Engine::Sprite* thumb);
  // The tag that tells two levels of one game apart ("Level 2"), already localized.
  void SetLevelNumber(const std::string& text);
  // Hidden, then grown to full size; the tween is returned so that the caller can delay it.
  Engine::Tweening::Tween ScaleIn();
  // Kills the card's tweens and sets its scale to 0.
  void Hide();
  // The badge shown or hidden; only a change of state animates it (when asked).
  void ShowCompleted(bool isCompleted, bool animate);

  const std::string& ResourcePath() const { return resourcePath_; }
  UI::UIButton* Button() const { return button.Get(); }
  bool GetIsCompletedShown() const;

  Engine::Ref<Engine::UI::Label> gameModeName;
  Engine::Ref<Engine::UI::Image> thumbnail;
  Engine::Ref<Engine::UI::Image> completed;
  Engine::Ref<Engine::UI::Label> levelNumber;
  // The map's card button (a button that never shows the selected effect).
  Engine::Ref<UI::UIButton> button;
  float updateDuration = 0.3f;
  float scaleDuration = 0.3f;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void OnDestroy() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  void KillTweens();

  std::vector<Engine::Tweening::Tween> tweens_;
  bool lastIsCompleted_ = false;
  std::string resourcePath_;
};

}  // namespace Views
