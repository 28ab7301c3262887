#include "tools/contentgen/core/Generator.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <optional>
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
#include "tools/contentgen/core/Shapes.h"
#include "tools/contentgen/core/Synth.h"
#include "tools/contentgen/core/UsStates.h"

namespace ContentGen {
namespace {

using Json = nlohmann::ordered_json;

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
    const char* kind = s.Has("rect") ? "rect" : s.Has("wave") ? "wave" : "ellipse";
    shape.kind = s.Has("rect") ? BackdropShapeKind::Rect : s.Has("wave") ? BackdropShapeKind::Wave : BackdropShapeKind::Ellipse;
    const Json& box = s.Raw(kind);
    if (!box.is_array() || box.size() != 4) s.Fail(std::string("\"") + kind + "\" must be four numbers");
    float v[4];
    for (size_t k = 0; k < 4; ++k) v[k] = NumberIn(s, box[k], kind);
    if (shape.kind == BackdropShapeKind::Wave) {
      shape = BackdropShape{BackdropShapeKind::Wave, v[3], v[0], std::max(v[2], 1.0f), v[1]};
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
    Image glyph = g.Font().Render(f.String("char"));
    Image image = FitSquare(glyph, size, padding);
    g.glyphs_[path] = Glyph{std::move(glyph), size, padding};
    Sidecar sidecar = CommonSidecar(f);
    ApplyCollider(f, image, sidecar, true);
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

  static void LocationKind(Generator& g, Fields& f, const std::string& name) {
    const Json& levelSet = g.LevelSet(f.Origin());
    LocationRecipe recipe = ReadLocation(f, name, levelSet);
    Fields background(f.Raw("background"), f.Origin() + " background");
    const Image backdrop = MakeBackdrop(ReadBackdrop(background, {recipe.place.width, recipe.place.height}));
    background.CheckAllRead();
    PlacePieces(recipe.pieces, recipe.place);

    const std::string folder = "Locations/" + name + "/";
    Image picture = backdrop;
    Sidecar pictureSidecar;
    for (const Piece& piece : recipe.pieces) {
      const int padding = std::max(6, piece.size / 20);
      Image image = FitSquare(g.Font().Render(piece.glyph), piece.size, padding);
      DrawRotated(picture, image, piece.x, piece.y, piece.rotation, false);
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
    const Image emblem = g.Font().Render(recipe.emblem);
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
    Json list = Json::array();
    for (auto& [order, info] : locations) list.push_back(std::move(info));
    Json infos = Json::object();
    infos["$type"] = "Game.SceneInfos";
    infos["sceneInfos"] = std::move(list);
    g.EmitText("Resources/" + folder + "/Scenes/scene_infos.json", infos.dump(1) + "\n");
    // Read by the locations; marked read here.
    for (const char* key : {"languages", "maxSpecialItemsInScene", "maxBonusItemsInScene", "maxHiddenItemsInScene", "levels"})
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
    for (const char* suffix : kind->suffixes) {
      const std::string output = path + suffix;
      if (owners_.count(output)) {
        throw Error(where + ": \"" + output + "\" is already made by " + entries_[owners_.at(output)].origin);
      }
      owners_[output] = entries_.size();
    }
    for (std::string& reference : References(kind->name, recipe)) referenced_.insert(std::move(reference));
    entries_.push_back(Entry{kind->name, path, recipe, where + " (" + path + ")", folder});
  }
}

std::vector<std::string> Generator::Run() {
  FileWriter writer(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
  writer_ = &writer;
  try {
    for (size_t i = 0; i < entries_.size(); ++i) {
      if (entries_[i].state == State::Pending) Produce(i);
    }
    writer.Finish();
  } catch (...) {
    writer_ = nullptr;
    throw;
  }
  writer_ = nullptr;
  std::vector<std::string> written = written_;
  std::sort(written.begin(), written.end());
  return written;
}

void Generator::Produce(size_t index) {
  Entry& entry = entries_[index];
  entry.state = State::Busy;
  Fields f(entry.recipe, entry.origin);
  f.String(entry.kind);
  Kinds::Find(entry.kind)->produce(*this, f, entry.path);
  f.CheckAllRead();
  entry.state = State::Done;
}

const Generator::Picture& Generator::Need(const std::string& path, const std::string& by) {
  const auto made = pictures_.find(path);
  if (made != pictures_.end()) return made->second;
  const auto owner = owners_.find(path);
  if (owner == owners_.end()) throw Error(by + ": no entry makes the picture \"" + path + "\"");
  Entry& entry = entries_[owner->second];
  if (entry.state == State::Busy) throw Error(by + ": \"" + path + "\" depends on itself");
  if (entry.state == State::Pending) Produce(owner->second);
  const auto now = pictures_.find(path);
  if (now == pictures_.end()) throw Error(by + ": \"" + path + "\" is a sound, not a picture");
  return now->second;
}

Image Generator::ItemAt(const std::string& path, const Picture& picture, int width, int height) {
  const auto glyph = glyphs_.find(path);
  if (glyph != glyphs_.end() && width == height) {
    const Glyph& g = glyph->second;
    const int padding = static_cast<int>(std::lround(static_cast<double>(g.padding) * width / g.size));
    return FitSquare(g.image, width, padding);
  }
  if (width == picture.image.Width() && height == picture.image.Height()) return picture.image;
  return Resample(picture.image, width, height);
}

void Generator::EmitPicture(const std::string& path, Image image, Sidecar sidecar, bool dither) {
  const std::string relative = "Resources/" + path + ".png";
  const std::filesystem::path file = options_.output / relative;
  std::filesystem::create_directories(file.parent_path());
  writer_->Post([file, w = image.Width(), h = image.Height(), rgba = ToRgba8(image, dither),
                 json = SidecarJson(sidecar)] {
    SaveRgba8Png(rgba, w, h, file);
    WriteText(file.string() + ".json", json);
  });
  Emit(relative);
  Emit(relative + ".json");
  if (referenced_.count(path)) pictures_[path] = Picture{std::move(image), std::move(sidecar)};
}

void Generator::EmitSound(const std::string& path, const Sound& sound) {
  const std::string relative = "Resources/" + path + ".wav";
  const std::filesystem::path file = options_.output / relative;
  std::filesystem::create_directories(file.parent_path());
  writer_->Post([file, bytes = EncodeWav(sound)] { WriteBytes(file, bytes); });
  Emit(relative);
}

void Generator::EmitText(const std::string& relative, std::string text) {
  const std::filesystem::path file = options_.output / relative;
  std::filesystem::create_directories(file.parent_path());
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

void Generator::Emit(const std::string& relative) { written_.push_back(relative); }

const StateOutlines* Generator::Outlines(const std::string& by) {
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

const EmojiFont& Generator::Font() {
  if (!font_) font_ = std::make_unique<EmojiFont>(options_.emojiFont);
  return *font_;
}

}  // namespace ContentGen
