// The committed outlines of the states (content/gen/data/us_states.json): every state there once,
// on the layout, simplified within bounds, neighbours meeting along their borders, and the shapes
// true to the real ones (the projection is equal-area, so areas keep their real proportions). And
// the generator's map kind on a small made-up map.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "TempFolder.h"
#include "tools/contentgen/core/Error.h"
#include "tools/contentgen/core/Generator.h"
#include "tools/contentgen/core/Image.h"
#include "tools/contentgen/core/UsStates.h"

namespace ContentGen {
namespace {

using Testing::TempFolder;

const std::filesystem::path kData = std::filesystem::path(SEEKSCAPE_SOURCE_DIR) / "content/gen/data/us_states.json";

float Area(const Polygon& ring) { return std::fabs(SignedArea(ring)); }

float LandArea(const StateOutline& state) {
  float sum = 0;
  for (const Polygon& ring : state.rings) sum += Area(ring);
  return sum;
}

bool Inside(const Point& p, const Polygon& ring) {
  bool in = false;
  for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
    if ((ring[i].y > p.y) != (ring[j].y > p.y) &&
        p.x < (ring[j].x - ring[i].x) * (p.y - ring[i].y) / (ring[j].y - ring[i].y) + ring[i].x)
      in = !in;
  return in;
}

float EdgeDistance(const Point& p, const Polygon& ring) {
  float best = 1e9f;
  for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
    const float dx = ring[i].x - ring[j].x, dy = ring[i].y - ring[j].y;
    const float l2 = dx * dx + dy * dy;
    const float t = l2 > 0 ? std::clamp(((p.x - ring[j].x) * dx + (p.y - ring[j].y) * dy) / l2, 0.0f, 1.0f) : 0.0f;
    best = std::min(best, std::hypot(p.x - ring[j].x - t * dx, p.y - ring[j].y - t * dy));
  }
  return best;
}

class Outlines : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { data = new StateOutlines(ReadStateOutlines(kData)); }
  static void TearDownTestSuite() { delete data; }
  static const StateOutline& State(const char* code) {
    const StateOutline* s = data->Find(code);
    if (!s) throw Error(std::string("no ") + code);
    return *s;
  }
  static StateOutlines* data;
};
StateOutlines* Outlines::data = nullptr;

TEST_F(Outlines, HoldEveryStateAndTheDistrictOnceByItsPostalCode) {
  const std::map<std::string, std::string> expected = {
      {"AL", "Alabama"},        {"AK", "Alaska"},        {"AZ", "Arizona"},        {"AR", "Arkansas"},
      {"CA", "California"},     {"CO", "Colorado"},      {"CT", "Connecticut"},    {"DE", "Delaware"},
      {"DC", "District of Columbia"}, {"FL", "Florida"}, {"GA", "Georgia"},        {"HI", "Hawaii"},
      {"ID", "Idaho"},          {"IL", "Illinois"},      {"IN", "Indiana"},        {"IA", "Iowa"},
      {"KS", "Kansas"},         {"KY", "Kentucky"},      {"LA", "Louisiana"},      {"ME", "Maine"},
      {"MD", "Maryland"},       {"MA", "Massachusetts"}, {"MI", "Michigan"},       {"MN", "Minnesota"},
      {"MS", "Mississippi"},    {"MO", "Missouri"},      {"MT", "Montana"},        {"NE", "Nebraska"},
      {"NV", "Nevada"},         {"NH", "New Hampshire"}, {"NJ", "New Jersey"},     {"NM", "New Mexico"},
      {"NY", "New York"},       {"NC", "North Carolina"}, {"ND", "North Dakota"},  {"OH", "Ohio"},
      {"OK", "Oklahoma"},       {"OR", "Oregon"},        {"PA", "Pennsylvania"},   {"RI", "Rhode Island"},
      {"SC", "South Carolina"}, {"SD", "South Dakota"},  {"TN", "Tennessee"},      {"TX", "Texas"},
      {"UT", "Utah"},           {"VT", "Vermont"},       {"VA", "Virginia"},       {"WA", "Washington"},
      {"WV", "West Virginia"},  {"WI", "Wisconsin"},     {"WY", "Wyoming"}};
  std::map<std::string, std::string> found;
  for (const StateOutline& s : data->states) found[s.code] = s.name;
  EXPECT_EQ(data->states.size(), 51u);
  EXPECT_EQ(found, expected);
  EXPECT_EQ(State("AK").inset, "alaska");
  EXPECT_EQ(State("HI").inset, "hawaii");
  EXPECT_EQ(State("TX").inset, "lower48");
}

TEST_F(Outlines, LieOnTheLayoutWithRoomAtItsEdges) {
  EXPECT_EQ(data->width, 2560);
  EXPECT_EQ(data->height, 1600);
  for (const StateOutline& s : data->states) {
    const Bounds b = s.GetBounds();
    EXPECT_GE(b.left, 50.0f) << s.code;
    EXPECT_GE(b.top, 50.0f) << s.code;
    EXPECT_LE(b.right, 2510.0f) << s.code;
    EXPECT_LE(b.bottom, 1550.0f) << s.code;
    // The label point is the state's own, on land, not in a lake.
    EXPECT_TRUE(Inside(s.label, s.rings.front())) << s.code;
    for (size_t lake : s.lakes) {
      EXPECT_FALSE(Inside(s.label, data->lakes[lake])) << s.code;
    }
  }
}

