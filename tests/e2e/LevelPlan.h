#pragma once
// A hidden-object level played through the binary by taps computed from the lines a run logs: the
// sets it lists ("selected sets <id>=<item>,<item> ...") and what it placed ("placed <id> ..."),
// with the items' places read from the location's layout. The level's rules give both lines in
// process from the pack, the player's files and the seed, so the taps are known before the run.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Player/PlayerProgress.h"

namespace E2e {

struct LevelLayout {
  std::map<std::string, std::pair<float, float>> positions;  // world units
  std::map<std::string, std::string> endItems;                // drag-to-target start -> target
};

// The layout of a location in the content pack (`Resources/Scenes/<location>.json`).
LevelLayout ReadLevelLayout(const std::filesystem::path& content, const std::string& location);

// Where a 1280 x 800 screen shows a world point (the camera shows 16 units of height).
std::string Pixel(const std::pair<float, float>& world);

// The rest of the first line after `marker`; empty without one.
std::string LineAfter(const std::string& log, const std::string& marker);
std::vector<std::string> Words(const std::string& text, char separator);

// The items of the sets the run names, in list order.
std::vector<std::string> SelectedItems(const std::string& log);

// A hidden-object level as a run opens it, with what its choices depend on beyond the layout.
struct LevelEntry {
  std::string location;
  std::uint32_t seed = 0;  // the run's `--seed`
  int levelIndex = 0;      // among the level list's enabled levels (a location opened on its own: 0)
  std::string mode;        // the play mode (`GameModes/<mode>`); empty: the screen's own
  nlohmann::json modeInfo;  // the level list's settings of the level; null: the screen's own
  bool mobile = false;
  bool unlimited = false;   // a level of the unlimited map
  bool hintsOn = true;      // the player's hint mode is not None: the shield is a random pick
  std::string language = "en-US";
  std::shared_ptr<Player::PlayerProgress> progress;  // what the player found; none: a new profile
};

// The level the world map (or the unlimited map) opens at `location` for the player of the
// profile folder, as the card and the entry dialog choose it: `skipped` levels past the stored
// progress's level index (the dialog's skips before its play), the list's level there and, for a
// word level, the variant the player last played (a new profile's is its default word mode); the
// player's finds and settings from the profile's files.
LevelEntry MapLevel(const std::filesystem::path& content, const std::filesystem::path& profile,
                    const std::string& location, std::uint32_t seed, bool unlimited = false, int skipped = 0);

// The two lines a seeded run logs of a level, "selected sets ..." and "Scene \u25BA placed ...",
// worked out in process by the level's rules (Game::LevelChoices) from the layout, the level's
// settings, the player's finds and the run's seed, as TapsFor reads them. Every object is taken as
// on screen: the pack keeps the listed items, shields, robots and characters clear of the display
// on every supported screen, and the screen's smallest listed size is 0.
std::string ChoicesLog(const std::filesystem::path& content, const LevelEntry& entry);
// A location's first level on a new profile, opened on its own on a desktop. `mode` is the play
// mode the entry dialog chose (`GameModes/<mode>`); empty: the screen's own.
std::string ChoicesLog(const std::filesystem::path& content, const std::string& location, std::uint32_t seed,
                       const std::string& mode = {});

struct LevelPlan {
  std::string script;
  std::vector<std::string> listItems;
  float endsAt = 0;  // when the result tally has been closed
  // Each object the script finds, and when: a tap's press, a drag's drop.
  struct Find {
    float at = 0;
    std::string target;
  };
  std::vector<Find> finds;
};

// Every item of the selected sets, then the placed shields, robots and characters, tapped (or
// dragged) from `startAt` seconds on; then the back key closes the result tally. With
// `placedBeforeTheLast` the placed ones come before the list's last item: a hidden character
// does not hold the level back, so one tapped after the list would find a level already over.
LevelPlan TapsFor(const std::filesystem::path& content, const std::string& location, const std::string& log,
                  bool mobile, float startAt = 1.0f, bool placedBeforeTheLast = false);

}  // namespace E2e
