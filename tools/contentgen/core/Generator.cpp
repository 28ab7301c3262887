#include "tools/contentgen/core/Generator.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include "engine/authoring/JsonText.h"
#include "tools/contentgen/core/AlphaOps.h"
#include "tools/contentgen/core/Backdrop.h"
#include "tools/contentgen/core/Emoji.h"
#include "tools/contentgen/core/Error.h"
#include "tools/contentgen/core/Fields.h"
#include "tools/contentgen/core/FileWriter.h"
#include "tools/contentgen/core/JigsawCut.h"
#include "tools/contentgen/core/Location.h"
#include "tools/contentgen/core/LocationFiles.h"
#include "tools/contentgen/core/SceneArt.h"
#include "tools/contentgen/core/Shapes.h"
#include "tools/contentgen/core/Synth.h"
#include "tools/contentgen/core/UsStates.h"

namespace ContentGen {
namespace {

using Json = nlohmann::ordered_json;

// How far a findable object must stand out from what surrounds it where it is placed (see
// EdgeContrast); the pack's test holds every one to a little less, for the rounding of the PNGs.
constexpr float kPlacedContrast = 0.16f;
// What a cover may hide of an item: it aims at a quarter, and at most about a third is hidden.
constexpr float kCoverTarget = 0.25f;
constexpr float kCoverLeast = 0.16f;
constexpr float kCoverMost = 0.30f;

std::string LastSegment(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Numbers inside lists: coordinates, sizes, times. Far past any picture is a mistake.
float NumberIn(const Fields& f, const Json& value, const std::string& what) {
  if (!value.is_number()) f.Fail(what + " must be a number");
  const double number = value.get<double>();
  if (!(std::abs(number) <= 1e5)) f.Fail(what + " is out of range");
  return static_cast<float>(number);
}

Color ColorIn(const Fields& f, const Json& value, const std::string& what) {
  if (!value.is_string()) f.Fail(what + " must be a colour like \"#rrggbb\"");
  try {
    return ParseColor(value.get<std::string>());
  } catch (const Error& e) {
    f.Fail(what + ": " + e.what());
  }
}

Sidecar CommonSidecar(Fields& f) {
  Sidecar sidecar;
  sidecar.pixelsPerUnit = static_cast<float>(f.Number("pixelsPerUnit", 100.0, 0.01, 100000.0));
  if (f.Has("pivot")) {
    const Json& pivot = f.Raw("pivot");
    if (!pivot.is_array() || pivot.size() != 2) f.Fail("\"pivot\" must be [x, y]");
    sidecar.pivotX = NumberIn(f, pivot[0], "\"pivot\"");
    sidecar.pivotY = NumberIn(f, pivot[1], "\"pivot\"");
  }
  return sidecar;
}

void ApplyCollider(Fields& f, const Image& image, Sidecar& sidecar, bool byDefault) {
  const bool wanted = f.Bool("collider", byDefault);
  const float tolerance = static_cast<float>(f.Number("tolerance", 1.0, 0.05, 100.0));
  if (wanted) sidecar.outline = TraceCollider(image, tolerance);
}

ShapeStyle ReadStyle(Fields& f, ShapeStyle style, bool withFill) {
  if (withFill && f.Has("fill")) {
    const Json& fill = f.Raw("fill");
    if (fill.is_array() && fill.size() == 2) {
      style.fill = ColorIn(f, fill[0], "\"fill\"");
      style.fillBottom = ColorIn(f, fill[1], "\"fill\"");
    } else {
      style.fill = style.fillBottom = ColorIn(f, fill, "\"fill\"");
    }
  }
  style.gloss = static_cast<float>(f.Number("gloss", style.gloss, 0.0, 1.0));
  style.radius = static_cast<float>(f.Number("radius", style.radius, 0.0, 4096.0));
  if (f.Has("border")) {
    const Json& border = f.Raw("border");
    if (border.is_boolean() && !border.get<bool>()) {
      style.border = Stroke{};
    } else if (border.is_array() && border.size() == 2) {
      style.border = Stroke{std::clamp(NumberIn(f, border[0], "\"border\" width"), 0.0f, 512.0f), ColorIn(f, border[1], "\"border\"")};
    } else {
      f.Fail("\"border\" must be [width, \"#colour\"] or false");
    }
  }
  if (f.Has("shadow")) {
    const Json& shadow = f.Raw("shadow");
    if (shadow.is_boolean() && !shadow.get<bool>()) {
      style.shadow = Shadow{};
    } else if (shadow.is_array() && shadow.size() == 4) {
      style.shadow = Shadow{std::clamp(NumberIn(f, shadow[0], "\"shadow\" dx"), -256.0f, 256.0f),
                            std::clamp(NumberIn(f, shadow[1], "\"shadow\" dy"), -256.0f, 256.0f),
                            std::clamp(NumberIn(f, shadow[2], "\"shadow\" blur"), 0.0f, 256.0f),
                            ColorIn(f, shadow[3], "\"shadow\"")};
    } else {
      f.Fail("\"shadow\" must be [dx, dy, blur, \"#colour\"] or false");
    }
  }
  return style;
}

Wave ReadWave(Fields& f, const std::string& key, Wave fallback) {
  if (!f.Has(key)) return fallback;
  const std::string name = f.String(key);
  static const std::pair<const char*, Wave> kWaves[] = {{"sine", Wave::Sine}, {"triangle", Wave::Triangle},
                                                        {"square", Wave::Square}, {"saw", Wave::Saw},
                                                        {"bell", Wave::Bell}, {"soft", Wave::Soft}};
  for (const auto& [waveName, wave] : kWaves) {
    if (name == waveName) return wave;
  }
  f.Fail("unknown wave \"" + name + "\" (sine, triangle, square, saw, bell, soft)");
}

Envelope ReadEnvelope(Fields& f, const std::string& key, Envelope fallback) {
  if (!f.Has(key)) return fallback;
  const Json& adsr = f.Raw(key);
  if (!adsr.is_array() || adsr.size() != 4) f.Fail("\"" + key + "\" must be [attack, decay, sustain, release]");
  Envelope e{NumberIn(f, adsr[0], key), NumberIn(f, adsr[1], key), NumberIn(f, adsr[2], key), NumberIn(f, adsr[3], key)};
  if (e.attack < 0.0 || e.decay < 0.0 || e.release < 0.0 || e.attack > 60.0 || e.decay > 60.0 || e.release > 60.0 ||
      e.sustain < 0.0 || e.sustain > 1.0) {
    f.Fail("\"" + key + "\" times must be 0..60 s and the sustain level 0..1");
  }
  e.attack = std::max(e.attack, 0.0005);  // a zero attack clicks
  return e;
}

double ReadPitch(Fields& f, const std::string& key) {
  try {
    return NoteFrequency(f.String(key));
  } catch (const Error& e) {
    f.Fail(e.what());
  }
}

std::vector<ScoreEvent> ReadScore(Fields& f, const std::string& key, bool chords, int octave) {
  if (!f.Has(key)) return {};
  try {
    std::vector<ScoreEvent> events = ParseScore(f.String(key));
    // Check every pitch now, so the error names this entry.
    for (const ScoreEvent& e : events) {
      if (e.pitch.empty()) continue;
      if (chords) {
        ChordFrequencies(e.pitch, octave);
      } else {
        NoteFrequency(e.pitch);
      }
    }
    return events;
  } catch (const Error& e) {
    f.Fail("\"" + key + "\": " + e.what());
  }
}

// [{"ellipse": [cx, cy, rx, ry]}, {"rect": [x, y, w, h], "radius": r} or
// {"wave": [y, amplitude, period, phase]}, each with "fill" (a colour or [top, bottom]) and
// "soft" (edge fade in pixels)].
std::vector<BackdropShape> ReadBackdropShapes(Fields& f) {
  const Json& list = f.Raw("shapes");
  if (!list.is_array()) f.Fail("\"shapes\" must be a list");
  std::vector<BackdropShape> shapes;
  for (size_t i = 0; i < list.size(); ++i) {
    Fields s(list[i], f.Origin() + " shapes[" + std::to_string(i) + "]");
    BackdropShape shape;
    const char* kind = s.Has("rect") ? "rect" : s.Has("wave") ? "wave" : s.Has("ridge") ? "ridge" : "ellipse";
    shape.kind = s.Has("rect")    ? BackdropShapeKind::Rect
                 : s.Has("wave")  ? BackdropShapeKind::Wave
                 : s.Has("ridge") ? BackdropShapeKind::Ridge
                                  : BackdropShapeKind::Ellipse;
    const Json& box = s.Raw(kind);
    if (!box.is_array() || box.size() != 4) s.Fail(std::string("\"") + kind + "\" must be four numbers");
    float v[4];
    for (size_t k = 0; k < 4; ++k) v[k] = NumberIn(s, box[k], kind);
    if (shape.kind == BackdropShapeKind::Wave) {
      shape = BackdropShape{BackdropShapeKind::Wave, v[3], v[0], std::max(v[2], 1.0f), v[1]};
    } else if (shape.kind == BackdropShapeKind::Ridge) {
      if (v[3] < 0.0f) s.Fail("a ridge's seed must not be negative");
      shape = BackdropShape{BackdropShapeKind::Ridge, v[3], v[0], std::max(v[2], 4.0f), v[1]};
      if (s.Has("rim")) {
        const Json& rim = s.Raw("rim");
        if (!rim.is_array() || rim.size() != 2) s.Fail("\"rim\" must be [depth in pixels, light 0..1]");
        shape.rim = std::clamp(NumberIn(s, rim[0], "\"rim\""), 0.0f, 2000.0f);
        shape.rimLight = std::clamp(NumberIn(s, rim[1], "\"rim\""), 0.0f, 1.0f);
      }
      const std::string from = s.String("lightFrom", "left");
      if (from != "left" && from != "right") s.Fail("\"lightFrom\" is \"left\" or \"right\"");
      shape.rimFromLeft = from == "left";
    } else {
      shape.x = v[0];
      shape.y = v[1];
      shape.width = v[2];
      shape.height = v[3];
    }
    shape.radius = static_cast<float>(s.Number("radius", 0.0, 0.0, 8192.0));
    shape.soft = static_cast<float>(s.Number("soft", 1.0, 0.0, 8192.0));
    const Json& fill = s.Raw("fill");
    if (fill.is_array() && fill.size() == 2) {
      shape.top = ColorIn(s, fill[0], "\"fill\"");
      shape.bottom = ColorIn(s, fill[1], "\"fill\"");
    } else {
      shape.top = shape.bottom = ColorIn(s, fill, "\"fill\"");
    }
    s.CheckAllRead();
    shapes.push_back(shape);
  }
  return shapes;
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  if (!file) throw Error("cannot write " + path.string());
}

// Two threads may make the same folder at once; only a folder that is not there in the end fails.
void MakeFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec && !std::filesystem::is_directory(folder)) throw Error("cannot make " + folder.string() + ": " + ec.message());
}

void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!file) throw Error("cannot write " + path.string());
}

