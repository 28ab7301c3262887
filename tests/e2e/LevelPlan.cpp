/*
 * Plans how an end-to-end test plays a level: which sets and placed objects a seed leads to, and
 * where and when to click for them. MapLevel turns a stored profile into a LevelEntry, ChoicesLog
 * runs the game's own LevelChoices rules on it and returns the result as log lines, and TapsFor
 * turns such a log into a timed input script. Coordinates come from ReadLevelLayout, which aims
 * inside sprite outlines, and Pixel converts them to the screen. The log markers written by
 * ChoicesLog are the ones SelectedItems and TapsFor search for, so both sides must change
 * together.
 */
#include "tests/e2e/LevelPlan.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Game/LevelChoices.h"
#include "game/Game/SetTexts.h"
#include "game/Player/PlayerSettings.h"
#include "tests/e2e/PngCompare.h"

namespace E2e {

using Json = nlohmann::json;

namespace {

using Point = std::pair<float, float>;

// Even-odd test: a ray going right from the point flips the result at every edge it crosses. In a
// square from 0 to 4, the point (1, 2) crosses one edge and is inside; (-1, 2) crosses two and is
// outside.
bool Inside(const std::vector<Point>& ring, Point p) {
  bool in = false;
  for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
    const auto [xi, yi] = ring[i];
    const auto [xj, yj] = ring[j];
    // The height test comes first for two reasons: it skips horizontal edges, so the division
    // never meets yj == yi, and its strict comparison counts a corner shared by two edges
    // consistently.
    if ((yi > p.second) != (yj > p.second) && p.first < (xj - xi) * (p.second - yi) / (yj - yi) + xi) in = !in;
  }
  return in;
}

// The distance from the point to the nearest edge of the closed ring. It has no sign, so a point
// outside also gets a positive value; DeepestPoint therefore checks Inside first.
float EdgeDistance(const std::vector<Point>& ring, Point p) {
  float best = 1e30f;
  for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
    const float dx = ring[i].first - ring[j].first, dy = ring[i].second - ring[j].second;
    const float length = dx * dx + dy * dy;
    // Here length is the squared length, and t is how far along the edge, from j at 0 to i at 1,
    // the nearest point lies. A repeated corner has length 0 and uses t = 0. For the edge (0, 0)
    // to (10, 0) and the point (13, 4), t is 1.3, clamped to 1, and the distance is 5.
    float t = length > 0 ? ((p.first - ring[j].first) * dx + (p.second - ring[j].second) * dy) / length : 0;
    t = std::clamp(t, 0.0f, 1.0f);
    best = std::min(best, std::hypot(p.first - ring[j].first - t * dx, p.second - ring[j].second - t * dy));
  }
  return best;
}

// The point of a picture's outline deepest inside it (pixels, origin bottom-left): a tap at the
// middle of the box misses a thin, slanted object whose middle is see-through.
std::optional<Point> DeepestPoint(const std::vector<Point>& ring) {
  // Fewer than three corners enclose nothing; TapPoint then falls back to the object's position.
  if (ring.size() < 3) return std::nullopt;
  float left = 1e30f, right = -1e30f, bottom = 1e30f, top = -1e30f;
  for (const auto& [x, y] : ring) {
    left = std::min(left, x), right = std::max(right, x), bottom = std::min(bottom, y), top = std::max(top, y);
  }
  std::optional<Point> best;
  float depth = -1;
  // The search is a grid of 33 by 33 samples over the bounding box, so the answer is approximate.
  // An outline so thin that no sample falls inside it gives an empty result, as a missing outline
  // does.
  constexpr int kSteps = 32;
  for (int i = 0; i <= kSteps; ++i)
    for (int j = 0; j <= kSteps; ++j) {
      const Point p{left + (right - left) * static_cast<float>(i) / kSteps, bottom + (top - bottom) * static_cast<float>(j) / kSteps};
      if (!Inside(ring, p)) continue;
      // Starting depth at -1 lets a sample lying right on an edge still count, and the strict
      // comparison keeps the first of equally deep samples, so the result is repeatable.
      if (const float d = EdgeDistance(ring, p); d > depth) depth = d, best = p;
    }
  return best;
}

