#pragma once
// The content pack's resources: `Resources::Load<T>("UI/Button")` finds <content>/Resources/UI/
// Button.<ext> through the loader registered for that extension (.json: data assets, templates and
// text; .txt: text; .png: sprites; other modules add audio and fonts). One path gives one object,
// owned here. Data assets, templates and text stay for the whole run. Pictures and sounds belong to
// the scenes that load them: one loaded while a scene is built belongs to that scene; one loaded at
// another time belongs to every scene loaded then; one loaded with no scene loaded, by the keep-alive
// scene's own objects or by another asset (a data asset naming it) stays for the run. When the last
// scene holding it unloads it is destroyed (its Refs become none) and a later load reads it again.
// A missing or mistyped resource is none and a warning; a path that would leave the content folder
// is refused the same way. Main thread only. The app makes it early (Authoring::InstallSceneBuilder
// does): systems go newest first, so the assets outlive the systems that hold them.
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/resources/AssetType.h"
#include "engine/resources/DataAsset.h"

namespace Engine {

class ResourceSystem;
class Scene;
class Sprite;
class ThreadPool;
struct SpriteTexture;
namespace Authoring {
struct AssetType;
}

// What a loader gets for one file.
struct ResourceFile {
  std::string path;             // "UI/Button"
  std::filesystem::path file;   // <content>/Resources/UI/Button.json
  std::string displayName;      // "Resources/UI/Button.json", for messages
  std::string name;             // "Button": the asset's name
  ResourceSystem* resources = nullptr;
  // Makes the object reachable by its path before it is filled in, so assets that name each other
  // get each other.
  std::function<void(Object*)> publish;
};

// Makes the asset of one file; none (having reported why) when the file is not one.
using ResourceLoader = std::function<std::unique_ptr<Object>(ResourceFile& file)>;

// How long the assets of a loader live: the run, or as long as a scene holds them.
enum class ResourceLife { Run, Scenes };

class ResourceLoaders {
 public:
  // A loader for files named "<path>.<extension>"; the first registration of an extension is kept.
  static void Register(std::string extension, ResourceLoader loader, ResourceLife life = ResourceLife::Run);
  static const ResourceLoader* Find(std::string_view extension);
  static ResourceLife LifeOf(std::string_view extension);
  // In the order files are looked for when several exist for one path.
  static std::vector<std::string> Extensions();

  // A new copy of an authored data asset, read again from what the original was read from, named
  // `name`. Reading authored data is the authoring layer's, above this one: it installs the copier.
  using DataAssetCopier = std::unique_ptr<DataAsset> (*)(const DataAsset& original, const std::string& name);
  static void SetDataAssetCopier(DataAssetCopier copier);
  static DataAssetCopier GetDataAssetCopier();
};

struct ResourceLoaderRegistration {
  ResourceLoaderRegistration(const char* extension, ResourceLoader loader, ResourceLife life = ResourceLife::Run) {
    ResourceLoaders::Register(extension, std::move(loader), life);
  }
};

#define SEEKSCAPE_RESOURCES_CONCAT_(a, b) a##b
#define SEEKSCAPE_RESOURCES_CONCAT(a, b) SEEKSCAPE_RESOURCES_CONCAT_(a, b)
// At namespace scope in a .cpp: SEEKSCAPE_REGISTER_RESOURCE_LOADER("wav", LoadClip,
// ::Engine::ResourceLife::Scenes); the life is the run when left out.
#define SEEKSCAPE_REGISTER_RESOURCE_LOADER(Extension, ...)                 \
  [[maybe_unused]] static const ::Engine::ResourceLoaderRegistration \
      SEEKSCAPE_RESOURCES_CONCAT(seekscapeResourceLoader_, __LINE__){Extension, __VA_ARGS__}

// An asynchronous load: done in the next frame, before that frame's Starts and Updates; when the
// scenes decode ahead (windowed runs) a picture decodes on a worker thread first, and the load is
// done in the first frame after that.
class ResourceRequestBase {
 public:
  virtual ~ResourceRequestBase() = default;
  const std::string& Path() const { return path_; }
  bool GetIsDone() const { return done_; }
  float Progress() const { return done_ ? 1.0f : 0.0f; }
  Object* AssetObject() const { return asset_.Get(); }
  // Runs once when the load is done (at once when it is already).
  void OnCompleted(std::function<void()> fn);

 private:
  friend class ResourceSystem;
  void Complete(Object* asset);
  std::string path_;
  AssetTypeCheck type_;
  std::vector<int> holders_;  // the scenes that asked
  int requestFrame_ = 0;
  bool done_ = false;
  Ref<Object> asset_;
  std::vector<std::function<void()>> completed_;
};

template <class T>
class ResourceRequest final : public ResourceRequestBase {
 public:
  // None when the resource is missing or of another type (a warning said so).
  T* Asset() const { return dynamic_cast<T*>(AssetObject()); }
};

class ResourceSystem final : public IRuntimeSystem {
 public:
  explicit ResourceSystem(Runtime& runtime);
  ~ResourceSystem() override;

  // Resources are read from <content>/Resources.
  void SetContentRoot(const std::filesystem::path& contentRoot);
  const std::filesystem::path& ResourcesFolder() const { return folder_; }

