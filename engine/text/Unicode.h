#pragma once
// Unicode helpers over UTF-8 text, through ICU: text elements (user-perceived characters:
// a base with its combining marks, an emoji with its modifiers), character categories, case
// mapping under a culture, and conversions between the UTF forms. Ill-formed UTF-8 is read as
// U+FFFD, never rejected.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Culture.h"

namespace Engine::Text {

// The text elements (extended grapheme clusters) of a text, in order.
std::vector<std::string> ToTextElements(std::string_view text);
// The same as views into `text` (no copies; valid while `text` is).
std::vector<std::string_view> ToTextElementViews(std::string_view text);
std::size_t CountTextElements(std::string_view text);
// The text elements in reverse order, each kept whole ("e\u0301a" -> "ae\u0301").
std::string ReverseGraphemeClusters(std::string_view text);

// Unicode general categories, as the format and text helpers test characters.
bool IsLetter(char32_t c);      // Lu, Ll, Lt, Lm, Lo
bool IsDigit(char32_t c);       // Nd
bool IsLetterOrDigit(char32_t c);
bool IsPunctuation(char32_t c);  // Pc, Pd, Ps, Pe, Pi, Pf, Po
bool IsWhiteSpace(char32_t c);   // Zs, Zl, Zp, U+0009..U+000D, U+0085
bool IsUpper(char32_t c);
bool IsLower(char32_t c);
// The same tests on the first code point of a text element (false for an empty one).
bool IsLetter(std::string_view textElement);
bool IsDigit(std::string_view textElement);
bool IsLetterOrDigit(std::string_view textElement);
bool IsPunctuation(std::string_view textElement);
bool IsWhiteSpace(std::string_view textElement);

// Full case mapping under a culture's rules ("straße" -> "STRASSE"; Turkish "i" -> "İ").
std::string ToUpper(std::string_view text, const Culture& culture);
std::string ToLower(std::string_view text, const Culture& culture);
std::string ToUpperInvariant(std::string_view text);
std::string ToLowerInvariant(std::string_view text);
// Equal after case folding under the culture's rules (Turkish dotted and dotless i).
bool EqualsIgnoreCase(std::string_view a, std::string_view b, const Culture& culture);

std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);  // lone surrogates become U+FFFD
std::u32string Utf8ToUtf32(std::string_view text);
std::string Utf32ToUtf8(std::u32string_view text);  // invalid code points become U+FFFD
void AppendUtf8(std::string& out, char32_t c);
// The first code point and its length in bytes (U+FFFD and the ill-formed prefix's length
// for bad input; 0 bytes for empty text).
char32_t DecodeUtf8(std::string_view text, std::size_t* length = nullptr);
bool GetIsValidUtf8(std::string_view text);
// The length in UTF-16 code units: what composite-format widths and authored lengths count.
std::size_t Utf16Length(std::string_view text);

}  // namespace Engine::Text
