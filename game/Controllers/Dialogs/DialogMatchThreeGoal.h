#pragma once
// The Match-3 goal dialog before play: what the level asks (its two texts) and the targets with
// their pictures and numbers. Nothing to wire: the template's button closes it.
#include <memory>
#include <string>
#include <vector>

#include "game/Loomlog/ILogFwd.h"
#include "game/MiniGames/Match3/Goal.h"
#include "game/UI/DialogBase.h"
#include "game/Views/Dialogs/DialogMatchThreeGoal.h"

namespace Engine {
class Sprite;
}

namespace Controllers {

class DialogMatchThreeGoal : public UI::DialogBase<DialogMatchThreeGoal, Views::DialogMatchThreeGoal> {
 public:
  // Into the view of the last Load: each panel shown with its number and the picture of its type
  // (`typeSprites` by type index; a panel without a type keeps its authored picture).
  DialogMatchThreeGoal& Setup(const std::vector<MiniGames::Match3::TargetPanel>& panels, const std::vector<Engine::Sprite*>& typeSprites,
                              const std::string& top, const std::string& bottom, bool centreTop);

 protected:
  void Setup() override;

 private:
  static const std::shared_ptr<Loomlog::ILog> log;
};

}  // namespace Controllers
