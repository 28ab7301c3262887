#pragma once
// Text keys to text values that enumerate in the order the keys were first added, as the
// dictionaries of analytics parameters must: the publisher's library receives them in that order.
// A key set again keeps its place; an erased key leaves no gap. Lookups walk the entries, which
// suits the few dozen a parameter set holds.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Playkit {

class OrderedStringMap {
 public:
  using value_type = std::pair<std::string, std::string>;
  using iterator = std::vector<value_type>::iterator;
  using const_iterator = std::vector<value_type>::const_iterator;
  using size_type = std::size_t;

  OrderedStringMap() = default;
  // Entries in the order given; a repeated key keeps its first place and takes the later value.
  OrderedStringMap(std::initializer_list<value_type> entries) { insert_or_assign(entries); }

  // The key's value, added at the end (empty) when the key is new.
  std::string& operator[](std::string_view key);
  // Sets the key's value where it stands, or adds it at the end.
  void insert_or_assign(std::string key, std::string value);
  void insert_or_assign(std::initializer_list<value_type> entries);
  // Adds the key at the end unless it is there; true when added.
  bool emplace(std::string key, std::string value);
  // Removes the key; how many entries went (0 or 1).
  size_type erase(std::string_view key);

  iterator find(std::string_view key);
  const_iterator find(std::string_view key) const;
  bool contains(std::string_view key) const { return find(key) != end(); }
  size_type count(std::string_view key) const { return contains(key) ? 1 : 0; }
  // The key's value; std::out_of_range when there is none.
  const std::string& at(std::string_view key) const;

  size_type size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() { entries_.clear(); }
  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  // Equal when the same entries stand in the same order.
  friend bool operator==(const OrderedStringMap&, const OrderedStringMap&) = default;

 private:
  std::vector<value_type> entries_;
};

}  // namespace Playkit
