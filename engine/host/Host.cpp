#include "engine/host/Host.h"

#include <chrono>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlMixerAudio.h"
#include "engine/authoring/SceneBuilder.h"
#include "engine/di/ProjectContext.h"
#include "engine/input/Input.h"
#include "engine/log/EngineLog.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Memory.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"
#include "engine/core/Scene.h"
#include "engine/text/Localization.h"
#include "engine/text/TermsFolder.h"
#include "engine/threading/FileWriteQueue.h"

namespace Engine {

Host::Host(HostConfig config) {
  Memory::KeepLargeBlocksApart();
  CommandLine::Set(config.args);
  Paths::SetDataPath(config.contentDir);
  Paths::SetPersistentDataPath(config.dataDir.empty() ? Paths::DefaultPersistentDataPath() : config.dataDir);

  preferences_ = std::make_unique<Preferences>(Paths::PersistentDataPath(),
                                               [](const std::string& w) { Debug::LogWarning(w); });
  Preferences::SetCurrent(preferences_.get());

  auto platformBackend = std::move(config.platformBackend);
  if (!platformBackend)
    platformBackend = std::make_unique<HeadlessPlatformBackend>(HeadlessPlatformBackend::Config::FromCommandLine(config.args));
  platform_ = std::make_unique<Platform>(std::move(platformBackend));
  Platform::SetCurrent(platform_.get());
  // The quality level the player chose in an earlier run.
  platform_->QualitySettings().Restore(*preferences_);

  // The pack's terms are there before any component asks for a translation.
  localization_ = std::make_unique<Text::Localization>();
  Text::Localization::SetCurrent(localization_.get());
  Text::LoadTermsFolder(*localization_, config.contentDir / "Resources" / "Terms",
                        [](const std::string& w) { Debug::LogWarning(w); });

  Random::InitState(config.seed ? static_cast<int>(*config.seed)
                                : static_cast<int>(std::chrono::steady_clock::now().time_since_epoch().count()));

  backend_ = config.backend ? std::move(config.backend) : std::make_unique<HeadlessBackend>();
  runtime_ = std::make_unique<Runtime>();
  AttachBackend(*runtime_, *backend_);
  Authoring::InstallSceneBuilder(*runtime_, config.contentDir);
  runtime_->Scenes().SetDecodesAhead(config.decodeAhead);
  runtime_->System<FileWriteQueue>().SetWaitsEachFrame(config.saveWritesInStep);
  auto& input = runtime_->System<InputSystem>();
  input.SetTouchSupported(config.mobile);
  // Screen changes asked for during a frame apply between frames; a quit asked for through the
  // application ends the run after this frame.
  runtime_->AddPhaseHandler(FramePhase::Destroy, [this] {
    platform_->ApplyPendingChanges();
    if (platform_->Application().GetIsQuitRequested()) runtime_->RequestQuit();
  });
  if (config.sound) {
    auto mixer = std::make_unique<SdlMixerAudio>();
    std::string error;
    if (mixer->Open(error)) {
      runtime_->System<AudioSystem>().SetBackend(std::move(mixer));
    } else {
      Debug::LogWarning("no sound: " + error);
    }
  }
}

Host::~Host() {
  Quit();
  runtime_.reset();
  Text::Localization::SetCurrent(nullptr);
  Platform::SetCurrent(nullptr);
  Preferences::SetCurrent(nullptr);
}

void Host::Start(const std::string& firstScene) {
  // The run-long services exist before any scene, whichever scene opens first.
  Di::ProjectContext::Install(*runtime_);
  runtime_->Scenes().LoadSceneAsync(firstScene, LoadSceneMode::Single);
}

void Host::Quit() {
  if (quit_) return;
  quit_ = true;
  runtime_->NotifyApplicationQuit();
  // Every save asked for until now reaches the disk before the process ends.
  if (auto* writes = runtime_->FindSystem<FileWriteQueue>()) writes->WaitIdle();
  preferences_->Save();
}

}  // namespace Engine
