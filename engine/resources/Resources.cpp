#include "engine/resources/Resources.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/Report.h"
#include "engine/core/Time.h"
#include "engine/resources/Sprite.h"
#include "engine/core/Scene.h"
#include "engine/threading/ThreadPool.h"

namespace Engine {

namespace {

struct LoaderEntry {
  ResourceLoader load;
  ResourceLife life = ResourceLife::Run;
};

std::map<std::string, LoaderEntry, std::less<>>& Loaders() {
  static std::map<std::string, LoaderEntry, std::less<>> table;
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

void ResourceLoaders::Register(std::string extension, ResourceLoader loader, ResourceLife life) {
  Loaders().emplace(std::move(extension), LoaderEntry{std::move(loader), life});
}

const ResourceLoader* ResourceLoaders::Find(std::string_view extension) {
  auto& t = Loaders();
  auto it = t.find(extension);
  return it == t.end() ? nullptr : &it->second.load;
}

ResourceLife ResourceLoaders::LifeOf(std::string_view extension) {
  auto& t = Loaders();
  auto it = t.find(extension);
  return it == t.end() ? ResourceLife::Run : it->second.life;
}

namespace {
ResourceLoaders::DataAssetCopier& Copier() {
  static ResourceLoaders::DataAssetCopier copier = nullptr;
  return copier;
}
}  // namespace

void ResourceLoaders::SetDataAssetCopier(DataAssetCopier copier) { Copier() = copier; }
ResourceLoaders::DataAssetCopier ResourceLoaders::GetDataAssetCopier() { return Copier(); }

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

ResourceSystem::ResourceSystem(Runtime& runtime) : runtime_(runtime) {
  // Before the frame's Starts and Updates, so code that polls sees the asset in the next frame.
  runtime.AddPhaseHandler(FramePhase::SceneOperations, [this] { CompleteRequests(); });
  runtime.Scenes().sceneReleased.Add(this, &ResourceSystem::Release);
}

ResourceSystem::~ResourceSystem() {
  *self_ = nullptr;
  runtime_.Scenes().sceneReleased.Remove(this, &ResourceSystem::Release);
  for (auto& [path, e] : entries_) e.object->MarkDestroyed();
  entries_.clear();
}

std::size_t ResourceSystem::PixelBytesHeld() const {
  std::size_t bytes = 0;
  for (auto& [path, e] : entries_)
    if (const auto* sprite = dynamic_cast<const Sprite*>(e.object.get())) bytes += sprite->Texture().HeldBytes();
  return bytes;
}

std::vector<int> ResourceSystem::CurrentHolders() const {
  // An asset loading another (a data asset naming a picture) keeps it as long as itself: the run.
  if (!loading_.empty()) return {};
  SceneManager& scenes = runtime_.Scenes();
  if (const Scene* built = scenes.SceneBeingLoaded()) {
    if (built == &scenes.KeepAliveScene()) return {};
    return {built->Handle()};
  }
  // Outside a build the asking object is unknown: every loaded scene holds it.
  std::vector<int> out;
  for (int i = 0; i < scenes.SceneCount(); ++i) out.push_back(scenes.GetSceneAt(i)->Handle());
  return out;
}

void ResourceSystem::Hold(const std::string& path, Entry& entry, const std::vector<int>& holders) {
  if (entry.forRun) return;
  if (holders.empty()) {
    entry.forRun = true;
    entry.holders.clear();
    return;
  }
  for (int h : holders) {
    if (std::find(entry.holders.begin(), entry.holders.end(), h) != entry.holders.end()) continue;
    entry.holders.push_back(h);
    held_[h].push_back(path);
  }
}

void ResourceSystem::Release(int scene) {
  auto it = held_.find(scene);
  if (it == held_.end()) return;
  const std::vector<std::string> paths = std::move(it->second);
  held_.erase(it);
  for (const auto& path : paths) {
    auto e = entries_.find(path);
    if (e == entries_.end() || e->second.forRun) continue;
    std::erase(e->second.holders, scene);
    if (!e->second.holders.empty()) continue;
    const std::unique_ptr<Object> gone = std::move(e->second.object);
    entries_.erase(e);
    gone->MarkDestroyed();
  }
}

void ResourceSystem::KeepForRun(const Scene& scene) {
  auto it = held_.find(scene.Handle());
  if (it == held_.end()) return;
  for (const std::string& path : it->second) {
    auto e = entries_.find(path);
    if (e == entries_.end()) continue;
    // The other scenes' lists may still name it: Release passes over what is kept for the run.
    e->second.forRun = true;
    e->second.holders.clear();
  }
  held_.erase(it);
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
  return LoadHeld(path, type, where, CurrentHolders());
}

Object* ResourceSystem::LoadHeld(const std::string& path, const AssetTypeCheck& type,
                                 const std::function<std::string()>* where, const std::vector<int>& holders) {
  auto at = [&] { return where ? " (asked for at " + (*where)() + ")" : std::string(); };
  std::string why;
  if (!GetIsValidPath(path, &why)) {
    Report::Warning("Resource path " + Quoted(path) + " is refused: " + why + at());
    return nullptr;
  }
  Object* o = nullptr;
  if (auto it = entries_.find(path); it != entries_.end()) {
    o = it->second.object.get();
    Hold(path, it->second, holders);
  } else if (auto p = published_.find(path); p != published_.end()) {
    o = p->second;
  } else if (GetIsLoading(path)) {
    std::string chain;
    for (auto& l : loading_) chain += l + " -> ";
    Report::Error("Resource " + Quoted(path) + " is needed while it is being loaded: " + chain + path + at());
    return nullptr;
  } else {
    ResourceLife life = ResourceLife::Run;
    o = LoadFile(path, where, life);
    if (!o) return nullptr;
    Entry& entry = entries_.at(path);
    entry.forRun = life == ResourceLife::Run;
    Hold(path, entry, holders);
  }
  if (!type.matches(*o)) {
    Report::Warning("Resource " + Quoted(path) + " is a " + ReadableTypeName(typeid(*o)) + ", not a " +
                    ReadableTypeName(*type.type) + at());
    return nullptr;
  }
  return o;
}

Object* ResourceSystem::LoadFile(const std::string& path, const std::function<std::string()>* where,
                                 ResourceLife& life) {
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
      life = ResourceLoaders::LifeOf(e);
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

std::unique_ptr<DataAsset> ResourceSystem::NewCopyChecked(const std::string& path, const AssetTypeCheck& type) {
  // `type` is DataAsset or a type derived from it.
  auto* original = static_cast<DataAsset*>(LoadObject(path, type));
  if (!original) return nullptr;
  if (!original->source_) {
    Report::Warning("Resource " + Quoted(path) + " is not an authored data asset: it has no new copies");
    return nullptr;
  }
  const ResourceLoaders::DataAssetCopier copier = ResourceLoaders::GetDataAssetCopier();
  auto copy = copier ? copier(*original, original->Name() + "(Clone)") : nullptr;
  if (!copy) return nullptr;
  copy->isCopy_ = true;
  Enable(*copy);
  return copy;
}

bool ResourceSystem::GetIsDecoding(const std::string& path) const {
  auto it = decoding_.find(path);
  return it != decoding_.end() && it->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

ThreadPool& ResourceSystem::Pool() {
  if (!pool_) {
    IMG_Init(IMG_INIT_PNG);  // once here, not racing in the workers
    pool_ = std::make_unique<ThreadPool>(std::min<std::size_t>(ThreadPool::DefaultWorkerCount(), 4));
  }
  return *pool_;
}

void ResourceSystem::StartDecode(const std::string& path) {
  if (entries_.count(path) || decoding_.count(path) || folder_.empty() || !GetIsValidPath(path)) return;
  // Only when the load will pick the picture among the files of that path.
  std::filesystem::path file;
  for (auto& e : ResourceLoaders::Extensions()) {
    std::filesystem::path candidate = folder_ / (path + "." + e);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(candidate, ec)) continue;
    if (e != "png") return;
    file = std::move(candidate);
    break;
  }
  if (file.empty()) return;
  decoding_.emplace(path, Pool()
                              .Submit([file] {
                                Decoded d;
                                d.texture = DecodePicture(file, d.error);
                                // A failed decode leaves SDL's error text in this worker's own
                                // storage, which SDL frees only for threads it made.
                                SDL_TLSCleanup();
                                return d;
                              })
                              .share());
}

std::shared_ptr<SpriteTexture> ResourceSystem::ReadPixels(const Sprite& sprite) {
  const std::shared_ptr<SpriteTexture>& own = sprite.SharedTexture();
  if (!own) return nullptr;
  if (!own->colorsDropped) {
    own->Decode();
    if (!own->pixels.empty()) return own;
  }
  if (own->file.empty()) return nullptr;
  std::string why;
  std::shared_ptr<SpriteTexture> decoded = DecodePicture(own->file, why);
  if (!decoded) Report::Warning("cannot read the picture " + Quoted(own->file.string()) + " again: " + why);
  return decoded;
}

std::shared_ptr<SpriteTexture> ResourceSystem::TakeDecoded(const std::string& path, std::string& why) {
  auto it = decoding_.find(path);
  if (it == decoding_.end()) return nullptr;
  const Decoded d = it->second.get();
  decoding_.erase(it);
  why = d.error;
  return d.texture;
}

std::function<float()> ResourceSystem::DecodeAhead(std::function<std::vector<std::string>()> find) {
  // Pictures guessed but never loaded are let go with the batch, so none waits in memory for good.
  struct Batch {
    std::future<std::vector<std::string>> found;
    std::vector<std::string> paths;
    bool started = false;
    std::weak_ptr<ResourceSystem*> system;
    ~Batch() {
      if (auto s = system.lock(); s && *s)
        for (auto& p : paths) (*s)->decoding_.erase(p);
    }
  };
  auto batch = std::make_shared<Batch>();
  batch->system = self_;
  batch->found = Pool().Submit(std::move(find));
  return [this, batch]() -> float {
    if (!batch->started) {
      if (batch->found.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return 0;
      batch->started = true;
      try {
        batch->paths = batch->found.get();
      } catch (...) {
        Report::Exception(std::current_exception(), "finding the pictures of a scene");
      }
      std::erase_if(batch->paths, [&](const std::string& p) {
        if (entries_.count(p) || decoding_.count(p)) return true;  // not this batch's to let go
        StartDecode(p);
        return decoding_.count(p) == 0;
      });
    }
    if (batch->paths.empty()) return 1;
    std::size_t done = 0;
    for (auto& p : batch->paths) done += GetIsDecoding(p) ? 0 : 1;
    return static_cast<float>(done) / static_cast<float>(batch->paths.size());
  };
}

void ResourceSystem::Queue(std::shared_ptr<ResourceRequestBase> request, const std::string& path,
                           const AssetTypeCheck& type) {
  request->path_ = path;
  request->type_ = type;
  request->holders_ = CurrentHolders();
  request->requestFrame_ = Time::FrameCount();
  if (runtime_.Scenes().GetDecodesAhead()) StartDecode(path);
  requests_.push_back(std::move(request));
}

void ResourceSystem::CompleteRequests() {
  // Requests made this frame wait for the next one; callbacks may queue more.
  const int frame = Time::FrameCount();
  std::vector<std::shared_ptr<ResourceRequestBase>> ready;
  std::erase_if(requests_, [&](const std::shared_ptr<ResourceRequestBase>& r) {
    if (r->requestFrame_ >= frame || GetIsDecoding(r->path_)) return false;
    ready.push_back(r);
    return true;
  });
  for (auto& r : ready) {
    // The scenes that asked and are still loaded hold it; when all have gone, those loaded now.
    std::vector<int> holders = r->holders_;
    const SceneManager& scenes = runtime_.Scenes();
    std::erase_if(holders, [&](int h) {
      for (int i = 0; i < scenes.SceneCount(); ++i)
        if (scenes.GetSceneAt(i)->Handle() == h) return false;
      return true;
    });
    if (holders.empty() && !r->holders_.empty()) holders = CurrentHolders();
    r->Complete(LoadHeld(r->path_, r->type_, nullptr, holders));
  }
}

}  // namespace Engine
