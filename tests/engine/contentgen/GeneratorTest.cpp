#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/engine/contentgen/TempFolder.h"
#include "tools/contentgen/core/Error.h"
#include "tools/contentgen/core/Generator.h"

namespace ContentGen {
namespace {

using Testing::ReadFile;
using Testing::TempFolder;
using Json = nlohmann::ordered_json;

// One of every kind, small, so the run is quick.
const char* kEveryKind = R"([
  {"emoji": "Items/apple", "char": "🍎", "size": 64},
  {"emoji": "Items/key", "char": "🔑", "size": 48},
  {"background": "Backgrounds/field", "size": [160, 90], "colors": [[0, "#7fb8e8"], [0.5, "#d8ecf7"], [0.5, "#8cc265"], [1, "#3f7a35"]],
   "noise": 0.1, "noiseScale": 30, "seed": 4, "pattern": "dots", "patternColor": "#ffffff22", "vignette": 0.2},
  {"compose": "Locations/field", "background": "Backgrounds/field", "items": [
    {"item": "Items/apple", "at": [40, 60], "size": 32, "rotate": 20, "shadow": true},
    {"item": "Items/key", "at": [120, 30], "size": 40, "rotate": -90, "flip": true, "name": "old_key"}]},
  {"silhouette": "Items/apple_silhouette", "of": "Items/apple", "color": "#223344"},
  {"outline": "Items/apple_outline", "of": "Items/apple", "thickness": 3},
  {"panel": "UI/panel", "size": [64, 48], "radius": 10, "fill": ["#ffffff", "#eeeeee"], "border": [2, "#996633"], "shadow": [0, 3, 4, "#00000066"]},
  {"button": "UI/button", "size": [96, 40], "radius": 12, "fill": "#44aa44", "gloss": 0.2, "shadow": [0, 4, 3, "#00000055"]},
  {"bar": "UI/bar", "size": [80, 16], "barColor": "#ffcc00"},
  {"toggle": "UI/toggle", "size": [48, 28]},
  {"bullet": "UI/bullet", "size": 12},
  {"circle": "UI/circle", "size": 20, "fill": "#ff0000"},
  {"spinner": "UI/spinner", "size": 32},
  {"spinner": "UI/spinner_arc", "size": 32, "style": "arc"},
  {"dial": "UI/dial", "size": 40, "ticks": 8},
  {"sheet": "UI/bullets", "of": ["UI/bullet_off", "UI/bullet_on"]},
  {"tone": "Audio/click", "note": "A6", "slide": "E6", "length": 0.03, "noise": 0.2},
  {"chord": "Audio/found", "notes": ["C6", "E6", "G6"], "strum": 0.03, "wave": "bell", "length": 0.3},
  {"noise": "Audio/whoosh", "length": 0.1, "color": "brown", "lowpass": 2000, "highpass": 200},
  {"jingle": "Audio/jingle", "bpm": 240, "melody": "C5:0.5 E5:0.5 G5:1", "chords": "C:2"},
  {"loop": "Audio/loop", "bpm": 240, "chords": "C:2 G:2", "melody": "E5:1 D5:1 G5:2", "bass": true, "drums": true, "stereo": true}
])";

std::vector<std::string> Generate(const std::filesystem::path& out, const std::string& descriptions) {
  Generator generator({out});
  generator.AddEntries(Json::parse(descriptions), "test.json");
  return generator.Run();
}

Json Sidecar(const std::filesystem::path& out, const std::string& path) {
  return Json::parse(ReadFile(out / ("Resources/" + path + ".png.json")));
}

TEST(Generator, SameDescriptionsGiveTheSameBytes) {
  TempFolder a;
  TempFolder b;
  const std::vector<std::string> first = Generate(a.Path(), kEveryKind);
  const std::vector<std::string> second = Generate(b.Path(), kEveryKind);
  ASSERT_EQ(first, second);
  // Every picture has its sidecar; every output is there and not empty.
  EXPECT_EQ(first.size(), 47u);
  for (const std::string& file : first) {
    const std::string bytes = ReadFile(a / file);
    ASSERT_FALSE(bytes.empty()) << file;
    EXPECT_EQ(bytes, ReadFile(b / file)) << file;
  }
}