  template <class T>
  T* Load(const std::string& path) {
    Object* o = LoadObject(path, AssetTypeOf<T>());
    return o ? dynamic_cast<T*>(o) : nullptr;
  }
  template <class T>
  std::shared_ptr<ResourceRequest<T>> LoadAsync(const std::string& path) {
    auto r = std::make_shared<ResourceRequest<T>>();
    Queue(r, path, AssetTypeOf<T>());
    return r;
  }
  // A new copy of the data asset at `path`: a separate object read from the same authored JSON, its
  // own enable hook run; the loaded asset stays as it is. The caller owns it.
  std::unique_ptr<DataAsset> NewCopy(const std::string& path) { return NewCopyChecked(path, AssetTypeOf<DataAsset>()); }
  template <class T>
  std::unique_ptr<T> NewCopy(const std::string& path) {
    static_assert(std::is_base_of_v<DataAsset, T>, "only data assets have new copies");
    auto copy = NewCopyChecked(path, AssetTypeOf<T>());
    return std::unique_ptr<T>(static_cast<T*>(copy.release()));
  }

  // The loading behind Load: `where`, when given, names the authored place that asked, for messages.
  Object* LoadObject(const std::string& path, const AssetTypeCheck& type,
                     const std::function<std::string()>* where = nullptr);
  bool GetIsLoaded(const std::string& path) const { return entries_.count(path) != 0; }
  // Keeps the pictures and sounds the scene holds now for the rest of the run, as if no scene had
  // loaded them: a screen that comes back again and again (the background map after every level)
  // then neither reads nor uploads them again. What the scene loads later is its own as usual.
  void KeepForRun(const Scene& scene);
  // Paths whose loading is under way, outermost first (a template nesting templates).
  const std::vector<std::string>& LoadingChain() const { return loading_; }
  bool GetIsLoading(const std::string& path) const;
  std::size_t LoadedCount() const { return entries_.size(); }
  // Bytes of decoded pixels the loaded pictures keep in memory.
  std::size_t PixelBytesHeld() const;
  // The colours of a picture (or of a sub-sprite of one): its own pixels while it has them (decoded
  // now when they are still in the file), else its file decoded again, since the renderer keeps at
  // most the alpha once it has the texture. None when a picture made in memory has given its
  // colours away, or its file cannot be read (logged).
  std::shared_ptr<SpriteTexture> ReadPixels(const Sprite& sprite);

  // Decodes on worker threads, ahead of their load, the pictures that `find` names (resource paths;
  // it runs on a worker too). Returns how far that has come, 0..1 (main thread).
  std::function<float()> DecodeAhead(std::function<std::vector<std::string>()> find);

  // Relative, '/' separated, no "..", "." or empty parts, no backslash or NUL.
  static bool GetIsValidPath(std::string_view path, std::string* why = nullptr);

  // --- for loaders ---
  // The pixels decoded ahead for `path`, waiting for them while they decode; none when there are
  // none, with `why` set when decoding failed.
  std::shared_ptr<SpriteTexture> TakeDecoded(const std::string& path, std::string& why);

 private:
  struct Entry {
    std::unique_ptr<Object> object;
    bool forRun = true;
    std::vector<int> holders;  // scene handles, while it is not for the run
  };
  std::unique_ptr<DataAsset> NewCopyChecked(const std::string& path, const AssetTypeCheck& type);
  Object* LoadHeld(const std::string& path, const AssetTypeCheck& type, const std::function<std::string()>* where,
                   const std::vector<int>& holders);
  Object* LoadFile(const std::string& path, const std::function<std::string()>* where, ResourceLife& life);
  // The scenes a picture or sound loaded now belongs to; none: the run.
  std::vector<int> CurrentHolders() const;
  void Hold(const std::string& path, Entry& entry, const std::vector<int>& holders);
  void Release(int scene);
  struct Decoded {
    std::shared_ptr<SpriteTexture> texture;
    std::string error;
  };
  // Starts decoding the picture at `path` unless it is loaded or decoding (main thread).
  void StartDecode(const std::string& path);
  ThreadPool& Pool();
  bool GetIsDecoding(const std::string& path) const;
  void Queue(std::shared_ptr<ResourceRequestBase> request, const std::string& path, const AssetTypeCheck& type);
  void CompleteRequests();
  static void Enable(DataAsset& asset);

  Runtime& runtime_;
  std::filesystem::path folder_;
  std::unordered_map<std::string, Entry> entries_;
  std::unordered_map<int, std::vector<std::string>> held_;  // scene handle -> paths it holds
  std::unordered_map<std::string, Object*> published_;
  std::vector<std::string> loading_;
  std::vector<std::shared_ptr<ResourceRequestBase>> requests_;
  std::unordered_map<std::string, std::shared_future<Decoded>> decoding_;
  std::shared_ptr<ResourceSystem*> self_ = std::make_shared<ResourceSystem*>(this);  // none once it is gone
  std::unique_ptr<ThreadPool> pool_;  // last: it finishes its jobs before the rest goes
};

// The resources of the current runtime.
class Resources {
 public:
  static ResourceSystem& System() { return Runtime::Current().System<ResourceSystem>(); }
  template <class T>
  static T* Load(const std::string& path) {
    return System().Load<T>(path);
  }
  template <class T>
  static std::shared_ptr<ResourceRequest<T>> LoadAsync(const std::string& path) {
    return System().LoadAsync<T>(path);
  }
  static std::unique_ptr<DataAsset> NewCopy(const std::string& path) { return System().NewCopy(path); }
  template <class T>
  static std::unique_ptr<T> NewCopy(const std::string& path) {
    return System().NewCopy<T>(path);
  }
};

}  // namespace Engine
