#pragma once
// ICU glue for the text facility's own sources. Only engine/text includes it: the game never
// sees ICU headers.
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text/Culture.h"

namespace Engine::Text {

struct Culture::Data {
  std::string name;
  bool invariant = false;
  icu::Locale locale;  // root for the invariant culture
  std::string englishName;
  std::string nativeName;
  std::string twoLetterLanguageName;
  NumberFormat numbers;
  DateTimeFormat dates;
};

namespace Detail {

inline icu::UnicodeString ToIcu(std::string_view s) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), static_cast<int32_t>(s.size())));
}

inline std::string FromIcu(const icu::UnicodeString& s) {
  std::string out;
  s.toUTF8String(out);
  return out;
}

inline const icu::Locale& IcuLocaleOf(const Culture& culture) { return culture.GetData().locale; }

}  // namespace Detail
}  // namespace Engine::Text
