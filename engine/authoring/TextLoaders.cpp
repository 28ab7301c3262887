// Loaders of the text kinds: .json (a data asset when it names a "$type", a template when it holds
// a "$template", else text) and .txt.

#include "engine/authoring/Compile.h"
#include "engine/authoring/Registry.h"
#include "engine/authoring/Blueprint.h"
#include "engine/core/Report.h"
#include "engine/platform/Files.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/resources/TextAsset.h"

namespace Engine {

namespace {

// Reports the failure itself, so callers only return null; on failure `out` keeps its value.
bool ReadText(const ResourceFile& f, std::string& out) {
  auto text = Files::ReadAllText(f.file, Files::kMaxContentTextBytes);
  if (!text) {
    Report::Error(f.displayName + " can't be read: " + text.Error());
    return false;
  }
  out = std::move(text).Value();
  return true;
}

// "$type" is tested before "$template", so a document with both is a data asset. One with neither,
// such as a top-level array, becomes a text asset, but it must still parse: malformed JSON is an
// error and gives null.
std::unique_ptr<Object> LoadJson(ResourceFile& f) {
  std::string text;
  if (!ReadText(f, text)) return nullptr;
  auto source = std::make_shared<Authoring::Detail::SourceFile>(Authoring::Detail::SourceFile{f.displayName, std::move(text)});
  std::string error;
  nlohmann::json doc = Authoring::ParseJson(source->text, f.displayName, error);
  if (doc.is_discarded()) {
    Report::Error(error);
    return nullptr;
  }
  const Authoring::Detail::Origin top{source, {}, 0};
  if (doc.is_object() && doc.contains("$type")) {
    const nlohmann::json& t = doc["$type"];
    // A "$type" that isn't a string takes the same null path as an unknown name; only the message
    // differs.
    const Authoring::AssetType* type = t.is_string() ? Authoring::AssetRegistry::Find(t.get<std::string>()) : nullptr;
    if (!type) {
      Report::Error(Authoring::ReadContext::FormatLocation(top, Authoring::JsonPath().Key("$type")) +
                    (t.is_string() ? ": unknown data asset type '" + t.get<std::string>() + "'"
                                   : std::string(": the data asset's type is a name")) +
                    "; no asset");
      return nullptr;
    }
    // The document is moved out here, so `doc` can't be used below. Text and document stay
    // together in the shared source that the asset keeps for copying.
    auto asset = std::make_shared<Authoring::Detail::AssetSource>(Authoring::Detail::AssetSource{source, std::move(doc)});
    return Authoring::AssetRegistry::Read(*type, asset, f.path, f.name, f.publish);
  }
  if (doc.is_object() && doc.contains("$template")) {
    Authoring::ReadContext ctx(source);
    // Unlike a data asset, a template isn't passed to publish here; it is reachable only through
    // the returned object.
    auto tree = Authoring::Detail::CompileTemplate(doc, source, f.path, f.name, ctx);
    if (!tree) return nullptr;
    auto t = std::make_unique<Template>(f.path, std::move(tree));
    t->SetName(f.name);
    return t;
  }
  // `text` was moved into the source above, so the content is taken from there.
  return std::make_unique<TextAsset>(source->text);
}

std::unique_ptr<Object> LoadText(ResourceFile& f) {
  std::string text;
  if (!ReadText(f, text)) return nullptr;
  return std::make_unique<TextAsset>(std::move(text));
}

}  // namespace

SEEKSCAPE_REGISTER_RESOURCE_LOADER("json", LoadJson);
SEEKSCAPE_REGISTER_RESOURCE_LOADER("txt", LoadText);
// The comma expression makes the call during static initialisation, and the bool exists only to
// hold its result.
[[maybe_unused]] static const bool copierInstalled = (ResourceLoaders::SetDataAssetCopier(&Authoring::AssetRegistry::Copy), true);

}  // namespace Engine
