#pragma once
// The label's rich-text subset, parsed into styled characters:
//   <b> <i> <u>                bold, italic, underline (nestable)
//   <color=#rrggbb(aa)>        also #rgb and the names red, green, blue, white, black, yellow,
//                              orange, purple, grey/gray; quotes around the value are allowed
//   <mspace=N> <mspace=Nem>    every character in a cell N units (or N em) wide: fixed-width digits
//   <link="id"> <link=id>      a span a pointer can hit (Label::FindIntersectingLink)
// and their closing tags. Tag names ignore case. Anything else that looks like a tag (an unknown
// name, a bad value, a '<' without '>') stays in the text as written; a stray closing tag of a
// known name is dropped.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine::UI::RichText {

struct Char {
  char32_t code = 0;
  std::uint8_t style = 0;  // FontFaceStyle bits the tags turn on
  bool hasColor = false;
  Color color;
  float mspace = 0;  // cell width; 0 for none
  bool mspaceEm = false;
  int link = -1;  // index into Parsed::links
};

struct Link {
  std::string id;
  int firstCharacter = 0;
  int characterCount = 0;
};

struct Parsed {
  std::vector<Char> chars;
  std::vector<Link> links;
  // The characters as plain UTF-8 (the text without its tags).
  std::string PlainText() const;
};

// Without `rich`, every character is text.
Parsed Parse(std::string_view text, bool rich = true);

}  // namespace Engine::UI::RichText
