#pragma once
// Opened by the scene controller the first time the player finds a shield, a robot or one of the
// hidden characters. IsOpen is true from the start of its opening until the caller's after-close
// callback clears it, so finds made meanwhile wait in the caller's queue:
//   if (dialog.IsOpen()) { queue the find; return; }
//   dialog.Load().SetBody(Format(GetText("FIRST_TIME_FOUND_SPECIALITEM"), total)).ShowSpecialItem();
//   dialog.OnAfterClose([](DialogFirstTimeItemFound& d) { d.SetIsOpen(false); /* next of the queue */ });
//   dialog.Open(0);
#include <memory>
#include <string>
#include <string_view>

#include "game/Loomlog/ILogFwd.h"
#include "game/UI/DialogBase.h"
#include "game/Views/Dialogs/DialogFirstTimeItemFound.h"

namespace Controllers {

class DialogFirstTimeItemFound : public UI::DialogBase<DialogFirstTimeItemFound, Views::DialogFirstTimeItemFound> {
 public:
  // The terms of the body texts: {0} the game's total of shields, of robots, or the character's name.
  static constexpr const char* SpecialItemTerm = "FIRST_TIME_FOUND_SPECIALITEM";
  static constexpr const char* BonusItemTerm = "FIRST_TIME_FOUND_BONUSITEM";
  static constexpr const char* HiddenItemTerm = "FIRST_TIME_FOUND_HIDDENITEM";

  // Every scene context that binds the dialog starts with it closed: a view left open by the
  // screen before is gone with that screen.
  void Inject(Engine::Di::Container& container) override;

  // Each into the view of the last Load; the body comes translated and formatted.
  DialogFirstTimeItemFound& SetBody(const std::string& body);
  DialogFirstTimeItemFound& ShowSpecialItem();
  DialogFirstTimeItemFound& ShowBonusItem();
  DialogFirstTimeItemFound& ShowHiddenItem(std::string_view id);

  bool IsOpen() const { return isOpen_; }
  void SetIsOpen(bool value) { isOpen_ = value; }

  // The name a hidden character's id stands for in the body ("Ninja", "Bear", "Zubbo"); empty
  // when the id names none.
  static std::string HiddenItemName(std::string_view id);

 protected:
  void Setup() override;

 private:
  static const std::shared_ptr<Loomlog::ILog> log;
  bool isOpen_ = false;
};

}  // namespace Controllers