// A level set and two small locations (a little of each kind of object, scenery, decoys, covers).
std::string TwoLocations() {
  std::string out = R"([{"levelset": "Levels.SE", "languages": ["en-US"], "maxSpecialItemsInScene": 1,
      "maxBonusItemsInScene": 1, "maxHiddenItemsInScene": 1, "levels": [{"mode": "word", "sets": 3}],
      "findArea": [220, 360, 2120, 765], "findCuts": [[0, 845, 380, 755]]})";
  for (const char* name : {"pier", "dune"}) {
    out += std::string(R"(, {"location": ")") + name + R"(", "seed": 5, "title": "T",
      "state": {"name": "Maine", "motto": "M", "capital": "C", "largestCity": "L", "admitted": "A",
                "emblem": "🦞", "color": "#336699"},
      "background": {"colors": [[0, "#8ec5ee"], [0.3, "#e0f0fa"], [0.31, "#c9a86a"], [1, "#8a6a3a"]],
                     "shapes": [{"ridge": [420, 60, 400, 3], "fill": ["#7a9a8a", "#5a7a6a"], "rim": [20, 0.3]}]},
      "light": {"color": "#fff0d0", "strength": 0.3, "toward": [0.7, -0.7], "shade": 0.3, "haze": "#d0e0f0aa", "hazeRange": [380, 600]},
      "scenery": [{"chars": ["🏠", "⛪"], "at": [[400, 400], [1800, 410]], "size": 90, "flip": false}],
      "clutter": [{"chars": ["📦", "🪵", "🧺", "🥾"], "count": 120, "area": [0, 450, 2560, 1100], "size": [50, 120]}],
      "coverShare": 0.5,
      "items": [{"name": "anchor", "char": "⚓", "en-US": "Anchor", "riddle": "r"},
                {"name": "key", "char": "🔑", "en-US": "Key", "riddle": "r"},
                {"name": "hat", "char": "🎩", "en-US": "Hat", "riddle": "r"},
                {"name": "clock", "char": "⏰", "en-US": "Clock", "riddle": "r"}],
      "triples": [{"name": "coins", "char": "🪙", "en-US": ["Coin", "Coins"], "riddle": "r"}],
      "covers": [{"char": "🪨", "over": "anchor"}],
      "drag": {"name": "fish", "char": "🐟", "target": "bucket", "targetChar": "🪣", "en-US": "Fish", "riddle": "r"}})";
  }
  return out + "]";
}

// The entries are made on several threads; a picture drawn from another entry waits for it. The
// files come out the same, byte for byte, on one thread and on six.
TEST(Generator, TheBytesDoNotDependOnTheNumberOfThreads) {
  Json entries = Json::parse(kEveryKind);
  for (const Json& e : Json::parse(TwoLocations())) entries.push_back(e);
  // One more picture drawn from a location's own, and one from that, so entries wait on each other.
  entries.push_back(Json::parse(R"({"greyed": "Cards/pier_state", "of": "Locations/pier/state"})"));
  entries.push_back(Json::parse(R"({"disc": "Cards/pier_round", "of": "Cards/pier_state"})"));
  const auto run = [&](const TempFolder& out, unsigned threads) {
    Generator generator({out.Path(), kDefaultEmojiFont, kDefaultTextFont, threads});
    generator.AddEntries(entries, "test.json");
    return generator.Run();
  };
  TempFolder one, six;
  const std::vector<std::string> first = run(one, 1);
  const std::vector<std::string> second = run(six, 6);
  ASSERT_EQ(first, second);
  EXPECT_NE(std::find(first.begin(), first.end(), "Resources/Cards/pier_round.png"), first.end());
  EXPECT_NE(std::find(first.begin(), first.end(), "Resources/Locations/dune/picture.png"), first.end());
  for (const std::string& file : first) {
    const std::string bytes = ReadFile(one / file);
    ASSERT_FALSE(bytes.empty()) << file;
    ASSERT_EQ(bytes, ReadFile(six / file)) << file;
  }
}

