#include "engine/ui/FontMetrics.h"

namespace Engine::UI {

namespace {
struct Provider {
  std::shared_ptr<IFontMetrics> installed;
  HeadlessFontMetrics headless;
  std::uint32_t generation = 0;
};
Provider& TheProvider() {
  static Provider p;
  return p;
}
}  // namespace

float HeadlessFontMetrics::Advance(const std::string&, float size, std::uint8_t, std::string_view utf8) {
  std::size_t codePoints = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++codePoints;  // count lead bytes, not continuation bytes
  return AdvanceEm * size * static_cast<float>(codePoints);
}

void SetFontMetrics(std::shared_ptr<IFontMetrics> metrics) {
  Provider& p = TheProvider();
  p.installed = std::move(metrics);
  ++p.generation;
}

IFontMetrics& FontMetrics() {
  Provider& p = TheProvider();
  return p.installed ? *p.installed : static_cast<IFontMetrics&>(p.headless);
}

std::uint32_t FontMetricsGeneration() { return TheProvider().generation; }

}  // namespace Engine::UI