// The pictures an entry draws from, so only those are kept in memory.
std::vector<std::string> References(const std::string& kind, const Json& recipe) {
  std::vector<std::string> out;
  const auto add = [&out](const Json& v) {
    if (v.is_string()) out.push_back(v.get<std::string>());
  };
  if (kind == "compose") {
    if (recipe.contains("background")) add(recipe["background"]);
    if (recipe.contains("items") && recipe["items"].is_array()) {
      for (const Json& item : recipe["items"]) {
        if (item.is_object() && item.contains("item")) add(item["item"]);
      }
    }
  } else if (kind == "silhouette" || kind == "outline" || kind == "greyed" || kind == "disc") {
    if (recipe.contains("of")) add(recipe["of"]);
  } else if (kind == "sheet") {
    if (recipe.contains("of") && recipe["of"].is_array()) {
      for (const Json& v : recipe["of"]) add(v);
    }
  }
  return out;
}

}  // namespace

bool GetIsResourcePath(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.back() == '/') return false;
  std::stringstream stream(path);
  std::string segment;
  while (std::getline(stream, segment, '/')) {
    if (segment.empty() || segment == "." || segment == "..") return false;
    for (char c : segment) {
      const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                      c == '-' || c == '.';
      if (!ok) return false;
    }
  }
  return true;
}

// One producer per kind; each reads its fields and emits its outputs.
class Generator::Kinds {
 public:
  static void Emoji(Generator& g, Fields& f, const std::string& path) {
    const int size = f.Int("size", 128, 8, 4096);
    const int padding = f.Int("padding", std::max(1, size / 32), 0, size / 4);
    const Image& glyph = g.Glyph(f.String("char"));
    Image image = FitSquare(glyph, size, padding);
    {
      std::lock_guard lock(g.mutex_);
      g.glyphs_[path] = FittedGlyph{glyph, size, padding};
    }
    Sidecar sidecar = CommonSidecar(f);
    ApplyCollider(f, image, sidecar, true);
    g.EmitPicture(path, std::move(image), std::move(sidecar), false);
  }

  // One character of the text font in one colour (a Mahjong wind), fitted like an emoji.
  static void TextGlyph(Generator& g, Fields& f, const std::string& path) {
    const int size = f.Int("size", 128, 8, 4096);
    const int padding = f.Int("padding", std::max(1, size / 32), 0, size / 4);
    const Color color = f.Has("color") ? ColorIn(f, f.Raw("color"), "\"color\"") : Color{0, 0, 0, 1};
    const std::string font = f.String("font", "brush");
    if (font != "brush" && font != "sans") f.Fail("unknown font \"" + font + "\" (brush, sans)");
    Image image = FitSquare(g.TextGlyph(font, f.String("char"), color), size, padding);
    Sidecar sidecar = CommonSidecar(f);
    ApplyCollider(f, image, sidecar, false);
    g.EmitPicture(path, std::move(image), std::move(sidecar), false);
  }

  // The keys of a background, its size given.
  static BackdropRecipe ReadBackdrop(Fields& f, std::pair<int, int> size) {
    BackdropRecipe recipe;
    std::tie(recipe.width, recipe.height) = size;
    const std::string gradient = f.String("gradient", "vertical");
    if (gradient == "vertical") recipe.gradient = GradientKind::Vertical;
    else if (gradient == "horizontal") recipe.gradient = GradientKind::Horizontal;
    else if (gradient == "radial") recipe.gradient = GradientKind::Radial;
    else f.Fail("unknown gradient \"" + gradient + "\" (vertical, horizontal, radial)");
    const Json& colors = f.Raw("colors");
    if (!colors.is_array() || colors.empty()) f.Fail("\"colors\" must be a list of colours or [at, colour] pairs");
    for (size_t i = 0; i < colors.size(); ++i) {
      const Json& c = colors[i];
      GradientStop stop;
      if (c.is_array() && c.size() == 2) {
        stop.at = NumberIn(f, c[0], "a gradient stop");
        stop.color = ColorIn(f, c[1], "a gradient stop");
      } else {
        stop.at = colors.size() == 1 ? 0.0f : static_cast<float>(i) / static_cast<float>(colors.size() - 1);
        stop.color = ColorIn(f, c, "a gradient stop");
      }
      if (!recipe.stops.empty() && stop.at < recipe.stops.back().at) f.Fail("gradient stops must not go backwards");
      recipe.stops.push_back(stop);
    }
    if (f.Has("center")) {
      const Json& centre = f.Raw("center");
      if (!centre.is_array() || centre.size() != 2) f.Fail("\"center\" must be [x, y] as fractions");
      recipe.centreX = NumberIn(f, centre[0], "\"center\"");
      recipe.centreY = NumberIn(f, centre[1], "\"center\"");
    }
    recipe.noise = static_cast<float>(f.Number("noise", 0.0, 0.0, 1.0));
    recipe.noiseScale = static_cast<float>(f.Number("noiseScale", 64.0, 1.0, 8192.0));
    recipe.seed = static_cast<uint32_t>(f.Int("seed", 1, 0, 1 << 30));
    const std::string pattern = f.String("pattern", "none");
    if (pattern == "none") recipe.pattern = PatternKind::None;
    else if (pattern == "stripes") recipe.pattern = PatternKind::Stripes;
    else if (pattern == "dots") recipe.pattern = PatternKind::Dots;
    else if (pattern == "checker") recipe.pattern = PatternKind::Checker;
    else if (pattern == "grid") recipe.pattern = PatternKind::Grid;
    else f.Fail("unknown pattern \"" + pattern + "\" (none, stripes, dots, checker, grid)");
    recipe.patternColor = f.ColorOf("patternColor", recipe.patternColor);
    recipe.patternScale = static_cast<float>(f.Number("patternScale", 32.0, 2.0, 8192.0));
    recipe.vignette = static_cast<float>(f.Number("vignette", 0.0, 0.0, 1.0));
    if (f.Has("shapes")) recipe.shapes = ReadBackdropShapes(f);
    return recipe;
  }

  static void Background(Generator& g, Fields& f, const std::string& path) {
    Image image = MakeBackdrop(ReadBackdrop(f, f.Size("size", {1280, 720}, 8192)));
    Sidecar sidecar = CommonSidecar(f);
    ApplyCollider(f, image, sidecar, false);
    g.EmitPicture(path, std::move(image), std::move(sidecar), true);
  }

