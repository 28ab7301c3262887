#pragma once
// The authored credits; every showing is reported to the analytics service when there is one.
#include "game/UI/DialogBase.h"
#include "game/Views/Dialogs/DialogCredits.h"

namespace Monetization {
class IMonetizationEvents;
}

namespace Controllers {

class DialogCredits : public UI::DialogBase<DialogCredits, Views::DialogCredits> {
 public:
  void Inject(Engine::Di::Container& container) override;

 protected:
  void Setup() override;

 private:
  Monetization::IMonetizationEvents* monetizationEvents_ = nullptr;
};

}  // namespace Controllers