TEST_F(Outlines, AreSimplifiedToAFewThousandPointsThatStillDrawEachShape) {
  size_t total = 0;
  for (const StateOutline& s : data->states) {
    size_t points = 0;
    for (const Polygon& ring : s.rings) {
      points += ring.size();
      for (size_t i = 0; i < ring.size(); ++i) {
        const Point& a = ring[i];
        const Point& b = ring[(i + 1) % ring.size()];
        EXPECT_GT(std::hypot(a.x - b.x, a.y - b.y), 0.0f) << s.code << ": a repeated point";
      }
    }
    // Colorado and Wyoming are nearly rectangles; Alaska's coast is the longest.
    EXPECT_GE(points, 4u) << s.code;
    EXPECT_LE(points, 2000u) << s.code;
    total += points;
  }
  EXPECT_GE(total, 5000u);
  EXPECT_LE(total, 20000u);
  EXPECT_LE(std::filesystem::file_size(kData), 300u * 1024u);
}

TEST_F(Outlines, NeighboursMeetAlongTheirBordersWithoutOverlapping) {
  // After simplification a shared border may stray by the tolerance on either side, no more.
  for (const StateOutline& a : data->states) {
    const Bounds ab = a.GetBounds();
    for (const StateOutline& b : data->states) {
      if (&a == &b) continue;
      const Bounds bb = b.GetBounds();
      if (ab.right < bb.left || bb.right < ab.left || ab.bottom < bb.top || bb.bottom < ab.top) continue;
      for (const Polygon& ring : a.rings)
        for (const Point& p : ring)
          for (const Polygon& other : b.rings) {
            if (Inside(p, other)) {
              EXPECT_LE(EdgeDistance(p, other), 2.0f) << a.code << " reaches into " << b.code;
            }
          }
    }
  }
  const std::vector<std::string>& texas = State("TX").neighbours;
  EXPECT_EQ(std::set<std::string>(texas.begin(), texas.end()), (std::set<std::string>{"AR", "LA", "NM", "OK"}));
  EXPECT_TRUE(State("AK").neighbours.empty());
  EXPECT_TRUE(State("HI").neighbours.empty());
  // Five colours are enough that no two neighbours look alike.
  const std::vector<int> colours = MapColours(*data, 5);
  for (size_t i = 0; i < data->states.size(); ++i)
    for (const std::string& n : data->states[i].neighbours) {
      const auto other = std::find_if(data->states.begin(), data->states.end(), [&](const StateOutline& s) { return s.code == n; });
      EXPECT_NE(colours[i], colours[static_cast<size_t>(other - data->states.begin())]) << data->states[i].code << " " << n;
    }
}

TEST_F(Outlines, KeepTheRealProportionsAndPlaces) {
  // Land areas: Texas 676,587 km2, California 403,466, Montana 376,962, New Mexico 314,161;
  // Alaska 1,477,953, drawn at 0.35 of the scale.
  EXPECT_NEAR(LandArea(State("TX")) / LandArea(State("CA")), 676587.0 / 403466.0, 0.05);
  EXPECT_NEAR(LandArea(State("MT")) / LandArea(State("CA")), 376962.0 / 403466.0, 0.03);
  EXPECT_NEAR(LandArea(State("NM")) / LandArea(State("CA")), 314161.0 / 403466.0, 0.03);
  EXPECT_NEAR(LandArea(State("AK")) / LandArea(State("TX")), 1477953.0 * 0.35 * 0.35 / 676587.0, 0.01);
  // The smallest: the District, then Rhode Island, then Delaware.
  std::vector<const StateOutline*> bySize;
  for (const StateOutline& s : data->states) bySize.push_back(&s);
  std::sort(bySize.begin(), bySize.end(), [](auto* a, auto* b) { return LandArea(*a) < LandArea(*b); });
  EXPECT_EQ(bySize[0]->code, "DC");
  EXPECT_EQ(bySize[1]->code, "RI");
  EXPECT_EQ(bySize[2]->code, "DE");
  // Florida reaches furthest south (Key West), Maine furthest east (West Quoddy Head).
  const auto extreme = [&](auto better) {
    const StateOutline* best = nullptr;
    for (const StateOutline& s : data->states)
      if (s.inset == "lower48" && (!best || better(s.GetBounds(), best->GetBounds()))) best = &s;
    return best->code;
  };
  EXPECT_EQ(extreme([](const Bounds& a, const Bounds& b) { return a.bottom > b.bottom; }), "FL");
  EXPECT_EQ(extreme([](const Bounds& a, const Bounds& b) { return a.right > b.right; }), "ME");
  // Michigan's border runs through the lakes it is cut out of; its two peninsulas are apart.
  EXPECT_GE(State("MI").lakes.size(), 2u);
  EXPECT_FALSE(State("TX").lakes.size());
}

