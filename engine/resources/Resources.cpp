#include "engine/resources/Resources.h"

#include <algorithm>
#include <map>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/authoring/Spec.h"
#include "engine/core/Report.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {

std::map<std::string, ResourceLoader, std::less<>>& Loaders() {
  static std::map<std::string, ResourceLoader, std::less<>> table;
  return table;
}

// Paths come from authored files and the command line: print them so a control character shows.
std::string Quoted(std::string_view path) {
  return nlohmann::json(std::string(path)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string LastPart(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// --- loaders ---

void ResourceLoaders::Register(std::string extension, ResourceLoader loader) {
  Loaders().emplace(std::move(extension), std::move(loader));
}

const ResourceLoader* ResourceLoaders::Find(std::string_view extension) {
  auto& t = Loaders();
  auto it = t.find(extension);
  return it == t.end() ? nullptr : &it->second;
}

std::vector<std::string> ResourceLoaders::Extensions() {
  std::vector<std::string> out;
  for (auto& [ext, l] : Loaders()) out.push_back(ext);
  return out;
}

// --- requests ---

void ResourceRequestBase::OnCompleted(std::function<void()> fn) {
  if (done_) {
    fn();
    return;
  }
  completed_.push_back(std::move(fn));
}

void ResourceRequestBase::Complete(Object* asset) {
  done_ = true;
  asset_ = asset;
  auto callbacks = std::move(completed_);
  completed_.clear();
  for (auto& fn : callbacks) {
    try {
      fn();
    } catch (...) {
      Report::Exception(std::current_exception(), "completion of the load of resource " + Quoted(path_));
    }
  }
}

// --- the system ---

ResourceSystem::ResourceSystem(Runtime& runtime) {
  // Before the frame's Starts and Updates, so code that polls sees the asset in the next frame.
  runtime.AddPhaseHandler(FramePhase::SceneOperations, [this] { CompleteRequests(); });
}

ResourceSystem::~ResourceSystem() {
  for (auto& [path, e] : entries_) e.object->MarkDestroyed();
  entries_.clear();
}

void ResourceSystem::SetContentRoot(const std::filesystem::path& contentRoot) { folder_ = contentRoot / "Resources"; }

bool ResourceSystem::GetIsValidPath(std::string_view path, std::string* why) {
  auto fail = [&](const char* reason) {
    if (why) *why = reason;
    return false;
  };
  if (path.empty()) return fail("it is empty");
  if (path.find('\0') != std::string_view::npos) return fail("it contains a NUL character");
  if (path.find('\\') != std::string_view::npos) return fail("it contains a backslash (parts are separated by '/')");
  if (path.front() == '/') return fail("it is absolute (resource paths are relative to the Resources folder)");
  std::size_t start = 0;
  while (true) {
    const auto slash = path.find('/', start);
    const std::string_view part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (part.empty()) return fail("it has an empty part");
    if (part == "..") return fail("it leaves the content folder");
    if (part == ".") return fail("it has a '.' part");
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return true;
}

bool ResourceSystem::GetIsLoading(const std::string& path) const {
  return std::find(loading_.begin(), loading_.end(), path) != loading_.end();
}

Object* ResourceSystem::LoadObject(const std::string& path, const AssetTypeCheck& type,
                                   const std::function<std::string()>* where) {
  auto at = [&] { return where ? " (asked for at " + (*where)() + ")" : std::string(); };
  std::string why;
  if (!GetIsValidPath(path, &why)) {
    Report::Warning("Resource path " + Quoted(path) + " is refused: " + why + at());
    return nullptr;
  }
  Object* o = nullptr;
  if (auto it = entries_.find(path); it != entries_.end()) {
    o = it->second.object.get();
  } else if (auto p = published_.find(path); p != published_.end()) {
    o = p->second;
  } else if (GetIsLoading(path)) {
    std::string chain;
    for (auto& l : loading_) chain += l + " -> ";
    Report::Error("Resource " + Quoted(path) + " is needed while it is being loaded: " + chain + path + at());
    return nullptr;
  } else {
    o = LoadFile(path, where);
    if (!o) return nullptr;
  }
  if (!type.matches(*o)) {
    Report::Warning("Resource " + Quoted(path) + " is a " + ReadableTypeName(typeid(*o)) + ", not a " +
                    ReadableTypeName(*type.type) + at());
    return nullptr;
  }
  return o;
}

Object* ResourceSystem::LoadFile(const std::string& path, const std::function<std::string()>* where) {
  auto at = [&] { return where ? " (asked for at " + (*where)() + ")" : std::string(); };
  if (folder_.empty()) {
    Report::Warning("Resource " + Quoted(path) + " was not found: no content folder is set" + at());
    return nullptr;
  }
  const ResourceLoader* loader = nullptr;
  std::filesystem::path file;
  std::string ext;
  for (auto& e : ResourceLoaders::Extensions()) {
    std::filesystem::path candidate = folder_ / (path + "." + e);
    std::error_code ec;
    if (std::filesystem::is_regular_file(candidate, ec)) {
      loader = ResourceLoaders::Find(e);
      file = std::move(candidate);
      ext = e;
      break;
    }
  }
  if (!loader) {
    Report::Warning("Resource " + Quoted(path) + " was not found in the content pack" + at());
    return nullptr;
  }
  ResourceFile rf;
  rf.path = path;
  rf.file = file;
  rf.displayName = "Resources/" + path + "." + ext;
  rf.name = LastPart(path);
  rf.resources = this;
  rf.publish = [this, path](Object* o) { published_[path] = o; };
  loading_.push_back(path);
  std::unique_ptr<Object> made;
  try {
    made = (*loader)(rf);
  } catch (...) {
    Report::Exception(std::current_exception(), "loading " + rf.displayName);
  }
  loading_.pop_back();
  published_.erase(path);
  if (!made) return nullptr;
  if (made->Name().empty()) made->SetName(rf.name);
  Object* raw = made.get();
  entries_[path].object = std::move(made);
  if (auto* asset = dynamic_cast<DataAsset*>(raw)) Enable(*asset);
  return raw;
}

void ResourceSystem::Enable(DataAsset& asset) {
  try {
    asset.OnAssetEnable();
  } catch (...) {
    Report::Exception(std::current_exception(), "the enable hook of data asset " + asset.Name());
  }
}

std::unique_ptr<DataAsset> ResourceSystem::ReadDataAsset(const Authoring::AssetType& type,
                                                         std::shared_ptr<const Authoring::Detail::AssetSource> source,
                                                         const std::string& path, const std::string& name,
                                                         const std::function<void(Object*)>& publish) {
  std::unique_ptr<DataAsset> asset = type.make();
  asset->SetAssetTypeName(type.name.c_str());
  asset->SetName(name);
  asset->resourcePath_ = path;
  asset->source_ = source;
  if (publish) publish(asset.get());
  Authoring::ReadContext ctx(source->file);
  Authoring::Detail::Origin origin{source->file, {}, 0};
  ctx.SetSubject({&source->document, &origin, nullptr});
  try {
    asset->Deserialize(source->document, ctx);
  } catch (const std::exception& e) {
    ctx.Error(source->document, {}, std::string("reading the fields failed: ") + e.what());
  }
  return asset;
}

std::unique_ptr<DataAsset> ResourceSystem::NewCopyChecked(const std::string& path, const AssetTypeCheck& type) {
  // `type` is DataAsset or a type derived from it.
  auto* original = static_cast<DataAsset*>(LoadObject(path, type));
  if (!original) return nullptr;
  if (!original->source_) {
    Report::Warning("Resource " + Quoted(path) + " is not an authored data asset: it has no new copies");
    return nullptr;
  }
  const Authoring::AssetType* t = Authoring::AssetRegistry::Find(original->AssetTypeName());
  if (!t) return nullptr;
  auto copy = ReadDataAsset(*t, original->source_, path, original->Name() + "(Clone)", {});
  copy->isCopy_ = true;
  Enable(*copy);
  return copy;
}

void ResourceSystem::Queue(std::shared_ptr<ResourceRequestBase> request, const std::string& path,
                           const AssetTypeCheck& type) {
  request->path_ = path;
  request->type_ = type;
  request->requestFrame_ = Time::FrameCount();
  requests_.push_back(std::move(request));
}

void ResourceSystem::CompleteRequests() {
  // Requests made this frame wait for the next one; callbacks may queue more.
  const int frame = Time::FrameCount();
  std::vector<std::shared_ptr<ResourceRequestBase>> ready;
  std::erase_if(requests_, [&](const std::shared_ptr<ResourceRequestBase>& r) {
    if (r->requestFrame_ >= frame) return false;
    ready.push_back(r);
    return true;
  });
  for (auto& r : ready) r->Complete(LoadObject(r->path_, r->type_));
}

}  // namespace Engine
