// The pack leaves no reference empty that the game reads: every scene of it built, every template
// made and every data asset read again while a watch notes the reference and asset fields that a
// component or data asset of the game asks for and its authored data leaves out. A field that is
// none on purpose is written as null where it is authored (the generator says why).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "PackRun.h"
#include "engine/authoring/Instantiate.h"
#include "engine/authoring/ReadContext.h"
#include "engine/authoring/SceneBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/DataAsset.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "testkit/Stepper.h"

namespace {

namespace fs = std::filesystem;

class PackReferences : public PackTest::PackRun {};

// The resource path of a file under Resources/: "UI/Hud/HudScene" for UI/Hud/HudScene.json.
std::string ResourcePath(const fs::path& resources, const fs::path& file) {
  return fs::relative(file, resources).replace_extension().generic_string();
}

std::vector<fs::path> JsonFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file() && entry.path().extension() == ".json" &&
        entry.path().filename().string().find(".png.") == std::string::npos)
      files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

TEST_F(PackReferences, EveryReferenceAndTemplateTheGameReadsIsSetOrNoneOnPurpose) {
  Engine::Authoring::UnsetFieldWatch watch;
  InstallContext();
  const fs::path content = Content();

  int scenes = 0;
  for (const auto& entry : fs::directory_iterator(content / "Scenes")) {
    if (entry.path().extension() != ".json") continue;
    std::vector<std::unique_ptr<Engine::SceneObject>> roots;
    std::string error;
    EXPECT_TRUE(Engine::Authoring::BuildScene(content / "Scenes", entry.path().stem().string(), roots, error))
        << entry.path() << ": " << error;
    ++scenes;
  }

  const fs::path resources = content / "Resources";
  int templates = 0, assets = 0;
  for (const fs::path& file : JsonFiles(resources)) {
    const std::string text = PackTest::ReadText(file);
    const std::string path = ResourcePath(resources, file);
    if (text.find("\"$template\"") != std::string::npos) {
      const auto* t = Engine::Resources::Load<Engine::Template>(path);
      ASSERT_NE(t, nullptr) << path;
      std::unique_ptr<Engine::SceneObject> made(Engine::InstantiateDetached(*t));
      EXPECT_NE(made, nullptr) << path;
      ++templates;
    } else if (text.find("\"$type\"") != std::string::npos) {
      // Read afresh, so that an asset the start-up loaded already is read under the watch too.
      EXPECT_NE(Engine::Resources::NewCopy(path), nullptr) << path;
      ++assets;
    }
  }
  EXPECT_GT(scenes, 0);
  EXPECT_GT(templates, 0);
  EXPECT_GT(assets, 0);

  std::set<std::string> unset;
  for (const Engine::Authoring::UnsetField& field : watch.Fields()) {
    // The engine's own components take their defaults (an image's material, a particle's sprite).
    if (field.readerType.rfind("Engine::", 0) == 0) continue;
    unset.insert(field.where + ": \"" + field.key + "\" read by " + field.readerType);
  }
  std::ostringstream listed;
  for (const std::string& line : unset) listed << "\n  " << line;
  EXPECT_TRUE(unset.empty()) << unset.size() << " references the game reads are left empty:" << listed.str();
}

// The walk sees what players of a location would miss: a location whose scene controller leaves
// out its hint's effect is caught, and the location as the pack has it is not.
TEST_F(PackReferences, ALocationWithoutItsHintEffectIsCaught) {
  InstallContext();
  const fs::path scenes = Root() / "Scenes";
  fs::create_directories(scenes);
  nlohmann::json harbor = nlohmann::json::parse(PackTest::ReadText(Content() / "Scenes" / "harbor.json"));
  const auto noted = [&](const nlohmann::json& scene) {
    PackTest::WriteText(scenes / "harbor.json", scene.dump(1));
    Engine::Authoring::UnsetFieldWatch watch;
    std::vector<std::unique_ptr<Engine::SceneObject>> roots;
    std::string error;
    EXPECT_TRUE(Engine::Authoring::BuildScene(scenes, "harbor", roots, error)) << error;
    std::vector<std::string> keys;
    for (const Engine::Authoring::UnsetField& field : watch.Fields())
      if (field.readerType == "Controllers::Scene") keys.push_back(field.key);
    return keys;
  };
  EXPECT_TRUE(noted(harbor).empty());
  for (nlohmann::json& object : harbor.at("objects")) {
    if (!object.contains("components")) continue;
    for (nlohmann::json& component : object.at("components"))
      if (component.value("type", "") == "Controllers.Scene") component.erase("hintEffect");
  }
  EXPECT_EQ(noted(harbor), std::vector<std::string>{"hintEffect"});
}

}  // namespace