TEST(UsStatesKind, DrawsEachStateAndPlacesItOnTheLayoutFromWestToEast) {
  TempFolder temp;
  const std::filesystem::path folder = temp.Path() / "gen";
  std::filesystem::create_directories(folder / "data");
  // Two squares side by side, the eastern one first in the file, and a lake in the western one.
  const nlohmann::json data = {
      {"canvas", {400, 200}},
      {"lakes", {{40, 40, 60, 40, 60, 60, 40, 60}}},
      {"states",
       {{{"code", "EA"}, {"name", "East Land"}, {"rings", {{220, 20, 380, 20, 380, 180, 220, 180}}},
         {"label", {300, 100}}, {"neighbours", {"WE"}}},
        {{"code", "WE"}, {"name", "West Land"}, {"rings", {{20, 20, 180, 20, 180, 180, 20, 180}}}, {"lakes", {0}},
         {"label", {120, 120}}, {"labelOutside", {190, 30}}, {"neighbours", {"EA"}}}}}};
  std::ofstream(folder / "data" / "states.json") << data.dump();
  std::ofstream(folder / "map.json") << R"([{"usstates": "Map/Test", "data": "data/states.json",
      "colors": ["#ff0000", "#0000ff"], "border": [2, "#000000"], "shadow": [4, 4, 2, "#00000080"]}])";
  Generator generator({temp.Path() / "out", kDefaultEmojiFont});
  generator.AddFolder(folder);
  generator.Run();

  const std::filesystem::path out = temp.Path() / "out" / "Resources" / "Map";
  std::ifstream file(out / "Test.json");
  const nlohmann::json root = nlohmann::json::parse(file).at("$template");
  const nlohmann::json& states = root["children"][1]["children"];
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(states[0]["name"], "West Land");
  EXPECT_EQ(states[1]["name"], "East Land");
  EXPECT_EQ(root["components"][2]["states"][0]["$ref"], "States/West Land");
  // Its rect is its picture's, centred where the state lies on the layout (y up from the middle).
  const nlohmann::json& rect = states[0]["components"][0];
  const Image face = LoadPng(out / "Test" / "WE_normal.png");
  EXPECT_EQ(rect["sizeDelta"][0].get<int>(), face.Width());
  EXPECT_NEAR(rect["anchoredPosition"][0].get<float>(), 100.0f - 200.0f, 3.0f);
  EXPECT_NEAR(rect["anchoredPosition"][1].get<float>(), 100.0f - 100.0f, 3.0f);
  // Neighbours differ in colour; the lake is cut out of the face; the outline is dark.
  const Image east = LoadPng(out / "Test" / "EA_normal.png");
  const Pixel west = face.At(face.Width() / 2 + 30, face.Height() / 2);
  const Pixel other = east.At(east.Width() / 2, east.Height() / 2);
  EXPECT_GT(west.a, 0.99f);
  EXPECT_NE(west.r > west.b, other.r > other.b);
  const int margin = (face.Width() - 160) / 2;
  EXPECT_LT(face.At(margin + 30, margin + 30).a, 0.01f);  // inside the lake
  EXPECT_LT(face.At(margin + 1, face.Height() / 2).r + face.At(margin + 1, face.Height() / 2).b, 0.2f);
  // The label of a small state stands where it is told to.
  const nlohmann::json& label = root["children"][2]["children"][0]["components"][0];
  EXPECT_NEAR(label["anchoredPosition"][0].get<float>(), 190.0f - 200.0f, 0.01f);
  EXPECT_TRUE(std::filesystem::exists(out / "Test" / "WE_shadow.png"));
  EXPECT_TRUE(std::filesystem::exists(out / "Test" / "WE_state.png"));
}

TEST(UsStatesKind, ABadOutlineFileNamesTheStateAndTheProblem) {
  TempFolder temp;
  const struct {
    const char* text;
    const char* says;
  } cases[] = {
      {R"({"canvas": [100, 100], "states": [{"code": "XX", "name": "X", "rings": [[1, 1, 200, 1, 5, 5]], "label": [2, 2]}]})",
       "XX: a point lies off the layout"},
      {R"({"canvas": [100, 100], "states": [{"code": "XX", "name": "X", "rings": [[1, 1, 9, 1, 5, 5]], "label": [2, 2], "lakes": [3]}]})",
       "XX: no such lake"},
      {R"({"canvas": [100, 100], "states": [{"code": "XX", "name": "X", "rings": [[1, 1, 9, 1, 5, 5]], "label": [2, 2], "neighbours": ["YY"]}]})",
       "XX: no neighbour YY"},
      {R"({"canvas": [100, 100], "states": [{"code": "XX", "name": "X", "rings": [], "label": [2, 2]}]})",
       "XX: a state needs a ring"},
  };
  for (const auto& c : cases) {
    std::ofstream(temp.Path() / "bad.json", std::ios::trunc) << c.text;
    try {
      ReadStateOutlines(temp.Path() / "bad.json");
      ADD_FAILURE() << "no error for " << c.says;
    } catch (const Error& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace ContentGen