  static void Compose(Generator& g, Fields& f, const std::string& path) {
    const std::string backgroundPath = f.String("background");
    const Picture& background = g.Need(backgroundPath, f.Origin());
    const auto [w, h] = f.Size("size", {background.image.Width(), background.image.Height()}, 8192);
    Image canvas = (w == background.image.Width() && h == background.image.Height()) ? background.image
                                                                                      : Resample(background.image, w, h);
    Sidecar sidecar = CommonSidecar(f);
    const Json& items = f.Raw("items");
    if (!items.is_array()) f.Fail("\"items\" must be a list");
    for (size_t i = 0; i < items.size(); ++i) {
      Fields it(items[i], f.Origin() + " items[" + std::to_string(i) + "]");
      const std::string itemPath = it.String("item");
      const Picture& item = g.Need(itemPath, it.Origin());
      const Json& at = it.Raw("at");
      if (!at.is_array() || at.size() != 2) it.Fail("\"at\" must be [x, y] in pixels from the top left");
      float x = NumberIn(it, at[0], "\"at\"");
      float y = NumberIn(it, at[1], "\"at\"");
      const int longest = std::max(item.image.Width(), item.image.Height());
      const double size = it.Number("size", longest, 1.0, 8192.0);
      const float rotate = static_cast<float>(it.Number("rotate", 0.0, -3600.0, 3600.0));
      const bool flip = it.Bool("flip", false);
      const bool shadow = it.Bool("shadow", false);
      const std::string name = it.String("name", LastSegment(itemPath));
      it.CheckAllRead();

      const double k = size / longest;
      const int iw = std::max(1, static_cast<int>(std::lround(item.image.Width() * k)));
      const int ih = std::max(1, static_cast<int>(std::lround(item.image.Height() * k)));
      const Image scaled = g.ItemAt(itemPath, item, iw, ih);
      if (std::fmod(rotate, 360.0f) == 0.0f) {
        // Unturned items land on whole pixels, so filtering does not soften them.
        x = std::round(x - static_cast<float>(iw) * 0.5f) + static_cast<float>(iw) * 0.5f;
        y = std::round(y - static_cast<float>(ih) * 0.5f) + static_cast<float>(ih) * 0.5f;
      }
      if (shadow) {
        // Drawn on a small layer first so the shadow is the blurred shape of the turned item.
        const int blur = std::max(1, static_cast<int>(std::lround(size * 0.03)));
        const int offset = std::max(1, static_cast<int>(std::lround(size * 0.04)));
        const float reach = std::hypot(static_cast<float>(iw), static_cast<float>(ih)) * 0.5f + 2.0f;
        const int margin = blur * 3 + offset;
        const int ox = static_cast<int>(std::floor(x - reach)) - margin;
        const int oy = static_cast<int>(std::floor(y - reach)) - margin;
        const int side = static_cast<int>(std::ceil(2.0f * reach)) + 2 * margin + 1;
        Image layer(side, side);
        DrawRotated(layer, scaled, x - static_cast<float>(ox), y - static_cast<float>(oy), rotate, flip);
        DrawAt(canvas, Blur(Silhouette(layer, Color{0.05f, 0.05f, 0.1f, 0.35f}), blur), ox + offset, oy + offset);
        DrawAt(canvas, layer, ox, oy);
      } else {
        DrawRotated(canvas, scaled, x, y, rotate, flip);
      }

      PlacedItem placed;
      placed.name = name;
      placed.item = itemPath;
      placed.centreX = x;
      placed.centreY = static_cast<float>(h) - y;
      placed.width = static_cast<float>(iw);
      placed.height = static_cast<float>(ih);
      placed.rotation = rotate;
      placed.flipX = flip;
      const Polygon own = item.sidecar.outline.empty() ? TraceCollider(item.image, 1.0f) : item.sidecar.outline;
      const double radians = rotate * std::numbers::pi / 180.0;
      const float c = static_cast<float>(std::cos(radians));
      const float s = static_cast<float>(std::sin(radians));
      const float kx = static_cast<float>(iw) / static_cast<float>(item.image.Width());
      const float ky = static_cast<float>(ih) / static_cast<float>(item.image.Height());
      for (const Point& q : own) {
        // Item pixels (y up) to screen offsets (y down) from its centre, then turned and placed.
        float u = (q.x - static_cast<float>(item.image.Width()) * 0.5f) * kx;
        const float v = (static_cast<float>(item.image.Height()) * 0.5f - q.y) * ky;
        if (flip) u = -u;
        const float sx = x + u * c + v * s;
        const float sy = y - u * s + v * c;
        placed.outline.push_back({sx, static_cast<float>(h) - sy});
      }
      if (SignedArea(placed.outline) < 0.0f) std::reverse(placed.outline.begin(), placed.outline.end());
      sidecar.items.push_back(std::move(placed));
    }
    ApplyCollider(f, canvas, sidecar, false);
    g.EmitPicture(path, std::move(canvas), std::move(sidecar), true);
  }

  static void SilhouetteOf(Generator& g, Fields& f, const std::string& path) {
    const Picture& source = g.Need(f.String("of"), f.Origin());
    Image image = Silhouette(source.image, f.ColorOf("color", Color{0.1f, 0.1f, 0.18f, 1.0f}));
    Sidecar sidecar = CommonSidecar(f);
    ApplyCollider(f, image, sidecar, false);
    g.EmitPicture(path, std::move(image), std::move(sidecar), false);
  }

  static void GreyedOf(Generator& g, Fields& f, const std::string& path) {
    const Picture& source = g.Need(f.String("of"), f.Origin());
    Image image = Greyed(source.image, static_cast<float>(f.Number("lighten", 0.3, 0.0, 1.0)));
    g.EmitPicture(path, std::move(image), CommonSidecar(f), false);
  }

  static void DiscOf(Generator& g, Fields& f, const std::string& path) {
    const Picture& source = g.Need(f.String("of"), f.Origin());
    g.EmitPicture(path, Disc(source.image), CommonSidecar(f), false);
  }

  static void OutlineOf(Generator& g, Fields& f, const std::string& path) {
    const Picture& source = g.Need(f.String("of"), f.Origin());
    const Color color = f.ColorOf("color", Color{1.0f, 1.0f, 1.0f, 1.0f});
    const float thickness = static_cast<float>(f.Number("thickness", 3.0, 0.25, 256.0));
    const std::string align = f.String("align", "outside");
    OutlineAlign where = OutlineAlign::Outside;
    if (align == "centre" || align == "center") where = OutlineAlign::Centre;
    else if (align == "inside") where = OutlineAlign::Inside;
    else if (align != "outside") f.Fail("unknown align \"" + align + "\" (outside, centre, inside)");
    Image image = Outline(source.image, color, thickness, where);
    Sidecar sidecar = CommonSidecar(f);
    ApplyCollider(f, image, sidecar, false);
    g.EmitPicture(path, std::move(image), std::move(sidecar), false);
  }

  static void Panel(Generator& g, Fields& f, const std::string& path) {
    const auto [w, h] = f.Size("size", {128, 128}, 4096);
    ShapeStyle defaults;
    defaults.fill = defaults.fillBottom = ParseColor("#fff8e7");
    defaults.radius = 24.0f;
    const ShapeStyle style = ReadStyle(f, defaults, true);
    SlicedPicture panel = MakePanel(w, h, style);
    EmitSliced(g, f, path, std::move(panel));
  }

  static void Button(Generator& g, Fields& f, const std::string& path) {
    const auto [w, h] = f.Size("size", {240, 80}, 4096);
    ShapeStyle defaults;
    defaults.fill = defaults.fillBottom = ParseColor("#3f9be8");
    defaults.gloss = 0.15f;
    defaults.radius = 20.0f;
    const ShapeStyle style = ReadStyle(f, defaults, true);
    std::array<SlicedPicture, 3> states = MakeButton(w, h, style);
    const Sidecar common = CommonSidecar(f);
    const char* suffixes[3] = {"_normal", "_pressed", "_disabled"};
    for (size_t i = 0; i < 3; ++i) {
      Sidecar sidecar = common;
      sidecar.border = states[i].border;
      g.EmitPicture(path + suffixes[i], std::move(states[i].image), std::move(sidecar), false);
    }
  }

  static void Bar(Generator& g, Fields& f, const std::string& path) {
    const auto [w, h] = f.Size("size", {256, 32}, 4096);
    ShapeStyle defaults;
    defaults.fill = defaults.fillBottom = ParseColor("#00000066");
    defaults.radius = static_cast<float>(h) * 0.5f;
    const ShapeStyle background = ReadStyle(f, defaults, true);
    ShapeStyle fill;
    fill.fill = fill.fillBottom = f.ColorOf("barColor", ParseColor("#ffc233"));
    fill.gloss = static_cast<float>(f.Number("barGloss", 0.25, 0.0, 1.0));
    const float inset = static_cast<float>(f.Number("inset", 3.0, 0.0, h / 2.0));
    std::array<SlicedPicture, 2> parts = MakeBar(w, h, background, fill, inset);
    const Sidecar common = CommonSidecar(f);
    const char* suffixes[2] = {"_background", "_fill"};
    for (size_t i = 0; i < 2; ++i) {
      Sidecar sidecar = common;
      sidecar.border = parts[i].border;
      g.EmitPicture(path + suffixes[i], std::move(parts[i].image), std::move(sidecar), false);
    }
  }

  static void Toggle(Generator& g, Fields& f, const std::string& path) {
    const auto [w, h] = f.Size("size", {96, 52}, 4096);
    const ShapeStyle style = ReadStyle(f, ShapeStyle{}, false);
    ShapeStyle off = style;
    off.fill = off.fillBottom = f.ColorOf("off", ParseColor("#c7c7cc"));
    ShapeStyle on = style;
    on.fill = on.fillBottom = f.ColorOf("on", ParseColor("#4cd964"));
    const Color knob = f.ColorOf("knob", Color{1.0f, 1.0f, 1.0f, 1.0f});
    std::array<Image, 2> states = MakeToggle(w, h, off, on, knob);
    const Sidecar common = CommonSidecar(f);
    g.EmitPicture(path + "_off", std::move(states[0]), common, false);
    g.EmitPicture(path + "_on", std::move(states[1]), common, false);
  }

