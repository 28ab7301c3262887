#pragma once
// String-keyed maps and sets that keep their insertion order. The player's files write maps in the
// map's own order and the counts walk locations in the order they were first met, so the order is
// part of the data. References to values stay valid while other entries are added or removed.
#include <cstddef>
#include <iterator>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace Player {

template <class V>
class OrderedMap {
 public:
  using value_type = std::pair<const std::string, V>;
  using iterator = typename std::list<value_type>::iterator;
  using const_iterator = typename std::list<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(const OrderedMap& other) : entries_(other.entries_) { Reindex(); }
  // Through a copy: the keys are const, so the list cannot assign over its own nodes.
  OrderedMap& operator=(const OrderedMap& other) {
    if (this != &other) *this = OrderedMap(other);
    return *this;
  }
  // Moving keeps the list's nodes, so the index's keys still point at them.
  OrderedMap(OrderedMap&&) noexcept = default;
  OrderedMap& operator=(OrderedMap&&) noexcept = default;

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  bool Contains(std::string_view key) const { return index_.count(key) != 0; }
  V* Find(std::string_view key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &it->second->second;
  }
  const V* Find(std::string_view key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &it->second->second;
  }
  // The value under `key`, added at the end with `fallback` when missing.
  V& GetOrAdd(std::string_view key, V fallback = V()) {
    if (V* v = Find(key)) return *v;
    return Append(key, std::move(fallback));
  }
  // Replaces the value in place (keeping its position) or adds it at the end.
  V& Set(std::string_view key, V value) {
    if (V* v = Find(key)) {
      *v = std::move(value);
      return *v;
    }
    return Append(key, std::move(value));
  }
  bool Erase(std::string_view key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    auto node = it->second;
    index_.erase(it);
    entries_.erase(node);
    return true;
  }
  void Clear() {
    index_.clear();
    entries_.clear();
  }

  bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

 private:
  V& Append(std::string_view key, V value) {
    entries_.emplace_back(std::string(key), std::move(value));
    auto node = std::prev(entries_.end());
    index_.emplace(std::string_view(node->first), node);
    return node->second;
  }
  void Reindex() {
    index_.clear();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) index_.emplace(std::string_view(it->first), it);
  }

  std::list<value_type> entries_;
  std::unordered_map<std::string_view, iterator> index_;
};

class OrderedSet {
 public:
  using const_iterator = std::list<std::string>::const_iterator;

  OrderedSet() = default;
  OrderedSet(const OrderedSet& other) : entries_(other.entries_) { Reindex(); }
  OrderedSet& operator=(const OrderedSet& other) {
    if (this != &other) *this = OrderedSet(other);
    return *this;
  }
  OrderedSet(OrderedSet&&) noexcept = default;
  OrderedSet& operator=(OrderedSet&&) noexcept = default;

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  bool Contains(std::string_view value) const { return index_.count(value) != 0; }
  // False when it was there already.
  bool Add(std::string_view value) {
    if (Contains(value)) return false;
    entries_.emplace_back(value);
    auto node = std::prev(entries_.end());
    index_.emplace(std::string_view(*node), node);
    return true;
  }
  bool Erase(std::string_view value) {
    auto it = index_.find(value);
    if (it == index_.end()) return false;
    auto node = it->second;
    index_.erase(it);
    entries_.erase(node);
    return true;
  }
  void Clear() {
    index_.clear();
    entries_.clear();
  }

  bool operator==(const OrderedSet& other) const { return entries_ == other.entries_; }

 private:
  void Reindex() {
    index_.clear();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) index_.emplace(std::string_view(*it), it);
  }

  std::list<std::string> entries_;
  std::unordered_map<std::string_view, std::list<std::string>::iterator> index_;
};

}  // namespace Player
