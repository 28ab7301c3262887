/*
 * Chooses which items become differences and on which side, then tracks those still to be found.
 * Place makes the list that Rules takes over. Hit and NextHint work on that list as it shrinks,
 * and Find removes from it by name. An index or a set of boxes is therefore good only until the
 * next successful Find.
 */
#include "game/MiniGames/SpotTheDifference/Rules.h"

#include <algorithm>

#include "game/Playkit/EnumerableEx.h"

namespace MiniGames::SpotTheDifference {

float VisibleShare(const Box& item, const Box& view) {
  const float width = item.maxX - item.minX;
  const float height = item.maxY - item.minY;
  if (width <= 0 || height <= 0) return 0;
  // Boxes that do not meet give a negative overlap, raised to 0 so that two negatives cannot
  // multiply into an area. A 2 by 2 item with half its width in view gives 1 * 2 / 4 = 0.5.
  const float x = std::max(0.0f, std::min(item.maxX, view.maxX) - std::max(item.minX, view.minX));
  const float y = std::max(0.0f, std::min(item.maxY, view.maxY) - std::max(item.minY, view.minY));
  return std::clamp(x * y / (width * height), 0.0f, 1.0f);
}

std::vector<Difference> Place(const std::vector<std::string>& candidates, int numItemsToFind, SeededRandom& random) {
  std::vector<std::string> order = Playkit::EnumerableEx::Shuffle(candidates, random).ToVector();
  if (numItemsToFind < 0) numItemsToFind = 0;
  if (order.size() > static_cast<std::size_t>(numItemsToFind)) order.resize(static_cast<std::size_t>(numItemsToFind));
  std::vector<Difference> out;
  // Halved as a double so that an odd count puts the extra one left: 5 gives 2.5, so indices 0 to
  // 2 go left, 3 and 4 right.
  const double half = static_cast<double>(order.size()) * 0.5;
  for (std::size_t i = 0; i < order.size(); ++i) out.push_back({order[i], static_cast<double>(i) < half ? Side::Left : Side::Right});
  return out;
}

Point Normalize(Point local, const Box& side) {
  const float width = side.maxX - side.minX;
  const float height = side.maxY - side.minY;
  return {width > 0 ? std::clamp((local.x - side.minX) / width, 0.0f, 1.0f) : 0.0f,
          height > 0 ? std::clamp((local.y - side.minY) / height, 0.0f, 1.0f) : 0.0f};
}

MirroredPoints Mirror(Point pointer, float centreX, float offset) {
  if (pointer.x < centreX) return {pointer, {pointer.x + offset, pointer.y}};
  return {{pointer.x - offset, pointer.y}, pointer};
}

// placed_ counts remaining_, which is initialised first, because the parameter has been moved from
// by then.
Rules::Rules(std::vector<Difference> differences)
    : remaining_(std::move(differences)), placed_(static_cast<int>(remaining_.size())) {}

std::optional<std::size_t> Rules::Hit(const std::vector<Box>& boxes, Point left, Point right) const {
  const std::size_t n = std::min(boxes.size(), remaining_.size());
  for (Point p : {left, right})
    for (std::size_t i = 0; i < n; ++i)
      if (boxes[i].Contains(p)) return i;
  return std::nullopt;
}

std::optional<Difference> Rules::Find(const std::string& name) {
  auto it = std::find_if(remaining_.begin(), remaining_.end(), [&](const Difference& d) { return d.name == name; });
  if (it == remaining_.end()) return std::nullopt;
  Difference found = *it;
  remaining_.erase(it);
  return found;
}

std::optional<Difference> Rules::NextHint() {
  if (remaining_.empty()) return std::nullopt;
  // Starts again at 0 once the index is past the end, be it after the last entry or because finds
  // have shortened the list.
  const std::size_t index = hintIndex_ < remaining_.size() ? hintIndex_ : 0;
  hintIndex_ = index + 1;
  return remaining_[index];
}

}  // namespace MiniGames::SpotTheDifference
