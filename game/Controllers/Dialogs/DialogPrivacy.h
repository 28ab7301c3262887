#pragma once
// The privacy notice the start-up shows until it has been accepted once on the device. Its
// languages button opens the language dialog over it, so the notice can be read in another
// language; only its accept button closes it (Escape and back never do).
#include "game/UI/DialogBase.h"
#include "game/Views/Dialogs/DialogPrivacy.h"

namespace Controllers {

class DialogSettingsLanguages;

class DialogPrivacy : public UI::DialogBase<DialogPrivacy, Views::DialogPrivacy> {
 public:
  DialogPrivacy();

  void Inject(Engine::Di::Container& container) override;
  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Setup() override;

 private:
  void OnLanguagesClicked();
  void OnAcceptClicked();

  DialogSettingsLanguages* dialogSettingsLanguages_ = nullptr;
};

}  // namespace Controllers
