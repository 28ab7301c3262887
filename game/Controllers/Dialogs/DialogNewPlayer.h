#pragma once
// The small form for a player's name and avatar: used to create a player, to edit one, and by
// the main menu to name the automatically created first player. Apply hands (avatar, name) to
// the caller's action and closes; an empty name shows a hint and keeps the form open; cancel
// closes without calling the action.
//   dialogNewPlayer.Load();
//   dialogNewPlayer.Init(false, false, "zubbo", std::nullopt, [](const std::string& avatar, const std::string& name) {...});
//   dialogNewPlayer.OnAfterClose(...).Open(0);
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/Loomlog/ILogFwd.h"
#include "game/UI/DialogBase.h"
#include "game/Views/Dialogs/DialogNewPlayer.h"

namespace Controllers {

class DialogNewPlayer : public UI::DialogBase<DialogNewPlayer, Views::DialogNewPlayer> {
 public:
  using Action = std::function<void(const std::string& avatar, const std::string& playerName)>;

  // After Load. A brand-new player (the first one, who must be named) gets no cancel button, and
  // Escape does not close the form then.
  DialogNewPlayer& Init(bool isBrandNewPlayer, bool isEditing, const std::optional<std::string>& avatar,
                        const std::optional<std::string>& playerName, Action onCreateOrEdit);

 protected:
  void Setup() override;

 private:
  void OnApplyClicked();
  void OnCancelClicked();
  void OnNameEndEdit(const std::string& text);

  static const std::shared_ptr<Loomlog::ILog> log;
  Action onCreateOrEdit_;
};

}  // namespace Controllers
