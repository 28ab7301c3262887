#pragma once
// The result tally that closes every finished level. The tally is built by Setup and plays once
// the open transition has ended; the close button may close it at any point. The idiom:
//   dialog.Load().Setup({.hintBonusValue = ..., .timeNowValue = ..., ...});
//   dialog.OnAfterClose([](DialogSceneComplete&) { /* back to the map */ });
//   dialog.SetCanOpenBlurPanel(!endedBySequenceTimeOut);
//   dialog.Open(0);
#include <memory>

#include "engine/tween/Tween.h"
#include "game/Loomlog/ILogFwd.h"
#include "game/UI/DialogBase.h"
#include "game/Views/Dialogs/DialogSceneComplete.h"

namespace Controllers {

class DialogSceneComplete : public UI::DialogBase<DialogSceneComplete, Views::DialogSceneComplete> {
 public:
  using Values = Views::DialogSceneComplete::Values;

  // After Load and before Open: the tally of the view of the last Load.
  DialogSceneComplete& Setup(const Values& values);

 protected:
  // Subscribes the tally's start to the view's end of opening.
  void Setup() override;

 private:
  void OnViewOpened(UI::UICanvasGroup* view);

  static const std::shared_ptr<Loomlog::ILog> log;
  Engine::Tweening::Sequence sequence_;
};

}  // namespace Controllers
