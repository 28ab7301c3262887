#pragma once
// The choices of a hidden-object level, apart from the screen: which of the layout's sets it lists
// (the mode's filters, the trims to the screen, the splits, the order by the player's find
// history, the level's size) and which shield, robot and hidden character it places. Plain and
// seeded: the controller tells it what the screen knows of each item (on screen, small, with a
// silhouette) and makes the objects follow its answer, so a test computes a level's list from the
// layout and the seed alone.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/Player/PlayerItemCount.h"
#include "game/Playkit/Random.h"

namespace Game {

class LevelChoices {
 public:
  struct Item {
    std::string id;
    bool isMissing = false;  // the layout names an item it does not hold
    bool hasSilhouette = false;
  };
  struct Set {
    std::string id;
    std::vector<Item> items;
    bool isInteractive = false;  // a drag-to-target set
  };
  // What the screen is asked, only where a filter needs it and in the filters' order (the
  // answers are logged); none: every item on screen, no punctuation, nothing small.
  using ItemQuestion = std::function<bool(int layoutSet, std::size_t item)>;
  struct Level {
    std::vector<Set> sets;  // the layout's, in authored order
    ItemQuestion isWithinBounds;  // enough of it on screen and clear of the display
    ItemQuestion isSmall;         // at most the smallest size a touch screen lists
    std::function<bool(int layoutSet)> hasPunctuation;  // a text the set can show holds punctuation
    bool isSilhouette = false;       // only sets whose every item has a silhouette
    bool dropsPunctuation = false;   // the scramble, missing-letter and alphabetical modes
    bool listsInteractive = false;   // drag sets can be played (desktop word mode, no sequence, not unlimited)
    bool isMobile = false;           // small items are left out
    float splitWeighting = 0;        // the share of multi-item sets cut down to one item
    bool splitsEveryItem = false;    // the developer's items on the unlimited map: a split lists each item
    bool usesMostFrequent = false;   // the scramble types and sequences: sets met before, once there is history
    int totalSets = -1;              // the level's size; -1: every candidate
    bool isInteractiveInFirstGroup = false;
    int displayCount = 0;  // the list's slots (the first group)
  };

  // A set reference: a layout set is its index, a made set the layout's count plus its index.
  using SetIndex = int;

  // A set made by a trim or a split, from a layout set or an earlier made one.
  struct Made {
    SetIndex from = 0;
    int layoutSet = 0;                // whose items these are
    std::vector<std::size_t> items;   // indexes into the layout set's items
    std::string id;
    bool hidesTheRest = true;  // the source's other items are hidden; a split into every item hides none
  };
  // A drag set of the layout that reached the interactive filter: shown and listed, or hidden.
  struct Interactive {
    int layoutSet = 0;
    bool isPlayed = false;
  };
  struct Choice {
    std::vector<Interactive> interactive;  // in the order they are switched
    std::vector<Made> made;                // in the order made
    std::vector<SetIndex> listed;          // the level's list, in order
    int candidates = 0;                    // the sets that passed every filter
    int totalSets = 0;                     // the level's size, -1 resolved to the candidates

    // "id=item,item id=item ...", the list as the level logs it.
    std::string Describe(const Level& level) const;
    std::string IdOf(const Level& level, SetIndex set) const;
    std::vector<std::string> ItemsOf(const Level& level, SetIndex set) const;
  };

  explicit LevelChoices(std::int32_t seed) : random_(seed) {}

  // The seed of a level: the run's seed, the location and the level's index, so every level
  // chooses apart from the others and a seeded run repeats whatever the screens before it drew.
  // 0 to 2147483646.
  static std::int32_t LevelSeed(std::uint32_t runSeed, const std::string& location, int levelIndex);

  // The list. Draws, in order: for each candidate that is not a drag set a split decision, then
  // the kept item of each split; the shuffle of the candidates; the slot of a drag set moved
  // into the first group.
  Choice ChooseSets(const Level& level, const Player::PlayerItemCount& found);

  // A placement among candidates (the shields, robots or characters not found yet): those the
  // screen shows whole enough come first, all of them when it shows none. A random one, or the
  // first in the given order; none without candidates.
  std::optional<std::size_t> PickRandom(const std::vector<bool>& isShown);
  static std::optional<std::size_t> PickFirst(const std::vector<bool>& isShown);

  // The level's generator, for the draws that follow the choices (the shields' stored order, the
  // hints' order).
  Playkit::Random& Generator() { return random_; }

 private:
  Playkit::Random random_;
};

}  // namespace Game
