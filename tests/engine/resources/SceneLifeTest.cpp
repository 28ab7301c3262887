// How long pictures and sounds live: as long as a scene that loaded them, and decoded ahead of
// asynchronous loads in runs that draw frames.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/authoring/Instantiate.h"
#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/authoring/SceneBuilder.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Template.h"
#include "engine/resources/TextAsset.h"
#include "engine/core/Scene.h"
#include "engine/world/SpriteRenderer.h"
#include "tests/engine/authoring/ContentFolder.h"

using namespace Engine;
using AuthoringTest::ContentFolder;
using AuthoringTest::LogCapture;

namespace {

class IconSet : public DataAsset {
 public:
  Sprite* icon = nullptr;
  void Deserialize(const nlohmann::json& d, Authoring::ReadContext& ctx) override { ctx.ReadAsset(d, "icon", icon); }
};
SEEKSCAPE_REGISTER_ASSET(IconSet, "Test.IconSet");

class IconUser : public Component {
 public:
  Ref<IconSet> set;
  void Deserialize(const nlohmann::json& d, Authoring::ReadContext& ctx) override {
    IconSet* s = nullptr;
    if (ctx.ReadAsset(d, "set", s)) set = s;
  }
};
SEEKSCAPE_REGISTER_COMPONENT(IconUser, "Test.IconUser");

// A `side` x `side` picture, red growing with x, seeded so pictures differ.
void WritePicture(const std::filesystem::path& file, int side, std::uint8_t blue) {
  std::filesystem::create_directories(file.parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_TRUE(s);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      auto* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
      p[0] = static_cast<std::uint8_t>(x * 255 / std::max(1, side - 1));
      p[1] = 0;
      p[2] = blue;
      p[3] = 255;
    }
  ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(s);
}

std::string SpriteObject(const std::string& name, const std::string& picture) {
  return "{\"name\": \"" + name + "\", \"components\": [{\"type\": \"SpriteRenderer\", \"sprite\": \"" + picture + "\"}]}";
}

class SceneLifeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WritePicture(content.Root() / "Resources/Pics/shared.png", 4, 10);
    WritePicture(content.Root() / "Resources/Pics/own.png", 4, 20);
    const auto wav = AudioClip::Create("click", 100, 1, 1000)->EncodedData();
    content.Write("Resources/Audio/click.wav", std::string(wav.begin(), wav.end()));
    content.Write("Resources/Texts/note.txt", "note");
    content.Write("Resources/Icons.json", R"({"$type": "Test.IconSet", "icon": "Pics/own"})");
    content.Write("Scenes/a.json", "{\"objects\": [" + SpriteObject("Shared", "Pics/shared") + ", " +
                                       SpriteObject("Own", "Pics/own") +
                                       R"(, {"name": "Sound", "components": [{"type": "AudioSource", "clip": "Audio/click", "playOnAwake": false}]}]})");
    content.Write("Scenes/b.json", "{\"objects\": [" + SpriteObject("Shared", "Pics/shared") + "]}");
    content.Write("Scenes/icons.json", R"({"objects": [{"name": "User", "components": [{"type": "Test.IconUser", "set": "Icons"}]}]})");
    content.Write("Scenes/empty.json", R"({"objects": []})");
    Authoring::InstallSceneBuilder(rt, content.Root());
  }

  void Load(const std::string& name, LoadSceneMode mode) {
    auto op = rt.Scenes().LoadSceneAsync(name, mode);
    for (int i = 0; i < 5000 && !op->GetIsDone(); ++i) {
      rt.Step(0.016f);
      if (!op->GetIsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));  // decodes on workers
    }
    ASSERT_TRUE(op->GetIsDone());
    ASSERT_FALSE(op->GetHasFailed()) << op->Error();
  }
  void Unload(const std::string& name) {
    auto op = rt.Scenes().UnloadSceneAsync(name);
    ASSERT_TRUE(op);
    rt.Step(0.016f);
    ASSERT_TRUE(op->GetIsDone());
  }
  Sprite* Shown(const std::string& scene, const std::string& object) {
    Scene* s = rt.Scenes().GetSceneByName(scene);
    SceneObject* o = s ? s->Find(object) : nullptr;
    auto* r = o ? o->GetComponent<SpriteRenderer>() : nullptr;
    return r ? r->GetSprite() : nullptr;
  }

  ContentFolder content;
  LogCapture log;
  Runtime rt;
};

}  // namespace

