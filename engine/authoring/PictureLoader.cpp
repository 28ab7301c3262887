// The loader of .png pictures: the picture, with the placement its JSON sidecar
// ("<name>.png.json") authors: pixels per unit, pivot, rect, nine-slice border, outline, sub-sprites.
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "engine/authoring/Blueprint.h"
#include "engine/authoring/Json.h"
#include "engine/authoring/ReadContext.h"
#include "engine/core/Report.h"
#include "engine/platform/Files.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"

namespace Engine {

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
  const std::string display = f.displayName + ".json";
  // Held to the cap of every other text of the pack: a sidecar is no place for gigabytes.
  auto text = Files::ReadAllText(sidecar, Files::kMaxContentTextBytes);
  if (!text) {
    Report::Error(display + " can't be read: " + text.Error());
    return false;
  }
  auto source = std::make_shared<Authoring::Detail::SourceFile>(Authoring::Detail::SourceFile{display, std::move(text).Value()});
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
  // A picture decoded ahead on a worker (an asynchronous load) is taken as it is; any other PNG
  // waits in its file until its colours are needed. A file that starts as no PNG does is decoded
  // now, for what it is or why it is none.
  std::shared_ptr<SpriteTexture> tex = f.resources ? f.resources->TakeDecoded(f.path, why) : nullptr;
  if (!tex && why.empty()) tex = PictureInFile(f.file);
  if (!tex && why.empty()) tex = DecodePicture(f.file, why);
  if (!tex) {
    Report::Error(f.displayName + " " + why);
    return nullptr;
  }
  tex->file = f.file;  // where the alpha is read again once the renderer has the colours
  std::unique_ptr<Sprite> sprite;
  if (!ReadSidecar(f, tex, sprite)) return nullptr;
  sprite->SetName(f.name);
  return sprite;
}

}  // namespace

SEEKSCAPE_REGISTER_RESOURCE_LOADER("png", LoadPng, ResourceLife::Scenes);

}  // namespace Engine
