/*
 * Loads state outlines from a JSON file and turns them into pictures and colour numbers.
 * ReadStateOutlines checks everything the later steps index by, so the drawing and colouring code
 * looks up lakes and neighbours without further tests. A picture starts with a StatePlacement, for
 * example from FitState; DrawStateMask scan-converts the rings through it into coverage, and
 * DrawStateEdge needs that same placement together with the finished mask. MapColours works on the
 * neighbour lists alone and draws nothing.
 */
#include "tools/contentgen/core/UsStates.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/authoring/JsonText.h"
#include "tools/contentgen/core/Error.h"

namespace ContentGen {
namespace {

using Json = nlohmann::json;

// Sub-rows per pixel row; across a row the coverage is exact.
constexpr int kSubRows = 5;

// The ring is implicitly closed: the drawing loops join the last point to the first, so the file
// need not repeat it. Six numbers, three points, are the least that can enclose an area.
Polygon ReadRing(const Json& flat, const std::string& where, int width, int height) {
  if (!flat.is_array() || flat.size() < 6 || flat.size() % 2 != 0) throw Error(where + ": a ring is x, y pairs, three or more");
  Polygon ring;
  for (size_t i = 0; i < flat.size(); i += 2) {
    if (!flat[i].is_number() || !flat[i + 1].is_number()) throw Error(where + ": a point must be two numbers");
    const Point p{flat[i].get<float>(), flat[i + 1].get<float>()};
    // Written as a negated range test so that a NaN, which fails every comparison, is refused as
    // well. Points exactly on the right or bottom border are allowed.
    if (!(p.x >= 0 && p.x <= static_cast<float>(width) && p.y >= 0 && p.y <= static_cast<float>(height)))
      throw Error(where + ": a point lies off the layout");
    ring.push_back(p);
  }
  return ring;
}

Point ReadPoint(const Json& pair, const std::string& where) {
  if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number() || !pair[1].is_number())
    throw Error(where + " must be [x, y]");
  return {pair[0].get<float>(), pair[1].get<float>()};
}

// One sub-row's crossings of a set of rings, as x positions.
void Crossings(const std::vector<Polygon>& rings, float y, float left, float top, float scale, std::vector<float>& out) {
  for (const Polygon& ring : rings) {
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
      const float y0 = (ring[j].y - top) * scale, y1 = (ring[i].y - top) * scale;
      // An edge counts only when its ends fall on different sides of y, with an end exactly at y
      // counted as not beyond it. A corner passed through therefore gives one crossing, a peak
      // touched gives none or two, and the even-odd pairing holds. Horizontal edges are skipped
      // here too, so y1 - y0 below is never zero.
      if ((y0 > y) == (y1 > y)) continue;
      const float x0 = (ring[j].x - left) * scale, x1 = (ring[i].x - left) * scale;
      // For an edge from (0, 0) to (4, 2) and y = 0.5 this gives 0 + 0.5 * 4 / 2 = 1.
      out.push_back(x0 + (y - y0) * (x1 - x0) / (y1 - y0));
    }
  }
}

}  // namespace

// Lakes are left out because they only cut into the land and cannot widen it. Without any point
// the box stays inside out, left greater than right; states from ReadStateOutlines have at least
// one ring.
Bounds StateOutline::GetBounds() const {
  Bounds b{1e9f, 1e9f, -1e9f, -1e9f};
  for (const auto* group : {&rings, &islands})
    for (const Polygon& ring : *group)
      for (const Point& p : ring) {
        b.left = std::min(b.left, p.x);
        b.top = std::min(b.top, p.y);
        b.right = std::max(b.right, p.x);
        b.bottom = std::max(b.bottom, p.y);
      }
  return b;
}

// Matches exactly, case included, and the first hit in list order wins. The pointer leads into
// `states`, so it lasts only as long as that vector is neither changed nor destroyed.
const StateOutline* StateOutlines::Find(std::string_view nameOrCode) const {
  for (const StateOutline& state : states)
    if (state.name == nameOrCode || state.code == nameOrCode) return &state;
  return nullptr;
}

