#pragma once
// Authored JSON to the compiled tree (engine/authoring/Blueprint.h). Structure errors are reported
// through the context with file, line and column, and the faulty part is left out; only a document
// that is not a scene or template at all gives none.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Blueprint.h"

namespace Engine::Authoring::Detail {

// {"objects": [object, ...]}; none with `fatal` filled when the document is not a scene.
std::shared_ptr<TreeBlueprint> CompileScene(const nlohmann::json& doc, const std::shared_ptr<const SourceFile>& file,
                                       ReadContext& ctx, std::string& fatal);

// {"$template": object}, its root named `rootName`; none (reported) when the root can't be read.
std::shared_ptr<TreeBlueprint> CompileTemplate(const nlohmann::json& doc, const std::shared_ptr<const SourceFile>& file,
                                          const std::string& templatePath, const std::string& rootName,
                                          ReadContext& ctx);

}  // namespace Engine::Authoring::Detail
