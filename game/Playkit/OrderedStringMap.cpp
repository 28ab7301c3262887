#include "game/Playkit/OrderedStringMap.h"

#include <algorithm>
#include <stdexcept>

namespace Playkit {

OrderedStringMap::iterator OrderedStringMap::find(std::string_view key) {
  return std::find_if(entries_.begin(), entries_.end(), [key](const value_type& e) { return e.first == key; });
}

OrderedStringMap::const_iterator OrderedStringMap::find(std::string_view key) const {
  return std::find_if(entries_.begin(), entries_.end(), [key](const value_type& e) { return e.first == key; });
}

std::string& OrderedStringMap::operator[](std::string_view key) {
  if (const auto it = find(key); it != end()) return it->second;
  return entries_.emplace_back(std::string(key), std::string()).second;
}

void OrderedStringMap::insert_or_assign(std::string key, std::string value) {
  if (const auto it = find(key); it != end()) {
    it->second = std::move(value);
    return;
  }
  entries_.emplace_back(std::move(key), std::move(value));
}

void OrderedStringMap::insert_or_assign(std::initializer_list<value_type> entries) {
  for (const value_type& e : entries) insert_or_assign(e.first, e.second);
}

bool OrderedStringMap::emplace(std::string key, std::string value) {
  if (contains(key)) return false;
  entries_.emplace_back(std::move(key), std::move(value));
  return true;
}

OrderedStringMap::size_type OrderedStringMap::erase(std::string_view key) {
  const auto it = find(key);
  if (it == end()) return 0;
  entries_.erase(it);
  return 1;
}

const std::string& OrderedStringMap::at(std::string_view key) const {
  const auto it = find(key);
  if (it == end()) throw std::out_of_range("no parameter " + std::string(key));
  return it->second;
}

}  // namespace Playkit