  static void Bullet(Generator& g, Fields& f, const std::string& path) {
    const int size = f.Int("size", 24, 2, 4096);
    const ShapeStyle style = ReadStyle(f, ShapeStyle{}, false);
    ShapeStyle off = style;
    off.fill = off.fillBottom = f.ColorOf("off", ParseColor("#c8c8d0"));
    ShapeStyle on = style;
    on.fill = on.fillBottom = f.ColorOf("on", ParseColor("#ffb300"));
    const Sidecar common = CommonSidecar(f);
    g.EmitPicture(path + "_off", MakeCircle(size, off).image, common, false);
    g.EmitPicture(path + "_on", MakeCircle(size, on).image, common, false);
  }

  static void Circle(Generator& g, Fields& f, const std::string& path) {
    const int size = f.Int("size", 64, 2, 4096);
    ShapeStyle defaults;
    const ShapeStyle style = ReadStyle(f, defaults, true);
    EmitSliced(g, f, path, MakeCircle(size, style));
  }

  static void Spinner(Generator& g, Fields& f, const std::string& path) {
    const int size = f.Int("size", 96, 8, 4096);
    const Color color = f.ColorOf("color", Color{1.0f, 1.0f, 1.0f, 1.0f});
    const std::string style = f.String("style", "dots");
    Image image;
    if (style == "dots") {
      image = MakeSpinnerDots(size, color, f.Int("count", 12, 1, 64));
    } else if (style == "arc") {
      const float thickness = static_cast<float>(f.Number("thickness", size / 10.0, 1.0, size / 2.0));
      image = MakeSpinnerArc(size, color, thickness, static_cast<float>(f.Number("sweep", 270.0, 1.0, 359.0)));
    } else {
      f.Fail("unknown spinner style \"" + style + "\" (dots, arc)");
    }
    g.EmitPicture(path, std::move(image), CommonSidecar(f), false);
  }

  static void Dial(Generator& g, Fields& f, const std::string& path) {
    const int size = f.Int("size", 128, 8, 4096);
    ShapeStyle defaults;
    defaults.fill = defaults.fillBottom = ParseColor("#fdfaf2");
    const ShapeStyle style = ReadStyle(f, defaults, true);
    const Color ticks = f.ColorOf("tickColor", ParseColor("#5a4a3a"));
    Image image = MakeDial(size, style, ticks, f.Int("ticks", 12, 0, 360));
    g.EmitPicture(path, std::move(image), CommonSidecar(f), false);
  }

