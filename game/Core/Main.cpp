#include "game/Core/Main.h"

#include <stdexcept>

#include "engine/authoring/Registry.h"
#include "engine/di/Container.h"
#include "game/Core/App.h"
#include "game/Core/IMusicPlayer.h"
#include "game/Loomlog/LogManager.h"
#include "game/Player/PlayerProfiles.h"
#include "game/Player/PlayerSettings.h"

SEEKSCAPE_REGISTER_COMPONENT(Core::Main, "Core.Main");

namespace Core {

const std::shared_ptr<Loomlog::ILog> Main::log = Loomlog::LogManager::GetLogger("Main");

void Main::Inject(Engine::Di::Container& container) {
  app_ = container.TryResolve<App>();
  musicPlayer_ = container.TryResolve<IMusicPlayer>();
  playerProfiles_ = container.TryResolve<Player::PlayerProfiles>();
  playerSettings_ = container.TryResolve<Player::PlayerSettings>();
}

void Main::Awake() { log->Method("Awake"); }

void Main::Start() {
  log->Method("Start");
  if (musicPlayer_) musicPlayer_->PlayTracks();
  if (!playerProfiles_ || !playerSettings_ || !app_)
    throw std::logic_error("Main: App, PlayerProfiles and PlayerSettings must be bound");
  playerProfiles_->MuteAudio(playerSettings_->IsMusicMuted(), playerSettings_->IsSfxMuted());
  for (const char* screen : ScreensPastTitle)
    if (app_->GetIsSceneWithNameLoaded(screen)) return;
  app_->LoadSceneByNameAsync(TitleScene, Engine::LoadSceneMode::Additive).Forget();
}

}  // namespace Core
