// The services' authored fields, read from a template the way a scene carries them.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FakeConnectionPanel.h"
#include "engine/authoring/Instantiate.h"
#include "engine/authoring/Registry.h"
#include "engine/authoring/SceneBuilder.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "game/Core/ConnectionManager.h"
#include "game/Core/ResolutionManager.h"
#include "testkit/Stepper.h"

SEEKSCAPE_REGISTER_COMPONENT(CoreTest::FakeConnectionPanel, "Test.FakeConnectionPanel");

namespace {

class AuthoredFields : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::path(::testing::TempDir()) / "seekscape-core-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    std::filesystem::create_directories(root_ / "Scenes");
    std::filesystem::create_directories(root_ / "Resources" / "Core");
    Engine::Authoring::InstallSceneBuilder(stepper.Runtime(), root_);
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  Engine::SceneObject* Instantiate(const std::string& templateJson) {
    std::ofstream(root_ / "Resources" / "Core" / "Services.json") << templateJson;
    const auto* t = Engine::Resources::Load<Engine::Template>("Core/Services");
    EXPECT_NE(t, nullptr);
    return t ? Engine::Instantiate(*t) : nullptr;
  }

  Testkit::Stepper stepper;

 private:
  std::filesystem::path root_;
};

}  // namespace

TEST_F(AuthoredFields, TheServicesReadTheirSettingsAndTheirPanel) {
  Engine::SceneObject* services = Instantiate(R"({"$template": {"name": "Services",
    "components": [
      {"type": "Core.ResolutionManager", "supportedAspectRatios": [[16, 9], [4, 0], "wide", [16, 10]]},
      {"type": "Core.ConnectionManager", "probeUrl": "http://127.0.0.1:9/probe", "requestTimeout": 2.5,
       "blurDuration": 0.4, "blurRadius": 4, "panel": {"$ref": "Overlay/Panel", "component": "Test.FakeConnectionPanel"}}],
    "children": [
      {"name": "Decoy", "components": [{"type": "Test.FakeConnectionPanel"}]},
      {"name": "Overlay", "children": [{"name": "Panel", "active": false,
        "components": [{"type": "Test.FakeConnectionPanel"}]}]}]}})");
  ASSERT_NE(services, nullptr);

  const auto* resolutions = services->GetComponent<Core::ResolutionManager>();
  ASSERT_NE(resolutions, nullptr);
  const std::vector<Engine::Vector2> ratios{{16, 9}, {16, 10}};
  EXPECT_EQ(resolutions->SupportedAspectRatios(), ratios) << "the two entries that are no ratio are left out";
  EXPECT_TRUE(stepper.GetHasMessage(Engine::LogType::Warning, "expected a ratio [x, y] with y not 0"));

  auto* connection = services->GetComponent<Core::ConnectionManager>();
  ASSERT_NE(connection, nullptr);
  EXPECT_EQ(connection->ProbeUrl(), "http://127.0.0.1:9/probe");
  EXPECT_FLOAT_EQ(connection->RequestTimeout(), 2.5f);
  EXPECT_FLOAT_EQ(connection->BlurDuration(), 0.4f);
  EXPECT_FLOAT_EQ(connection->BlurRadius(), 4.0f);

  stepper.Frames(1);
  auto* panel = services->Find("Overlay/Panel")->GetComponent<CoreTest::FakeConnectionPanel>();
  auto* decoy = services->Find("Decoy")->GetComponent<CoreTest::FakeConnectionPanel>();
  EXPECT_EQ(panel->events, (std::vector<std::string>{"hide", "setup 0"})) << "the authored panel, not the first found";
  EXPECT_TRUE(decoy->events.empty());
}

TEST_F(AuthoredFields, UnauthoredSettingsKeepTheirDefaults) {
  Engine::SceneObject* services = Instantiate(R"({"$template": {"name": "Services",
    "components": [{"type": "Core.ConnectionManager"}]}})");
  ASSERT_NE(services, nullptr);
  const auto* connection = services->GetComponent<Core::ConnectionManager>();
  ASSERT_NE(connection, nullptr);
  EXPECT_EQ(connection->ProbeUrl(), Core::ConnectionManager::DefaultProbeUrl);
  EXPECT_FLOAT_EQ(connection->RequestTimeout(), 5.0f);
}
