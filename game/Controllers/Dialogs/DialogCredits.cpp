/*
 * Resolves the analytics service at injection and calls its CreditsShown from Setup; the lookup is
 * optional, so without a bound service the pointer is null and Setup reports nothing.
 */
#include "game/Controllers/Dialogs/DialogCredits.h"

#include "engine/authoring/Registry.h"
#include "engine/di/Container.h"
#include "game/Loomlog/ILog.h"
#include "game/Monetization/IMonetizationEvents.h"

SEEKSCAPE_REGISTER_ASSET(Controllers::DialogCredits, "Controllers.DialogCredits");

namespace Controllers {

void DialogCredits::Inject(Engine::Di::Container& container) {
  DialogBase::Inject(container);
  monetizationEvents_ = container.TryResolve<Monetization::IMonetizationEvents>();
}

void DialogCredits::Setup() {
  log->Method("Setup");
  if (monetizationEvents_) monetizationEvents_->CreditsShown();
}

}  // namespace Controllers