StateOutlines ReadStateOutlines(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw Error("cannot read " + file.string());
  std::stringstream text;
  text << in.rdbuf();
  const std::string name = file.filename().string();
  auto parsed = Engine::Authoring::ParseJsonText<Json>(text.str(), name);
  if (!parsed.Ok()) throw Error(name + ": not valid JSON: " + parsed.error);
  const Json& data = parsed.value;

  StateOutlines out;
  const Json& canvas = data.value("canvas", Json());
  if (!canvas.is_array() || canvas.size() != 2 || !canvas[0].is_number_integer() || !canvas[1].is_number_integer())
    throw Error(name + ": \"canvas\" must be [width, height]");
  out.width = canvas[0].get<int>();
  out.height = canvas[1].get<int>();
  if (out.width <= 0 || out.height <= 0 || out.width > 16384 || out.height > 16384) throw Error(name + ": a bad canvas");
  // The shared lakes must be read before the states, whose lake indexes are checked against this
  // list.
  for (const Json& lake : data.value("lakes", Json::array())) out.lakes.push_back(ReadRing(lake, name + " lakes", out.width, out.height));

  const Json& states = data.value("states", Json());
  if (!states.is_array() || states.empty()) throw Error(name + ": \"states\" must be a list");
  std::set<std::string> codes;
  for (const Json& s : states) {
    StateOutline state;
    if (!s.is_object() || !s.value("code", Json()).is_string() || !s.value("name", Json()).is_string())
      throw Error(name + ": every state has a \"code\" and a \"name\"");
    state.code = s["code"].get<std::string>();
    state.name = s["name"].get<std::string>();
    const std::string where = name + " " + state.code;
    if (!codes.insert(state.code).second) throw Error(where + ": the state is there twice");
    state.inset = s.value("inset", std::string("lower48"));
    for (const Json& ring : s.value("rings", Json::array())) state.rings.push_back(ReadRing(ring, where, out.width, out.height));
    // FitState divides by the size of the bounds, which means nothing for a state without land.
    if (state.rings.empty()) throw Error(where + ": a state needs a ring");
    for (const Json& ring : s.value("islands", Json::array())) state.islands.push_back(ReadRing(ring, where, out.width, out.height));
    for (const Json& lake : s.value("lakes", Json::array())) {
      // The unsigned test turns away negative and fractional numbers before the value is used as
      // an index.
      if (!lake.is_number_unsigned() || lake.get<size_t>() >= out.lakes.size()) throw Error(where + ": no such lake");
      state.lakes.push_back(lake.get<size_t>());
    }
    state.label = ReadPoint(s.value("label", Json()), where + " \"label\"");
    state.labelRoom = s.value("labelRoom", 0.0f);
    if (s.contains("labelOutside")) state.labelOutside = ReadPoint(s["labelOutside"], where + " \"labelOutside\"");
    for (const Json& n : s.value("neighbours", Json::array())) {
      if (!n.is_string()) throw Error(where + ": a neighbour is a postal code");
      state.neighbours.push_back(n.get<std::string>());
    }
    out.states.push_back(std::move(state));
  }
  // Neighbours can be checked only after the last state is read, since a state may name one that
  // comes later in the file. MapColours relies on this check when it looks codes up with at().
  for (const StateOutline& state : out.states)
    for (const std::string& n : state.neighbours)
      if (!codes.count(n)) throw Error(name + " " + state.code + ": no neighbour " + n);
  return out;
}

