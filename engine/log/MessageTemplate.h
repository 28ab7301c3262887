#pragma once
// Message templates: text with placeholders that name the event's properties. "{SceneName}" is a
// named property, "{0}" a positional one; "{Value:N0}" carries a format, "{Name,-10}" an alignment,
// "{@Obj}" asks for the structured form and "{$Obj}" for the text form. "{{" and "}}" are braces;
// a malformed placeholder stays text.
#include <functional>
#include <memory>
#include <shared_mutex>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/log/LogValue.h"

namespace Engine::Log {

enum class Destructuring { Default, Destructure, Stringify };

struct TemplateToken {
  bool isProperty = false;
  std::string text;  // the literal text, or a property token as written ("{Name:N0}")
  std::string name;
  int position = -1;  // the index of a positional token ("{0}"), else -1
  Destructuring destructuring = Destructuring::Default;
  std::string format;
  int alignment = 0;  // width; negative pads on the right
};

class MessageTemplate {
 public:
  // Parsed once per distinct text and then shared, through the process-wide TemplateCache.
  static std::shared_ptr<const MessageTemplate> Parse(std::string_view text);
  explicit MessageTemplate(std::string text);

  const std::string& Text() const { return text_; }
  const std::vector<TemplateToken>& Tokens() const { return tokens_; }
  // True when every placeholder is positional; values then bind by index, otherwise in order.
  bool GetIsPositional() const { return positional_; }

  // The event properties for these values. Values beyond the placeholders are dropped.
  std::vector<LogProperty> Bind(std::span<const LogValue> values) const;

  // The message with the properties filled in. A placeholder without a property prints as written.
  // `literal` prints text values without quotes.
  void Render(std::span<const LogProperty> properties, bool literal, std::string& out) const;
  std::string Render(std::span<const LogProperty> properties, bool literal = true) const;

 private:
  std::string text_;
  std::vector<TemplateToken> tokens_;
  bool positional_ = false;
};

// Parsed templates by text, safe from any thread. It stops growing at its limit, after which new
// texts are parsed on each call: templates built from changing data must not grow memory.
class TemplateCache {
 public:
  static constexpr std::size_t kDefaultLimit = 1000;
  explicit TemplateCache(std::size_t limit = kDefaultLimit) : limit_(limit) {}
  TemplateCache(const TemplateCache&) = delete;
  TemplateCache& operator=(const TemplateCache&) = delete;

  std::shared_ptr<const MessageTemplate> Parse(std::string_view text);
  std::size_t Size() const;

 private:
  struct TransparentHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::size_t limit_;
  mutable std::shared_mutex mutex_;
  std::unordered_map<std::string, std::shared_ptr<const MessageTemplate>, TransparentHash, std::equal_to<>> map_;
};

const LogProperty* FindProperty(std::span<const LogProperty> properties, std::string_view name);

// A property token's value as a message shows it: destructuring, format, literal text, alignment.
void AppendPropertyValue(const TemplateToken& token, const LogValue& value, bool literal, std::string& out);

}  // namespace Engine::Log
