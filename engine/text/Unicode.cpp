#include "engine/text/Unicode.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/text/detail/Icu.h"

namespace Engine::Text {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Building a break iterator loads rules; each thread keeps one.
icu::BreakIterator* CharacterBreaker() {
  thread_local const std::unique_ptr<icu::BreakIterator> breaker = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> b(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) b.reset();
    return b;
  }();
  return breaker.get();
}

struct UTextCloser {
  void operator()(UText* t) const { utext_close(t); }
};

template <class Fn>
void ForEachCodePoint(std::string_view text, Fn&& fn) {
  const auto* s = reinterpret_cast<const uint8_t*>(text.data());
  const auto length = static_cast<int32_t>(text.size());
  int32_t i = 0;
  while (i < length) {
    const int32_t start = i;
    UChar32 c = 0;
    U8_NEXT(s, i, length, c);
    fn(c < 0 ? kReplacement : static_cast<char32_t>(c), static_cast<std::size_t>(start),
       static_cast<std::size_t>(i - start));
  }
}

bool Test(std::string_view element, bool (*test)(char32_t)) {
  if (element.empty()) return false;
  return test(DecodeUtf8(element));
}

bool IsTurkic(const Culture& culture) {
  const std::string& lang = culture.TwoLetterLanguageName();
  return lang == "tr" || lang == "az";
}

}  // namespace

std::vector<std::string_view> ToTextElementViews(std::string_view text) {
  std::vector<std::string_view> out;
  if (text.empty()) return out;
  icu::BreakIterator* breaker = CharacterBreaker();
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UText, UTextCloser> ut(
      utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status));
  if (breaker != nullptr && U_SUCCESS(status)) breaker->setText(ut.get(), status);
  if (breaker == nullptr || U_FAILURE(status)) {
    // Without ICU's rules, one element per code point is the safe fallback.
    ForEachCodePoint(text, [&](char32_t, std::size_t at, std::size_t len) { out.push_back(text.substr(at, len)); });
    return out;
  }
  // UTF-8 text: the iterator's indexes are byte offsets.
  int32_t start = breaker->first();
  for (int32_t end = breaker->next(); end != icu::BreakIterator::DONE; start = end, end = breaker->next())
    out.push_back(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)));
  // Drop the iterator's reference to `text`.
  breaker->setText(icu::UnicodeString());
  return out;
}

std::vector<std::string> ToTextElements(std::string_view text) {
  const auto views = ToTextElementViews(text);
  return {views.begin(), views.end()};
}

std::size_t CountTextElements(std::string_view text) { return ToTextElementViews(text).size(); }

std::string ReverseGraphemeClusters(std::string_view text) {
  const auto views = ToTextElementViews(text);
  std::string out;
  out.reserve(text.size());
  for (auto it = views.rbegin(); it != views.rend(); ++it) out += *it;
  return out;
}

bool IsLetter(char32_t c) {
  switch (u_charType(static_cast<UChar32>(c))) {
    case U_UPPERCASE_LETTER:
    case U_LOWERCASE_LETTER:
    case U_TITLECASE_LETTER:
    case U_MODIFIER_LETTER:
    case U_OTHER_LETTER: return true;
    default: return false;
  }
}

bool IsDigit(char32_t c) { return u_charType(static_cast<UChar32>(c)) == U_DECIMAL_DIGIT_NUMBER; }
bool IsLetterOrDigit(char32_t c) { return IsLetter(c) || IsDigit(c); }

bool IsPunctuation(char32_t c) {
  switch (u_charType(static_cast<UChar32>(c))) {
    case U_CONNECTOR_PUNCTUATION:
    case U_DASH_PUNCTUATION:
    case U_START_PUNCTUATION:
    case U_END_PUNCTUATION:
    case U_INITIAL_PUNCTUATION:
    case U_FINAL_PUNCTUATION:
    case U_OTHER_PUNCTUATION: return true;
    default: return false;
  }
}

bool IsWhiteSpace(char32_t c) {
  if ((c >= 0x09 && c <= 0x0D) || c == 0x85) return true;
  switch (u_charType(static_cast<UChar32>(c))) {
    case U_SPACE_SEPARATOR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR: return true;
    default: return false;
  }
}

