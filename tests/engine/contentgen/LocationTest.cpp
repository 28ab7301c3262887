// The location placer: the same seed gives the same layout, findable objects stay apart and wholly
// inside the find area, refused spots are never taken, and a description's mistakes are errors that name them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tools/contentgen/core/Error.h"
#include "tools/contentgen/core/Fields.h"
#include "tools/contentgen/core/Location.h"
#include "tools/contentgen/core/LocationFiles.h"

namespace ContentGen {
namespace {

std::vector<Piece> Pieces(int count) {
  std::vector<Piece> pieces;
  for (int i = 0; i < count; ++i) pieces.push_back(Piece{"item" + std::to_string(i), "x", PieceKind::Item});
  for (int i = 0; i < 3; ++i) pieces.push_back(Piece{"shield" + std::to_string(i), "x", PieceKind::Special});
  pieces.push_back(Piece{"bucket", "x", PieceKind::DropTarget});
  return pieces;
}

PlaceOptions Options(uint32_t seed) {
  PlaceOptions options;
  options.seed = seed;
  options.findArea = {220, 360, 2340, 1125};
  options.findCuts = {{0, 845, 380, 1600}};
  return options;
}

// The square a piece's picture fills, turned.
Area Box(const Piece& p) {
  const double a = p.rotation * 3.14159265358979 / 180.0;
  const float reach = p.size * 0.5f * static_cast<float>(std::abs(std::cos(a)) + std::abs(std::sin(a)));
  return {p.x - reach, p.y - reach, p.x + reach, p.y + reach};
}

TEST(LocationPlacer, TheSameSeedGivesTheSameLayoutAndAnotherSeedAnother) {
  auto a = Pieces(30), b = Pieces(30), c = Pieces(30);
  PlacePieces(a, Options(7));
  PlacePieces(b, Options(7));
  PlacePieces(c, Options(8));
  int moved = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].x, b[i].x);
    EXPECT_EQ(a[i].y, b[i].y);
    EXPECT_EQ(a[i].size, b[i].size);
    EXPECT_EQ(a[i].rotation, b[i].rotation);
    EXPECT_EQ(a[i].flip, b[i].flip);
    moved += a[i].x != c[i].x ? 1 : 0;
  }
  EXPECT_GT(moved, 20);
}

TEST(LocationPlacer, FindablesStayApartWhollyInTheFindAreaAndClearOfItsCuts) {
  auto pieces = Pieces(36);
  const PlaceOptions options = Options(3);
  PlacePieces(pieces, options);
  int smallest = 1 << 20, largest = 0, turned = 0, mirrored = 0;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const Piece& p = pieces[i];
    SCOPED_TRACE(p.name);
    const Area box = Box(p);
    EXPECT_GE(box.left, options.findArea.left - 0.5f);
    EXPECT_LE(box.right, options.findArea.right + 0.5f);
    EXPECT_GE(box.top, options.findArea.top - 0.5f);
    EXPECT_LE(box.bottom, options.findArea.bottom + 0.5f);
    EXPECT_FALSE(box.Overlaps(options.findCuts.front()));
    if (p.kind == PieceKind::Item) {
      smallest = std::min(smallest, p.size);
      largest = std::max(largest, p.size);
      EXPECT_LE(std::abs(p.rotation), 38.0f);
      turned += p.rotation != 0 ? 1 : 0;
      mirrored += p.flip ? 1 : 0;
    }
    if (p.kind == PieceKind::DropTarget) {
      EXPECT_EQ(p.rotation, 0.0f) << "a drop target stands upright";
      EXPECT_FALSE(p.flip);
    }
    for (size_t j = i + 1; j < pieces.size(); ++j) {
      const Piece& q = pieces[j];
      EXPECT_GE(std::hypot(p.x - q.x, p.y - q.y), (p.size + q.size) * 0.5f * 0.9f * 0.85f - 1) << q.name;
    }
  }
  EXPECT_GE(smallest, 76);
  EXPECT_LE(largest, 148);
  EXPECT_GE(largest - smallest, 40) << "varied sizes";
  EXPECT_GT(turned, 25);
  EXPECT_GT(mirrored, 5);
  EXPECT_LT(mirrored, 31);
}

