// The developer tools: the time-scale chords, the per-language screenshots and the bounds view.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "StartupTestSupport.h"
#include "engine/authoring/SceneBuilder.h"
#include "engine/backend/Backend.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/platform/Paths.h"
#include "engine/core/Scene.h"
#include "engine/text/LanguageSource.h"
#include "game/Core/BoundsTEST.h"
#include "game/Core/LocalizedScreenshotCapture.h"
#include "game/Player/DebugCheats.h"
#include "game/Player/PlayerSettings.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using StartupTest::CapturedLog;

namespace {

using Engine::KeyCode;

class DevTools : public StartupTest::RoadFixture {
 protected:
  void Press(Engine::InputEvent::Type type, KeyCode key) {
    Engine::InputEvent e;
    e.type = type;
    e.key = key;
    stepper.Runtime().System<Engine::InputSystem>().Push(e);
  }
  // Holds the modifiers, presses and releases the key, lets the modifiers go.
  void Chord(std::vector<KeyCode> modifiers, KeyCode key) {
    for (KeyCode m : modifiers) Press(Engine::InputEvent::Type::KeyDown, m);
    Press(Engine::InputEvent::Type::KeyDown, key);
    stepper.Frames(1);
    Press(Engine::InputEvent::Type::KeyUp, key);
    stepper.Frames(1);
    for (KeyCode m : modifiers) Press(Engine::InputEvent::Type::KeyUp, m);
    stepper.Frames(1);
  }
  Player::DebugCheats* AddCheats() {
    Engine::Scene& scene = stepper.Runtime().Scenes().CreateScene("dev");
    return Engine::SceneObject::CreateInScene("Cheats", scene)->AddComponent<Player::DebugCheats>();
  }
};

TEST_F(DevTools, TheCheatsSwitchThemselvesOffAndRegisterNothing) {
  Player::DebugCheats* cheats = AddCheats();
  stepper.Frames(2);
  EXPECT_FALSE(cheats->Enabled());
  EXPECT_FALSE(cheats->GetIsEnabled());
  EXPECT_TRUE(cheats->Listeners().empty());
  Chord({KeyCode::LeftShift, KeyCode::LeftControl}, KeyCode::Alpha3);
  EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

TEST_F(DevTools, ShiftControlAndADigitSetTheTimeScaleWhenEnabled) {
  Player::DebugCheats* cheats = AddCheats();
  stepper.Frames(1);
  cheats->SetEnabled(true);
  cheats->AddTimeScaleCheats();
  const std::vector<std::pair<KeyCode, float>> chords = {
      {KeyCode::Alpha1, 0.1f}, {KeyCode::Alpha2, 0.25f}, {KeyCode::Alpha3, 0.5f}, {KeyCode::Alpha4, 0.75f},
      {KeyCode::Alpha6, 2.0f}, {KeyCode::Alpha7, 3.0f},  {KeyCode::Alpha8, 4.0f},  {KeyCode::Alpha5, 1.0f}};
  for (const auto& [key, scale] : chords) {
    Chord({KeyCode::LeftShift, KeyCode::RightControl}, key);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), scale) << Engine::KeyCodeName(key);
  }
  EXPECT_EQ(CapturedLog::Count("DebugCheats", "Time.timeScale 0.5"), 1);
}

TEST_F(DevTools, AChordNeedsExactlyItsModifiers) {
  Player::DebugCheats* cheats = AddCheats();
  stepper.Frames(1);
  cheats->SetEnabled(true);
  cheats->AddTimeScaleCheats();
  Chord({KeyCode::LeftShift, KeyCode::LeftControl, KeyCode::LeftAlt}, KeyCode::Alpha3);
  Chord({KeyCode::LeftShift}, KeyCode::Alpha3);
  Chord({}, KeyCode::Alpha3);
  EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
  // Every release of a listened key is traced, matching or not.
  EXPECT_EQ(CapturedLog::Count("DebugCheats", "KeyCode Alpha3 shiftKey True controlKey True altKey True"), 1);
}