TEST_F(SceneLifeTest, PicturesAndSoundsOfASceneGoWithItAndLoadAgainLater) {
  Load("a", LoadSceneMode::Single);
  const Ref<Sprite> own = Shown("a", "Own");
  ASSERT_TRUE(own);
  const Ref<AudioClip> click = rt.Scenes().GetSceneByName("a")->Find("Sound")->GetComponent<AudioSource>()->Clip();
  ASSERT_TRUE(click);
  const Ref<TextAsset> note = Resources::Load<TextAsset>("Texts/note");
  ASSERT_TRUE(note);
  EXPECT_EQ(Resources::Load<Sprite>("Pics/own"), own.Get());  // still one object per path

  Load("empty", LoadSceneMode::Single);
  EXPECT_FALSE(own);
  EXPECT_FALSE(click);
  EXPECT_TRUE(note);  // text stays for the run
  EXPECT_FALSE(rt.System<ResourceSystem>().GetIsLoaded("Pics/own"));
  EXPECT_FALSE(rt.System<ResourceSystem>().GetIsLoaded("Audio/click"));
  EXPECT_EQ(rt.System<ResourceSystem>().PixelBytesHeld(), 0u);

  Sprite* again = Resources::Load<Sprite>("Pics/own");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->GetPixel(3, 0), Color(1, 0, 20 / 255.0f, 1));
}

