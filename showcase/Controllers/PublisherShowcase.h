#pragma once
// The screen controller of the showcase scene "publisher_showcase": the publisher services over
// the SDK facade the build binds. On start it does what the title screen does (the privacy notice
// once, then the SDK's start behind the busy indicator); then its buttons or keys send the game's
// moments: 1 plays a level of the first location through the game-state service (its start and
// its end), H help shown, C credits shown, G a language change, A a rewarded ad, I an
// interstitial ad, P the main menu's promotion, S the support page, M more games, O the privacy
// options form.
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "game/Loomlog/LogManager.h"
#include "showcase/Controllers/DialogsShowcaseBase.h"

namespace UI {
class BusyIndicator;
}
namespace Game {
class GameManager;
}

namespace Controllers {

class DialogPrivacy;

class PublisherShowcase : public DialogsShowcaseBase {
 public:
  PublisherShowcase();

  Engine::Task<void> PlayLevel();
  Engine::Task<void> ShowAd(bool showRewarded);
  Engine::Task<void> ShowPromotion();
  Engine::Task<void> ShowSupport();
  Engine::Task<void> ShowMoreGames();
  Engine::Task<void> ShowPrivacyOptions();

  Engine::Ref<UI::BusyIndicator> busyIndicator;
  DialogPrivacy* dialogPrivacy = nullptr;
  Engine::Ref<UI::UIButton> levelButton;
  Engine::Ref<UI::UIButton> adButton;
  Engine::Ref<UI::UIButton> promotionButton;
  Engine::Ref<UI::UIButton> supportButton;
  Engine::Ref<UI::UIButton> moreGamesButton;
  Engine::Ref<UI::UIButton> helpButton;

  void Inject(Engine::Di::Container& container) override;
  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  std::vector<Action> Actions() override;
  void BindMore(Engine::Di::Container& c) override;
  void InjectMore(Engine::Di::Container& c) override;
  void OnReady() override;

 private:
  Engine::Task<void> StartServices();
  // Runs a flow of the screen without awaiting it; a failure is logged, not left unobserved.
  void Run(Engine::Task<void> flow);

  static inline const std::shared_ptr<Loomlog::ILog> log = Loomlog::LogManager::GetLogger("PublisherShowcase");
  Engine::Ref<Game::GameManager> gameManager_;
};

}  // namespace Controllers
