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

bool Findable(const Piece& p) { return p.kind != PieceKind::Cover; }

bool IsExtra(const Piece& p) {
  return p.kind == PieceKind::Special || p.kind == PieceKind::Bonus || p.kind == PieceKind::Hidden;
}

// Sizes drawn for pieces without one: the listed items vary most; the collectibles are smaller
// but never tiny.
int DrawSize(Dice& dice, PieceKind kind) {
  switch (kind) {
    case PieceKind::Special:
    case PieceKind::Bonus:
    case PieceKind::Hidden: return dice.Int(96, 130);
    case PieceKind::DropTarget: return dice.Int(190, 240);
    default: return dice.Int(110, 260);
  }
}

}  // namespace

void PlacePieces(std::vector<Piece>& pieces, const PlaceOptions& options) {
  Dice dice(options.seed);
  for (Piece& p : pieces)
    if (p.size <= 0) p.size = p.kind == PieceKind::Cover ? 0 : DrawSize(dice, p.kind);

  // Largest first: they are the hardest to fit.
  std::vector<size_t> order;
  for (size_t i = 0; i < pieces.size(); ++i)
    if (Findable(pieces[i])) order.push_back(i);
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return pieces[a].size > pieces[b].size; });

  std::vector<size_t> placed;
  for (size_t index : order) {
    Piece& p = pieces[index];
    const float radius = static_cast<float>(p.size) * 0.5f;
    const bool extra = IsExtra(p);
    const float left = static_cast<float>(extra ? options.extrasSide : options.margin) + radius;
    const float right = static_cast<float>(options.width - (extra ? options.extrasSide : options.margin)) - radius;
    const float top = static_cast<float>(extra ? options.extrasTop : options.topMargin) + radius;
    const float bottom = static_cast<float>(options.height - (extra ? options.extrasBottom : options.margin)) - radius;
    if (left > right || top > bottom) throw Error("no room left in the picture for \"" + p.name + "\"");
    bool done = false;
    for (int attempt = 0; attempt < 20000 && !done; ++attempt) {
      // Later attempts accept a little more closeness, never an overlap of the pictures' cores.
      const float slack = attempt < 8000 ? 1.0f : 0.85f;
      const float x = dice.Range(left, right);
      const float y = dice.Range(top, bottom);
      const bool free = std::none_of(placed.begin(), placed.end(), [&](size_t other) {
        const Piece& q = pieces[other];
        const float need = (radius + static_cast<float>(q.size) * 0.5f) * 0.9f * slack;
        return std::hypot(q.x - x, q.y - y) < need;
      });
      if (!free) continue;
      p.x = std::round(x);
      p.y = std::round(y);
      done = true;
    }
    if (!done) throw Error("no room left in the picture for \"" + p.name + "\"");
    p.rotation = p.kind == PieceKind::DropTarget ? 0.0f : std::round(dice.Range(-24.0f, 24.0f));
    placed.push_back(index);
  }

  int next = 10;
  for (Piece& p : pieces)
    if (Findable(p)) p.order = next++;
  // A cover hides at most a third of its item: it sits off the item's centre, towards one side.
  for (Piece& cover : pieces) {
    if (Findable(cover)) continue;
    const auto it = std::find_if(pieces.begin(), pieces.end(),
                                 [&](const Piece& p) { return Findable(p) && p.name == cover.covers; });
    if (it == pieces.end()) throw Error("the cover \"" + cover.name + "\" names no item \"" + cover.covers + "\"");
    const float angle = dice.Range(0.0f, 6.2831853f);
    cover.size = std::max(60, static_cast<int>(std::lround(it->size * 0.62)));
    cover.x = std::round(it->x + std::cos(angle) * it->size * 0.5f);
    cover.y = std::round(it->y + std::sin(angle) * it->size * 0.5f);
    cover.rotation = std::round(dice.Range(-15.0f, 15.0f));
    cover.order = it->order + 200;
  }
}

}  // namespace ContentGen