TEST(LocationPlacer, ASpotTheLocationRefusesIsNeverTaken) {
  auto pieces = Pieces(20);
  PlaceOptions options = Options(5);
  int asked = 0;
  options.accept = [&](const Piece&, float x, float) {
    ++asked;
    return x > 1280;
  };
  PlacePieces(pieces, options);
  for (const Piece& p : pieces) EXPECT_GT(p.x, 1280) << p.name;
  EXPECT_GT(asked, static_cast<int>(pieces.size())) << "some spots were refused";
}

TEST(LocationPlacer, AFindAreaTooSmallForItsItemsIsAnError) {
  auto pieces = Pieces(40);
  PlaceOptions options = Options(1);
  options.findArea = {0, 0, 600, 400};
  EXPECT_THROW(PlacePieces(pieces, options), Error);
}

TEST(LocationDescription, MistakesNameWhatIsWrong) {
  const nlohmann::ordered_json levelSet = nlohmann::ordered_json::parse(R"({"levelset": "Levels.SE",
      "languages": ["en-US", "de"], "maxSpecialItemsInScene": 1, "maxBonusItemsInScene": 1,
      "maxHiddenItemsInScene": 1, "levels": []})");
  const std::string decoys = R"([{"chars": ["y", "z"], "count": 120, "area": [0, 500, 2560, 600], "size": [40, 80]}])";
  const auto read = [&](const std::string& items, const std::string& clutter) {
    const auto recipe = nlohmann::ordered_json::parse(R"({"location": "harbor", "title": {"en-US": "Harbor", "de": "Hafen"},
        "state": {"name": "Maine", "motto": "Dirigo", "capital": "Augusta", "largestCity": "Portland",
                  "admitted": {"en-US": "March 15, 1820", "de": "15. März 1820"}, "emblem": "x", "color": "#336699"},
        "clutter": )" + clutter + R"(, "items": )" + items + "}");
    Fields f(recipe, "harbor");
    f.String("location");
    return ReadLocation(f, "harbor", levelSet);
  };
  const LocationRecipe ok = read(R"([{"name": "anchor", "char": "x", "en-US": "Anchor", "de": "Anker",
                                    "riddle": {"en-US": "It holds a ship.", "de": "Es hält ein Schiff."}}])",
                                 decoys);
  EXPECT_EQ(ok.texts.at("de").at("anchor"), "Anker");
  EXPECT_EQ(ok.texts.at("en-US").at("anchorAlt"), "It holds a ship.");
  EXPECT_EQ(ok.pieces.size(), 4u) << "the item, a shield, a robot and the ninja";
  EXPECT_EQ(ok.decoys, 120);
  ASSERT_EQ(ok.props.size(), 120u);
  for (const Prop& p : ok.props) {
    EXPECT_TRUE(p.glyph == "y" || p.glyph == "z");
    EXPECT_TRUE(p.y >= 500 && p.y <= 1100 && p.x >= 0 && p.x <= 2560) << p.x << ", " << p.y;
    // Nearer (lower) is larger: 40 at the area's top to 80 at its bottom, give or take an eighth.
    const float t = (p.y - 500) / 600;
    EXPECT_NEAR(p.size, 40 + 40 * t, (40 + 40 * t) * 0.125f + 1);
  }
  EXPECT_EQ(ok.coverGlyphs, (std::vector<std::string>{"y", "z"}));
  struct Case {
    const char* items;
    const char* clutter;
    const char* message;
  };
  const char* anchor = R"([{"name": "anchor", "char": "x", "en-US": "A", "de": "A", "riddle": "r"}])";
  const Case cases[] = {
      {R"([{"name": "anchor", "char": "x", "en-US": "Anchor", "riddle": "r"}])", nullptr, "missing \"de\""},
      {R"([{"name": "Anchor", "char": "x", "en-US": "A", "de": "A", "riddle": "r"}])", nullptr, "names are a-z"},
      {R"([{"name": "a", "char": "x", "en-US": "A", "de": "A", "riddle": {"en-US": "r"}}])", nullptr, "has no de text"},
      {R"([{"name": "a", "char": "x", "en-US": "A", "de": "A", "riddle": "r"},
           {"name": "a", "char": "x", "en-US": "A", "de": "A", "riddle": "r"}])", nullptr, "two objects are named"},
      // A decoy drawn like a findable object would be a false find.
      {anchor, R"([{"chars": ["y", "x"], "count": 120, "area": [0, 500, 2560, 600]}])", "is a findable object's picture"},
      {anchor, R"([{"char": "🛡️", "count": 120, "area": [0, 500, 2560, 600]}])", "is a findable object's picture"},
      {anchor, R"([{"char": "y", "count": 119, "area": [0, 500, 2560, 600]}])", "a scene needs at least 120"},
      {anchor, R"([{"char": "y", "count": 120, "area": [0, 500, 2560]}])", "must be [x, y, width, height]"},
      {anchor, R"([{"char": "y", "count": 120, "area": [0, 500, 2560, 600], "sise": 3}])", "unknown key \"sise\""},
      {anchor, "[]", "must be a list of groups"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.items);
    try {
      read(c.items, c.clutter ? c.clutter : decoys);
      ADD_FAILURE() << "no error";
    } catch (const Error& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

// The game counts a main level from the list's start and an unlimited one from the first unlimited
// level, so a level put "at" a place stays among the levels of its kind, past their end included.
TEST(LocationDescription, ALevelPutAtAPlaceStaysAmongTheLevelsOfItsKind) {
  const nlohmann::ordered_json levelSet = nlohmann::ordered_json::parse(R"({"levelset": "Levels.SE",
      "languages": ["en-US"], "maxSpecialItemsInScene": 1, "maxBonusItemsInScene": 1, "maxHiddenItemsInScene": 0,
      "levels": [{"mode": "word"}, {"mode": "riddle"}, {"mode": "word_unlimited", "unlimited": true},
                 {"mode": "riddle_unlimited", "unlimited": true},
                 {"mode": "memorymatch", "at": 1}, {"mode": "wordsearch", "at": 40},
                 {"mode": "jigsaw", "at": 40, "locations": ["ranch"]},
                 {"mode": "scramble_unlimited", "unlimited": true, "at": 1}]})");
  const auto recipe = nlohmann::ordered_json::parse(R"({"location": "harbor", "title": "Harbor",
      "state": {"name": "Maine", "motto": "Dirigo", "capital": "Augusta", "largestCity": "Portland",
                "admitted": "March 15, 1820", "emblem": "x", "color": "#336699"},
      "clutter": [{"char": "y", "count": 120, "area": [0, 500, 2560, 600]}],
      "items": [{"name": "anchor", "char": "x", "en-US": "Anchor", "riddle": "It holds a ship."}]})");
  Fields f(recipe, "harbor");
  f.String("location");
  const LocationRecipe location = ReadLocation(f, "harbor", levelSet);
  nlohmann::json list;
  for (const auto& [file, text] : LocationFiles(location))
    if (file == "Resources/Levels.SE/Scenes/harbor_levels.json") list = nlohmann::json::parse(text);
  std::vector<std::string> modes;
  for (const auto& level : list.at("levelInfos"))
    modes.push_back(level.at("gameMode").get<std::string>() + (level.at("isUnlimited").get<bool>() ? " U" : ""));
  const std::vector<std::string> expected = {"GameModes/word", "GameModes/memorymatch", "GameModes/riddle",
                                             "GameModes/wordsearch", "GameModes/word_unlimited U",
                                             "GameModes/scramble_unlimited U", "GameModes/riddle_unlimited U"};
  EXPECT_EQ(modes, expected);
}

}  // namespace
}  // namespace ContentGen
