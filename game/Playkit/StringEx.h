#pragma once
// Text-element helpers: a text element is one user-perceived character (a base with its combining
// marks, an emoji with its modifiers and joiners, a flag), as Unicode's grapheme-cluster
// segmentation defines it. Texts are UTF-8.
#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Playkit {

// The text elements of one text, found when an enumeration starts (each enumeration anew).
class TextElementSequence {
 public:
  class Iterator {
   public:
    using value_type = std::string;
    using difference_type = std::ptrdiff_t;
    using reference = const std::string&;
    using iterator_concept = std::input_iterator_tag;

    Iterator() = default;
    reference operator*() const { return (*elements_)[index_]; }
    const std::string* operator->() const { return &(*elements_)[index_]; }
    Iterator& operator++() {
      ++index_;
      return *this;
    }
    void operator++(int) { ++index_; }
    friend bool operator==(const Iterator& it, std::default_sentinel_t) {
      return !it.elements_ || it.index_ >= it.elements_->size();
    }

   private:
    friend class TextElementSequence;
    explicit Iterator(std::shared_ptr<const std::vector<std::string>> elements) : elements_(std::move(elements)) {}
    std::shared_ptr<const std::vector<std::string>> elements_;
    std::size_t index_ = 0;
  };

  explicit TextElementSequence(std::string source) : source_(std::move(source)) {}

  Iterator begin() const;
  std::default_sentinel_t end() const { return {}; }
  std::vector<std::string> ToVector() const;

 private:
  std::string source_;
};

class StringEx {
 public:
  // A lazy sequence of the text elements of `source`, in order.
  static TextElementSequence ToTextElements(std::string_view source);
  // The text with its text elements in reverse order, each kept whole ("e\u0301a" -> "ae\u0301").
  static std::string ReverseGraphemeClusters(std::string_view s);
};

}  // namespace Playkit