  static void Sheet(Generator& g, Fields& f, const std::string& path) {
    const Json& of = f.Raw("of");
    if (!of.is_array() || of.empty()) f.Fail("\"of\" must be a list of picture paths");
    const int gap = f.Int("gap", 2, 0, 256);
    std::vector<const Picture*> parts;
    std::vector<std::string> names;
    int width = 0;
    int height = 0;
    for (const Json& p : of) {
      if (!p.is_string()) f.Fail("\"of\" must be a list of picture paths");
      parts.push_back(&g.Need(p.get<std::string>(), f.Origin()));
      names.push_back(LastSegment(p.get<std::string>()));
      width += parts.back()->image.Width() + (parts.size() > 1 ? gap : 0);
      height = std::max(height, parts.back()->image.Height());
    }
    Image sheet(width, height);
    Sidecar sidecar = CommonSidecar(f);
    int x = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
      const Image& part = parts[i]->image;
      DrawAt(sheet, part, x, 0);
      sidecar.rects.push_back(SubRect{names[i], x, height - part.Height(), part.Width(), part.Height()});
      x += part.Width() + gap;
    }
    g.EmitPicture(path, std::move(sheet), std::move(sidecar), false);
  }

  static void Tone(Generator& g, Fields& f, const std::string& path, bool chord) {
    ToneRecipe recipe;
    if (chord) {
      const Json& notes = f.Raw("notes");
      if (!notes.is_array() || notes.empty()) f.Fail("\"notes\" must be a list like [\"C5\", \"E5\", \"G5\"]");
      for (const Json& n : notes) {
        if (!n.is_string()) f.Fail("\"notes\" must be note names");
        try {
          recipe.frequencies.push_back(NoteFrequency(n.get<std::string>()));
        } catch (const Error& e) {
          f.Fail(e.what());
        }
      }
      recipe.strum = f.Number("strum", 0.0, 0.0, 10.0);
    } else if (f.Has("freq")) {
      recipe.frequencies = {f.Number("freq", 440.0, 10.0, 20000.0)};
    } else {
      recipe.frequencies = {ReadPitch(f, "note")};
    }
    if (!chord && f.Has("slide")) recipe.slide = ReadPitch(f, "slide") / recipe.frequencies.front();
    recipe.length = f.Number("length", 0.3, 0.001, 600.0);
    recipe.noise = f.Number("noise", 0.0, 0.0, 1.0);
    recipe.seed = static_cast<uint32_t>(f.Int("seed", 1, 0, 1 << 30));
    recipe.wave = ReadWave(f, "wave", Wave::Sine);
    recipe.envelope = ReadEnvelope(f, "adsr", Envelope{0.005, 0.1, 0.6, std::min(0.1, recipe.length * 0.5)});
    recipe.stereo = f.Bool("stereo", false);
    recipe.volume = f.Number("volume", 0.8, 0.0, 1.0);
    g.EmitSound(path, RenderTone(recipe));
  }

  static void Noise(Generator& g, Fields& f, const std::string& path) {
    NoiseRecipe recipe;
    recipe.length = f.Number("length", 0.2, 0.001, 600.0);
    const std::string color = f.String("color", "white");
    if (color == "white") recipe.color = NoiseColor::White;
    else if (color == "pink") recipe.color = NoiseColor::Pink;
    else if (color == "brown") recipe.color = NoiseColor::Brown;
    else f.Fail("unknown noise colour \"" + color + "\" (white, pink, brown)");
    recipe.lowpass = f.Number("lowpass", 0.0, 0.0, 22050.0);
    recipe.highpass = f.Number("highpass", 0.0, 0.0, 22050.0);
    recipe.seed = static_cast<uint32_t>(f.Int("seed", 1, 0, 1 << 30));
    recipe.envelope = ReadEnvelope(f, "adsr", Envelope{0.002, 0.05, 0.3, std::min(0.1, recipe.length * 0.5)});
    recipe.stereo = f.Bool("stereo", false);
    recipe.volume = f.Number("volume", 0.8, 0.0, 1.0);
    g.EmitSound(path, RenderNoise(recipe));
  }

  static void Score(Generator& g, Fields& f, const std::string& path, bool loop) {
    ScoreRecipe recipe;
    recipe.loop = loop;
    recipe.bpm = f.Number("bpm", 120.0, 20.0, 400.0);
    recipe.chordOctave = f.Int("octave", 4, 1, 7);
    recipe.melody = ReadScore(f, "melody", false, recipe.chordOctave);
    recipe.chords = ReadScore(f, "chords", true, recipe.chordOctave);
    if (recipe.melody.empty() && recipe.chords.empty()) f.Fail("a score needs a \"melody\" or \"chords\"");
    recipe.melodyWave = ReadWave(f, "wave", recipe.melodyWave);
    recipe.padWave = ReadWave(f, "pad", recipe.padWave);
    recipe.melodyEnvelope = ReadEnvelope(f, "adsr", recipe.melodyEnvelope);
    recipe.padEnvelope = ReadEnvelope(f, "padAdsr", recipe.padEnvelope);
    recipe.bass = f.Bool("bass", false);
    recipe.drums = f.Bool("drums", false);
    recipe.stereo = f.Bool("stereo", false);
    recipe.volume = f.Number("volume", 0.8, 0.0, 1.0);
    recipe.seed = static_cast<uint32_t>(f.Int("seed", 1, 0, 1 << 30));
    g.EmitSound(path, RenderScore(recipe));
  }

  static void Chord(Generator& g, Fields& f, const std::string& path) { Tone(g, f, path, true); }
  static void SingleTone(Generator& g, Fields& f, const std::string& path) { Tone(g, f, path, false); }
  static void Jingle(Generator& g, Fields& f, const std::string& path) { Score(g, f, path, false); }
  static void Loop(Generator& g, Fields& f, const std::string& path) { Score(g, f, path, true); }

  // The background map's states: three pictures per state (its base, its coloured face and its
  // shadow, all of one size so they scale together) and the template that places them on the
  // reference layout, in order from west to east, with a label each.
  static void UsStatesKind(Generator& g, Fields& f, const std::string& path) {
    f.String("data");  // read by Outlines
    const StateOutlines& all = *g.Outlines(f.Origin());
    const Json& colorList = f.Raw("colors");
    if (!colorList.is_array() || colorList.empty()) f.Fail("\"colors\" must be a list of colours");
    std::vector<Color> colors;
    for (const Json& c : colorList) colors.push_back(ColorIn(f, c, "\"colors\""));
    const Color base = f.ColorOf("base", ParseColor("#f3e6cc"));
    const auto stroke = [&](const char* key, Stroke fallback) {
      if (!f.Has(key)) return fallback;
      const Json& v = f.Raw(key);
      if (!v.is_array() || v.size() != 2) f.Fail(std::string("\"") + key + "\" must be [width, \"#colour\"]");
      return Stroke{std::clamp(NumberIn(f, v[0], key), 0.0f, 64.0f), ColorIn(f, v[1], key)};
    };
    const Stroke border = stroke("border", Stroke{3.0f, ParseColor("#7a5230")});
    const Stroke baseBorder = stroke("baseBorder", Stroke{2.0f, ParseColor("#c9a77a")});
    Shadow shadow{6.0f, 8.0f, 6.0f, ParseColor("#2b1a0a59")};
    if (f.Has("shadow")) {
      const Json& v = f.Raw("shadow");
      if (!v.is_array() || v.size() != 4) f.Fail("\"shadow\" must be [dx, dy, blur, \"#colour\"]");
      shadow = Shadow{std::clamp(NumberIn(f, v[0], "\"shadow\""), -64.0f, 64.0f), std::clamp(NumberIn(f, v[1], "\"shadow\""), -64.0f, 64.0f),
                      std::clamp(NumberIn(f, v[2], "\"shadow\""), 0.0f, 64.0f), ColorIn(f, v[3], "\"shadow\"")};
    }
    const double inActiveAlpha = f.Number("inActiveAlpha", 0.3, 0.0, 1.0);
    const double labelSize = f.Number("labelSize", 30.0, 4.0, 200.0);
    // Written into the template as it is given, once it reads as a colour.
    const std::string labelColor = f.String("labelColor", "#3a2a1a");
    ColorIn(f, Json(labelColor), "\"labelColor\"");
    const std::string lineColor = f.String("lineColor", "#3a2a1a99");
    ColorIn(f, Json(lineColor), "\"lineColor\"");
    const std::vector<int> colourOf = MapColours(all, static_cast<int>(colors.size()));

    const float halfW = static_cast<float>(all.width) / 2, halfH = static_cast<float>(all.height) / 2;
    const int dx = static_cast<int>(std::lround(shadow.dx)), dy = static_cast<int>(std::lround(shadow.dy));
    const int blur = static_cast<int>(std::lround(shadow.blur));
    const int margin = static_cast<int>(std::ceil(border.width)) + std::max(std::abs(dx), std::abs(dy)) + 3 * blur + 2;
    const auto rect = [](float x, float y, float w, float h) {
      return Json{{"type", "LayoutRect"}, {"anchorMin", {0.5, 0.5}}, {"anchorMax", {0.5, 0.5}},
                  {"anchoredPosition", {x, y}}, {"sizeDelta", {w, h}}};
    };
    const Json stretch = {{"type", "LayoutRect"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}};
    const auto image = [](const std::string& sprite) {
      return Json{{"type", "Image"}, {"sprite", sprite}, {"raycastTarget", false}};
    };

    std::vector<size_t> order(all.states.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    const auto middle = [&](size_t i) {
      const Bounds b = all.states[i].GetBounds();
      return (b.left + b.right) / 2;
    };
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return middle(a) < middle(b); });

    Json shadows = Json::array(), states = Json::array(), labels = Json::array(), refs = Json::array();
    for (size_t i : order) {
      const StateOutline& state = all.states[i];
      const Bounds b = state.GetBounds();
      const int left = static_cast<int>(std::floor(b.left)) - margin, top = static_cast<int>(std::floor(b.top)) - margin;
      const int w = static_cast<int>(std::ceil(b.right)) + margin - left, h = static_cast<int>(std::ceil(b.bottom)) + margin - top;
      const StatePlacement place{static_cast<float>(left), static_cast<float>(top), 1.0f, w, h};
      const Image mask = DrawStateMask(state, all, place);
      Image face = Silhouette(mask, colors[static_cast<size_t>(colourOf[i])]);
      DrawAt(face, Silhouette(DrawStateEdge(state, all, place, mask, border.width, true), border.color), 0, 0);
      Image under = Silhouette(mask, base);
      DrawAt(under, Silhouette(DrawStateEdge(state, all, place, mask, baseBorder.width, true), baseBorder.color), 0, 0);
      Image dark(w, h);
      DrawAt(dark, Silhouette(mask, shadow.color), dx, dy);
      const std::string pictures = path + "/" + state.code;
      g.EmitPicture(pictures + "_state", std::move(under), CommonSidecar(f), false);
      g.EmitPicture(pictures + "_normal", std::move(face), CommonSidecar(f), false);
      g.EmitPicture(pictures + "_shadow", blur > 0 ? Blur(dark, blur) : std::move(dark), CommonSidecar(f), false);

      const float x = static_cast<float>(left) + static_cast<float>(w) / 2 - halfW;
      const float y = halfH - (static_cast<float>(top) + static_cast<float>(h) / 2);
      const Json placed = rect(x, y, static_cast<float>(w), static_cast<float>(h));
      shadows.push_back({{"name", state.name}, {"components", Json::array({placed, image(pictures + "_shadow")})}});
      const Point at = state.labelOutside.value_or(state.label);
      // Inside, a label no wider than the state's room; outside, full size with a line to it.
      const double size = state.labelOutside ? labelSize : std::clamp(state.labelRoom * 1.1, labelSize * 0.6, labelSize);
      Json label = {{"name", state.name},
                    {"components", Json::array({rect(at.x - halfW, halfH - at.y, 120, 48),
                                                {{"type", "Label"}, {"text", state.code}, {"fontSize", std::round(size)},
                                                 {"fontStyle", {"Bold"}}, {"alignment", "Center"},
                                                 {"color", labelColor}, {"raycastTarget", false}}})}};
      if (state.labelOutside) {
        // From the label's left, before the text, to the state's own label point.
        const float sx = at.x - static_cast<float>(labelSize) * 0.9f, sy = at.y;
        const float dx = state.label.x - sx, dy = sy - state.label.y;  // y up
        Json line = rect(sx - at.x, 0, std::hypot(dx, dy), 2);
        line["pivot"] = {0, 0.5};
        line["rotation"] = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
        label["children"] = Json::array({{{"name", "Line"},
                                          {"components", Json::array({line, {{"type", "Image"}, {"color", lineColor},
                                                                             {"raycastTarget", false}}})}}});
      }
      labels.push_back(std::move(label));
      const std::string self = "States/" + state.name;
      states.push_back({{"name", state.name},
                        {"components", Json::array({placed,
                                                    {{"type", "Views.USState"},
                                                     {"state", {{"$ref", self + "/State"}}},
                                                     {"normal", {{"$ref", self + "/Normal"}}},
                                                     {"shadow", {{"$ref", "Shadows/" + state.name}}},
                                                     {"label", {{"$ref", "Labels/" + state.name}}},
                                                     {"inActiveAlpha", inActiveAlpha}}})},
                        {"children", Json::array({{{"name", "State"}, {"components", Json::array({stretch, image(pictures + "_state")})}},
                                                  {{"name", "Normal"}, {"components", Json::array({stretch, image(pictures + "_normal")})}}})}});
      refs.push_back({{"$ref", self}});
    }
    const Json root = {{"name", LastSegment(path)},
                       {"components", Json::array({stretch, {{"type", "CanvasGroup"}, {"interactable", false}, {"blocksRaycasts", false}},
                                                   {{"type", "Views.USStates"}, {"states", refs}}})},
                       {"children", Json::array({{{"name", "Shadows"}, {"components", Json::array({stretch})}, {"children", shadows}},
                                                 {{"name", "States"}, {"components", Json::array({stretch})}, {"children", states}},
                                                 {{"name", "Labels"}, {"components", Json::array({stretch})}, {"children", labels}}})}};
    g.EmitText("Resources/" + path + ".json", Json{{"$template", root}}.dump(1) + "\n");
  }

  // Draws covers over part of the listed items: those the description names, and a decoy over
  // the clutter's share of the rest. Each sits where it hides between a sixth and 30 % of its
  // item, and no findable object ends up hidden by more than that in all.
  static void PlaceCovers(Generator& g, LocationRecipe& recipe, std::map<std::string, Mask>& masks,
                          std::map<std::string, Image>& sprites, const Fields& f) {
    Dice dice(recipe.place.seed ^ 0xc0fe5u);
    std::vector<size_t> listed;
    std::set<std::string> named;
    for (const Piece& p : recipe.pieces)
      if (p.kind == PieceKind::Cover) named.insert(p.covers);
    for (size_t i = 0; i < recipe.pieces.size(); ++i)
      if (recipe.pieces[i].kind == PieceKind::Item && !named.count(recipe.pieces[i].name)) listed.push_back(i);
    const size_t firstAutomatic = recipe.pieces.size();
    if (!recipe.coverGlyphs.empty()) {
      const int wanted = static_cast<int>(std::lround(recipe.coverShare * static_cast<float>(listed.size())));
      for (int n = 0; n < wanted && !listed.empty(); ++n) {
        const size_t pick = static_cast<size_t>(dice.Int(0, static_cast<int>(listed.size()) - 1));
        const std::string& glyph = recipe.coverGlyphs[static_cast<size_t>(dice.Int(0, static_cast<int>(recipe.coverGlyphs.size()) - 1))];
        Piece cover{"cover" + std::to_string(recipe.pieces.size()), glyph, PieceKind::Cover};
        cover.covers = recipe.pieces[listed[pick]].name;
        listed.erase(listed.begin() + static_cast<std::ptrdiff_t>(pick));
        recipe.pieces.push_back(cover);
      }
    }
    std::vector<std::string> findables;
    for (const Piece& p : recipe.pieces)
      if (GetIsFindable(p)) findables.push_back(p.name);
    std::map<std::string, std::vector<const Mask*>> over;  // findable -> the covers on it
    std::vector<Mask> coverMasks;
    coverMasks.reserve(recipe.pieces.size());
    std::vector<size_t> dropped;
    for (size_t index = 0; index < recipe.pieces.size(); ++index) {
      Piece& cover = recipe.pieces[index];
      if (cover.kind != PieceKind::Cover) continue;
      const auto it = std::find_if(recipe.pieces.begin(), recipe.pieces.end(),
                                   [&](const Piece& p) { return GetIsFindable(p) && p.name == cover.covers; });
      if (it == recipe.pieces.end()) f.Fail("the cover \"" + cover.name + "\" names no item \"" + cover.covers + "\"");
      const Piece item = *it;
      const Mask& itemMask = masks.at(item.name);
      bool done = false;
      for (int attempt = 0; attempt < 40 && !done; ++attempt) {
        const float angle = dice.Range(0.0f, 6.2831853f);
        cover.size = std::max(48, static_cast<int>(std::lround(item.size * dice.Range(0.6f, 0.9f))));
        cover.rotation = std::round(dice.Range(-20.0f, 20.0f));
        cover.flip = dice.Unit() < 0.5f;
        const Image sprite = PropPicture(g.Glyph(cover.glyph), cover.size, cover.flip, recipe.light, item.y, cover.rotation);
        // Farther off, less hidden: the nearest spot that hides no more than the most.
        const auto at = [&](float d) {
          Mask m = MaskOf(Place(sprite, std::round(item.x + std::cos(angle) * d), std::round(item.y + std::sin(angle) * d), cover.rotation));
          return m;
        };
        const auto share = [&](const Mask& m) {
          std::vector<const Mask*> all = over[item.name];
          all.push_back(&m);
          return CoveredShare(itemMask, all);
        };
        float lo = 0.0f, hi = static_cast<float>(item.size + cover.size) * 0.5f;
        for (int step = 0; step < 12; ++step) {
          const float mid = (lo + hi) * 0.5f;
          (share(at(mid)) > kCoverTarget ? lo : hi) = mid;
        }
        Mask mask = at(hi);
        const float hidden = share(mask);
        if (hidden < kCoverLeast || hidden > kCoverMost) continue;
        // Nothing else it reaches may end up hidden past the most either.
        const bool fair = std::all_of(findables.begin(), findables.end(), [&](const std::string& other) {
          if (other == item.name || !GetDoOverlap(mask, masks.at(other))) return true;
          std::vector<const Mask*> all = over[other];
          all.push_back(&mask);
          return CoveredShare(masks.at(other), all) <= kCoverMost;
        });
        if (!fair) continue;
        cover.x = std::round(item.x + std::cos(angle) * hi);
        cover.y = std::round(item.y + std::sin(angle) * hi);
        cover.order = item.order + 200;
        coverMasks.push_back(std::move(mask));
        for (const std::string& other : findables)
          if (GetDoOverlap(coverMasks.back(), masks.at(other))) over[other].push_back(&coverMasks.back());
        sprites[cover.name] = sprite;
        done = true;
      }
      if (!done) dropped.push_back(index);
    }
    // A cover that found no fair place is left out; one the description names is an error.
    for (auto it = dropped.rbegin(); it != dropped.rend(); ++it) {
      const Piece& cover = recipe.pieces[*it];
      if (*it < firstAutomatic) f.Fail("the cover over \"" + cover.covers + "\" finds no place where it hides a fair part of it");
      recipe.pieces.erase(recipe.pieces.begin() + static_cast<std::ptrdiff_t>(*it));
    }
  }

  static void LocationKind(Generator& g, Fields& f, const std::string& name) {
    const Json& levelSet = g.LevelSet(f.Origin());
    LocationRecipe recipe = ReadLocation(f, name, levelSet);
    Fields background(f.Raw("background"), f.Origin() + " background");
    Image backdrop = MakeBackdrop(ReadBackdrop(background, {recipe.place.width, recipe.place.height}));
    background.CheckAllRead();
    const auto glyph = [&g](const std::string& c) -> const Image& { return g.Glyph(c); };
    // The scenery and the decoys belong to the background: the mini-games cut it up, and an item
    // found and gone leaves the place behind it whole.
    PaintProps(backdrop, recipe.props, recipe.light, glyph);

    // Each findable object as it will stand (mirrored, lit where it is), taken only where it
    // touches no other and stands out from what is under it.
    std::map<std::string, Image> sprites;
    std::map<std::string, Mask> masks;
    std::vector<std::string> placedNames;
    recipe.place.accept = [&](const Piece& p, float x, float y) {
      Image sprite = FitSquare(g.Glyph(p.glyph), p.size, std::max(4, p.size / 20));
      if (p.flip) sprite = Mirrored(sprite);
      ApplyLight(sprite, recipe.light, y, p.rotation);
      const Placed placed = Place(sprite, x, y, p.rotation);
      Mask mask = MaskOf(placed);
      // A few pixels apart, so no rounding of the turned pictures makes them touch.
      const Mask reach = Grown(mask, 3);
      for (const std::string& other : placedNames)
        if (GetDoOverlap(reach, masks.at(other))) return false;
      if (EdgeContrast(placed, mask, backdrop) < kPlacedContrast) return false;
      sprites[p.name] = std::move(sprite);
      masks[p.name] = std::move(mask);
      placedNames.push_back(p.name);
      return true;
    };
    PlacePieces(recipe.pieces, recipe.place);
    PlaceCovers(g, recipe, masks, sprites, f);

    const std::string folder = "Locations/" + name + "/";
    Image picture = backdrop;
    Sidecar pictureSidecar;
    for (int pass = 0; pass < 2; ++pass) {
      // The findable objects, then the covers over them: their drawing orders.
      for (const Piece& piece : recipe.pieces) {
        if ((piece.kind == PieceKind::Cover) != (pass == 1)) continue;
        const Image& image = sprites.at(piece.name);
        const Placed placed = Place(image, piece.x, piece.y, piece.rotation);
        DrawAt(picture, placed.layer, placed.x, placed.y);
      }
    }
    for (Piece& piece : recipe.pieces) {
      Image image = std::move(sprites.at(piece.name));
      if (piece.kind == PieceKind::Cover) {
        g.EmitPicture(folder + piece.name, std::move(image), Sidecar{}, false);
        continue;
      }
      Sidecar sidecar;
      sidecar.outline = TraceCollider(image, 1.0f);
      PlacedItem placed;
      placed.name = piece.name;
      placed.item = folder + piece.name;
      placed.centreX = piece.x;
      placed.centreY = static_cast<float>(recipe.place.height) - piece.y;
      placed.width = placed.height = static_cast<float>(piece.size);
      placed.rotation = piece.rotation;
      pictureSidecar.items.push_back(placed);
      g.EmitPicture(folder + piece.name + "_silhouette", Silhouette(image, Color{0.16f, 0.15f, 0.27f, 1.0f}), Sidecar{},
                    false);
      g.EmitPicture(folder + piece.name + "_outline", Outline(image, Color{1, 1, 1, 1}, 4.0f, OutlineAlign::Outside),
                    Sidecar{}, false);
      g.EmitPicture(folder + piece.name, std::move(image), std::move(sidecar), false);
    }
    g.EmitPicture(folder + "background", backdrop, Sidecar{}, true);
    g.EmitPicture(folder + "thumb", Resample(picture, 512, 320), Sidecar{}, true);
    g.EmitPicture(folder + "picture", std::move(picture), std::move(pictureSidecar), true);
    // The state's own outline where the pack has the outlines; a misspelt state is an error then.
    std::optional<StateShape> shape;
    if (const StateOutlines* outlines = g.Outlines(f.Origin())) {
      const StateOutline* outline = outlines->Find(recipe.stateName);
      if (!outline) f.Fail("no outline of the state \"" + recipe.stateName + "\"");
      const StatePlacement place = FitState(*outline, 512, 24);
      shape.emplace();
      shape->mask = DrawStateMask(*outline, *outlines, place);
      shape->inner = DrawStateEdge(*outline, *outlines, place, shape->mask, 10.0f, true);
      shape->outer = DrawStateEdge(*outline, *outlines, place, shape->mask, 4.0f, false);
      shape->label = {(outline->label.x - place.left) * place.scale, (outline->label.y - place.top) * place.scale};
    }
    const Image& emblem = g.Glyph(recipe.emblem);
    const StateShape* own = shape ? &*shape : nullptr;
    g.EmitPicture(folder + "stamp", MakeStamp(emblem, recipe.color, own), Sidecar{}, false);
    g.EmitPicture(folder + "state", MakeStateBadge(emblem, recipe.color, own), Sidecar{}, false);

    for (const auto& [file, text] : LocationFiles(recipe)) g.EmitText(file, text);
  }

  static void LevelSetKind(Generator& g, Fields& f, const std::string& folder) {
    std::vector<std::pair<int, Json>> locations;
    for (const Entry& entry : g.entries_) {
      if (entry.kind != "location") continue;
      Json info = Json::object();
      info["name"] = entry.path;
      info["textId"] = "LOCATION_" + Upper(entry.path);
      info["thumbSprite"] = "Locations/" + entry.path + "/thumb";
      info["isEnabled"] = true;
      info["isCollectorsEdition"] = false;
      locations.emplace_back(entry.recipe.value("order", 0), std::move(info));
    }
    std::stable_sort(locations.begin(), locations.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const int totalScenes = static_cast<int>(locations.size());
    Json list = Json::array();
    for (auto& [order, info] : locations) list.push_back(std::move(info));
    Json infos = Json::object();
    infos["$type"] = "Game.SceneInfos";
    infos["sceneInfos"] = std::move(list);
    g.EmitText("Resources/" + folder + "/Scenes/scene_infos.json", infos.dump(1) + "\n");
    // The game's totals of shields, robots and characters are these maxima times the number of
    // locations, so the configuration is written from the same list the map shows.
    Json config = Json::object();
    config["$type"] = "Game.SceneConfig";
    config["totalScenes"] = totalScenes;
    for (const char* key : {"maxSpecialItemsInScene", "maxBonusItemsInScene", "maxHiddenItemsInScene"})
      config[key] = f.Int(key, 0, 0, 100);
    g.EmitText("Resources/" + folder + "/Scenes/scene_config.json", config.dump(1) + "\n");
    // The world map shows slot i's card for location i, and a location past the last slot gets
    // no card: the slots are one per location, a page every `cardsPerPage`.
    if (f.Has("mapLayout")) {
      Fields layout(f.Raw("mapLayout"), f.Origin() + " mapLayout");
      const std::string path = layout.String("path");
      const int perPage = layout.Int("cardsPerPage", 4, 1, 64);
      const auto [spacingX, spacingY] = layout.Size("spacing", {0, 0}, 10000);
      const auto [marginX, marginY] = layout.Size("margin", {0, 0}, 10000);
      layout.CheckAllRead();
      Json slots = Json::array();
      for (int i = 0; i < totalScenes; ++i) slots.push_back({{"group", i / perPage}});
      const Json asset = {{"$type", "Layout.MapLayout"},
                          {"spacing", {spacingX, spacingY}},
                          {"margin", {marginX, marginY}},
                          {"mapLayoutInfos", std::move(slots)}};
      g.EmitText("Resources/" + path + ".json", asset.dump(1) + "\n");
    }
    // Read by the locations; marked read here.
    for (const char* key : {"languages", "levels", "findArea", "findCuts"})
      if (f.Has(key)) f.Raw(key);
    // The Timed mode counts a level down from its limit: one of 0 would end the level at once.
    for (const Json& plan : f.Has("levels") ? f.Raw("levels") : Json::array()) {
      if (!plan.is_object() || !plan.contains("time")) continue;
      const Json& time = plan.at("time");
      if (!time.is_number() || time.get<double>() <= 0)
        f.Fail("the level in mode \"" + plan.value("mode", std::string("?")) + "\" has \"time\" " + time.dump() +
               ": a level's time limit is a number of seconds above 0");
    }
  }

  // A jigsaw level: its pieces' pictures (mask, shadow, overlay, hint) and the level asset that
  // places them on the board.
  static void JigsawKind(Generator& g, Fields& f, const std::string& path) {
    JigsawCutRecipe recipe;
    recipe.cols = f.Int("cols", 3, 2, 12);
    recipe.rows = f.Int("rows", 2, 1, 12);
    std::tie(recipe.boardWidth, recipe.boardHeight) = f.Size("board", {1536, 960}, 4096);
    recipe.knob = static_cast<float>(f.Number("knob", 0.2, 0.05, 0.3));
    recipe.seed = static_cast<uint32_t>(f.Int("seed", 1, 0, 1 << 30));
    const std::string layout = f.String("layout");
    const double rotationWeight = f.Number("rotationWeight", 0.0, 0.0, 1.0);
    const double rotationStep = f.Number("rotationStep", 90.0, 1.0, 180.0);
    const std::string pictures = f.String("pictures", "MiniGames/Jigsaw/" + LastSegment(path));
    if (!GetIsResourcePath(pictures) || !GetIsResourcePath(layout)) f.Fail("\"pictures\" and \"layout\" must be resource paths");
    Json infos = Json::array();
    std::vector<JigsawPieceImages> pieces = CutJigsaw(recipe);
    for (size_t i = 0; i < pieces.size(); ++i) {
      const std::string number = std::to_string(i + 1);
      const std::string base = pictures + "/piece" + (number.size() < 2 ? "0" : "") + number;
      g.EmitPicture(base + "_mask", std::move(pieces[i].mask), Sidecar{}, false);
      g.EmitPicture(base + "_shadow", std::move(pieces[i].shadow), Sidecar{}, false);
      g.EmitPicture(base + "_overlay", std::move(pieces[i].overlay), Sidecar{}, false);
      g.EmitPicture(base + "_hint", std::move(pieces[i].hint), Sidecar{}, false);
      infos.push_back({{"maskSprite", base + "_mask"}, {"shadowSprite", base + "_shadow"}, {"overlaySprite", base + "_overlay"},
                       {"hintSprite", base + "_hint"}, {"position", {pieces[i].x, pieces[i].y}}});
    }
    const Json asset = {{"$type", "MiniGames.Jigsaw.JigsawPieces"}, {"layout", layout},
                        {"boardSize", {recipe.boardWidth, recipe.boardHeight}}, {"cols", recipe.cols}, {"rows", recipe.rows},
                        {"rotationWeight", rotationWeight}, {"rotationStep", rotationStep}, {"jigsawPieceInfos", infos}};
    g.EmitText("Resources/" + path + ".json", asset.dump(1) + "\n");
  }

  struct Info {
    const char* name;
    std::vector<const char*> suffixes;  // one output per suffix, appended to the entry's path
    void (*produce)(Generator&, Fields&, const std::string&);
  };

  static const Info* Find(const std::string& name) {
    static const std::vector<Info> kinds = {
        {"emoji", {""}, Emoji},
        {"glyph", {""}, TextGlyph},
        {"background", {""}, Background},
        {"compose", {""}, Compose},
        {"silhouette", {""}, SilhouetteOf},
        {"outline", {""}, OutlineOf},
        {"greyed", {""}, GreyedOf},
        {"disc", {""}, DiscOf},
        {"panel", {""}, Panel},
        {"button", {"_normal", "_pressed", "_disabled"}, Button},
        {"bar", {"_background", "_fill"}, Bar},
        {"toggle", {"_off", "_on"}, Toggle},
        {"bullet", {"_off", "_on"}, Bullet},
        {"circle", {""}, Circle},
        {"spinner", {""}, Spinner},
        {"dial", {""}, Dial},
        {"sheet", {""}, Sheet},
        {"tone", {""}, SingleTone},
        {"chord", {""}, Chord},
        {"noise", {""}, Noise},
        {"jingle", {""}, Jingle},
        {"loop", {""}, Loop},
        {"location", {""}, LocationKind},
        {"levelset", {""}, LevelSetKind},
        {"usstates", {""}, UsStatesKind},
        {"jigsaw", {""}, JigsawKind},
    };
    for (const Info& kind : kinds) {
      if (name == kind.name) return &kind;
    }
    return nullptr;
  }

 private:
  static void EmitSliced(Generator& g, Fields& f, const std::string& path, SlicedPicture picture) {
    Sidecar sidecar = CommonSidecar(f);
    sidecar.border = picture.border;
    g.EmitPicture(path, std::move(picture.image), std::move(sidecar), false);
  }
};