// Where on an object a tap lands inside its outline, in world units; its position without an
// outline.
Point TapPoint(const std::filesystem::path& resources, const std::string& sprite, Point position, float degrees) {
  // The outline, pivot and scale are read from a JSON file named after the picture with its
  // extension kept: "a/b" leads to "a/b.png" and "a/b.png.json".
  const std::filesystem::path picture = resources / (sprite + ".png");
  std::ifstream in(picture.string() + ".json");
  if (!in) return position;
  const Json sidecar = Json::parse(in);
  std::vector<Point> ring;
  for (const Json& p : sidecar.value("outline", Json::array())) ring.emplace_back(p.at(0).get<float>(), p.at(1).get<float>());
  const auto deepest = DeepestPoint(ring);
  Image image;
  if (!deepest || !LoadPng(picture, image)) return position;
  const Point size{static_cast<float>(image.width), static_cast<float>(image.height)};
  const float perUnit = sidecar.value("pixelsPerUnit", 100.0f);
  const Json pivot = sidecar.value("pivot", Json::array({0.5, 0.5}));
  // The pivot is a fraction of the picture's size and marks the pixel that sits at the object's
  // position. With a 200 x 100 picture, pivot 0.5, 0.5, 100 pixels per unit and the deepest point
  // at (150, 50), the offset is (0.5, 0) units.
  const float x = (deepest->first - pivot.at(0).get<float>() * size.first) / perUnit;
  const float y = (deepest->second - pivot.at(1).get<float>() * size.second) / perUnit;
  const float a = degrees * 3.14159265f / 180.0f;
  // The offset turns with the object, counterclockwise for positive degrees: at 90 degrees an
  // offset of (0.5, 0) becomes (0, 0.5).
  return {position.first + x * std::cos(a) - y * std::sin(a), position.second + x * std::sin(a) + y * std::cos(a)};
}

}  // namespace

// Walks the location's template and records a tap position by object name, plus the end item for
// each interactive start item. The template's root is not recorded, a later object of the same
// name replaces an earlier one, and a child's position is taken as written, without adding its
// parent's.
LevelLayout ReadLevelLayout(const std::filesystem::path& content, const std::string& location) {
  LevelLayout layout;
  const std::filesystem::path resources = content / "Resources";
  std::ifstream in(resources / "Scenes" / (location + ".json"));
  const Json file = Json::parse(in);
  std::function<void(const Json&)> walk = [&](const Json& node) {
    for (const Json& child : node.value("children", Json::array())) {
      std::optional<Point> position;
      float rotation = 0;
      std::string sprite;
      for (const Json& component : child.value("components", Json::array())) {
        const std::string type = component.value("type", "");
        if (type == "Transform" && component.contains("position")) {
          position = Point{component["position"][0].get<float>(), component["position"][1].get<float>()};
          rotation = component.value("rotation", 0.0f);
        }
        if (type == "SpriteRenderer") sprite = component.value("sprite", "");
        if (type == "Game.InteractiveStartItem") layout.endItems[child.at("name")] = component.value("endItemId", "");
      }
      // Resolved after the component loop, so it does not matter whether the Transform or the
      // SpriteRenderer is listed first. An object without a Transform position gets no entry, and
      // TapsFor skips it.
      if (position) layout.positions[child.at("name")] = sprite.empty() ? *position : TapPoint(resources, sprite, *position, rotation);
      walk(child);
    }
  };
  walk(file.at("$template"));
  return layout;
}

// World units to screen pixels, at 50 pixels a unit with the origin at 640, 400. World y points up
// and screen y down, hence the minus: (2, 3) becomes "740 250".
std::string Pixel(const std::pair<float, float>& p) {
  return std::to_string(std::lround(640 + p.first * 50)) + " " + std::to_string(std::lround(400 - p.second * 50));
}