bool IsUpper(char32_t c) { return u_charType(static_cast<UChar32>(c)) == U_UPPERCASE_LETTER; }
bool IsLower(char32_t c) { return u_charType(static_cast<UChar32>(c)) == U_LOWERCASE_LETTER; }

bool IsLetter(std::string_view e) { return Test(e, [](char32_t c) { return IsLetter(c); }); }
bool IsDigit(std::string_view e) { return Test(e, [](char32_t c) { return IsDigit(c); }); }
bool IsLetterOrDigit(std::string_view e) { return Test(e, [](char32_t c) { return IsLetterOrDigit(c); }); }
bool IsPunctuation(std::string_view e) { return Test(e, [](char32_t c) { return IsPunctuation(c); }); }
bool IsWhiteSpace(std::string_view e) { return Test(e, [](char32_t c) { return IsWhiteSpace(c); }); }

std::string ToUpper(std::string_view text, const Culture& culture) {
  icu::UnicodeString u = Detail::ToIcu(text);
  u.toUpper(Detail::IcuLocaleOf(culture));
  return Detail::FromIcu(u);
}

std::string ToLower(std::string_view text, const Culture& culture) {
  icu::UnicodeString u = Detail::ToIcu(text);
  u.toLower(Detail::IcuLocaleOf(culture));
  return Detail::FromIcu(u);
}

std::string ToUpperInvariant(std::string_view text) { return ToUpper(text, Culture::Invariant()); }
std::string ToLowerInvariant(std::string_view text) { return ToLower(text, Culture::Invariant()); }

bool EqualsIgnoreCase(std::string_view a, std::string_view b, const Culture& culture) {
  const uint32_t options = IsTurkic(culture) ? U_FOLD_CASE_EXCLUDE_SPECIAL_I : U_FOLD_CASE_DEFAULT;
  return Detail::ToIcu(a).caseCompare(Detail::ToIcu(b), options) == 0;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

char32_t DecodeUtf8(std::string_view text, std::size_t* length) {
  if (text.empty()) {
    if (length != nullptr) *length = 0;
    return kReplacement;
  }
  const auto* s = reinterpret_cast<const uint8_t*>(text.data());
  int32_t i = 0;
  UChar32 c = 0;
  U8_NEXT(s, i, static_cast<int32_t>(std::min<std::size_t>(text.size(), 4)), c);
  if (length != nullptr) *length = static_cast<std::size_t>(i);
  return c < 0 ? kReplacement : static_cast<char32_t>(c);
}

bool GetIsValidUtf8(std::string_view text) {
  const auto* s = reinterpret_cast<const uint8_t*>(text.data());
  const auto length = static_cast<int32_t>(text.size());
  int32_t i = 0;
  while (i < length) {
    UChar32 c = 0;
    U8_NEXT(s, i, length, c);
    if (c < 0) return false;
  }
  return true;
}

std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  ForEachCodePoint(text, [&](char32_t c, std::size_t, std::size_t) {
    if (c >= 0x10000) {
      out += static_cast<char16_t>(U16_LEAD(c));
      out += static_cast<char16_t>(U16_TRAIL(c));
    } else {
      out += static_cast<char16_t>(c);
    }
  });
  return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  const auto length = static_cast<int32_t>(text.size());
  int32_t i = 0;
  while (i < length) {
    UChar32 c = 0;
    U16_NEXT(text.data(), i, length, c);
    AppendUtf8(out, U_IS_SURROGATE(c) ? kReplacement : static_cast<char32_t>(c));
  }
  return out;
}

std::u32string Utf8ToUtf32(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  ForEachCodePoint(text, [&](char32_t c, std::size_t, std::size_t) { out += c; });
  return out;
}

std::string Utf32ToUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char32_t c : text) AppendUtf8(out, c);
  return out;
}

std::size_t Utf16Length(std::string_view text) {
  std::size_t n = 0;
  ForEachCodePoint(text, [&](char32_t c, std::size_t, std::size_t) { n += c >= 0x10000 ? 2 : 1; });
  return n;
}

}  // namespace Engine::Text
