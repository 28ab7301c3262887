#include "engine/log/MessageTemplate.h"

#include <mutex>

#include "engine/log/ValueFormat.h"

namespace Engine::Log {

namespace {

bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Fills `token` from the inside of a placeholder ("@Name,-10:N0"); false when it is malformed.
bool ParsePlaceholder(std::string_view inside, TemplateToken& token) {
  std::size_t i = 0;
  if (i < inside.size() && (inside[i] == '@' || inside[i] == '$')) {
    token.destructuring = inside[i] == '@' ? Destructuring::Destructure : Destructuring::Stringify;
    ++i;
  }
  const std::size_t nameStart = i;
  while (i < inside.size() && IsNameChar(inside[i])) ++i;
  if (i == nameStart) return false;
  token.name = std::string(inside.substr(nameStart, i - nameStart));
  if (i < inside.size() && inside[i] == ',') {
    ++i;
    bool negative = false;
    if (i < inside.size() && inside[i] == '-') {
      negative = true;
      ++i;
    }
    const std::size_t digitsStart = i;
    int width = 0;
    while (i < inside.size() && inside[i] >= '0' && inside[i] <= '9') {
      width = width * 10 + (inside[i] - '0');
      if (width > 10000) return false;
      ++i;
    }
    if (i == digitsStart) return false;
    token.alignment = negative ? -width : width;
  }
  if (i < inside.size()) {
    if (inside[i] != ':' || i + 1 == inside.size()) return false;
    token.format = std::string(inside.substr(i + 1));
  }
  bool allDigits = true;
  for (char c : token.name) allDigits = allDigits && c >= '0' && c <= '9';
  if (allDigits) {
    if (token.name.size() > 6) return false;
    token.position = std::stoi(token.name);
  }
  return true;
}

TemplateCache& GlobalCache() {
  // Never destroyed: loggers may still write from other static destructors at exit.
  static auto* cache = new TemplateCache();
  return *cache;
}

}  // namespace

MessageTemplate::MessageTemplate(std::string text) : text_(std::move(text)) {
  const std::string_view t = text_;
  std::string pending;
  const auto flush = [&] {
    if (pending.empty()) return;
    TemplateToken token;
    token.text = std::move(pending);
    tokens_.push_back(std::move(token));
    pending.clear();
  };
  std::size_t i = 0;
  while (i < t.size()) {
    const char c = t[i];
    if (c == '{') {
      if (i + 1 < t.size() && t[i + 1] == '{') {
        pending += '{';
        i += 2;
        continue;
      }
      const std::size_t close = t.find('}', i + 1);
      const std::size_t reopen = t.find('{', i + 1);
      if (close == std::string_view::npos || reopen < close) {
        // Not a placeholder: the brace and what follows up to the next one stay text.
        const std::size_t stop = reopen == std::string_view::npos ? t.size() : reopen;
        pending.append(t.substr(i, stop - i));
        i = stop;
        continue;
      }
      TemplateToken token;
      token.text = std::string(t.substr(i, close - i + 1));
      if (ParsePlaceholder(t.substr(i + 1, close - i - 1), token)) {
        flush();
        token.isProperty = true;
        tokens_.push_back(std::move(token));
      } else {
        pending += token.text;
      }
      i = close + 1;
      continue;
    }
    if (c == '}' && i + 1 < t.size() && t[i + 1] == '}') {
      pending += '}';
      i += 2;
      continue;
    }
    pending += c;
    ++i;
  }
  flush();
  bool any = false;
  bool allPositional = true;
  for (const auto& token : tokens_) {
    if (!token.isProperty) continue;
    any = true;
    allPositional = allPositional && token.position >= 0;
  }
  positional_ = any && allPositional;
}

std::shared_ptr<const MessageTemplate> MessageTemplate::Parse(std::string_view text) {
  return GlobalCache().Parse(text);
}

std::shared_ptr<const MessageTemplate> TemplateCache::Parse(std::string_view text) {
  {
    std::shared_lock lock(mutex_);
    if (auto it = map_.find(text); it != map_.end()) return it->second;
  }
  auto parsed = std::make_shared<const MessageTemplate>(std::string(text));
  std::unique_lock lock(mutex_);
  if (auto it = map_.find(text); it != map_.end()) return it->second;
  if (map_.size() < limit_) map_.emplace(std::string(text), parsed);
  return parsed;
}

std::size_t TemplateCache::Size() const {
  std::shared_lock lock(mutex_);
  return map_.size();
}

std::vector<LogProperty> MessageTemplate::Bind(std::span<const LogValue> values) const {
  std::vector<LogProperty> properties;
  const auto put = [&](const std::string& name, const LogValue& value) {
    for (auto& p : properties) {
      if (p.name == name) {
        p.value = value;
        return;
      }
    }
    properties.push_back({name, value});
  };
  std::size_t next = 0;
  for (const auto& token : tokens_) {
    if (!token.isProperty) continue;
    if (positional_) {
      if (static_cast<std::size_t>(token.position) < values.size()) put(token.name, values[static_cast<std::size_t>(token.position)]);
    } else if (next < values.size()) {
      put(token.name, values[next++]);
    }
  }
  return properties;
}

void MessageTemplate::Render(std::span<const LogProperty> properties, bool literal, std::string& out) const {
  for (const auto& token : tokens_) {
    if (!token.isProperty) {
      out += token.text;
      continue;
    }
    if (const LogProperty* p = FindProperty(properties, token.name))
      AppendPropertyValue(token, p->value, literal, out);
    else
      out += token.text;
  }
}

std::string MessageTemplate::Render(std::span<const LogProperty> properties, bool literal) const {
  std::string out;
  Render(properties, literal, out);
  return out;
}

const LogProperty* FindProperty(std::span<const LogProperty> properties, std::string_view name) {
  for (const auto& p : properties)
    if (p.name == name) return &p;
  return nullptr;
}

void AppendPropertyValue(const TemplateToken& token, const LogValue& value, bool literal, std::string& out) {
  const std::size_t start = out.size();
  if (token.destructuring == Destructuring::Stringify) {
    std::string text;
    Format::AppendValue(value, "", true, text);
    if (literal || token.format == "l")
      out += text;
    else
      Format::AppendQuoted(text, out);
  } else {
    Format::AppendValue(value, token.format, literal, out);
  }
  if (token.alignment == 0) return;
  const std::size_t width = static_cast<std::size_t>(token.alignment < 0 ? -token.alignment : token.alignment);
  // Width in characters, not bytes: UTF-8 continuation bytes do not count.
  std::size_t written = 0;
  for (std::size_t k = start; k < out.size(); ++k)
    if ((static_cast<unsigned char>(out[k]) & 0xC0) != 0x80) ++written;
  if (written >= width) return;
  if (token.alignment > 0)
    out.insert(start, width - written, ' ');
  else
    out.append(width - written, ' ');
}

}  // namespace Engine::Log
