#pragma once
// A hidden-object level played through the binary by taps computed from what the run logs: the
// sets it lists ("selected sets <id>=<item>,<item> ...") and what it placed ("placed <id> ..."),
// with the items' places read from the location's layout. A seeded run with the same data logs
// the same lines again, so a first run tells the second where to tap.
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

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
