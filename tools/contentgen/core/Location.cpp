#include "tools/contentgen/core/Location.h"

#include <algorithm>
#include <cmath>

#include "tools/contentgen/core/Error.h"

namespace ContentGen {

uint32_t Dice::Next() {
  // PCG-style: 64-bit LCG, output permuted.
  state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
  const uint32_t xorshifted = static_cast<uint32_t>(((state_ >> 18u) ^ state_) >> 27u);
  const uint32_t rot = static_cast<uint32_t>(state_ >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

float Dice::Unit() { return static_cast<float>(Next() >> 8) / 16777216.0f; }

float Dice::Range(float low, float high) { return low + (high - low) * Unit(); }

int Dice::Int(int low, int high) { return low + static_cast<int>(Next() % static_cast<uint32_t>(high - low + 1)); }

namespace {

bool IsExtra(const Piece& p) {
  return p.kind == PieceKind::Special || p.kind == PieceKind::Bonus || p.kind == PieceKind::Hidden;
}

// Sizes drawn for pieces without one: smaller than the scenery around them and varied, the
// collectibles a little smaller still but never tiny.
int DrawSize(Dice& dice, PieceKind kind) {
  switch (kind) {
    case PieceKind::Special:
    case PieceKind::Bonus:
    case PieceKind::Hidden: return dice.Int(80, 104);
    case PieceKind::DropTarget: return dice.Int(150, 180);
    default: return dice.Int(76, 148);
  }
}

// The turned square's reach from its centre on each axis.
float Reach(const Piece& p, float degrees) {
  const double radians = degrees * 3.14159265358979 / 180.0;
  return static_cast<float>(p.size) * 0.5f * static_cast<float>(std::abs(std::cos(radians)) + std::abs(std::sin(radians)));
}

}  // namespace

void PlacePieces(std::vector<Piece>& pieces, const PlaceOptions& options) {
  Dice dice(options.seed);
  for (Piece& p : pieces)
    if (p.size <= 0 && GetIsFindable(p)) p.size = DrawSize(dice, p.kind);

  // Largest first: they are the hardest to fit.
  std::vector<size_t> order;
  for (size_t i = 0; i < pieces.size(); ++i)
    if (GetIsFindable(pieces[i])) order.push_back(i);
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return pieces[a].size > pieces[b].size; });

  const Area& area = options.findArea;
  std::vector<size_t> placed;
  for (size_t index : order) {
    Piece& p = pieces[index];
    p.rotation = p.kind == PieceKind::DropTarget ? 0.0f : std::round(dice.Range(IsExtra(p) ? -20.0f : -38.0f, IsExtra(p) ? 20.0f : 38.0f));
    p.flip = p.kind != PieceKind::DropTarget && dice.Unit() < 0.5f;
    // The whole turned picture stays in the area, clear of the cuts.
    const float reach = Reach(p, p.rotation);
    const float left = area.left + reach, right = area.right - reach;
    const float top = area.top + reach, bottom = area.bottom - reach;
    if (left > right || top > bottom) throw Error("no room left in the picture for \"" + p.name + "\"");
    const float radius = static_cast<float>(p.size) * 0.5f;
    bool done = false;
    for (int attempt = 0; attempt < 30000 && !done; ++attempt) {
      // Later attempts accept a little more closeness, never an overlap of the pictures' cores.
      const float slack = attempt < 10000 ? 1.0f : 0.85f;
      const float x = std::round(dice.Range(left, right));
      const float y = std::round(dice.Range(top, bottom));
      const Area box{x - reach, y - reach, x + reach, y + reach};
      if (std::any_of(options.findCuts.begin(), options.findCuts.end(), [&](const Area& cut) { return cut.Overlaps(box); })) continue;
      const bool free = std::none_of(placed.begin(), placed.end(), [&](size_t other) {
        const Piece& q = pieces[other];
        const float need = (radius + static_cast<float>(q.size) * 0.5f) * 0.9f * slack;
        return std::hypot(q.x - x, q.y - y) < need;
      });
      if (!free || (options.accept && !options.accept(p, x, y))) continue;
      p.x = x;
      p.y = y;
      done = true;
    }
    if (!done) throw Error("no room left in the picture for \"" + p.name + "\"");
    placed.push_back(index);
  }

  int next = 10;
  for (Piece& p : pieces)
    if (GetIsFindable(p)) p.order = next++;
}

}  // namespace ContentGen
