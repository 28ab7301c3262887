#include "engine/ui/RichText.h"

#include <cctype>
#include <cstdlib>

#include "engine/text/Unicode.h"
#include "engine/ui/FontMetrics.h"

namespace Engine::UI::RichText {

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// A value with its quotes taken off; false for an unbalanced quote.
bool Unquote(std::string_view v, std::string& out) {
  v = Trim(v);
  if (!v.empty() && (v.front() == '"' || v.front() == '\'')) {
    if (v.size() < 2 || v.back() != v.front()) return false;
    v = v.substr(1, v.size() - 2);
  }
  out.assign(v);
  return true;
}

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool ParseColor(const std::string& v, Color& out) {
  if (!v.empty() && v[0] == '#') {
    if (v.size() == 4) {  // #rgb
      int d[3];
      for (int i = 0; i < 3; ++i)
        if ((d[i] = Hex(v[static_cast<std::size_t>(i) + 1])) < 0) return false;
      out = Color(d[0] * 17 / 255.0f, d[1] * 17 / 255.0f, d[2] * 17 / 255.0f, 1);
      return true;
    }
    if (v.size() != 7 && v.size() != 9) return false;
    return Color::TryParseHtml(v.c_str(), out);
  }
  static const struct {
    const char* name;
    Color color;
  } named[] = {{"red", {1, 0, 0, 1}},       {"green", {0, 1, 0, 1}},        {"blue", {0, 0, 1, 1}},
               {"white", {1, 1, 1, 1}},     {"black", {0, 0, 0, 1}},        {"yellow", {1, 1, 0, 1}},
               {"orange", {1, 0.5f, 0, 1}}, {"purple", {0.627f, 0.125f, 0.941f, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}},
               {"gray", {0.5f, 0.5f, 0.5f, 1}}};
  const std::string l = Lower(v);
  for (auto& n : named)
    if (l == n.name) {
      out = n.color;
      return true;
    }
  return false;
}

bool ParseSpace(const std::string& v, float& out, bool& em) {
  std::string s = Lower(v);
  em = false;
  if (s.size() > 2 && s.compare(s.size() - 2, 2, "em") == 0) {
    em = true;
    s.resize(s.size() - 2);
  } else if (s.size() > 2 && s.compare(s.size() - 2, 2, "px") == 0) {
    s.resize(s.size() - 2);
  }
  if (s.empty()) return false;
  char* end = nullptr;
  const float f = std::strtof(s.c_str(), &end);
  if (end != s.c_str() + s.size() || !(f > 0) || f > 1e6f) return false;
  out = f;
  return true;
}

struct State {
  int bold = 0, italic = 0, underline = 0;
  std::vector<Color> colors;
  std::vector<std::pair<float, bool>> spaces;
  int link = -1;
};

// Applies a tag's body ("b", "/color", "mspace=2em"); false when it isn't one of ours.
bool ApplyTag(std::string_view body, State& st, Parsed& out) {
  // "a < b" is text: a tag's name follows its '<' at once.
  if (body.empty() || body.front() == ' ' || body.front() == '\t') return false;
  body = Trim(body);
  const bool closing = body.front() == '/';
  if (closing) body.remove_prefix(1);
  const std::size_t eq = body.find('=');
  const std::string name = Lower(Trim(body.substr(0, eq)));
  const bool hasValue = eq != std::string_view::npos;
  std::string value;
  if (hasValue && !Unquote(body.substr(eq + 1), value)) return false;
  if (closing) {
    if (hasValue) return false;
    if (name == "b") st.bold = st.bold > 0 ? st.bold - 1 : 0;
    else if (name == "i") st.italic = st.italic > 0 ? st.italic - 1 : 0;
    else if (name == "u") st.underline = st.underline > 0 ? st.underline - 1 : 0;
    else if (name == "color") { if (!st.colors.empty()) st.colors.pop_back(); }
    else if (name == "mspace") { if (!st.spaces.empty()) st.spaces.pop_back(); }
    else if (name == "link") st.link = -1;
    else return false;
    return true;
  }
  if (name == "b" || name == "i" || name == "u") {
    if (hasValue) return false;
    (name == "b" ? st.bold : name == "i" ? st.italic : st.underline) += 1;
    return true;
  }
  if (!hasValue) return false;
  if (name == "color") {
    Color c;
    if (!ParseColor(value, c)) return false;
    st.colors.push_back(c);
    return true;
  }
  if (name == "mspace") {
    float f = 0;
    bool em = false;
    if (!ParseSpace(value, f, em)) return false;
    st.spaces.emplace_back(f, em);
    return true;
  }
  if (name == "link") {
    st.link = static_cast<int>(out.links.size());
    out.links.push_back({value, static_cast<int>(out.chars.size()), 0});
    return true;
  }
  return false;
}

void AddChar(char32_t code, const State& st, Parsed& out) {
  Char c;
  c.code = code;
  c.style = static_cast<std::uint8_t>((st.bold ? FaceBold : 0) | (st.italic ? FaceItalic : 0) |
                                      (st.underline ? FaceUnderline : 0));
  if (!st.colors.empty()) {
    c.hasColor = true;
    c.color = st.colors.back();
  }
  if (!st.spaces.empty()) {
    c.mspace = st.spaces.back().first;
    c.mspaceEm = st.spaces.back().second;
  }
  c.link = st.link;
  if (st.link >= 0) out.links[static_cast<std::size_t>(st.link)].characterCount += 1;
  out.chars.push_back(c);
}

}  // namespace

std::string Parsed::PlainText() const {
  std::string s;
  for (const Char& c : chars) Text::AppendUtf8(s, c.code);
  return s;
}

Parsed Parse(std::string_view text, bool rich) {
  Parsed out;
  State st;
  std::size_t i = 0;
  while (i < text.size()) {
    if (rich && text[i] == '<') {
      const std::size_t close = text.find('>', i + 1);
      const std::size_t nextOpen = text.find('<', i + 1);
      if (close != std::string_view::npos && (nextOpen == std::string_view::npos || nextOpen > close) &&
          ApplyTag(text.substr(i + 1, close - i - 1), st, out)) {
        i = close + 1;
        continue;
      }
    }
    std::size_t len = 0;
    const char32_t code = Text::DecodeUtf8(text.substr(i), &len);
    AddChar(code, st, out);
    i += len ? len : 1;
  }
  return out;
}

}  // namespace Engine::UI::RichText
