// The location placer: the same seed gives the same layout, findable items never overlap, a cover
// hides only part of its item, and a description's mistakes are errors that name them.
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
  Piece cover{"cover", "x", PieceKind::Cover};
  cover.covers = "item0";
  pieces.push_back(cover);
  return pieces;
}

TEST(LocationPlacer, TheSameSeedGivesTheSameLayoutAndAnotherSeedAnother) {
  auto a = Pieces(30), b = Pieces(30), c = Pieces(30);
  PlacePieces(a, {2560, 1600, 90, 150, 7});
  PlacePieces(b, {2560, 1600, 90, 150, 7});
  PlacePieces(c, {2560, 1600, 90, 150, 8});
  int moved = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].x, b[i].x);
    EXPECT_EQ(a[i].y, b[i].y);
    EXPECT_EQ(a[i].size, b[i].size);
    moved += a[i].x != c[i].x ? 1 : 0;
  }
  EXPECT_GT(moved, 20);
}

TEST(LocationPlacer, FindableItemsStayApartInsideThePictureAndCoversHideOnlyAPart) {
  auto pieces = Pieces(36);
  PlacePieces(pieces, {2560, 1600, 90, 150, 3});
  int smallest = 1 << 20, largest = 0;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const Piece& p = pieces[i];
    if (p.kind == PieceKind::Cover) continue;
    smallest = std::min(smallest, p.size);
    largest = std::max(largest, p.size);
    EXPECT_GE(p.x - p.size / 2.0f, 90 - 1);
    EXPECT_LE(p.x + p.size / 2.0f, 2560 - 90 + 1);
    EXPECT_GE(p.y - p.size / 2.0f, 150 - 1);
    if (p.kind == PieceKind::Special) {
      // Inside the band every display shows.
      EXPECT_GE(p.x - p.size / 2.0f, 250 - 1) << p.name;
      EXPECT_LE(p.x + p.size / 2.0f, 2560 - 250 + 1) << p.name;
      EXPECT_GE(p.y - p.size / 2.0f, 280 - 1) << p.name;
      EXPECT_LE(p.y + p.size / 2.0f, 1600 - 400 + 1) << p.name;
    }
    for (size_t j = i + 1; j < pieces.size(); ++j) {
      const Piece& q = pieces[j];
      if (q.kind == PieceKind::Cover) continue;
      EXPECT_GE(std::hypot(p.x - q.x, p.y - q.y), (p.size + q.size) * 0.5f * 0.9f * 0.85f - 1) << p.name << " " << q.name;
    }
  }
  EXPECT_GE(largest - smallest, 80) << "varied sizes";
  const Piece& cover = pieces.back();
  const Piece& item = pieces.front();
  const float distance = std::hypot(cover.x - item.x, cover.y - item.y);
  EXPECT_NEAR(distance, item.size * 0.5f, 1.0f) << "off the item's centre";
  EXPECT_LT(cover.size, item.size);
  EXPECT_GT(cover.order, item.order) << "drawn over it";
}

TEST(LocationPlacer, APictureTooSmallForItsItemsIsAnError) {
  auto pieces = Pieces(40);
  EXPECT_THROW(PlacePieces(pieces, {600, 400, 10, 10, 1}), Error);
}

TEST(LocationDescription, MistakesNameWhatIsWrong) {
  const nlohmann::ordered_json levelSet = nlohmann::ordered_json::parse(R"({"levelset": "Levels.SE",
      "languages": ["en-US", "de"], "maxSpecialItemsInScene": 1, "maxBonusItemsInScene": 1,
      "maxHiddenItemsInScene": 1, "levels": []})");
  const auto read = [&](const std::string& items) {
    const auto recipe = nlohmann::ordered_json::parse(R"({"location": "harbor", "title": {"en-US": "Harbor", "de": "Hafen"},
        "state": {"name": "Maine", "motto": "Dirigo", "capital": "Augusta", "largestCity": "Portland",
                  "admitted": {"en-US": "March 15, 1820", "de": "15. März 1820"}, "emblem": "x", "color": "#336699"},
        "items": )" + items + "}");
    Fields f(recipe, "harbor");
    f.String("location");
    return ReadLocation(f, "harbor", levelSet);
  };
  const LocationRecipe ok = read(R"([{"name": "anchor", "char": "x", "en-US": "Anchor", "de": "Anker",
                                    "riddle": {"en-US": "It holds a ship.", "de": "Es hält ein Schiff."}}])");
  EXPECT_EQ(ok.texts.at("de").at("anchor"), "Anker");
  EXPECT_EQ(ok.texts.at("en-US").at("anchorAlt"), "It holds a ship.");
  EXPECT_EQ(ok.pieces.size(), 4u) << "the item, a shield, a robot and the ninja";
  struct Case {
    const char* items;
    const char* message;
  };
  const Case cases[] = {
      {R"([{"name": "anchor", "char": "x", "en-US": "Anchor", "riddle": "r"}])", "missing \"de\""},
      {R"([{"name": "Anchor", "char": "x", "en-US": "A", "de": "A", "riddle": "r"}])", "names are a-z"},
      {R"([{"name": "a", "char": "x", "en-US": "A", "de": "A", "riddle": {"en-US": "r"}}])", "has no de text"},
      {R"([{"name": "a", "char": "x", "en-US": "A", "de": "A", "riddle": "r"},
           {"name": "a", "char": "x", "en-US": "A", "de": "A", "riddle": "r"}])", "two objects are named"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.items);
    try {
      read(c.items);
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