// The level set's configuration and the world map's pages follow from the locations there are:
// the game multiplies the per-location maxima by the count, and slot i of the map shows location i.
TEST(Generator, TheLevelSetWritesTheConfigurationAndAMapSlotPerLocation) {
  Json entries = Json::parse(TwoLocations());
  entries[0]["mapLayout"] = Json::parse(R"({"path": "UI/Map/pages", "cardsPerPage": 1, "spacing": [9, 8], "margin": [7, 6]})");
  TempFolder out;
  Generator generator({out.Path()});
  generator.AddEntries(entries, "test.json");
  generator.Run();
  EXPECT_EQ(Json::parse(ReadFile(out / "Resources/Levels.SE/Scenes/scene_config.json")),
            Json::parse(R"({"$type": "Game.SceneConfig", "totalScenes": 2, "maxSpecialItemsInScene": 1,
                            "maxBonusItemsInScene": 1, "maxHiddenItemsInScene": 1})"));
  EXPECT_EQ(Json::parse(ReadFile(out / "Resources/UI/Map/pages.json")),
            Json::parse(R"({"$type": "Layout.MapLayout", "spacing": [9, 8], "margin": [7, 6],
                            "mapLayoutInfos": [{"group": 0}, {"group": 1}]})"));
}

TEST(Generator, WritesPicturesAndSoundsAtTheirResourcePaths) {
  TempFolder out;
  const std::vector<std::string> files = Generate(out.Path(), kEveryKind);
  for (const char* expected : {"Resources/Items/apple.png", "Resources/Items/apple.png.json", "Resources/UI/button_pressed.png",
                               "Resources/UI/toggle_on.png", "Resources/UI/bar_fill.png.json", "Resources/Audio/loop.wav"}) {
    EXPECT_NE(std::find(files.begin(), files.end(), expected), files.end()) << expected;
  }
  const Image apple = LoadPng(out / "Resources/Items/apple.png");
  EXPECT_EQ(apple.Width(), 64);
  EXPECT_EQ(apple.Height(), 64);
  const Json sidecar = Sidecar(out.Path(), "Items/apple");
  EXPECT_EQ(sidecar["pixelsPerUnit"], 100);
  EXPECT_EQ(sidecar["pivot"], Json::parse("[0.5, 0.5]"));
  EXPECT_GE(sidecar["outline"].size(), 8u) << "an item carries its collider";
  EXPECT_FALSE(sidecar.contains("border"));
}

TEST(Generator, SilhouetteFollowsTheItemsAlpha) {
  TempFolder out;
  Generate(out.Path(), kEveryKind);
  const Image apple = LoadPng(out / "Resources/Items/apple.png");
  const Image silhouette = LoadPng(out / "Resources/Items/apple_silhouette.png");
  ASSERT_EQ(silhouette.Width(), apple.Width());
  for (size_t i = 0; i < apple.Pixels().size(); ++i) {
    ASSERT_NEAR(silhouette.Pixels()[i].a, apple.Pixels()[i].a, 1.0f / 255.0f) << i;
    if (silhouette.Pixels()[i].a > 0.5f) {
      ASSERT_NEAR(silhouette.Pixels()[i].r / silhouette.Pixels()[i].a, 0x22 / 255.0f, 2.0f / 255.0f);
    }
  }
}

// The stretched middle of a 9-slice must be the same all along, or stretching would smear it.
void ExpectStretchableMiddle(const Image& image, const Json& border, const std::string& name) {
  ASSERT_TRUE(border.is_array()) << name;
  const int left = border[0], bottom = border[1], right = border[2], top = border[3];
  const int w = image.Width();
  const int h = image.Height();
  ASSERT_LT(left + right, w) << name;
  ASSERT_LE(top + bottom, h) << name;
  for (int y = 0; y < h; ++y) {
    for (int x = left + 1; x < w - right; ++x) {
      const Pixel& a = image.At(left, y);
      const Pixel& b = image.At(x, y);
      // Fully transparent pixels only carry a colour for filtering; it may differ.
      const bool same = (a.a == 0.0f && b.a == 0.0f) || (a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a);
      ASSERT_TRUE(same) << name << " row " << y << " x " << x;
    }
  }
  for (int x = 0; x < w; ++x) {
    for (int y = top + 1; y < h - bottom; ++y) {
      ASSERT_EQ(image.At(x, top).a, image.At(x, y).a) << name << " column " << x << " y " << y;
    }
  }
}