Generator::Generator(Options options) : options_(std::move(options)) {}

Generator::~Generator() = default;

void Generator::AddFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw Error("cannot read " + file.string());
  std::stringstream text;
  text << in.rdbuf();
  // Descriptions are hand-written: comments are allowed, and a bad number is as fatal as any bad field.
  auto parsed = Engine::Authoring::ParseJsonText<Json>(text.str(), file.filename().string(), /*allowComments=*/true);
  if (!parsed.Ok()) throw Error("not valid JSON: " + parsed.error);
  if (!parsed.fieldErrors.empty()) throw Error(parsed.fieldErrors.front().ToString());
  AddEntries(parsed.value, file.filename().string(), file.parent_path());
}

void Generator::AddFolder(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& item : std::filesystem::directory_iterator(folder, ec)) {
    if (item.is_regular_file() && item.path().extension() == ".json") files.push_back(item.path());
  }
  if (ec) throw Error("cannot list " + folder.string() + ": " + ec.message());
  std::sort(files.begin(), files.end());
  for (const auto& file : files) AddFile(file);
}

void Generator::AddEntries(const Json& entries, const std::string& origin, const std::filesystem::path& folder) {
  if (!entries.is_array()) throw Error(origin + ": a description file is a JSON array of entries");
  for (size_t i = 0; i < entries.size(); ++i) {
    const Json& recipe = entries[i];
    const std::string where = origin + " entry " + std::to_string(i + 1);
    if (!recipe.is_object()) throw Error(where + ": an entry must be a JSON object");
    // The first key names the kind and the output, so later keys may reuse kind names.
    const Kinds::Info* kind = recipe.empty() ? nullptr : Kinds::Find(recipe.begin().key());
    if (kind == nullptr) throw Error(where + ": the first key must be the kind (emoji, background, compose, tone, ...)");
    const Json& target = recipe.at(kind->name);
    if (!target.is_string() || !GetIsResourcePath(target.get<std::string>())) {
      throw Error(where + ": \"" + kind->name + "\" must be a resource path like \"Items/apple\"");
    }
    const std::string path = target.get<std::string>();
    std::vector<std::string> outputs;
    for (const char* suffix : kind->suffixes) outputs.push_back(path + suffix);
    // A location's own pictures, which other entries may draw from (the loading card's state).
    if (kind->name == std::string("location"))
      for (const char* picture : {"background", "picture", "thumb", "stamp", "state"})
        outputs.push_back("Locations/" + path + "/" + picture);
    for (const std::string& output : outputs) {
      if (owners_.count(output)) {
        throw Error(where + ": \"" + output + "\" is already made by " + entries_[owners_.at(output)].origin);
      }
      owners_[output] = entries_.size();
    }
    for (std::string& reference : References(kind->name, recipe)) referenced_.insert(std::move(reference));
    entries_.push_back(Entry{kind->name, path, recipe, where + " (" + path + ")", folder});
  }
}

