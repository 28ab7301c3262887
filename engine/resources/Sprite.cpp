#include "engine/resources/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Blueprint.h"
#include "engine/core/Report.h"
#include "engine/resources/Resources.h"

namespace Engine {

Sprite::Sprite(std::shared_ptr<SpriteTexture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
               SpriteBorder border, std::vector<Vector2> outline)
    : texture_(texture ? std::move(texture) : std::make_shared<SpriteTexture>()),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100),
      border_(border),
      outline_(std::move(outline)) {}

std::uint8_t SpriteTexture::AlphaAt(int x, int row) const {
  if (x < 0 || row < 0 || x >= width || row >= height) return 0;
  const std::size_t i = static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
  if (!colorsDropped) return i * 4 + 3 < pixels.size() ? pixels[i * 4 + 3] : 0;
  if (alpha.empty()) return 255;
  return i < alpha.size() ? alpha[i] : 0;
}

void SpriteTexture::DropColors() {
  if (colorsDropped) return;
  const std::size_t count = pixels.size() / 4;
  bool opaque = true;
  for (std::size_t i = 0; i < count && opaque; ++i) opaque = pixels[i * 4 + 3] == 255;
  alpha.clear();
  if (!opaque) {
    alpha.resize(count);
    for (std::size_t i = 0; i < count; ++i) alpha[i] = pixels[i * 4 + 3];
  }
  std::vector<std::uint8_t>().swap(pixels);
  colorsDropped = true;
}

float Sprite::TexelAlpha(int x, int y) const {
  const SpriteTexture& t = *texture_;
  if (t.width <= 0 || t.height <= 0) return 0;
  x = std::clamp(x, 0, t.width - 1);
  y = std::clamp(y, 0, t.height - 1);
  return t.AlphaAt(x, t.height - 1 - y) / 255.0f;
}

float Sprite::GetAlphaAt(float u, float v) const {
  if (!(u >= 0 && u <= 1 && v >= 0 && v <= 1)) return 0;
  // Texel centres sit at half pixels; neighbours beyond the texture's edge repeat the edge.
  const float fx = rect_.x + u * rect_.width - 0.5f;
  const float fy = rect_.y + v * rect_.height - 0.5f;
  const int x0 = static_cast<int>(std::floor(fx));
  const int y0 = static_cast<int>(std::floor(fy));
  const float tx = fx - static_cast<float>(x0);
  const float ty = fy - static_cast<float>(y0);
  const float bottom = TexelAlpha(x0, y0) * (1 - tx) + TexelAlpha(x0 + 1, y0) * tx;
  const float top = TexelAlpha(x0, y0 + 1) * (1 - tx) + TexelAlpha(x0 + 1, y0 + 1) * tx;
  return bottom * (1 - ty) + top * ty;
}

Color Sprite::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= static_cast<int>(rect_.width) || y >= static_cast<int>(rect_.height)) return Color::Clear();
  const SpriteTexture& t = *texture_;
  const int tx = static_cast<int>(rect_.x) + x;
  const int ty = static_cast<int>(rect_.y) + y;
  if (tx < 0 || ty < 0 || tx >= t.width || ty >= t.height) return Color::Clear();
  if (t.colorsDropped) return {1, 1, 1, t.AlphaAt(tx, t.height - 1 - ty) / 255.0f};
  const std::size_t i =
      (static_cast<std::size_t>(t.height - 1 - ty) * static_cast<std::size_t>(t.width) + static_cast<std::size_t>(tx)) * 4;
  if (i + 3 >= t.pixels.size()) return Color::Clear();
  return {t.pixels[i] / 255.0f, t.pixels[i + 1] / 255.0f, t.pixels[i + 2] / 255.0f, t.pixels[i + 3] / 255.0f};
}

Sprite* Sprite::GetSubSprite(std::string_view name) const {
  for (auto& s : subSprites_)
    if (s->Name() == name) return s.get();
  return nullptr;
}

