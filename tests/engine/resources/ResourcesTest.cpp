#include <gtest/gtest.h>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Template.h"
#include "engine/resources/TextAsset.h"
#include "tests/engine/authoring/ContentFolder.h"

using namespace Engine;
using AuthoringTest::ContentFolder;
using AuthoringTest::LogCapture;

namespace {

class Settings : public DataAsset {
 public:
  int volume = 0;
  std::string title;
  std::vector<std::string> names;
  Settings* next = nullptr;
  Ref<SceneObject> object;
  int enables = 0;
  int volumeWhenEnabled = -1;

  void Deserialize(const nlohmann::json& d, Authoring::ReadContext& ctx) override {
    ctx.Read(d, "volume", volume);
    ctx.Read(d, "title", title);
    ctx.Read(d, "names", names);
    ctx.ReadAsset(d, "next", next);
    ctx.ReadRef(d, "object", object);
  }

 protected:
  void OnAssetEnable() override {
    ++enables;
    volumeWhenEnabled = volume;
  }
};
SEEKSCAPE_REGISTER_ASSET(Settings, "Test.Settings");

class Other : public DataAsset {};
SEEKSCAPE_REGISTER_ASSET(Other, "Test.Other");

// Another module's kind of file, registered the way audio and fonts register theirs.
std::unique_ptr<Object> LoadTst(ResourceFile& f) { return std::make_unique<TextAsset>("custom:" + f.path); }
SEEKSCAPE_REGISTER_RESOURCE_LOADER("tst", LoadTst);

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override { rt.System<ResourceSystem>().SetContentRoot(content.Root()); }

  ContentFolder content;
  LogCapture log;
  Runtime rt;
};

}  // namespace

TEST(AssetRegistryTest, DataAssetTypesByName) {
  const auto* t = Authoring::AssetRegistry::Find("Test.Settings");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->type, std::type_index(typeid(Settings)));
  auto made = Authoring::AssetRegistry::Create("Test.Settings");
  ASSERT_TRUE(dynamic_cast<Settings*>(made.get()));
  EXPECT_STREQ(made->AssetTypeName(), "Test.Settings");
  EXPECT_EQ(Authoring::AssetRegistry::FindByType(typeid(Other))->name, "Test.Other");
  EXPECT_FALSE(Authoring::AssetRegistry::Create("Test.Nothing"));
}

TEST_F(ResourcesTest, OnePathGivesOneObjectForTheRun) {
  content.Write("Resources/Texts/a.txt", "alpha");
  content.Write("Resources/Texts/list.json", "[1, 2]");
  content.Write("Resources/Other/thing.tst", "");
  auto* a = Resources::Load<TextAsset>("Texts/a");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->Text(), "alpha");
  EXPECT_EQ(a->Name(), "a");
  EXPECT_EQ(Resources::Load<TextAsset>("Texts/a"), a);
  EXPECT_EQ(Resources::Load<Object>("Texts/a"), a);
  // JSON that is neither a data asset nor a template is text.
  auto* list = Resources::Load<TextAsset>("Texts/list");
  ASSERT_TRUE(list);
  EXPECT_EQ(list->Text(), "[1, 2]");
  auto* custom = Resources::Load<TextAsset>("Other/thing");
  ASSERT_TRUE(custom);
  EXPECT_EQ(custom->Text(), "custom:Other/thing");
  EXPECT_EQ(rt.System<ResourceSystem>().LoadedCount(), 3u);
  EXPECT_TRUE(log.Messages().empty());
}