namespace {

// Thrown into a worker that waits while another one fails; the first real error is the one Run reports.
struct Stopped {};

}  // namespace

std::vector<std::string> Generator::Run() {
  const unsigned threads = std::clamp(options_.threads ? options_.threads : std::thread::hardware_concurrency(), 1u, 64u);
  // SDL keeps an error text per thread, which a thread it did not start never frees: the font is
  // opened here, so a missing one fails on the calling thread, not on a worker.
  if (std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.kind == "emoji" || e.kind == "location"; })) {
    std::lock_guard lock(fontMutex_);
    if (!font_) font_ = std::make_unique<EmojiFont>(options_.emojiFont);
  }
  for (const Entry& entry : entries_) {
    if (entry.kind != "glyph") continue;
    const auto font = entry.recipe.find("font");
    const std::string name = font != entry.recipe.end() && font->is_string() ? font->get<std::string>() : "brush";
    if (name != "brush" && name != "sans") continue;  // the entry itself says what is wrong
    std::lock_guard lock(fontMutex_);
    OpenTextFont(name);
  }
  FileWriter writer(threads);
  writer_ = &writer;
  {
    std::vector<std::jthread> workers;
    for (unsigned i = 0; i < threads; ++i) workers.emplace_back([this] { Work(); });
  }
  writer_ = nullptr;
  // A failed run drops what is still queued (the writer's destructor).
  if (error_) std::rethrow_exception(error_);
  writer.Finish();
  std::vector<std::string> written = written_;
  std::sort(written.begin(), written.end());
  return written;
}

