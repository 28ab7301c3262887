/*
 * Turns a scene name into objects built from the scene's JSON file, and searches that same file
 * beforehand for pictures worth decoding early. Installing gives the scene manager both halves: a
 * preparer that hands the search to the resource system, and a builder that parses, compiles and
 * builds the tree. Each half reads the file for itself and they share no state; the search stays
 * silent about what it can't read, and the build returns the reason for a failure.
 */
#include "engine/authoring/SceneBuilder.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/authoring/Build.h"
#include "engine/authoring/Compile.h"
#include "engine/authoring/JsonText.h"
#include "engine/platform/Files.h"
#include "engine/resources/Resources.h"
#include "engine/core/Scene.h"

namespace Engine::Authoring {

namespace {

// An unreadable file gives an empty string and no error.
std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every string of `j` that names a picture of the content pack, and those of the JSON resources
// (templates) it names, each file once.
void FindPictures(const nlohmann::json& j, const std::filesystem::path& resources, std::set<std::string>& seen,
                  std::vector<std::string>& out) {
  if (j.is_object() || j.is_array()) {
    // Iterating an object visits its values, so keys are not taken for paths.
    for (const auto& v : j) FindPictures(v, resources, seen, out);
    return;
  }
  if (!j.is_string()) return;
  const std::string& s = j.get_ref<const std::string&>();
  // Recording the string before opening anything ends the recursion: if template A names B and B
  // names A, the second A is already in the set and returns here.
  if (s.empty() || !seen.insert(s).second || !ResourceSystem::GetIsValidPath(s)) return;
  std::error_code ec;
  // A picture wins over a JSON file of the same path, which then isn't searched. With the
  // error_code overload a file system failure counts as no file instead of throwing.
  if (std::filesystem::is_regular_file(resources / (s + ".png"), ec)) {
    out.push_back(s);
  } else if (const auto json = resources / (s + ".json"); std::filesystem::is_regular_file(json, ec)) {
    // Only a look ahead: the load itself reports what is wrong with the file.
    const nlohmann::json doc = ParseJsonText(ReadText(json), json.string()).value;
    if (!doc.is_discarded()) FindPictures(doc, resources, seen, out);
  }
}

}  // namespace

std::vector<std::string> FindScenePictures(const std::filesystem::path& contentRoot, const std::string& name) {
  std::vector<std::string> out;
  if (!ResourceSystem::GetIsValidPath(name)) return out;
  const nlohmann::json doc = ParseJsonText(ReadText(contentRoot / "Scenes" / (name + ".json")), name).value;
  std::set<std::string> seen;
  if (!doc.is_discarded()) FindPictures(doc, contentRoot / "Resources", seen, out);
  return out;
}

void InstallSceneBuilder(Runtime& runtime, const std::filesystem::path& contentRoot) {
  ResourceSystem& resources = runtime.System<ResourceSystem>();
  resources.SetContentRoot(contentRoot);
  const std::filesystem::path scenes = contentRoot / "Scenes";
  runtime.Scenes().SetBuilder([scenes](const std::string& name, std::vector<std::unique_ptr<SceneObject>>& roots,
                                       std::string& error) { return BuildScene(scenes, name, roots, error); });
  // The resource system is held by reference, so it must outlive this preparer. The inner lambda
  // copies the root and the name, so it doesn't depend on the caller's string if it runs later.
  runtime.Scenes().SetPreparer([&resources, contentRoot](const std::string& name) {
    return resources.DecodeAhead([contentRoot, name] { return FindScenePictures(contentRoot, name); });
  });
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
  // The text moves into the shared source before parsing, so the parser, the context and the
  // compiler all work from the same text; the local one is spent.
  auto source = std::make_shared<Detail::SourceFile>(Detail::SourceFile{display, std::move(text).Value()});
  std::string parseError;
  const nlohmann::json doc = ParseJson(source->text, display, parseError);
  if (doc.is_discarded()) {
    error = parseError;
    return false;
  }
  ReadContext ctx(source);
  auto tree = Detail::CompileScene(doc, source, ctx, error);
  // Up to here a failure leaves the caller's roots untouched; after it, roots are appended to
  // whatever the list holds.
  if (!tree) return false;
  Detail::TreeBuild build(tree, ctx);
  for (auto& r : tree->roots) roots.emplace_back(build.Build(r));
  // Comes after the loop because references may point forward: an object under the first root can
  // name one under the second.
  build.Finish();
  return true;
}

}  // namespace Engine::Authoring
