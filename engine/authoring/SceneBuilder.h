#pragma once
// Scenes from the content pack: the scene manager's builder reads <content>/Scenes/<name>.json.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace Engine::Authoring {

// Scenes come from <content>/Scenes and resources from <content>/Resources. The app calls it at
// start; tests call it with a folder of their own.
void InstallSceneBuilder(Runtime& runtime, const std::filesystem::path& contentRoot);

// The pictures a scene's file names, through the templates it names too: a guess made ahead of the
// build (any thread), so they can decode while frames go on.
std::vector<std::string> FindScenePictures(const std::filesystem::path& contentRoot, const std::string& name);

// The builder itself: the scene's roots, held back; false and `error` (the reason, with file, line
// and column for a malformed file) when there is no such scene or it is not one.
bool BuildScene(const std::filesystem::path& scenesFolder, const std::string& name,
                std::vector<std::unique_ptr<SceneObject>>& roots, std::string& error);

}  // namespace Engine::Authoring
