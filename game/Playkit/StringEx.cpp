#include "game/Playkit/StringEx.h"

#include "engine/text/Unicode.h"

namespace Playkit {

TextElementSequence::Iterator TextElementSequence::begin() const {
  return Iterator(std::make_shared<const std::vector<std::string>>(Engine::Text::ToTextElements(source_)));
}

std::vector<std::string> TextElementSequence::ToVector() const { return Engine::Text::ToTextElements(source_); }

TextElementSequence StringEx::ToTextElements(std::string_view source) { return TextElementSequence(std::string(source)); }

std::string StringEx::ReverseGraphemeClusters(std::string_view s) { return Engine::Text::ReverseGraphemeClusters(s); }

}  // namespace Playkit