TEST(Generator, NineSliceBorderInTheSidecar) {
  TempFolder out;
  Generate(out.Path(), R"([
    {"panel": "UI/plain", "size": [100, 60], "radius": 12, "fill": "#336699", "border": [2, "#ffffff"]},
    {"panel": "UI/shadowed", "size": [120, 80], "radius": 16, "fill": "#336699", "shadow": [3, 5, 6, "#00000080"]},
    {"button": "UI/button", "size": [140, 56], "radius": 18, "fill": "#44aa44", "border": [3, "#225522"], "shadow": [0, 4, 4, "#00000066"]},
    {"circle": "UI/dot", "size": 30, "fill": "#ffffff"}
  ])");
  // No shadow: the corner radius plus one pixel of filtered edge, the same on every side.
  EXPECT_EQ(Sidecar(out.Path(), "UI/plain")["border"], Json::parse("[13, 13, 13, 13]"));
  EXPECT_EQ(Sidecar(out.Path(), "UI/dot")["border"], Json::parse("[15, 15, 15, 15]"));
  for (const char* name : {"UI/plain", "UI/shadowed", "UI/button_normal", "UI/button_pressed", "UI/button_disabled"}) {
    const Json border = Sidecar(out.Path(), name)["border"];
    ExpectStretchableMiddle(LoadPng(out / ("Resources/" + std::string(name) + ".png")), border, name);
  }
  // The shadow falls down and right: the slices grow on those sides only as far as it reaches.
  const Json shadowed = Sidecar(out.Path(), "UI/shadowed")["border"];
  EXPECT_LT(shadowed[0].get<int>(), 40);
  EXPECT_EQ(Sidecar(out.Path(), "UI/button_pressed")["border"], Sidecar(out.Path(), "UI/button_normal")["border"]);
}

TEST(Generator, ComposedPictureListsItsItemsWithColliders) {
  TempFolder out;
  Generate(out.Path(), kEveryKind);
  const Json sidecar = Sidecar(out.Path(), "Locations/field");
  ASSERT_EQ(sidecar["items"].size(), 2u);
  const Json& apple = sidecar["items"][0];
  EXPECT_EQ(apple["name"], "apple");
  EXPECT_EQ(apple["item"], "Items/apple");
  EXPECT_EQ(apple["center"], Json::parse("[40, 30]")) << "y up: 60 from the top of 90 is 30 from the bottom";
  EXPECT_EQ(apple["size"], Json::parse("[32, 32]"));
  EXPECT_EQ(apple["rotation"], 20);
  EXPECT_EQ(sidecar["items"][1]["name"], "old_key");
  EXPECT_EQ(sidecar["items"][1]["flip"], true);
  for (const Json& item : sidecar["items"]) {
    const float cx = item["center"][0];
    const float cy = item["center"][1];
    const float half = item["size"][0].get<float>() * 0.72f;  // the turned square's half diagonal
    ASSERT_GE(item["outline"].size(), 3u);
    for (const Json& p : item["outline"]) {
      EXPECT_LE(std::abs(p[0].get<float>() - cx), half);
      EXPECT_LE(std::abs(p[1].get<float>() - cy), half);
    }
  }
  // The items were drawn: the picture differs from its background where the apple stands.
  const Image background = LoadPng(out / "Resources/Backgrounds/field.png");
  const Image location = LoadPng(out / "Resources/Locations/field.png");
  EXPECT_NE(background.At(40, 60).r, location.At(40, 60).r);
  EXPECT_EQ(background.At(5, 5).r, location.At(5, 5).r);
}