// Each pixel row is sampled on kSubRows horizontal lines. Along a line the covered spans are
// exact, so only the vertical direction is approximated; a pixel's value is the mean of its
// sub-row coverages.
Image DrawStateMask(const StateOutline& state, const StateOutlines& all, const StatePlacement& place) {
  const float left = place.left, top = place.top, scale = place.scale;
  const int width = place.width, height = place.height;
  std::vector<Polygon> lakes;
  for (size_t index : state.lakes) lakes.push_back(all.lakes[index]);
  Image image(width, height);
  std::vector<float> row(static_cast<size_t>(width) + 1);
  struct Event {
    float x;
    int group;  // 0 land, 1 lake, 2 island
  };
  std::vector<Event> events;
  std::vector<float> xs;
  for (int y = 0; y < height; ++y) {
    std::fill(row.begin(), row.end(), 0.0f);
    for (int sub = 0; sub < kSubRows; ++sub) {
      // Samples sit in the middle of their sub-rows: for y = 3 they are 3.1, 3.3, 3.5, 3.7 and
      // 3.9.
      const float sy = static_cast<float>(y) + (static_cast<float>(sub) + 0.5f) / kSubRows;
      events.clear();
      const std::vector<Polygon>* groups[3] = {&state.rings, &lakes, &state.islands};
      for (int g = 0; g < 3; ++g) {
        xs.clear();
        Crossings(*groups[g], sy, left, top, scale, xs);
        for (float x : xs) events.push_back({x, g});
      }
      std::sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.x < b.x || (a.x == b.x && a.group < b.group); });
      // Even-odd within each group: land without its lakes, and the islands over them.
      bool in[3] = {false, false, false};
      float from = 0.0f;
      bool covered = false;
      for (const Event& e : events) {
        in[e.group] = !in[e.group];
        // With land from 2 to 10, a lake from 4 to 8 and an island from 5 to 6, the spans painted
        // are 2 to 4, 5 to 6 and 8 to 10. Crossings that leave the combined state as it was are
        // passed over, so `from` keeps the start of the open span.
        const bool now = (in[0] && !in[1]) || in[2];
        if (now == covered) continue;
        if (now) {
          from = e.x;
        } else {
          // A span wholly off the picture collapses to equal ends at the border, and the pixel
          // loop then does not run.
          const float x0 = std::clamp(from, 0.0f, static_cast<float>(width));
          const float x1 = std::clamp(e.x, 0.0f, static_cast<float>(width));
          for (int px = static_cast<int>(x0); px < width && static_cast<float>(px) < x1; ++px) {
            // A span from 2.25 to 4.5 covers 0.75 of pixel 2, all of pixel 3 and 0.5 of pixel 4;
            // each share is then divided by the number of sub-rows.
            const float part = std::min(x1, static_cast<float>(px + 1)) - std::max(x0, static_cast<float>(px));
            row[static_cast<size_t>(px)] += part / kSubRows;
          }
        }
        covered = now;
      }
    }
    for (int x = 0; x < width; ++x) {
      const float a = std::clamp(row[static_cast<size_t>(x)], 0.0f, 1.0f);
      image.At(x, y) = Pixel{a, a, a, a};
    }
  }
  return image;
}

// The longer side fills the room and the shorter one is centred. With size 100, padding 10 and a
// state 40 by 20, the scale is 80 / 40 = 2 and the picture spans 50 layout pixels, so left moves
// out by 5 and top by 15: margins of 10 and 30 picture pixels. `size` must exceed twice the
// padding.
StatePlacement FitState(const StateOutline& state, int size, int padding) {
  const Bounds b = state.GetBounds();
  const float room = static_cast<float>(size - 2 * padding);
  StatePlacement place;
  place.scale = room / std::max(b.right - b.left, b.bottom - b.top);
  place.left = b.left - (static_cast<float>(size) / place.scale - (b.right - b.left)) / 2;
  place.top = b.top - (static_cast<float>(size) / place.scale - (b.bottom - b.top)) / 2;
  place.width = place.height = size;
  return place;
}