// The rest of the line after the first occurrence of the marker, or an empty string when the
// marker is absent. On a last line without a newline, end is npos and the oversized count makes
// substr stop at the end of the log.
std::string LineAfter(const std::string& log, const std::string& marker) {
  const auto at = log.find(marker);
  if (at == std::string::npos) return {};
  const auto end = log.find('\n', at);
  return log.substr(at + marker.size(), end - at - marker.size());
}

// Splits at the separator and drops empty pieces, so doubled or trailing separators add no words
// and an empty text gives an empty list.
std::vector<std::string> Words(const std::string& text, char separator) {
  std::vector<std::string> words;
  std::stringstream in(text);
  for (std::string w; std::getline(in, w, separator);)
    if (!w.empty()) words.push_back(w);
  return words;
}

// Flattens the chosen sets into their items, in log order: "s1=a,b s2=c" gives a, b, c. For a word
// without '=', find returns npos, npos + 1 wraps to 0, and the whole word is read as items.
std::vector<std::string> SelectedItems(const std::string& log) {
  std::vector<std::string> items;
  for (const std::string& set : Words(LineAfter(log, "selected sets "), ' '))
    for (const std::string& item : Words(set.substr(set.find('=') + 1), ',')) items.push_back(item);
  return items;
}

namespace {

// A file that cannot be opened reads as empty input, on which parse throws, so a wrong path ends
// in an exception rather than in an empty object.
Json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  return Json::parse(in);
}

// The item texts of a location in every language its list can show: the pack's languages and the
// player's.
std::vector<Json> LocationTexts(const std::filesystem::path& resources, const std::string& location,
                                const std::string& language) {
  std::vector<std::string> languages = ReadJson(resources / "config.json").at("supportedLanguageCodes").get<std::vector<std::string>>();
  // The player's language is added only when the pack does not list it, so its texts are not read
  // twice; an empty code names no file and is left out.
  if (std::find(languages.begin(), languages.end(), language) == languages.end() && !language.empty())
    languages.push_back(language);
  std::vector<Json> texts;
  for (const std::string& code : languages) texts.push_back(ReadJson(resources / "Locale" / (code + "." + location + ".json")));
  return texts;
}

}  // namespace

// Finds the level the map would open for this profile, with skipped moving the choice on from the
// stored index. It leaves entry.mobile untouched, so a caller planning a mobile run sets that
// before ChoicesLog.
LevelEntry MapLevel(const std::filesystem::path& content, const std::filesystem::path& profile,
                    const std::string& location, std::uint32_t seed, bool unlimited, int skipped) {
  LevelEntry entry;
  entry.location = location;
  entry.seed = seed;
  entry.unlimited = unlimited;
  entry.progress = std::make_shared<Player::PlayerProgress>();
  entry.progress->Load(profile);
  Player::PlayerSettings settings;
  settings.Load(profile);
  entry.hintsOn = settings.CurrentHintMode() != Player::PlayerSettings::HintMode::None;
  entry.language = settings.LanguageCode();
  // The enabled levels, the main game's before the unlimited map's.
  const Json list = ReadJson(content / "Resources" / "Levels.SE" / "Scenes" / (location + "_levels.json"));
  std::vector<Json> enabled;
  int mainLevels = 0;
  for (const Json& level : list.at("levelInfos")) {
    if (!level.value("isEnabled", true)) continue;
    enabled.push_back(level);
    if (!level.value("isUnlimited", false)) ++mainLevels;
  }
  const int count = static_cast<int>(enabled.size());
  // The progress keeps a separate index for the unlimited map, counted from its own first level,
  // so the main levels are added to reach the joint list. With 3 main levels and a stored
  // unlimited index of 1, the index is 4.
  const int index = entry.progress->GetLevelIndex(location, unlimited) + skipped + (unlimited ? mainLevels : 0);
  // Wraps round in both directions, since % keeps the sign of a negative number: with 5 levels, 7
  // becomes 2 and -1 becomes 4. The result counts enabled levels, not entries of the file.
  entry.levelIndex = (index % count + count) % count;
  const Json& level = enabled[static_cast<std::size_t>(entry.levelIndex)];
  // Cuts the folder prefix by its length alone, without checking it, so the stored mode must begin
  // with "GameModes/".
  entry.mode = level.at("gameMode").get<std::string>().substr(std::string("GameModes/").size());
  // The entry dialog offers the word variants on a word level, the one played last chosen; before
  // the first, the player's default word mode.
  if (entry.mode == "word")
    entry.mode = !entry.progress->CurrentModeSelectMode().empty()
                     ? entry.progress->CurrentModeSelectMode()
                     : std::string(Player::ModeSelectName(settings.CurrentDefaultWordMode()));
  // A level without settings gets an empty object, not null. ChoicesLog uses the controller's
  // settings for null alone, so here the defaults of the individual values apply instead.
  entry.modeInfo = level.value("sceneModeInfo", Json::object());
  return entry;
}