TEST(Generator, BadDescriptionsNameTheEntryAndTheFault) {
  struct Case {
    const char* descriptions;
    const char* message;
  };
  const Case cases[] = {
      {R"([{"sprite": "A"}])", "the first key must be the kind"},
      {R"([{"panel": "UI/a", "szie": 10}])", "unknown key \"szie\""},
      {R"([{"panel": "UI/a", "fill": "red"}])", "bad colour"},
      {R"([{"panel": "../outside"}])", "must be a resource path"},
      {R"([{"panel": "/abs"}])", "must be a resource path"},
      {R"([{"panel": "UI/a"}, {"circle": "UI/a"}])", "already made by"},
      {R"([{"button": "UI/b"}, {"panel": "UI/b_pressed"}])", "already made by"},
      {R"([{"silhouette": "A", "of": "Missing"}])", "no entry makes the picture \"Missing\""},
      {R"([{"silhouette": "A", "of": "A"}])", "depends on itself"},
      {R"([{"silhouette": "A", "of": "B"}, {"outline": "B", "of": "A"}])", "depends on itself"},
      {R"([{"tone": "Audio/t", "note": "A4"}, {"outline": "B", "of": "Audio/t"}])", "is a sound, not a picture"},
      {R"([{"tone": "Audio/t", "note": "H9"}])", "bad note"},
      {R"([{"loop": "Audio/l", "chords": "C:4 Cm9:4"}])", "unknown chord \"Cm9\""},
      {R"([{"loop": "Audio/l"}])", "needs a \"melody\" or \"chords\""},
      {R"([{"panel": "UI/a", "size": [0, 10]}])", "sides must be whole numbers"},
      {R"([{"background": "B", "colors": ["#fff"], "gradient": "conic"}])", "unknown gradient"},
      {R"([{"compose": "C", "background": "B", "items": [{"item": "B", "at": [1, 2], "spin": 3}]},
          {"background": "B", "colors": ["#fff"], "size": [8, 8]}])", "items[0]: unknown key \"spin\""},
      {R"({"panel": "UI/a"})", "JSON array"},
      {R"([{"levelset": "L", "mapLayout": {"path": "UI/map", "perPage": 4}}])", "mapLayout: unknown key \"perPage\""},
      {R"([{"levelset": "Levels.SE", "languages": ["en-US"], "maxSpecialItemsInScene": 0, "maxBonusItemsInScene": 0,
           "maxHiddenItemsInScene": 0, "levels": [{"mode": "word"}, {"mode": "sequence", "time": 0}]}])",
       "the level in mode \"sequence\" has \"time\" 0: a level's time limit is a number of seconds above 0"},
      {R"([{"levelset": "Levels.SE", "languages": ["en-US"], "maxSpecialItemsInScene": 0, "maxBonusItemsInScene": 0,
           "maxHiddenItemsInScene": 0, "levels": [{"mode": "word", "time": -30}]}])",
       "has \"time\" -30"},
  };
  for (const Case& c : cases) {
    TempFolder out;
    try {
      Generate(out.Path(), c.descriptions);
      ADD_FAILURE() << "no error for " << c.descriptions;
    } catch (const Error& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(c.message), std::string::npos) << message;
      EXPECT_NE(message.find("test.json"), std::string::npos) << message;
    }
  }
}

TEST(Generator, MissingFontIsAnError) {
  TempFolder out;
  Generator generator({out.Path(), out / "no-such-font.ttf"});
  generator.AddEntries(Json::parse(R"([{"emoji": "Items/x", "char": "🍎"}])"), "test.json");
  EXPECT_THROW(generator.Run(), Error);
}

// A glyph is the text font's character in the one colour asked for: every pixel it covers has that
// colour, and two characters of the font give two different shapes.
TEST(Generator, AGlyphDrawsTheTextFontsCharacterInItsColour) {
  TempFolder out;
  Generate(out.Path(), R"([{"glyph": "Faces/east", "char": "東", "color": "#204080", "size": 64},
                           {"glyph": "Faces/west", "char": "西", "color": "#204080", "size": 64}])");
  const Image east = LoadPng(out / "Resources/Faces/east.png");
  const Image west = LoadPng(out / "Resources/Faces/west.png");
  ASSERT_EQ(east.Width(), 64);
  ASSERT_EQ(east.Height(), 64);
  int covered = 0;
  int differ = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const Pixel p = east.At(x, y);
      if ((p.a > 0.5f) != (west.At(x, y).a > 0.5f)) ++differ;
      if (p.a < 0.99f) continue;
      ++covered;
      EXPECT_NEAR(p.r, 0x20 / 255.0f, 0.01f);
      EXPECT_NEAR(p.g, 0x40 / 255.0f, 0.01f);
      EXPECT_NEAR(p.b, 0x80 / 255.0f, 0.01f);
    }
  EXPECT_GT(covered, 64 * 64 / 10) << "the character's strokes";
  EXPECT_GT(differ, 64 * 64 / 20) << "two characters, two shapes";
}

TEST(Generator, AMissingTextFontIsAnError) {
  TempFolder out;
  Generator generator({out.Path(), kDefaultEmojiFont, out / "no-such-font.ttc"});
  generator.AddEntries(Json::parse(R"([{"glyph": "Faces/x", "char": "東"}])"), "test.json");
  EXPECT_THROW(generator.Run(), Error);
}

TEST(Generator, ResourcePaths) {
  for (const char* good : {"a", "Items/apple", "UI/Skin/button_1", "Levels.SE/x-y"}) EXPECT_TRUE(GetIsResourcePath(good)) << good;
  for (const char* bad : {"", "/a", "a/", "a//b", "../a", "a/../b", "./a", "a b", "a\\b", "äpfel"}) {
    EXPECT_FALSE(GetIsResourcePath(bad)) << bad;
  }
}

}  // namespace
}  // namespace ContentGen
