#include "engine/authoring/SceneBuilder.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/authoring/Build.h"
#include "engine/authoring/Compile.h"
#include "engine/platform/Files.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"

namespace Engine::Authoring {

void InstallSceneBuilder(Runtime& runtime, const std::filesystem::path& contentRoot) {
  runtime.System<ResourceSystem>().SetContentRoot(contentRoot);
  const std::filesystem::path scenes = contentRoot / "Scenes";
  runtime.Scenes().SetBuilder([scenes](const std::string& name, std::vector<std::unique_ptr<SceneObject>>& roots,
                                       std::string& error) { return BuildScene(scenes, name, roots, error); });
}

bool BuildScene(const std::filesystem::path& scenesFolder, const std::string& name,
                std::vector<std::unique_ptr<SceneObject>>& roots, std::string& error) {
  // Scene names come from the command line and from authored data: they stay inside the folder.
  std::string why;
  if (!ResourceSystem::GetIsValidPath(name, &why)) {
    error = "the name is not a scene name: " + why;
    return false;
  }
  const std::string display = "Scenes/" + name + ".json";
  const std::filesystem::path file = scenesFolder / (name + ".json");
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    error = "it has not been added to the build settings or the content pack (there is no " + display + ")";
    return false;
  }
  auto text = Files::ReadAllText(file, Files::kMaxContentTextBytes);
  if (!text) {
    error = display + " can't be read: " + text.Error();
    return false;
  }
  auto source = std::make_shared<Detail::SourceFile>(Detail::SourceFile{display, std::move(text).Value()});
  std::string parseError;
  const nlohmann::json doc = ParseJson(source->text, display, parseError);
  if (doc.is_discarded()) {
    error = parseError;
    return false;
  }
  ReadContext ctx(source);
  auto tree = Detail::CompileScene(doc, source, ctx, error);
  if (!tree) return false;
  Detail::TreeBuild build(tree, ctx);
  for (auto& r : tree->roots) roots.emplace_back(build.Build(r));
  build.Finish();
  return true;
}

}  // namespace Engine::Authoring