TEST_F(SceneLifeTest, APictureLivesUntilTheLastSceneHoldingItUnloads) {
  struct Case {
    const char* name;
    bool additive;           // b is loaded beside a, else in its place
    bool unloadB;            // then b is unloaded too
    bool sharedAfter;        // the shared picture is the same object and alive at the end
    bool ownAfter;           // a's own picture is alive at the end
  };
  const Case cases[] = {
      {"b replaces a: the shared picture carries over", false, false, true, false},
      {"b beside a, a unloaded", true, false, true, false},
      {"b beside a, both unloaded", true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Load("a", LoadSceneMode::Single);
    const Ref<Sprite> shared = Shown("a", "Shared");
    const Ref<Sprite> own = Shown("a", "Own");
    ASSERT_TRUE(shared);
    Load("b", c.additive ? LoadSceneMode::Additive : LoadSceneMode::Single);
    EXPECT_EQ(Shown("b", "Shared"), shared.Get());
    if (c.additive) Unload("a");
    if (c.unloadB) {
      Load("empty", LoadSceneMode::Additive);
      Unload("b");
    }
    EXPECT_EQ(static_cast<bool>(shared), c.sharedAfter);
    EXPECT_EQ(static_cast<bool>(own), c.ownAfter);
    if (c.sharedAfter) {
      EXPECT_EQ(Shown("b", "Shared"), shared.Get());
    }
    Load("empty", LoadSceneMode::Single);
    EXPECT_FALSE(shared);
  }
}

TEST_F(SceneLifeTest, WhatIsLoadedOutsideABuildBelongsToEveryLoadedScene) {
  WritePicture(content.Root() / "Resources/Pics/late.png", 2, 30);
  const auto wav = AudioClip::Create("late", 10, 1, 1000)->EncodedData();
  content.Write("Resources/Audio/late.wav", std::string(wav.begin(), wav.end()));
  Load("a", LoadSceneMode::Single);
  Load("b", LoadSceneMode::Additive);
  const Ref<Sprite> late = Resources::Load<Sprite>("Pics/late");
  auto request = Resources::LoadAsync<AudioClip>("Audio/late");
  rt.Step(0.016f);
  const Ref<AudioClip> clip = request->Asset();
  ASSERT_TRUE(late);
  ASSERT_TRUE(clip);
  Unload("a");
  EXPECT_TRUE(late);
  EXPECT_TRUE(clip);
  Load("empty", LoadSceneMode::Additive);
  Unload("b");
  EXPECT_FALSE(late);
  EXPECT_FALSE(clip);
}

TEST_F(SceneLifeTest, AnInstanceLoadsForTheSceneItJoins) {
  WritePicture(content.Root() / "Resources/Pics/kept.png", 2, 40);
  WritePicture(content.Root() / "Resources/Pics/late.png", 2, 30);
  content.Write("Resources/T/kept.json", "{\"$template\": " + SpriteObject("Kept", "Pics/kept") + "}");
  content.Write("Resources/T/late.json", "{\"$template\": " + SpriteObject("Late", "Pics/late") + "}");
  Load("a", LoadSceneMode::Single);
  Load("b", LoadSceneMode::Additive);
  SceneObject* keep = SceneObject::Create("Keep");
  keep->DontDestroyOnLoad();
  SceneObject* kept = Instantiate(*Resources::Load<Template>("T/kept"), keep);
  SceneObject* late = Instantiate(*Resources::Load<Template>("T/late"), rt.Scenes().GetSceneByName("b")->Find("Shared"));
  ASSERT_TRUE(kept && late);
  const Ref<Sprite> keptPicture = kept->GetComponent<SpriteRenderer>()->GetSprite();
  const Ref<Sprite> latePicture = late->GetComponent<SpriteRenderer>()->GetSprite();
  ASSERT_TRUE(keptPicture && latePicture);
  Unload("b");  // a never held the late picture
  EXPECT_FALSE(latePicture);
  Load("empty", LoadSceneMode::Single);
  EXPECT_TRUE(keptPicture);  // the keep-alive scene's own stay for the run
  EXPECT_EQ(kept->GetComponent<SpriteRenderer>()->GetSprite(), keptPicture.Get());
}

TEST_F(SceneLifeTest, WhatNoSceneOrADataAssetLoadedStaysForTheRun) {
  const Ref<AudioClip> early = Resources::Load<AudioClip>("Audio/click");  // no scene loaded yet
  ASSERT_TRUE(early);
  Load("icons", LoadSceneMode::Single);
  const Ref<IconSet> set = Resources::Load<IconSet>("Icons");
  ASSERT_TRUE(set);
  const Ref<Sprite> icon = set->icon;
  ASSERT_TRUE(icon);
  Load("a", LoadSceneMode::Single);  // holds both as well
  Load("empty", LoadSceneMode::Single);
  EXPECT_TRUE(early);
  EXPECT_TRUE(set);
  EXPECT_TRUE(icon);
  EXPECT_EQ(set->icon, icon.Get());
}

TEST_F(SceneLifeTest, DecodingAheadLoadsAScenesPicturesAsTheBlockingLoadDoes) {
  rt.Scenes().SetDecodesAhead(true);
  auto op = rt.Scenes().LoadSceneAsync("a");
  EXPECT_EQ(op->Progress(), 0.0f);
  float last = 0;
  int frames = 0;
  while (!op->GetIsDone() && frames < 5000) {
    rt.Step(0.016f);
    ++frames;
    EXPECT_GE(op->Progress(), last);
    EXPECT_LE(op->Progress(), 1.0f);
    last = op->Progress();
    if (!op->GetIsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(op->GetIsDone());
  EXPECT_FALSE(op->GetHasFailed());
  EXPECT_GE(frames, 1);
  EXPECT_EQ(op->Progress(), 1.0f);
  Sprite* own = Shown("a", "Own");
  ASSERT_TRUE(own);
  EXPECT_EQ(own->GetPixel(0, 0), Color(0, 0, 20 / 255.0f, 1));
  EXPECT_EQ(own->GetPixel(3, 2), Color(1, 0, 20 / 255.0f, 1));
  EXPECT_EQ(Resources::Load<Sprite>("Pics/own"), own);

  // A picture asked for alone decodes ahead too.
  auto request = Resources::LoadAsync<Sprite>("Pics/shared");
  EXPECT_EQ(request->Asset(), nullptr);
  for (int i = 0; i < 5000 && !request->GetIsDone(); ++i) {
    rt.Step(0.016f);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(request->GetIsDone());
  ASSERT_TRUE(request->Asset());
  EXPECT_EQ(request->Asset(), Shown("a", "Shared"));
  EXPECT_EQ(request->Asset()->GetPixel(3, 1), Color(1, 0, 10 / 255.0f, 1));
  EXPECT_FALSE(log.Has(LogType::Error, ""));
}

TEST_F(SceneLifeTest, ABrokenPictureDecodedAheadIsTheSameErrorAsWhenLoadedAtOnce) {
  rt.Scenes().SetDecodesAhead(true);
  content.Write("Resources/Pics/broken.png", "not a picture");
  content.Write("Scenes/broken.json", "{\"objects\": [" + SpriteObject("Broken", "Pics/broken") + "]}");
  Load("broken", LoadSceneMode::Single);
  EXPECT_EQ(Shown("broken", "Broken"), nullptr);
  EXPECT_TRUE(log.Has(LogType::Error, "Resources/Pics/broken.png can't be read as a picture"));
}

TEST_F(SceneLifeTest, WhatASceneHoldsCanBeKeptForTheRun) {
  Load("a", LoadSceneMode::Single);
  const Ref<Sprite> shared = Shown("a", "Shared");
  const Ref<Sprite> own = Shown("a", "Own");
  const Ref<AudioClip> click = rt.Scenes().GetSceneByName("a")->Find("Sound")->GetComponent<AudioSource>()->Clip();
  ASSERT_TRUE(shared && own && click);
  rt.System<ResourceSystem>().KeepForRun(*rt.Scenes().GetSceneByName("a"));
  Load("b", LoadSceneMode::Single);
  Load("empty", LoadSceneMode::Single);
  EXPECT_TRUE(shared);
  EXPECT_TRUE(own);
  EXPECT_TRUE(click);
  // Loaded again, the scene shows the very same pictures.
  Load("a", LoadSceneMode::Single);
  EXPECT_EQ(Shown("a", "Own"), own.Get());
  EXPECT_EQ(Shown("a", "Shared"), shared.Get());

  // What a scene loads after it was kept is its own again.
  WritePicture(content.Root() / "Resources/Pics/late.png", 2, 30);
  const Ref<Sprite> late = Resources::Load<Sprite>("Pics/late");
  ASSERT_TRUE(late);
  Load("empty", LoadSceneMode::Single);
  EXPECT_FALSE(late);
  EXPECT_TRUE(own);
}

TEST_F(SceneLifeTest, APictureIsDecodedOnlyWhenItsColoursAreFirstNeeded) {
  // A scene load reads the pictures' sizes; the colours stay in the files.
  Load("a", LoadSceneMode::Single);
  Sprite* own = Shown("a", "Own");
  Sprite* shared = Shown("a", "Shared");
  ASSERT_TRUE(own && shared);
  EXPECT_EQ(own->Texture().width, 4);
  EXPECT_EQ(own->Texture().height, 4);
  EXPECT_EQ(own->GetRect(), Rect(0, 0, 4, 4));
  EXPECT_FALSE(own->Texture().GetIsDecoded());
  EXPECT_EQ(rt.System<ResourceSystem>().PixelBytesHeld(), 0u);

  // A hit test or a pixel read decodes the one picture it asks.
  EXPECT_NEAR(own->GetAlphaAt(0.5f, 0.5f), 1, 1e-5);
  EXPECT_TRUE(own->Texture().GetIsDecoded());
  EXPECT_FALSE(shared->Texture().GetIsDecoded());
  EXPECT_EQ(rt.System<ResourceSystem>().PixelBytesHeld(), 4u * 4 * 4);
  EXPECT_EQ(shared->GetPixel(3, 0), Color(1, 0, 10 / 255.0f, 1));
  EXPECT_EQ(rt.System<ResourceSystem>().PixelBytesHeld(), 2u * 4 * 4 * 4);
}

TEST_F(SceneLifeTest, APictureThatBreaksWhenDecodedLaterDrawsAndHitsNothing) {
  // A PNG's header with nothing after it: the load reads a 4 x 4 picture, the decode fails.
  const std::string header("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x04\0\0\0\x04\x08\x06\0\0\0", 29);
  content.Write("Resources/Pics/cut.png", header);
  content.Write("Scenes/cut.json", "{\"objects\": [" + SpriteObject("Cut", "Pics/cut") + "]}");
  Load("cut", LoadSceneMode::Single);
  Sprite* cut = Shown("cut", "Cut");
  ASSERT_TRUE(cut);
  EXPECT_FALSE(log.Has(LogType::Error, ""));
  EXPECT_EQ(cut->GetAlphaAt(0.5f, 0.5f), 0);
  EXPECT_TRUE(log.Has(LogType::Error, "Pics/cut.png can't be read as a picture"));
  EXPECT_EQ(log.Count(LogType::Error), 1);
  cut->SharedTexture()->DropColors();  // as the renderer does after it tried
  EXPECT_EQ(cut->GetAlphaAt(0.5f, 0.5f), 0);
  EXPECT_EQ(cut->GetPixel(1, 1), Color(1, 1, 1, 0));
  EXPECT_EQ(log.Count(LogType::Error), 1) << "reported once";
}

TEST(ScenePictures, AreTheStringsOfTheSceneAndItsTemplatesThatNamePictures) {
  ContentFolder content;
  for (const char* p : {"Pics/a", "Pics/b", "Pics/c", "Pics/unused"}) WritePicture(content.Root() / "Resources" / (std::string(p) + ".png"), 2, 0);
  content.Write("Resources/T/card.json", R"({"$template": {"components": [{"type": "SpriteRenderer", "sprite": "Pics/c"}]}})");
  content.Write("Scenes/s.json", R"({"objects": [
    {"name": "Pics/nothing", "components": [{"type": "SpriteRenderer", "sprite": "Pics/a"}]},
    {"name": "Sheet", "components": [{"type": "SpriteRenderer", "sprite": {"$asset": "Pics/b", "sub": "x"}}]},
    {"template": "T/card", "name": "Card"},
    {"name": "Again", "components": [{"type": "SpriteRenderer", "sprite": "Pics/a"}]},
    {"name": "Odd", "components": [{"type": "Test.IconUser", "set": "../Pics/a"}]}]})");
  std::vector<std::string> found = Authoring::FindScenePictures(content.Root(), "s");
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, (std::vector<std::string>{"Pics/a", "Pics/b", "Pics/c"}));
  EXPECT_TRUE(Authoring::FindScenePictures(content.Root(), "missing").empty());
  EXPECT_TRUE(Authoring::FindScenePictures(content.Root(), "../s").empty());
}