void Generator::Work() {
  for (;;) {
    size_t index = 0;
    {
      std::lock_guard lock(mutex_);
      while (next_ < entries_.size() && entries_[next_].state != State::Pending) ++next_;
      if (failed_ || next_ == entries_.size()) return;
      index = next_++;
      entries_[index].state = State::Busy;
      runners_[index] = std::this_thread::get_id();
    }
    try {
      Produce(index);
    } catch (const Stopped&) {
      return;
    } catch (...) {
      std::lock_guard lock(mutex_);
      // Of several failures the earliest entry's is reported, so the message does not depend on timing.
      if (!error_ || index < errorEntry_) {
        error_ = std::current_exception();
        errorEntry_ = index;
      }
      failed_ = true;
      changed_.notify_all();
      return;
    }
  }
}

void Generator::Produce(size_t index) {
  Entry& entry = entries_[index];
  Fields f(entry.recipe, entry.origin);
  f.String(entry.kind);
  Kinds::Find(entry.kind)->produce(*this, f, entry.path);
  f.CheckAllRead();
  std::lock_guard lock(mutex_);
  entry.state = State::Done;
  runners_.erase(index);
  changed_.notify_all();
}

const Generator::Picture& Generator::Need(const std::string& path, const std::string& by) {
  const std::thread::id self = std::this_thread::get_id();
  std::unique_lock lock(mutex_);
  for (;;) {
    if (failed_) throw Stopped{};
    const auto made = pictures_.find(path);
    if (made != pictures_.end()) return made->second;
    const auto owner = owners_.find(path);
    if (owner == owners_.end()) throw Error(by + ": no entry makes the picture \"" + path + "\"");
    Entry& entry = entries_[owner->second];
    if (entry.state == State::Done) throw Error(by + ": \"" + path + "\" is a sound, not a picture");
    if (entry.state == State::Pending) {
      // Made here and now, on this thread.
      entry.state = State::Busy;
      runners_[owner->second] = self;
      lock.unlock();
      Produce(owner->second);
      lock.lock();
      continue;
    }
    // Busy: on this thread further up is a cycle, and so is a chain of waiting threads that comes back here.
    for (size_t at = owner->second;;) {
      const auto runner = runners_.find(at);
      if (runner == runners_.end()) break;
      if (runner->second == self) throw Error(by + ": \"" + path + "\" depends on itself");
      const auto wait = waits_.find(runner->second);
      if (wait == waits_.end()) break;
      at = wait->second;
    }
    waits_[self] = owner->second;
    changed_.wait(lock, [&] { return failed_ || entry.state != State::Busy; });
    waits_.erase(self);
  }
}

const Image& Generator::Glyph(const std::string& utf8) {
  std::lock_guard lock(fontMutex_);
  const auto known = rendered_.find(utf8);
  if (known != rendered_.end()) return known->second;
  if (!font_) font_ = std::make_unique<EmojiFont>(options_.emojiFont);
  return rendered_.emplace(utf8, font_->Render(utf8)).first->second;
}

Image Generator::ItemAt(const std::string& path, const Picture& picture, int width, int height) {
  const FittedGlyph* fitted = nullptr;
  {
    std::lock_guard lock(mutex_);
    const auto glyph = glyphs_.find(path);
    if (glyph != glyphs_.end()) fitted = &glyph->second;
  }
  if (fitted && width == height) {
    const FittedGlyph& g = *fitted;
    const int padding = static_cast<int>(std::lround(static_cast<double>(g.padding) * width / g.size));
    return FitSquare(g.image, width, padding);
  }
  if (width == picture.image.Width() && height == picture.image.Height()) return picture.image;
  return Resample(picture.image, width, height);
}

void Generator::EmitPicture(const std::string& path, Image image, Sidecar sidecar, bool dither) {
  const std::string relative = "Resources/" + path + ".png";
  const std::filesystem::path file = options_.output / relative;
  MakeFolder(file.parent_path());
  writer_->Post([file, w = image.Width(), h = image.Height(), rgba = ToRgba8(image, dither),
                 json = SidecarJson(sidecar)] {
    SaveRgba8Png(rgba, w, h, file);
    WriteText(file.string() + ".json", json);
  });
  Emit(relative);
  Emit(relative + ".json");
  if (!referenced_.count(path)) return;
  std::lock_guard lock(mutex_);
  pictures_[path] = Picture{std::move(image), std::move(sidecar)};
}

void Generator::EmitSound(const std::string& path, const Sound& sound) {
  const std::string relative = "Resources/" + path + ".wav";
  const std::filesystem::path file = options_.output / relative;
  MakeFolder(file.parent_path());
  writer_->Post([file, bytes = EncodeWav(sound)] { WriteBytes(file, bytes); });
  Emit(relative);
}

void Generator::EmitText(const std::string& relative, std::string text) {
  const std::filesystem::path file = options_.output / relative;
  MakeFolder(file.parent_path());
  writer_->Post([file, text = std::move(text)] { WriteText(file, text); });
  Emit(relative);
}

const nlohmann::ordered_json& Generator::LevelSet(const std::string& by) const {
  const Entry* found = nullptr;
  for (const Entry& entry : entries_) {
    if (entry.kind != "levelset") continue;
    if (found) throw Error(by + ": there are two levelset entries");
    found = &entry;
  }
  if (!found) throw Error(by + ": a location needs the levelset entry");
  return found->recipe;
}

void Generator::Emit(const std::string& relative) {
  std::lock_guard lock(mutex_);
  written_.push_back(relative);
}

const StateOutlines* Generator::Outlines(const std::string& by) {
  std::lock_guard lock(outlinesMutex_);
  if (outlinesRead_) return outlines_.get();
  const Entry* found = nullptr;
  for (const Entry& entry : entries_) {
    if (entry.kind != "usstates") continue;
    if (found) throw Error(by + ": there are two usstates entries");
    found = &entry;
  }
  outlinesRead_ = true;
  if (!found) return nullptr;
  const Json& data = found->recipe.contains("data") ? found->recipe["data"] : Json();
  if (!data.is_string() || !GetIsResourcePath(data.get<std::string>()))
    throw Error(found->origin + ": \"data\" must be a path beside the description, like \"data/us_states.json\"");
  try {
    outlines_ = std::make_unique<StateOutlines>(ReadStateOutlines(found->folder / data.get<std::string>()));
  } catch (const Error& e) {
    throw Error(found->origin + ": " + e.what());
  }
  return outlines_.get();
}

const TextFont& Generator::OpenTextFont(const std::string& name) {
  std::unique_ptr<TextFont>& open = textFonts_[name];
  if (!open) open = std::make_unique<TextFont>(name == "sans" ? std::filesystem::path(kSansFont) : options_.textFont);
  return *open;
}

Image Generator::TextGlyph(const std::string& font, const std::string& utf8, Color color) {
  std::lock_guard lock(fontMutex_);
  return OpenTextFont(font).Render(utf8, color);
}

}  // namespace ContentGen