Image DrawStateEdge(const StateOutline& state, const StateOutlines& all, const StatePlacement& place, const Image& mask,
                    float width, bool inside) {
  Image band(place.width, place.height);
  if (!inside) {
    // Outside: the mask grown by a disc of `width`, less the mask. Strokes would also draw the
    // lake shores of the neighbours.
    const int r = static_cast<int>(std::ceil(width + 0.5f));
    for (int y = 0; y < place.height; ++y)
      for (int x = 0; x < place.width; ++x) {
        float grown = 0.0f;
        for (int oy = -r; oy <= r; ++oy)
          for (int ox = -r; ox <= r; ++ox) {
            // Full strength up to width - 0.5 from the pixel, then a linear fall to zero at width
            // + 0.5. For a width of 2 the values at distances 1.5, 2 and 2.5 are 1, 0.5 and 0, and
            // r = 3 takes in every offset that counts.
            const float fall = std::clamp(width + 0.5f - std::hypot(static_cast<float>(ox), static_cast<float>(oy)), 0.0f, 1.0f);
            // The minimum can never exceed `fall`, so offsets that cannot raise the result skip
            // the mask read. Coordinates here may lie up to r pixels off the picture, unlike those
            // passed to At.
            if (fall > grown) grown = std::max(grown, std::min(fall, mask.Get(x + ox, y + oy).a));
          }
        // On a partly covered border pixel the band takes just the rest: mask 0.25 with grown 1
        // gives 0.75.
        const float a = grown * (1.0f - mask.At(x, y).a);
        band.At(x, y) = Pixel{a, a, a, a};
      }
    return band;
  }
  // Inside: round-ended strokes twice as wide as the band on every edge (coast, borders, lake
  // shores), kept where the mask is.
  const float reach = width + 0.5f;
  const auto stroke = [&](const Polygon& ring) {
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
      const float ax = (ring[j].x - place.left) * place.scale, ay = (ring[j].y - place.top) * place.scale;
      const float bx = (ring[i].x - place.left) * place.scale, by = (ring[i].y - place.top) * place.scale;
      const int x0 = std::max(0, static_cast<int>(std::floor(std::min(ax, bx) - reach)));
      const int x1 = std::min(place.width - 1, static_cast<int>(std::ceil(std::max(ax, bx) + reach)));
      const int y0 = std::max(0, static_cast<int>(std::floor(std::min(ay, by) - reach)));
      const int y1 = std::min(place.height - 1, static_cast<int>(std::ceil(std::max(ay, by) + reach)));
      const float dx = bx - ax, dy = by - ay, length2 = dx * dx + dy * dy;
      for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
          const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
          // The nearest point on the segment, as a fraction from a to b. Clamping it makes the
          // ends round, and an edge of zero length is treated as a dot.
          const float t = length2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / length2, 0.0f, 1.0f) : 0.0f;
          const float a = std::clamp(reach - std::hypot(px - ax - t * dx, py - ay - t * dy), 0.0f, 1.0f);
          Pixel& p = band.At(x, y);
          // Keeping the larger value stops overlapping strokes from adding up where edges meet.
          if (a > p.a) p = Pixel{a, a, a, a};
        }
    }
  };
  for (const Polygon& ring : state.rings) stroke(ring);
  for (const Polygon& ring : state.islands) stroke(ring);
  for (size_t index : state.lakes) stroke(all.lakes[index]);
  for (int y = 0; y < place.height; ++y)
    for (int x = 0; x < place.width; ++x) {
      // Cuts away the outer half of the strokes, so this must wait until all of them are drawn.
      const float a = band.At(x, y).a * mask.At(x, y).a;
      band.At(x, y) = Pixel{a, a, a, a};
    }
  return band;
}

// Greedy: a colour once given is never revised. `count` must be at least 1.
std::vector<int> MapColours(const StateOutlines& all, int count) {
  std::map<std::string, size_t> index;
  for (size_t i = 0; i < all.states.size(); ++i) index[all.states[i].code] = i;
  std::vector<size_t> order(all.states.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // States with the most neighbours choose first, while there is most freedom. The stable sort
  // keeps file order among equals, so the same file gives the same colours.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return all.states[a].neighbours.size() > all.states[b].neighbours.size();
  });
  std::vector<int> colour(all.states.size(), -1);
  for (size_t i : order) {
    std::vector<int> clashes(static_cast<size_t>(count), 0);
    for (const std::string& n : all.states[i].neighbours) {
      const int c = colour[index.at(n)];
      if (c >= 0) ++clashes[static_cast<size_t>(c)];
    }
    // Takes the lowest index among the least used: clashes of {1, 0, 0} give 1. When no colour is
    // free, {2, 1, 1} also gives 1, the fewest equal neighbours.
    colour[i] = static_cast<int>(std::min_element(clashes.begin(), clashes.end()) - clashes.begin());
  }
  return colour;
}

}  // namespace ContentGen