TEST_F(ResourcesTest, DataAssetReadsItsFieldsAndEnablesOnceWhenFirstLoaded) {
  content.Write("Resources/config.json", R"({"$type": "Test.Settings", "volume": 3, "title": "Main",
    "names": ["x", "y"]})");
  auto* s = Resources::Load<Settings>("config");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->volume, 3);
  EXPECT_EQ(s->title, "Main");
  EXPECT_EQ(s->names, (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(s->enables, 1);
  EXPECT_EQ(s->volumeWhenEnabled, 3);  // the hook runs after the fields are read
  EXPECT_STREQ(s->AssetTypeName(), "Test.Settings");
  EXPECT_EQ(s->ResourcePath(), "config");
  EXPECT_EQ(s->Name(), "config");
  EXPECT_FALSE(s->GetIsCopy());
  EXPECT_EQ(Resources::Load<DataAsset>("config"), s);
  EXPECT_EQ(s->enables, 1);
}

TEST_F(ResourcesTest, NewCopyIsASeparateObjectAndTheLoadedAssetStaysAsItIs) {
  content.Write("Resources/config.json", R"({"$type": "Test.Settings", "volume": 3})");
  content.Write("Resources/Texts/a.txt", "alpha");
  auto* loaded = Resources::Load<Settings>("config");
  ASSERT_TRUE(loaded);
  loaded->volume = 99;

  std::unique_ptr<Settings> copy = Resources::NewCopy<Settings>("config");
  ASSERT_TRUE(copy);
  EXPECT_NE(copy.get(), loaded);
  EXPECT_EQ(copy->volume, 3);  // read from the authored JSON
  EXPECT_EQ(copy->enables, 1);
  EXPECT_TRUE(copy->GetIsCopy());
  EXPECT_EQ(copy->Name(), "config(Clone)");
  copy->volume = 5;
  EXPECT_EQ(loaded->volume, 99);
  EXPECT_EQ(loaded->enables, 1);
  EXPECT_EQ(Resources::Load<Settings>("config"), loaded);
  auto second = Resources::NewCopy("config");
  ASSERT_TRUE(second);
  EXPECT_NE(second.get(), copy.get());
  EXPECT_EQ(static_cast<Settings*>(second.get())->volume, 3);
  EXPECT_TRUE(log.Messages().empty());

  EXPECT_FALSE(Resources::NewCopy<Other>("config"));
  EXPECT_FALSE(Resources::NewCopy("missing"));
  EXPECT_FALSE(Resources::NewCopy("Texts/a"));
  EXPECT_EQ(log.Count(LogType::Warning), 3);
  EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(ResourcesTest, MissingOrMistypedIsNoneAndAWarning) {
  content.Write("Resources/Texts/a.txt", "alpha");
  EXPECT_FALSE(Resources::Load<TextAsset>("Texts/nope"));
  EXPECT_FALSE(Resources::Load<Sprite>("Texts/a"));
  EXPECT_EQ(log.Texts(LogType::Warning),
            (std::vector<std::string>{"Resource \"Texts/nope\" was not found in the content pack",
                                      "Resource \"Texts/a\" is a Engine::TextAsset, not a Engine::Sprite"}));
  EXPECT_EQ(log.Count(LogType::Error), 0);
  // The mistyped one is still there for the right type.
  EXPECT_TRUE(Resources::Load<TextAsset>("Texts/a"));
}

TEST_F(ResourcesTest, PathsThatWouldLeaveTheContentFolderAreRefused) {
  content.Write("secret.txt", "outside the resources");
  content.Write("Resources/Texts/a.txt", "alpha");
  const std::string cases[] = {"../secret",   "Texts/../../secret", "Texts/../Texts/a", "/etc/hostname",
                               "Texts\\a",    std::string("Texts/a\0x", 9), "Texts//a", "./Texts/a",
                               "Texts/a/",    ""};
  for (auto& path : cases) {
    log.Clear();
    EXPECT_FALSE(Resources::Load<Object>(path)) << path;
    EXPECT_EQ(log.Count(LogType::Warning), 1) << path;
    EXPECT_TRUE(log.Has(LogType::Warning, "is refused")) << path;
  }
  EXPECT_EQ(log.Count(LogType::Error), 0);
  EXPECT_TRUE(Resources::Load<TextAsset>("Texts/a"));
}

TEST_F(ResourcesTest, LoadAsyncCompletesInTheNextFrame) {
  content.Write("Resources/Texts/a.txt", "alpha");
  auto request = Resources::LoadAsync<TextAsset>("Texts/a");
  int completions = 0;
  int doneFrame = -1;
  request->OnCompleted([&] {
    ++completions;
    doneFrame = Time::FrameCount();
  });
  EXPECT_FALSE(request->GetIsDone());
  EXPECT_EQ(request->Progress(), 0.0f);
  EXPECT_FALSE(request->Asset());
  rt.Step(0.016f);
  ASSERT_TRUE(request->GetIsDone());
  EXPECT_EQ(request->Progress(), 1.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(doneFrame, 1);
  ASSERT_TRUE(request->Asset());
  EXPECT_EQ(request->Asset(), Resources::Load<TextAsset>("Texts/a"));
  bool late = false;
  request->OnCompleted([&] { late = true; });
  EXPECT_TRUE(late);
  rt.Step(0.016f);
  EXPECT_EQ(completions, 1);

  // Asked for in a frame's update: done in the next frame, seen by its update.
  std::shared_ptr<ResourceRequest<TextAsset>> inFrame;
  int askedFrame = -1;
  int seenFrame = -1;
  rt.AddPhaseHandler(FramePhase::Update, [&] {
    if (!inFrame) {
      inFrame = Resources::LoadAsync<TextAsset>("Texts/a");
      askedFrame = Time::FrameCount();
    } else if (inFrame->GetIsDone() && seenFrame < 0) {
      seenFrame = Time::FrameCount();
    }
  });
  rt.Step(0.016f);
  EXPECT_FALSE(inFrame->GetIsDone());
  rt.Step(0.016f);
  EXPECT_TRUE(inFrame->GetIsDone());
  EXPECT_EQ(seenFrame, askedFrame + 1);

  auto missing = Resources::LoadAsync<TextAsset>("Texts/none");
  rt.Step(0.016f);
  EXPECT_TRUE(missing->GetIsDone());
  EXPECT_FALSE(missing->Asset());
  EXPECT_TRUE(log.Has(LogType::Warning, "\"Texts/none\" was not found"));
}

TEST_F(ResourcesTest, DataAssetsMayNameEachOther) {
  content.Write("Resources/Loop/a.json", R"({"$type": "Test.Settings", "volume": 1, "next": "Loop/b"})");
  content.Write("Resources/Loop/b.json", R"({"$type": "Test.Settings", "volume": 2, "next": {"$asset": "Loop/a"}})");
  auto* a = Resources::Load<Settings>("Loop/a");
  ASSERT_TRUE(a);
  ASSERT_TRUE(a->next);
  EXPECT_EQ(a->next->volume, 2);
  EXPECT_EQ(a->next->next, a);
  EXPECT_EQ(Resources::Load<Settings>("Loop/b"), a->next);
  EXPECT_EQ(a->enables, 1);
  EXPECT_EQ(a->next->enables, 1);
  EXPECT_TRUE(log.Messages().empty());
}

TEST_F(ResourcesTest, MalformedDataAssetsAreErrorsWithFileLineAndColumn) {
  content.Write("Resources/cut.json", "{\"$type\": \"Test.Settings\",\n \"volume\": ");
  content.Write("Resources/unknown.json", "{\n  \"$type\": \"Test.Nothing\"}");
  content.Write("Resources/odd.json", "{\"$type\": \"Test.Settings\",\n \"volume\": \"loud\", \"object\": {\"$ref\": \"A\"}}");
  content.Write("Resources/good.json", R"({"$type": "Test.Settings", "volume": 4})");
  EXPECT_FALSE(Resources::Load<Settings>("cut"));
  EXPECT_FALSE(Resources::Load<Settings>("unknown"));
  const auto errors = log.Texts(LogType::Error);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0].rfind("Resources/cut.json:2:12: parse error", 0), 0u) << errors[0];
  EXPECT_EQ(errors[1], "Resources/unknown.json:2:12: $type: unknown data asset type 'Test.Nothing'; no asset");

  // Wrong field types and object references in a data asset are warnings; the asset loads.
  auto* odd = Resources::Load<Settings>("odd");
  ASSERT_TRUE(odd);
  EXPECT_EQ(odd->volume, 0);
  EXPECT_EQ(log.Find(LogType::Warning, "volume"), "Resources/odd.json:2:12: volume: expected a whole number, found a string");
  EXPECT_TRUE(log.Has(LogType::Warning, "Resources/odd.json:2:30: object: a reference to a scene object can't be used here"));
  auto* good = Resources::Load<Settings>("good");
  ASSERT_TRUE(good);
  EXPECT_EQ(good->volume, 4);
}

TEST_F(ResourcesTest, TemplatesLoadByPathNamedAfterTheirFile) {
  content.Write("Resources/UI/Button.json", R"({"$template": {"name": "Other"}})");
  auto* t = Resources::Load<Template>("UI/Button");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->Name(), "Button");
  EXPECT_EQ(t->Path(), "UI/Button");
  EXPECT_FALSE(Resources::Load<DataAsset>("UI/Button"));
}

TEST(ResourcesLifetimeTest, AssetsAreDestroyedWithTheRuntime) {
  ContentFolder content;
  content.Write("Resources/config.json", R"({"$type": "Test.Settings"})");
  Ref<Object> kept;
  bool destroyed = false;
  {
    Runtime rt;
    rt.System<ResourceSystem>().SetContentRoot(content.Root());
    auto* s = Resources::Load<Settings>("config");
    ASSERT_TRUE(s);
    kept = s;
    s->AddDestroyListener([&] { destroyed = true; });
    EXPECT_TRUE(kept);
  }
  EXPECT_FALSE(kept);
  EXPECT_TRUE(destroyed);
}