// For a screen opened on its own: what is not set here keeps LevelEntry's defaults.
std::string ChoicesLog(const std::filesystem::path& content, const std::string& location, std::uint32_t seed,
                       const std::string& mode) {
  LevelEntry entry;
  entry.location = location;
  entry.seed = seed;
  entry.mode = mode;
  return ChoicesLog(content, entry);
}

std::string ChoicesLog(const std::filesystem::path& content, const LevelEntry& entry) {
  const std::string& location = entry.location;
  const std::filesystem::path resources = content / "Resources";
  const Json file = ReadJson(resources / "Scenes" / (location + ".json"));
  // The objects with an item of some kind, in hierarchy order, and the layout's sets; the
  // screen's controller has the level's mode and settings when no level list gives them.
  struct Object {
    std::string name, type;
    bool hasSilhouette = false;
  };
  std::vector<Object> objects;
  Json sets = Json::array(), controller;
  // A node's components are handled before its children, which gives the hierarchy order. That
  // order matters below, because the random picks choose by position in the candidate list.
  std::function<void(const Json&)> walk = [&](const Json& node) {
    for (const Json& component : node.value("components", Json::array())) {
      const std::string type = component.value("type", "");
      if (type == "Game.Scene") sets = component.value("sets", Json::array());
      if (type == "Game.Item" || type == "Game.SpecialItem" || type == "Game.BonusItem" || type == "Game.HiddenItem" ||
          type.rfind("Game.Interactive", 0) == 0)
        objects.push_back({node.value("name", ""), type, !component.value("silhouetteSprites", Json::array()).empty()});
    }
    for (const Json& child : node.value("children", Json::array())) walk(child);
  };
  walk(file.at("$template"));
  const Json screen = ReadJson(content / "Scenes" / (location + ".json"));
  for (const Json& object : screen.at("objects"))
    for (const Json& component : object.value("components", Json::array()))
      if (component.value("type", "") == "Controllers.Scene") controller = component;

  const std::string modeName = !entry.mode.empty()
                                   ? entry.mode
                                   : controller.at("gameMode").get<std::string>().substr(std::string("GameModes/").size());
  const Json mode = ReadJson(resources / "GameModes" / (modeName + ".json"));
  const Json& info = entry.modeInfo.is_null() ? controller.at("sceneModeInfo") : entry.modeInfo;
  const int sceneMode = mode.value("sceneMode", 0);
  const bool isSequence = modeName == "sequence" || modeName == "sequence_unlimited";
  Game::LevelChoices::Level level;
  std::vector<std::vector<std::string>> setItemIds;  // "" for an item the layout does not hold
  for (const Json& set : sets) {
    Game::LevelChoices::Set facts;
    facts.id = set.at("id");
    facts.isInteractive = set.value("type", "") == "InteractiveSet";
    std::vector<std::string> ids;
    for (const Json& id : set.at("itemsById")) {
      const auto object = std::find_if(objects.begin(), objects.end(), [&](const Object& o) { return o.name == id; });
      // A missing item still takes a slot in both lists, marked missing in one and "" in the
      // other, so positions match the set's itemsById. The sets themselves share one index across
      // level.sets and setItemIds, which hasPunctuation relies on.
      if (object == objects.end()) {
        facts.items.push_back({{}, true, false});
        ids.emplace_back();
      } else {
        facts.items.push_back({object->name, false, object->hasSilhouette});
        ids.push_back(object->name);
      }
    }
    level.sets.push_back(std::move(facts));
    setItemIds.push_back(std::move(ids));
  }
  level.isSilhouette = sceneMode == 4;
  level.dropsPunctuation = sceneMode == 2 || sceneMode == 3 || sceneMode == 5;
  level.listsInteractive = sceneMode == 1 && !isSequence && !entry.mobile && !entry.unlimited;
  level.isMobile = entry.mobile;
  // Silhouette levels use a weighting of 1 whatever their settings say.
  level.splitWeighting = level.isSilhouette ? 1.0f : info.value("splitWeighting", 0.0f);
  level.usesMostFrequent = level.dropsPunctuation || isSequence;
  level.totalSets = info.value("totalSets", 0);
  // This reads the controller even when the entry brings its own mode and settings. Since value()
  // throws on null, the screen's file must hold a Controllers.Scene component in every case.
  level.isInteractiveInFirstGroup = controller.value("isInteractiveInFirstGroup", false);
  if (level.dropsPunctuation) {
    const std::vector<Json> texts = LocationTexts(resources, location, entry.language);
    const bool withAlternatives = info.value("altWeighting", 0.0f) > 0;
    // texts and withAlternatives are copied because they end with this block, while ChooseSets
    // gets the function later. level and setItemIds are held by reference, so level must stay in
    // this function. One text with punctuation in one language is enough for true; keys a language
    // lacks are passed over.
    level.hasPunctuation = [&, texts, withAlternatives](int set) {
      const auto& s = level.sets[static_cast<std::size_t>(set)];
      for (const std::string& key :
           Game::SetTexts::ShownTextKeys(s.id, setItemIds[static_cast<std::size_t>(set)], s.isInteractive, withAlternatives))
        for (const Json& language : texts)
          if (const auto text = language.find(key); text != language.end() && text->is_string() &&
                                                     Game::SetTexts::ContainsPunctuation(text->get<std::string>()))
            return true;
      return false;
    };
  }
  // A drag set is moved among the first group of the desktop's word list, which it can only be
  // listed on.
  std::function<int(const Json&)> slots = [&](const Json& node) {
    for (const Json& component : node.value("components", Json::array()))
      if (component.value("type", "") == "Game.ItemListWord") return static_cast<int>(component.at("itemLabels").size());
    for (const Json& child : node.value("children", Json::array()))
      if (const int n = slots(child)) return n;
    return 0;
  };
  level.displayCount = slots(ReadJson(resources / "UI" / "Hud" / "HudSceneDesktop.json").at("$template"));

  Player::PlayerProgress none;
  Player::PlayerProgress& progress = entry.progress ? *entry.progress : none;
  // One seeded object serves the set choice, the shield order and the picks below. Keep these
  // steps in this order: an added, dropped or moved draw can change the picks that follow.
  Game::LevelChoices rules(Game::LevelChoices::LevelSeed(entry.seed, location, entry.levelIndex));
  const Game::LevelChoices::Choice choice =
      rules.ChooseSets(level, progress.GetPlayerItemCount(location, Player::PlayerItemCount::Items));
  // Then one of each kind the level places among those not found here yet: the shield by a random
  // pick while the location has fewer than its most (in the stored order when hints are off),
  // the robot and the character by a random pick.
  const int maxShields = ReadJson(resources / "Levels.SE" / "Scenes" / "scene_config.json").at("maxSpecialItemsInScene").get<int>();
  std::string placed;
  const auto place = [&placed](const std::string& id) { placed += (placed.empty() ? "" : " ") + id; };
  for (const auto& [type, flag, kind] :
       {std::tuple{"Game.SpecialItem", "specialItem", Player::PlayerItemCount::SpecialItems},
        {"Game.BonusItem", "bonusItem", Player::PlayerItemCount::BonusItems},
        {"Game.HiddenItem", "hiddenItem", Player::PlayerItemCount::HiddenItems}}) {
    if (!info.value(flag, false)) continue;
    const Player::PlayerItemCount& found = progress.GetPlayerItemCount(location, kind);
    std::vector<std::string> candidates;
    for (const Object& o : objects)
      if (o.type == type && !found.GetIsPreviouslyFound(o.name)) candidates.push_back(o.name);
    const bool isShield = kind == Player::PlayerItemCount::SpecialItems;
    if (isShield && !entry.hintsOn) {
      // With hints off, the first shield in the stored order that is still a candidate is placed,
      // and no PickRandom call is made for this kind.
      for (const int n : progress.GetSpecialItemOrder(location, maxShields, rules.Generator())) {
        const std::string id = "sc_" + location + "_specialitem" + std::to_string(n);
        if (std::find(candidates.begin(), candidates.end(), id) != candidates.end()) {
          place(id);
          break;
        }
      }
      continue;
    }
    // Leaves before PickRandom, so a location that has its full number of shields makes no pick
    // for them.
    if (isShield && (candidates.empty() || static_cast<int>(found.size()) >= maxShields)) continue;
    if (const auto pick = rules.PickRandom(std::vector<bool>(candidates.size(), true))) place(candidates[*pick]);
  }
  // The text has the form TapsFor reads, so it can be passed there directly as the log.
  return "selected sets " + choice.Describe(level) + "\nScene \u25BA placed " + placed + "\n";
}