TEST(ScreenshotNames, FillThePatternSymbols) {
  const Engine::Text::DateTime time(2024, 3, 7, 9, 5, 2);
  Core::LocalizedScreenshotCapture::Resolution resolution{2560, 1600, 1};
  EXPECT_EQ(Core::LocalizedScreenshotCapture::ParseSymbols(Core::LocalizedScreenshotCapture::DefaultSymbols,
                                                           resolution, time, "pt-br"),
            "2560x1600/PT-BR/2024-03-07_09h05_02");
  EXPECT_EQ(Core::LocalizedScreenshotCapture::ParseSymbols("{ratio}@{scale}x {hour}:{minute}", resolution, time, "de"),
            "8_5@1x 09_05");
  EXPECT_EQ(resolution.AspectRatio(), "8:5");
}

TEST(ScreenshotNames, AreTheFolderThePatternAndTheExtension) {
  Core::LocalizedScreenshotCapture capture;
  capture.path = "Shots";
  capture.symbols = "{languageCode}_{width}";
  EXPECT_EQ(capture.GetFileName(1280, 800, Engine::Text::DateTime(2024, 1, 1), "fr"), "Shots/FR_1280.png");
}

// A backend that renders nothing but writes a file for each screenshot, noting the language shown.
class ShotBackend final : public Engine::HeadlessBackend {
 public:
  std::vector<std::pair<std::string, std::string>> shots;  // file, language
  bool SaveScreenshot(const std::string& path) override {
    shots.emplace_back(path, Engine::Text::Localization::Current().CurrentLanguageCode());
    StartupTest::WriteText(path, "png");
    return true;
  }
};

class Screenshots : public StartupTest::RoadFixture {
 protected:
  void SetUp() override {
    RoadFixture::SetUp();
    Engine::AttachBackend(runtime, backend);
    runtime.System<Engine::InputSystem>();
    Engine::Text::LanguageSource source;
    for (const auto& [name, code] : {std::pair{"English", "en-US"}, {"German", "de"}, {"French", "fr"}})
      source.AddLanguage(name, code);
    localization.AddSource(std::move(source));
    settings.SetLanguageCode("en-US");
    container.Bind<Player::PlayerSettings>().FromInstance(&settings);
    Engine::Scene& scene = runtime.Scenes().CreateScene("dev");
    Engine::SceneObject* object = Engine::SceneObject::CreateInScene("Capture(Clone)", scene);
    capture = object->AddComponent<Core::LocalizedScreenshotCapture>();
    capture->Inject(container);
  }
  void PressF11() {
    Engine::InputEvent e;
    e.type = Engine::InputEvent::Type::KeyDown;
    e.key = KeyCode::F11;
    runtime.System<Engine::InputSystem>().Push(e);
    runtime.Step(1.0f / 60);
    e.type = Engine::InputEvent::Type::KeyUp;
    runtime.System<Engine::InputSystem>().Push(e);
    runtime.Step(1.0f / 60);
  }

  Engine::Runtime runtime;  // made after the stepper's: the current one in these tests
  ShotBackend backend;
  Player::PlayerSettings settings;
  Engine::Di::Container container;
  Core::LocalizedScreenshotCapture* capture = nullptr;
};

TEST_F(Screenshots, F11TakesOneShotPerLanguageAndReturnsToThePlayersLanguage) {
  capture->languageCodes = {"de", "en-US", "fr"};
  EXPECT_EQ(capture->Owner()->Name(), "Capture");
  EXPECT_EQ(capture->Owner()->GetScene(), &runtime.Scenes().KeepAliveScene());
  PressF11();
  for (int i = 0; i < 30 && capture->GetIsCapturing(); ++i) runtime.Step(1.0f / 60);
  EXPECT_FALSE(capture->GetIsCapturing());
  ASSERT_EQ(backend.shots.size(), 3u);
  const std::vector<std::string> languages = {"de", "en-US", "fr"};
  const std::vector<std::string> parts = {"/DE/", "/EN-US/", "/FR/"};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(backend.shots[i].second, languages[i]);
    EXPECT_THAT(backend.shots[i].first, HasSubstr("Screenshots/1280x800" + parts[i]));
    EXPECT_EQ(backend.shots[i].first.rfind(Engine::Paths::PersistentDataPath().string(), 0), 0u);
    EXPECT_TRUE(std::filesystem::exists(backend.shots[i].first));
  }
  EXPECT_EQ(localization.CurrentLanguageCode(), "en-US");
  // A second run is possible.
  PressF11();
  for (int i = 0; i < 30 && capture->GetIsCapturing(); ++i) runtime.Step(1.0f / 60);
  EXPECT_EQ(backend.shots.size(), 6u);
}