void Sprite::AddSubSprite(std::unique_ptr<Sprite> sprite) { subSprites_.push_back(std::move(sprite)); }

namespace {

// --- the sidecar ---

struct Placement {
  Rect rect;
  Vector2 pivot{0.5f, 0.5f};
  SpriteBorder border;
  std::vector<Vector2> outline;
};

bool ReadRect(Authoring::ReadContext& ctx, const nlohmann::json& j, const char* key, const SpriteTexture& tex, Rect& out) {
  std::vector<float> v;
  if (!ctx.Read(j, key, v)) return false;
  if (v.size() != 4 || v[2] <= 0 || v[3] <= 0) {
    ctx.Warning(j, key, "a rect is [x, y, width, height] with a positive size");
    return false;
  }
  Rect r{v[0], v[1], v[2], v[3]};
  if (r.x < 0 || r.y < 0 || r.x + r.width > static_cast<float>(tex.width) || r.y + r.height > static_cast<float>(tex.height)) {
    ctx.Warning(j, key, "the rect reaches outside the picture; it is cut to it");
    const float x0 = std::clamp(r.x, 0.0f, static_cast<float>(tex.width));
    const float y0 = std::clamp(r.y, 0.0f, static_cast<float>(tex.height));
    const float x1 = std::clamp(r.x + r.width, 0.0f, static_cast<float>(tex.width));
    const float y1 = std::clamp(r.y + r.height, 0.0f, static_cast<float>(tex.height));
    r = Rect::MinMax({x0, y0}, {x1, y1});
  }
  out = r;
  return true;
}

void ReadPlacement(Authoring::ReadContext& ctx, const nlohmann::json& j, const SpriteTexture& tex, Placement& p) {
  ReadRect(ctx, j, "rect", tex, p.rect);
  ctx.Read(j, "pivot", p.pivot);
  std::vector<float> b;
  if (ctx.Read(j, "border", b)) {
    if (b.size() != 4 || b[0] < 0 || b[1] < 0 || b[2] < 0 || b[3] < 0) {
      ctx.Warning(j, "border", "a border is [left, bottom, right, top], none negative");
    } else if (b[0] + b[2] > p.rect.width || b[1] + b[3] > p.rect.height) {
      ctx.Warning(j, "border", fmt::format("the border is larger than the sprite ({} x {}); the sprite has none",
                                           p.rect.width, p.rect.height));
    } else {
      p.border = {b[0], b[1], b[2], b[3]};
    }
  }
  auto o = j.find("outline");
  if (o == j.end()) return;
  bool ok = o->is_array();
  std::vector<Vector2> points;
  if (ok) {
    for (auto& pt : *o) {
      if (!pt.is_array() || pt.size() != 2 || !pt[0].is_number() || !pt[1].is_number()) {
        ok = false;
        break;
      }
      points.push_back({pt[0].get<float>(), pt[1].get<float>()});
    }
  }
  if (!ok || (!points.empty() && points.size() < 3)) {
    ctx.Warning(j, "outline", "an outline is a list of three or more points [[x, y], ...]");
    return;
  }
  p.outline = std::move(points);
}

bool ReadSidecar(const ResourceFile& f, const std::shared_ptr<SpriteTexture>& tex, std::unique_ptr<Sprite>& out) {
  const std::filesystem::path sidecar = f.file.string() + ".json";
  std::error_code ec;
  Placement main;
  main.rect = Rect(0, 0, static_cast<float>(tex->width), static_cast<float>(tex->height));
  float ppu = 100;
  if (!std::filesystem::is_regular_file(sidecar, ec)) {
    out = std::make_unique<Sprite>(tex, main.rect, main.pivot, ppu);
    return true;
  }
  std::ifstream in(sidecar, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  const std::string display = f.displayName + ".json";
  auto source = std::make_shared<Authoring::Detail::SourceFile>(Authoring::Detail::SourceFile{display, text.str()});
  std::string error;
  const nlohmann::json doc = Authoring::ParseJson(source->text, display, error);
  if (doc.is_discarded() || !doc.is_object()) {
    Report::Error(doc.is_discarded() ? error : display + ":1:1: a sprite's sidecar is a JSON object");
    return false;
  }
  Authoring::ReadContext ctx(source);
  const Authoring::Detail::Origin origin{source, {}, 0};
  ctx.SetSubject({&doc, &origin, nullptr});
  // "items" lists what a composed picture has drawn in; a sprite has no use for it.
  static constexpr const char* keys[] = {"pixelsPerUnit", "pivot", "rect", "border", "outline", "rects", "items"};
  for (auto it = doc.begin(); it != doc.end(); ++it)
    if (std::none_of(std::begin(keys), std::end(keys), [&](const char* k) { return it.key() == k; }))
      ctx.Warning(doc, it.key(), "unknown key of a sprite's sidecar");
  if (ctx.Read(doc, "pixelsPerUnit", ppu) && !(ppu > 0)) {
    ctx.Warning(doc, "pixelsPerUnit", "pixels per unit must be above 0; 100 is used");
    ppu = 100;
  }
  ReadPlacement(ctx, doc, *tex, main);
  out = std::make_unique<Sprite>(tex, main.rect, main.pivot, ppu, main.border, main.outline);
  auto rects = doc.find("rects");
  if (rects == doc.end()) return true;
  if (!rects->is_object()) {
    ctx.Warning(doc, "rects", "sub-sprites are written {\"name\": {\"rect\": [x, y, w, h]}}");
    return true;
  }
  for (auto it = rects->begin(); it != rects->end(); ++it) {
    const nlohmann::json& e = *it;
    Placement p;
    if (!e.is_object() || !ReadRect(ctx, e, "rect", *tex, p.rect)) {
      if (!e.is_object() || !e.contains("rect")) ctx.Warning(*rects, it.key(), "a sub-sprite needs its \"rect\"");
      continue;
    }
    ReadPlacement(ctx, e, *tex, p);
    auto sub = std::make_unique<Sprite>(tex, p.rect, p.pivot, ppu, p.border, p.outline);
    sub->SetName(it.key());
    out->AddSubSprite(std::move(sub));
  }
  return true;
}

std::unique_ptr<Object> LoadPng(ResourceFile& f) {
  std::string why;
  // A picture decoded ahead on a worker (an asynchronous load) is taken as it is.
  std::shared_ptr<SpriteTexture> tex = f.resources ? f.resources->TakeDecoded(f.path, why) : nullptr;
  if (!tex && why.empty()) tex = DecodePicture(f.file, why);
  if (!tex) {
    Report::Error(f.displayName + " " + why);
    return nullptr;
  }
  std::unique_ptr<Sprite> sprite;
  if (!ReadSidecar(f, tex, sprite)) return nullptr;
  sprite->SetName(f.name);
  return sprite;
}

}  // namespace

std::shared_ptr<SpriteTexture> DecodePicture(const std::filesystem::path& file, std::string& why) {
  SDL_Surface* decoded = IMG_Load(file.string().c_str());
  if (!decoded) {
    why = std::string("can't be read as a picture: ") + IMG_GetError();
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(decoded);
  if (!rgba) {
    why = std::string("can't be converted to RGBA: ") + SDL_GetError();
    return nullptr;
  }
  auto tex = std::make_shared<SpriteTexture>();
  tex->width = rgba->w;
  tex->height = rgba->h;
  tex->pixels.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4);
  if (SDL_MUSTLOCK(rgba)) SDL_LockSurface(rgba);
  const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
  const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(tex->pixels.data() + static_cast<std::size_t>(y) * rowBytes,
                src + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->pitch), rowBytes);
  if (SDL_MUSTLOCK(rgba)) SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return tex;
}

SEEKSCAPE_REGISTER_RESOURCE_LOADER("png", LoadPng, ResourceLife::Scenes);

}  // namespace Engine
