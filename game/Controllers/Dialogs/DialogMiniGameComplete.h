#pragma once
// The win dialog of every mini-game. The idiom:
//   dialog.Load().Setup(previousBest, score, total);
//   dialog.OnAfterClose([](DialogMiniGameComplete&) { /* back to the map */ });
//   dialog.Open(0);
#include <memory>

#include "engine/tween/Tween.h"
#include "game/Loomlog/ILogFwd.h"
#include "game/UI/DialogBase.h"
#include "game/Views/Dialogs/DialogMiniGameComplete.h"

namespace Controllers {

class DialogMiniGameComplete : public UI::DialogBase<DialogMiniGameComplete, Views::DialogMiniGameComplete> {
 public:
  // After Load and before Open; previous -1 for no previous best.
  DialogMiniGameComplete& Setup(int scorePreviousValue, int scoreNowValue, int totalScoreValue);

 protected:
  // Each opening plays its own count-up once.
  void Setup() override;

 private:
  void OnAfterOpenEvent(UI::UICanvasGroup* view);

  static const std::shared_ptr<Loomlog::ILog> log;
  Engine::Tweening::Sequence sequence_;
};

}  // namespace Controllers