TEST_F(Screenshots, TheFirstLanguageMayBeTheOneShowingAndAnUnknownOneIsLeftOut) {
  capture->languageCodes = {"en-US", "xx", "de"};
  PressF11();
  for (int i = 0; i < 30 && capture->GetIsCapturing(); ++i) runtime.Step(1.0f / 60);
  ASSERT_EQ(backend.shots.size(), 2u);
  EXPECT_EQ(backend.shots[0].second, "en-US");
  EXPECT_EQ(backend.shots[1].second, "de");
  EXPECT_EQ(CapturedLog::Count("LocalizedScreenshotCapture", "no language xx", Engine::Log::LogLevel::Warning), 1);
  EXPECT_EQ(localization.CurrentLanguageCode(), "en-US");
}

TEST_F(Screenshots, AFolderOutsideThePersistentDataIsRefused) {
  capture->languageCodes = {"de"};
  capture->path = "../../elsewhere";
  PressF11();
  for (int i = 0; i < 30 && capture->GetIsCapturing(); ++i) runtime.Step(1.0f / 60);
  EXPECT_TRUE(backend.shots.empty());
  EXPECT_EQ(CapturedLog::Count("LocalizedScreenshotCapture", "would leave the persistent-data folder",
                               Engine::Log::LogLevel::Warning),
            1);
}

TEST_F(DevTools, TheBoundsViewShowsTheOverlapOfTheItemAndTheClip) {
  std::filesystem::copy_file(std::filesystem::path(SEEKSCAPE_CONTENT_DIR) / "Resources/Items/apple.png",
                             ContentFolder() / "Resources/apple.png");
  WriteScene("bounds", R"({"objects": [
    {"name": "Canvas", "ui": true,
     "components": [{"type": "LayoutRect", "sizeDelta": [10, 10]}],
     "children": [
       {"name": "Clip", "components": [{"type": "LayoutRect", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                                        "sizeDelta": [2, 2]}]},
       {"name": "Top", "components": [{"type": "Label"}]},
       {"name": "Bottom", "components": [{"type": "Label"}]}]},
    {"name": "Item", "components": [{"type": "Transform", "position": [1, 0, 0]},
                                    {"type": "SpriteRenderer", "sprite": "apple"}]},
    {"name": "View", "components": [{"type": "Core.BoundsTEST", "labelTop": {"$ref": "Canvas/Top"},
       "labelBottom": {"$ref": "Canvas/Bottom"}, "clip": {"$ref": "Canvas/Clip", "component": "LayoutRect"},
       "item": {"$ref": "Item"}}]}]})");
  Engine::Authoring::InstallSceneBuilder(stepper.Runtime(), ContentFolder());
  stepper.Runtime().Scenes().LoadSceneAsync("bounds", Engine::LoadSceneMode::Single);
  ASSERT_TRUE(StepUntil([&] { return stepper.Runtime().Scenes().GetIsSceneLoaded("bounds"); }));
  stepper.Frames(2);
  Engine::Scene* scene = stepper.Runtime().Scenes().GetSceneByName("bounds");
  auto* view = scene->Find("View")->GetComponent<Core::BoundsTEST>();
  auto* top = scene->Find("Canvas/Top")->GetComponent<Engine::UI::Label>();
  auto* bottom = scene->Find("Canvas/Bottom")->GetComponent<Engine::UI::Label>();
  EXPECT_FLOAT_EQ(view->worldBounds.Size().x, 2.0f);
  EXPECT_FLOAT_EQ(view->worldBounds.center.x, 0.0f);
  EXPECT_THAT(top->GetText(), HasSubstr("intersects True"));
  EXPECT_THAT(top->GetText(), HasSubstr("percent 0.5"));
  EXPECT_THAT(bottom->GetText(), HasSubstr("intersects True"));
  EXPECT_EQ(CapturedLog::Count("BoundsTEST", "clip Clip rect"), 1);

  scene->Find("Item")->GetTransform()->SetPosition({2, 0, 0});
  stepper.Frames(1);
  EXPECT_THAT(top->GetText(), HasSubstr("intersects False"));
  EXPECT_THAT(top->GetText(), HasSubstr("percent 0"));
}

}  // namespace
