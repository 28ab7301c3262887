// The play screen's heads-up display over a demo location, without the scene controller: the
// display is filled the way a level fills it (list, counters, timer, shields, robots and the hidden
// character), then its intro runs, the hint dials count down, a float rises, the low-time notice
// plays and, on the desktop, the lens opens at the pointer; on mobile the combo meter climbs. A
// language flip redraws the list.
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/resources/Resources.h"
#include "engine/text/Localization.h"
#include "engine/world/Camera.h"
#include "game/Game/GameManager.h"
#include "game/Game/GameMode.h"
#include "game/Game/HudSceneVariants.h"
#include "game/Game/ScoreFloatManager.h"
#include "game/Game/Scene.h"
#include "game/Game/Set.h"

namespace App {

namespace {
// Flushing after each line lets a program that reads this output through a pipe see it at once,
// not when the buffer fills or the run ends.
void Report(const std::string& line) {
  std::printf("showcase: %s\n", line.c_str());
  std::fflush(stdout);
}
}  // namespace

class HudShowcase : public Engine::Component {
 public:
  // The manager may be absent: TryResolve can leave gameManager_ null, so Start then skips Init
  // and Update fills the display without waiting for scene infos.
  void Inject(Engine::Di::Container& container) override { gameManager_ = container.TryResolve<Game::GameManager>(); }

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override {
    ctx.ReadRef(data, "variants", variants_);
    ctx.ReadRef(data, "layout", layout_);
    ctx.Read(data, "sceneName", sceneName_);
    ctx.Read(data, "gameMode", gameMode_);
  }

 protected:
  void Start() override {
    started_ = Engine::Time::TimeSinceStart();
    // Init is started but not awaited. Update polls GetSceneInfos instead and holds the fill back
    // until they are there.
    if (gameManager_) gameManager_->Init().Forget();
    // The listener captures this and is filed under this as its owner. OnDestroy removes it by the
    // same key, or a later language change would call into a destroyed component.
    Engine::Text::Localization::Current().LanguageChanged.Add(this, [this] { Refresh(); });
  }

  void OnDestroy() override { Engine::Text::Localization::Current().LanguageChanged.RemoveOwner(this); }

  // A small state machine on step_: 0 waits for the scene infos and fills the display, 1 waits
  // until a second after Start and sets off the effects, 2 keeps the dials running. If the infos
  // take longer than that second, the fill and the effects happen in the same frame.
  void Update() override {
    FitCamera();
    const float t = Engine::Time::TimeSinceStart() - started_;
    Game::HudSceneBase* hud = variants_ ? variants_->Current() : nullptr;
    if (!hud) return;
    // The comma keeps the fill and the step together under one condition, so the display is filled
    // once.
    if (step_ == 0 && (!gameManager_ || gameManager_->GetSceneInfos())) Fill(*hud), ++step_;
    // The dials count down from their start, as a play session's cool-downs would.
    if (step_ >= 2) {
      // Each frame passes the full span less the time since the dials started: with dialsAt_ at
      // 1.0 and t at 4.0, the span less 3 seconds.
      hud->ShowHint(30, hud->HintCooldownSpan(30) - (t - dialsAt_));
      hud->ShowSuperHint(45, hud->SuperHintCooldownSpan(45) - (t - dialsAt_));
    }
    if (step_ == 1 && t > 1.0f) {
      dialsAt_ = t;
      hud->ShowHint(30, hud->HintCooldownSpan(30));
      hud->ShowSuperHint(45, hud->SuperHintCooldownSpan(45));
      hud->ShowTimerCountdown(30, [] { Report("low-time notice over"); });
      hud->OnItemClicked();
      hud->OnItemClicked();
      if (Game::ScoreFloatManager* f = variants_->scoreFloatManager.Get()) f->ShowScore(1250, {-4, 1, 0});
      if (Engine::Camera* lens = variants_->magnifyCamera.Get(); lens && !Game::HudSceneVariants::GetIsMobile()) {
        hud->SetupMagnify(lens, 2);
        hud->EnableMagnify(true);
        hud->UpdateMagnify();
        hud->ShowMagnify().Forget();
      }
      Report("combo x" + std::to_string(hud->GetComboScore()));
      ++step_;
    }
  }

 private:
  void FitCamera() {
    // The whole picture's width or height, whichever the screen shows first.
    Engine::Camera* main = Engine::Camera::Main();
    if (!main) return;
    const float aspect = main->Aspect();
    // The two branches meet at an aspect of 1.6, where 12.8 / 1.6 is 8, so resizing across it
    // makes no jump. At 2.0 the size is 6.4, and size times aspect stays 12.8; narrower screens
    // keep 8.
    main->SetOrthographicSize(aspect > 1.6f ? 12.8f / aspect : 8.0f);
  }

  Game::ItemList* List(Game::HudSceneBase& hud) const { return hud.GetItemList(Game::SceneMode::Word); }

  void Fill(Game::HudSceneBase& hud) {
    Game::Scene* layout = layout_.Get();
    const auto* mode = Engine::Resources::Load<Game::GameMode>("GameModes/" + gameMode_);
    // InitSets has to come before the layout's Sets are read into the queue below.
    if (layout) layout->InitSets();
    hud.SetupMode(false);
    if (Game::ItemList* list = List(hud)) {
      list->Setup(mode, Engine::Text::Localization::Current().CurrentLanguageCode(), sceneName_, 0, 0.5f, 20);
      std::vector<Game::Set*> queue;
      if (layout)
        for (const auto& set : layout->Sets()) queue.push_back(set.get());
      // The list gets the sets twice: the whole queue, and a callback that hands them out from the
      // front of this copy, one a call, then null once it is empty.
      std::deque<Game::Set*> pending(queue.begin(), queue.end());
      list->FillItemList(queue, [&pending]() -> Game::Set* {
        if (pending.empty()) return nullptr;
        Game::Set* s = pending.front();
        pending.pop_front();
        return s;
      }, {});
      total_ = static_cast<int>(queue.size());
    }
    hud.SetupTime(754.6f, true);
    hud.SetupBonusItems(1, 3, true);
    hud.SetupSuperHint(true);
    hud.SetupHint(true);
    hud.ShowItemCount(total_, total_ - 3);
    hud.SetupSpecialItems(1, 3, true);
    hud.SetupHiddenItems(0, 1, true);
    hud.ShowScore(12345);
    sequence_ = hud.SetupAnimIn(Game::SceneMode::Word, [] { Report("intro over"); });
    hud.StartAnimIn(sequence_);
    Report("hud filled with " + std::to_string(total_) + " sets");
  }

  // Does nothing while no display is current or it has no list, as a language change may come
  // before the fill.
  void Refresh() {
    Game::HudSceneBase* hud = variants_ ? variants_->Current() : nullptr;
    if (Game::ItemList* list = hud ? List(*hud) : nullptr)
      list->RefreshList(Engine::Text::Localization::Current().CurrentLanguageCode(), sceneName_, 0);
  }

  Game::GameManager* gameManager_ = nullptr;
  Engine::Ref<Game::HudSceneVariants> variants_;
  Engine::Ref<Game::Scene> layout_;
  std::string sceneName_ = "harbor";
  std::string gameMode_ = "word";
  Engine::Tweening::Sequence sequence_;
  float started_ = 0;
  // Counted from started_, like t in Update, and not from the engine's own zero.
  float dialsAt_ = 0;
  int step_ = 0;
  int total_ = 0;
};

}  // namespace App

SEEKSCAPE_REGISTER_COMPONENT(App::HudShowcase, "Showcase.HudShowcase");
