#pragma once
// The one way content and stored files turn JSON text into a document: nesting is limited and a
// number beyond a double's range fails only its own field. Depends on nothing else of the engine,
// so offline tools use it too.
#include <exception>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Authoring {

// Line and column (1-based) of a byte offset in a text, for error messages.
struct TextPosition {
  int line = 1;
  int column = 1;
};
TextPosition PositionOf(std::string_view text, std::size_t byteOffset);

// The deepest nesting of arrays and objects a JSON text may have. Our files nest a few levels; the
// limit keeps a broken or hostile file from exhausting the stack (or memory) of the recursive
// readers and walkers that take a parsed document.
inline constexpr int kMaxJsonDepth = 256;

// A value the parser could not take, at a line and column of a file.
struct JsonFieldError {
  std::string file;
  TextPosition at;
  std::string what;
  std::string ToString() const;  // "file:line:column: what"
};

// A parsed JSON text. A number beyond a double's range is an error of its own field only: it reads
// as null (so the field's reader keeps its default) and is listed in `fieldErrors`.
template <class JsonT>
struct JsonParse {
  JsonT value = JsonT(JsonT::value_t::discarded);
  std::string error;  // "file:line:column: what" when `value` is discarded
  std::vector<JsonFieldError> fieldErrors;
  bool Ok() const { return !value.is_discarded(); }
};

namespace Detail {
// One pass over the text before the parser sees it: nesting deeper than kMaxJsonDepth is an error
// (false); numbers beyond a double's range are blanked to null in `patched` (same length, so every
// offset stays) and listed. `patched` stays empty when the text needs no change.
bool CheckJsonText(std::string_view text, std::string_view fileName, std::string& patched, std::string& error,
                   std::vector<JsonFieldError>& fieldErrors);
std::string DescribeJsonError(std::string_view text, std::string_view fileName, const std::exception& e);
}  // namespace Detail

// The check above, then `parse(text)` of the checked text: a document, discarded or a thrown
// parse error when the text is not JSON.
template <class JsonT, class Parse>
JsonParse<JsonT> ParseJsonTextWith(std::string_view text, std::string_view fileName, Parse parse) {
  JsonParse<JsonT> out;
  std::string patched;
  if (!Detail::CheckJsonText(text, fileName, patched, out.error, out.fieldErrors)) return out;
  const std::string_view input = patched.empty() ? text : std::string_view(patched);
  try {
    out.value = parse(input);
    if (out.value.is_discarded()) out.error = std::string(fileName) + ": not valid JSON";
  } catch (const nlohmann::json::exception& e) {
    out.error = Detail::DescribeJsonError(input, fileName, e);
  }
  return out;
}

// Every parse of content and stored files goes through here (`allowComments` for hand-written
// tool input).
template <class JsonT = nlohmann::json>
JsonParse<JsonT> ParseJsonText(std::string_view text, std::string_view fileName, bool allowComments = false) {
  return ParseJsonTextWith<JsonT>(text, fileName, [allowComments](std::string_view input) {
    return JsonT::parse(input.begin(), input.end(), nullptr, /*allow_exceptions=*/true, allowComments);
  });
}

}  // namespace Engine::Authoring