// Builds the script that finds the listed items and the placed objects of a log, with the expected
// time of each find. It adds no quit line; endsAt is the time of the closing key, from which a
// caller can continue.
LevelPlan TapsFor(const std::filesystem::path& content, const std::string& location, const std::string& log,
                  bool mobile, float startAt, bool placedBeforeTheLast) {
  const LevelLayout layout = ReadLevelLayout(content, location);
  LevelPlan plan;
  plan.listItems = SelectedItems(log);
  std::vector<std::string> targets = plan.listItems;
  // With placedBeforeTheLast the placed objects go in front of the final list item: items a, b, c
  // and placed x give a, b, x, c instead of a, b, c, x.
  const auto at = placedBeforeTheLast && !targets.empty() ? targets.end() - 1 : targets.end();
  const std::vector<std::string> placed = Words(LineAfter(log, "Scene \u25BA placed "), ' ');
  targets.insert(at, placed.begin(), placed.end());
  float t = startAt;
  std::ostringstream script;
  for (const std::string& target : targets) {
    const auto at = layout.positions.find(target);
    // A target without a known position is left out of both the script and finds, and takes up no
    // time.
    if (at == layout.positions.end()) continue;
    // A start item is dragged to its end item, on mobile too, and counts as found when the 0.4
    // second drag ends. The end item needs a position of its own, or at() throws. A click takes
    // 0.7 seconds of the plan and a drag 1.3: from 3.0, a click at 3.0 and a drag at 3.7, found at
    // 4.1, put the next target at 5.0.
    if (const auto end = layout.endItems.find(target); end != layout.endItems.end()) {
      script << t << " drag " << Pixel(at->second) << " " << Pixel(layout.positions.at(end->second)) << " 0.4\n";
      plan.finds.push_back({t + 0.4f, target});
      t += 0.6f;
    } else {
      script << t << (mobile ? " tap " : " click ") << Pixel(at->second) << "\n";
      plan.finds.push_back({t, target});
    }
    t += 0.7f;
  }
  // The result tally (or the out-of-time notice) closes with the back key once it has counted
  // its rows.
  t += 9.0f;
  script << t << " key Escape\n";
  plan.script = script.str();
  plan.endsAt = t;
  return plan;
}

}  // namespace E2e
