// The background map of the states on the frame stepper, with the pack's own scene and template:
// the entrance from the title (its order and timings on the virtual clock), the final picture
// after a level, which states stand out, and the resolution subscription, which goes with the map.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/authoring/SceneBuilder.h"
#include "engine/backend/Backend.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/di/ProjectContext.h"
#include "engine/log/LogLevel.h"
#include "engine/resources/Sprite.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/Controllers/MapBack.h"
#include "game/Core/App.h"
#include "game/Views/MapBack.h"
#include "game/Views/USState.h"
#include "game/Views/USStates.h"
#include "testkit/SandboxRun.h"
#include "testkit/TestLog.h"

namespace {

constexpr const char* kEmptyScene = R"({"objects": [{"name": "Stand-in"}]})";
const std::vector<std::string> kVisited = {"Maine", "Arizona", "Louisiana", "Washington",
                                           "Texas", "New Jersey", "Michigan", "Florida"};

void Copy(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::filesystem::create_directories(to.parent_path());
  std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

class MapBackRun : public Testkit::SandboxRun {
 protected:
  void SetUp() override {
    MakeFolders("seekscape-mapback");
    if (HasFatalFailure()) return;
    content_ = Root() / "content";
    // The pack's scenes, installers and data, and the map's template and pictures (a missing
    // picture is a warning with a stack trace: slow).
    const std::filesystem::path pack(SEEKSCAPE_CONTENT_DIR);
    Copy(pack / "Scenes", content_ / "Scenes");
    Copy(pack / "Resources" / "Installers", content_ / "Resources" / "Installers");
    Copy(pack / "Resources" / "Map", content_ / "Resources" / "Map");
    for (const auto& entry : std::filesystem::directory_iterator(pack / "Resources"))
      if (entry.is_regular_file()) Copy(entry.path(), content_ / "Resources" / entry.path().filename());
    // The screens around the map, as stand-ins.
    for (const char* name : {"title", "postcard", "mainMenu"})
      Testkit::WriteText(content_ / "Scenes" / (std::string(name) + ".json"), kEmptyScene);
    InstallServices(content_);
    Engine::Authoring::InstallSceneBuilder(stepper.Runtime(), content_);
    Engine::Di::ProjectContext::Install(stepper.Runtime());
    stepper.SetDeltaTime(0.005f);
  }

  Core::App& App() { return *Project().TryResolve<Core::App>(); }
  Engine::SceneManager& Scenes() { return stepper.Runtime().Scenes(); }
  bool Loaded(const std::string& name) { return Scenes().GetIsSceneLoaded(name); }

  // `from` alone, then "mapBack" loaded from it as the title and the postcard do.
  void OpenFrom(const std::string& from) {
    Scenes().LoadSceneAsync(from, Engine::LoadSceneMode::Single);
    ASSERT_TRUE(StepUntil([&] { return Loaded(from); }, 50));
    App().LoadSceneAsync("mapBack", Engine::LoadSceneMode::Additive).Forget();
    ASSERT_TRUE(StepUntil([&] { return Loaded("mapBack"); }, 50));
    const Engine::Scene* scene = Scenes().GetSceneByName("mapBack");
    controller = scene->Find("MapBack")->GetComponent<Controllers::MapBack>();
    view = scene->Find("Canvas/MapBackView")->GetComponent<Views::MapBack>();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->States(), nullptr);
    for (const Engine::Ref<Views::USState>& state : view->States()->States()) states.push_back(state.Get());
  }

  static float Scale(Views::USState* state) { return state->RectTransform()->LocalScale().x; }
  static float Alpha(Views::USState* state) { return state->Normal()->GetColor().a; }
  static bool GetIsVisited(Views::USState* state) {
    return std::find(kVisited.begin(), kVisited.end(), state->Owner()->Name()) != kVisited.end();
  }

  std::filesystem::path content_;
  Controllers::MapBack* controller = nullptr;
  Views::MapBack* view = nullptr;
  std::vector<Views::USState*> states;
};

TEST_F(MapBackRun, TheMapHoldsEveryStateInTheOrderFromWestToEast) {
  OpenFrom("postcard");
  ASSERT_EQ(states.size(), 51u);  // the 50 states and the District of Columbia
  std::vector<std::string> names;
  for (Views::USState* state : states) {
    names.push_back(state->Owner()->Name());
    EXPECT_NE(state->State(), nullptr);
    EXPECT_NE(state->Normal(), nullptr);
    EXPECT_NE(state->Shadow(), nullptr);
    EXPECT_NE(state->Label(), nullptr);
  }
  EXPECT_EQ(names.front(), "Alaska");
  EXPECT_EQ(names.back(), "Maine");
  for (const std::string& visited : kVisited)
    EXPECT_EQ(std::count(names.begin(), names.end(), visited), 1) << visited;
  EXPECT_EQ(controller->states, kVisited);
}

TEST_F(MapBackRun, ItsPicturesOutliveALevelAndComeBackWithoutBeingReadAgain) {
  OpenFrom("postcard");
  // The sea and each state's base, face and shadow, held only by the map's own objects.
  std::vector<Engine::Ref<Engine::Sprite>> shown;
  const Engine::Scene* scene = Scenes().GetSceneByName("mapBack");
  for (int i = 0; i < scene->RootCount(); ++i)
    for (Engine::UI::Image* image : scene->GetRoot(i)->GetComponentsInChildren<Engine::UI::Image>(true))
      if (image->GetSprite()) shown.emplace_back(image->GetSprite());
  ASSERT_EQ(shown.size(), 1 + 3 * states.size());

  // A level in the map's place, as the loading card leaves it.
  Scenes().LoadSceneAsync("title", Engine::LoadSceneMode::Single);
  ASSERT_TRUE(StepUntil([&] { return !Loaded("mapBack"); }, 50));
  for (const Engine::Ref<Engine::Sprite>& sprite : shown) EXPECT_TRUE(sprite);

  OpenFrom("postcard");
  std::size_t same = 0;
  scene = Scenes().GetSceneByName("mapBack");
  for (int i = 0; i < scene->RootCount(); ++i)
    for (Engine::UI::Image* image : scene->GetRoot(i)->GetComponentsInChildren<Engine::UI::Image>(true))
      if (image->GetSprite() && std::find(shown.begin(), shown.end(), Engine::Ref<Engine::Sprite>(image->GetSprite())) != shown.end())
        ++same;
  EXPECT_EQ(same, shown.size());
  // Nothing drew them or hit-tested them here: their colours never left the files.
  for (const Engine::Ref<Engine::Sprite>& sprite : shown) EXPECT_FALSE(sprite->Texture().GetIsDecoded());
}

TEST_F(MapBackRun, FromTheTitleTheStatesScaleInOneByOneThenTheVisitedBounceAndTheOthersDim) {
  OpenFrom("title");
  // Prepared before the controller's sequence: transparent (the fade-in has had one frame),
  // states scaled out, overlay at 0.
  EXPECT_LT(view->CanvasGroup()->Alpha(), 0.05f);
  EXPECT_FLOAT_EQ(view->overlay->GetColor().a, 0.0f);
  EXPECT_GT(view->overlayAlpha, 0.0f);
  for (Views::USState* state : states) {
    EXPECT_EQ(Scale(state), 0.0f);
    EXPECT_EQ(state->Shadow()->GetLayoutRect()->LocalScale().x, 0.0f);
    EXPECT_EQ(state->Label()->GetLayoutRect()->LocalScale().x, 0.0f);
  }

  // Record, frame by frame, when each state first grows, first swings past its size and first dims.
  const size_t n = states.size();
  std::vector<std::optional<double>> grows(n), swings(n), dims(n);
  std::optional<double> opaque;
  float largest = 0.0f;
  const double start = Engine::Time::TimeSinceStartAsDouble();
  ASSERT_TRUE(StepUntil(
      [&] {
        const double now = Engine::Time::TimeSinceStartAsDouble() - start;
        if (!opaque && view->CanvasGroup()->Alpha() >= 1.0f) opaque = now;
        for (size_t i = 0; i < n; ++i) {
          if (!grows[i] && Scale(states[i]) > 0.0f) grows[i] = now;
          if (!swings[i] && Scale(states[i]) > 1.0001f) swings[i] = now;
          if (!dims[i] && Alpha(states[i]) < 0.9999f) dims[i] = now;
          largest = std::max(largest, Scale(states[i]));
        }
        return Loaded("mainMenu");
      },
      3000));

  const float dt = 0.005f;
  ASSERT_TRUE(opaque);
  EXPECT_NEAR(*opaque, view->fadeInDuration, 2 * dt);
  // The first wave: one state every scaleInDelay, from startDelay after the fade-in.
  for (size_t i = 0; i < n; ++i) {
    ASSERT_TRUE(grows[i]) << i;
    EXPECT_NEAR(*grows[i] - *grows[0], static_cast<double>(i) * view->scaleInDelay, 2 * dt) << i;
  }
  EXPECT_NEAR(*grows[0] - *opaque, view->startDelay, 3 * dt);
  // The second wave starts startDelay + n x scaleInDelay + waitDuration into the sequence, at the
  // same pace, and each state either bounces (visited) or dims (any other), never both.
  const double second = static_cast<double>(n) * view->scaleInDelay + view->waitDuration;
  for (size_t i = 0; i < n; ++i) {
    const bool visited = GetIsVisited(states[i]);
    const std::optional<double>& effect = visited ? swings[i] : dims[i];
    ASSERT_TRUE(effect) << states[i]->Owner()->Name();
    EXPECT_NEAR(*effect - *grows[i], second, 2 * dt) << states[i]->Owner()->Name();
    EXPECT_FALSE(visited ? dims[i] : swings[i]) << states[i]->Owner()->Name();
  }
  EXPECT_NEAR(largest, 1.0f + view->scaleActive.x, 0.05f);
  // The main menu is asked for once the last effect has ended; the map stays.
  EXPECT_TRUE(Loaded("mapBack"));
  stepper.Seconds(1.0f);
  for (Views::USState* state : states) {
    EXPECT_NEAR(Scale(state), 1.0f, 1e-4f) << state->Owner()->Name();
    EXPECT_NEAR(Alpha(state), GetIsVisited(state) ? 1.0f : state->inActiveAlpha, 1e-4f) << state->Owner()->Name();
    EXPECT_FLOAT_EQ(state->Label()->GetLayoutRect()->LocalScale().x, 1.0f);
  }
  EXPECT_NEAR(view->overlay->GetColor().a, view->overlayAlpha, 1e-4f);
  EXPECT_EQ(Testkit::CountLogEntries("MapBack", "loaded states previous active scene title"), 1);
}

TEST_F(MapBackRun, AfterALevelTheFinalPictureShowsAtOnceAndNothingLoads) {
  OpenFrom("postcard");
  EXPECT_FLOAT_EQ(view->CanvasGroup()->Alpha(), 1.0f);
  EXPECT_GT(view->overlay->GetColor().a, 0.0f);  // as authored
  for (Views::USState* state : states) {
    EXPECT_FLOAT_EQ(Scale(state), 1.0f) << state->Owner()->Name();
    EXPECT_FLOAT_EQ(Alpha(state), GetIsVisited(state) ? 1.0f : state->inActiveAlpha) << state->Owner()->Name();
  }
  stepper.Seconds(8.0f);
  EXPECT_FALSE(Loaded("mainMenu"));
  EXPECT_EQ(Testkit::CountLogEntries("MapBack", "loaded states previous active scene postcard"), 1);
}

TEST_F(MapBackRun, UnloadedDuringItsEntranceTheMapStopsQuietlyAndLoadsNothing) {
  OpenFrom("title");
  stepper.Seconds(view->fadeInDuration + view->startDelay + 0.2f);  // some states are in
  ASSERT_GT(Scale(states.front()), 0.0f);
  stepper.ClearMessages();
  App().UnloadSceneByNameAsync("mapBack").Forget();
  ASSERT_TRUE(StepUntil([&] { return !Loaded("mapBack"); }, 50));
  stepper.Seconds(8.0f);
  EXPECT_FALSE(Loaded("mainMenu"));
  EXPECT_TRUE(stepper.Messages().empty()) << stepper.Messages().front().message;
  EXPECT_EQ(Testkit::CountLogEntries("", "", Engine::Log::LogLevel::Error), 0);
}

TEST_F(MapBackRun, WithoutAMainMenuInThePackTheMapStaysAndTheFailureIsLoggedOnce) {
  std::filesystem::remove(content_ / "Scenes" / "mainMenu.json");
  OpenFrom("title");
  stepper.Seconds(8.0f);
  EXPECT_TRUE(Loaded("mapBack"));
  EXPECT_FALSE(Loaded("mainMenu"));
  EXPECT_EQ(Testkit::CountLogEntries("App", "'mainMenu' couldn't be loaded", Engine::Log::LogLevel::Fatal), 1);
  EXPECT_EQ(Testkit::CountLogEntries("", "nobody awaited", Engine::Log::LogLevel::Error), 0);
}

struct HighlightCase {
  const char* name;
  std::vector<std::string> available;
  std::vector<std::string> standingOut;
};

class Highlights : public MapBackRun, public ::testing::WithParamInterface<HighlightCase> {};

TEST_P(Highlights, OnlyStatesNamedExactlyStandOut) {
  OpenFrom("postcard");
  const HighlightCase& c = GetParam();
  const auto standsOut = [&](Views::USState* s) {
    return std::find(c.standingOut.begin(), c.standingOut.end(), s->Owner()->Name()) != c.standingOut.end();
  };
  // The final picture, on states reset to the look before the entrance.
  for (Views::USState* state : states) state->Normal()->SetAlpha(1.0f);
  view->OnReturnToMapBack(c.available);
  for (Views::USState* state : states)
    EXPECT_FLOAT_EQ(Alpha(state), standsOut(state) ? 1.0f : state->inActiveAlpha) << state->Owner()->Name();

  // The entrance's second wave: the same states bounce, every other one dims.
  for (Views::USState* state : states) state->Normal()->SetAlpha(1.0f);
  view->States()->ScaleOut();
  std::map<std::string, float> largest;
  Engine::Tweening::Sequence entrance = view->AnimIn(c.available);
  for (int frame = 0; frame < 2000 && entrance.GetIsActive(); ++frame) {
    stepper.Frames(1);
    for (Views::USState* state : states) largest[state->Owner()->Name()] = std::max(largest[state->Owner()->Name()], Scale(state));
  }
  EXPECT_FALSE(entrance.GetIsActive());
  for (Views::USState* state : states) {
    EXPECT_EQ(largest[state->Owner()->Name()] > 1.0001f, standsOut(state)) << state->Owner()->Name();
    EXPECT_NEAR(Alpha(state), standsOut(state) ? 1.0f : state->inActiveAlpha, 1e-4f) << state->Owner()->Name();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Highlights,
    ::testing::Values(HighlightCase{"OneState", {"Maine"}, {"Maine"}},
                      HighlightCase{"TwoWords", {"New Jersey", "Texas"}, {"New Jersey", "Texas"}},
                      HighlightCase{"OtherCase", {"maine", "TEXAS"}, {}},
                      HighlightCase{"Empty", {}, {}},
                      HighlightCase{"Unknown", {"Atlantis"}, {}}),
    [](const ::testing::TestParamInfo<HighlightCase>& info) { return std::string(info.param.name); });

TEST_F(MapBackRun, AResolutionChangeRescalesTheMapAndNoneReachesItOnceItIsUnloaded) {
  const size_t before = App().OnResolutionChangeEvent().Count();
  OpenFrom("postcard");
  stepper.Frames(2);
  EXPECT_EQ(App().OnResolutionChangeEvent().Count(), before + 1);
  Engine::LayoutRect* container = view->States()->RectTransform();
  EXPECT_NEAR(container->LocalScale().x, 1.0f, 1e-4f);  // 1280 x 800 is the reference's ratio

  // A wider screen: the canvas keeps its height nearer the reference, the map fits by height.
  auto* backend = dynamic_cast<Engine::HeadlessBackend*>(stepper.Runtime().Backend());
  ASSERT_NE(backend, nullptr);
  backend->SetScreenSize({1920, 1080});
  stepper.Frames(2);
  App().OnResolutionChangeEvent().Invoke();
  const Engine::Vector2 size = container->Size();
  const float wanted = Panekit::CanvasGroupBehaviour::CalcScale(size.x, size.y);
  EXPECT_LT(wanted, 0.99f);
  EXPECT_NEAR(container->LocalScale().x, wanted, 1e-4f);
  const int rescales = Testkit::CountLogEntries("USStates", "scale");

  // "mapBack" goes before every level: its handler goes with it.
  App().UnloadSceneByNameAsync("mapBack").Forget();
  ASSERT_TRUE(StepUntil([&] { return !Loaded("mapBack"); }, 50));
  EXPECT_EQ(App().OnResolutionChangeEvent().Count(), before);
  App().OnResolutionChangeEvent().Invoke();
  stepper.Frames(2);
  EXPECT_EQ(Testkit::CountLogEntries("USStates", "scale"), rescales);
}

}  // namespace
