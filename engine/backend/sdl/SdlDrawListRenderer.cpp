#include "engine/backend/sdl/SdlDrawListRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/resources/Sprite.h"

namespace Engine {

namespace {

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f)); }

SDL_Color ToSdlColor(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// A picture half the size: each pixel the mean of (up to) 2 x 2 pixels of `src`.
void Halve(const std::vector<Uint8>& src, int w, int h, std::vector<Uint8>& out, int& outW, int& outH) {
  outW = (w + 1) / 2;
  outH = (h + 1) / 2;
  out.resize(static_cast<std::size_t>(outW) * outH * 4);
  for (int y = 0; y < outH; ++y) {
    const int y0 = 2 * y, y1 = std::min(h - 1, 2 * y + 1);
    for (int x = 0; x < outW; ++x) {
      const int x0 = 2 * x, x1 = std::min(w - 1, 2 * x + 1);
      const int n = (x1 - x0 + 1) * (y1 - y0 + 1);
      const Uint8* p[4] = {&src[(static_cast<std::size_t>(y0) * w + x0) * 4], &src[(static_cast<std::size_t>(y0) * w + x1) * 4],
                           &src[(static_cast<std::size_t>(y1) * w + x0) * 4], &src[(static_cast<std::size_t>(y1) * w + x1) * 4]};
      Uint8* o = &out[(static_cast<std::size_t>(y) * outW + x) * 4];
      for (int c = 0; c < 4; ++c) {
        // Repeated corners of an odd edge count once.
        int sum = p[0][c];
        if (x1 != x0) sum += p[1][c];
        if (y1 != y0) sum += p[2][c];
        if (x1 != x0 && y1 != y0) sum += p[3][c];
        o[c] = static_cast<Uint8>((sum + n / 2) / n);
      }
    }
  }
}

// `passes` box blurs of radius 1, applied as one kernel each way (three passes: weights 1 3 6 7 6 3
// 1, close to a Gaussian), edges clamped. No pass leaves the picture as it is.
std::vector<Uint8> Smooth(const std::vector<Uint8>& src, int w, int h, int passes) {
  if (passes <= 0) return src;
  std::vector<int> weights{1};
  for (int p = 0; p < passes; ++p) {
    std::vector<int> next(weights.size() + 2, 0);
    for (std::size_t i = 0; i < weights.size(); ++i)
      for (std::size_t k = 0; k < 3; ++k) next[i + k] += weights[i];
    weights.swap(next);
  }
  const int reach = passes;  // the kernel spans -reach..reach
  int total = 1;
  for (int p = 0; p < 2 * passes; ++p) total *= 3;  // both ways
  std::vector<std::uint32_t> rows(src.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 4; ++c) {
        std::uint32_t sum = 0;
        for (int k = -reach; k <= reach; ++k)
          sum += static_cast<std::uint32_t>(weights[static_cast<std::size_t>(k + reach)]) *
                 src[(static_cast<std::size_t>(y) * w + std::clamp(x + k, 0, w - 1)) * 4 + c];
        rows[(static_cast<std::size_t>(y) * w + x) * 4 + c] = sum;
      }
  std::vector<Uint8> out(src.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 4; ++c) {
        std::uint64_t sum = 0;
        for (int k = -reach; k <= reach; ++k)
          sum += static_cast<std::uint64_t>(weights[static_cast<std::size_t>(k + reach)]) *
                 rows[(static_cast<std::size_t>(std::clamp(y + k, 0, h - 1)) * w + x) * 4 + c];
        out[(static_cast<std::size_t>(y) * w + x) * 4 + c] = static_cast<Uint8>((sum + total / 2) / total);
      }
  return out;
}

SDL_ScaleMode ScaleModeOf(TextureFilter filter) {
  return filter == TextureFilter::Nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
}

std::uint32_t RgbOf(SDL_Color c) { return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b; }

}  // namespace

SdlDrawListRenderer::SdlDrawListRenderer(SDL_Renderer* renderer, std::shared_ptr<SdlFonts> fonts)
    : renderer_(renderer), fonts_(std::move(fonts)) {
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && info.name && std::string(info.name) == "software";
}

SdlDrawListRenderer::~SdlDrawListRenderer() {
  for (auto& [key, e] : sprites_) SDL_DestroyTexture(e.texture);
  for (auto& [key, e] : texts_) SDL_DestroyTexture(e.texture);
  for (Backdrop& b : backdrops_) DestroyBackdrop(b);
}

void SdlDrawListRenderer::SetQuality(TextureFilter textureFilter, int blurPasses) {
  blurPasses = std::clamp(blurPasses, 0, MaxBlurPasses);
  if (textureFilter != textureFilter_) {
    textureFilter_ = textureFilter;
    for (auto& [key, e] : sprites_) SDL_SetTextureScaleMode(e.texture, ScaleModeOf(textureFilter_));
  }
  if (blurPasses != blurPasses_) {
    blurPasses_ = blurPasses;
    // The halvings stay; each is smoothed again the next time it shows.
    for (Backdrop& b : backdrops_) {
      DestroyBackdrop(b);
      b.blurred.assign(b.plain.size(), nullptr);
    }
  }
}

void SdlDrawListRenderer::Draw(const Render::DrawList& list, int width, int height, SDL_Color clear) {
  ++frame_;
  width_ = width;
  height_ = height;
  clips_.clear();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
  SDL_RenderClear(renderer_);
  // Untextured triangles blend with the draw blend mode.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

  const std::size_t first = FirstVisibleCommand(list);
  for (std::size_t i = 0; i < list.commands.size(); ++i) {
    const Render::DrawCommand& c = list.commands[i];
    if (i < first && c.type != Render::CommandType::PushClip && c.type != Render::CommandType::PopClip) {
      Touch(list, c);
      continue;
    }
    switch (c.type) {
      case Render::CommandType::Triangles:
        if (!GetIsClippedAway()) DrawTriangles(list, c);
        break;
      case Render::CommandType::Text:
        if (!GetIsClippedAway() && c.textIndex < list.texts.size()) DrawText(list.texts[c.textIndex]);
        break;
      case Render::CommandType::PushClip:
        PushClip(c.clip);
        break;
      case Render::CommandType::PopClip:
        PopClip();
        break;
      case Render::CommandType::BlurBackdrop:
        if (!GetIsClippedAway()) BlurBackdrop(c);
        break;
    }
  }
  if (!clips_.empty()) {
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
  }
  Evict();
}

SDL_Rect SdlDrawListRenderer::ToSdl(Rect r) const {
  // Edges round to the nearest pixel, so neighbouring clips share their border.
  const int x0 = static_cast<int>(std::lround(r.x));
  const int x1 = static_cast<int>(std::lround(r.x + r.width));
  const int top = static_cast<int>(std::lround(static_cast<float>(height_) - (r.y + r.height)));
  const int bottom = static_cast<int>(std::lround(static_cast<float>(height_) - r.y));
  return {x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
}

void SdlDrawListRenderer::PushClip(Rect clip) {
  SDL_Rect r = Intersect(ToSdl(clip), SDL_Rect{0, 0, width_, height_});
  if (!clips_.empty()) r = Intersect(r, clips_.back());
  clips_.push_back(r);
  ApplyClip();
}

void SdlDrawListRenderer::PopClip() {
  // An unmatched pop is ignored rather than dropping a clip someone else pushed.
  if (clips_.empty()) return;
  clips_.pop_back();
  ApplyClip();
}

void SdlDrawListRenderer::ApplyClip() {
  if (clips_.empty() || GetIsClippedAway()) {
    // Nothing draws while the clip is empty (see GetIsClippedAway), so no SDL clip is needed.
    SDL_RenderSetClipRect(renderer_, nullptr);
  } else {
    SDL_RenderSetClipRect(renderer_, &clips_.back());
  }
}

SDL_Texture* SdlDrawListRenderer::TextureOf(const Sprite& sprite) {
  const std::shared_ptr<SpriteTexture>& shared = sprite.SharedTexture();
  if (!shared) return nullptr;
  auto it = sprites_.find(shared.get());
  if (it != sprites_.end()) {
    if (it->second.owner.lock() == shared) return it->second.texture;
    SDL_DestroyTexture(it->second.texture);
    sprites_.erase(it);
  }
  const SpriteTexture& t = *shared;
  t.Decode();  // a picture of the pack is first decoded when it is first drawn
  if (t.width <= 0 || t.height <= 0 || t.pixels.size() < static_cast<std::size_t>(t.width) * t.height * 4) return nullptr;
  // SDL's software triangles sample only the first texel of a side exactly 2 texels long; the
  // picture doubled along that side maps the same uvs to the same texels.
  const int sx = software_ && t.width == 2 ? 2 : 1;
  const int sy = software_ && t.height == 2 ? 2 : 1;
  SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t.width * sx, t.height * sy);
  if (!tex) return nullptr;
  if (sx == 1 && sy == 1) {
    SDL_UpdateTexture(tex, nullptr, t.pixels.data(), t.width * 4);
  } else {
    const int w = t.width * sx, h = t.height * sy;
    std::vector<Uint8> big(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        std::copy_n(&t.pixels[(static_cast<std::size_t>(y / sy) * t.width + x / sx) * 4], 4,
                    &big[(static_cast<std::size_t>(y) * w + x) * 4]);
    SDL_UpdateTexture(tex, nullptr, big.data(), w * 4);
  }
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex, ScaleModeOf(textureFilter_));
  sprites_.emplace(shared.get(), SpriteEntry{shared, tex, static_cast<std::size_t>(t.width * sx) * t.height * sy * 4});
  // The texture has the colours now; hit tests keep the alpha.
  shared->DropColors();
  return tex;
}

void SdlDrawListRenderer::DrawTriangles(const Render::DrawList& list, const Render::DrawCommand& c) {
  if (c.vertexCount < 3 || c.firstVertex + static_cast<std::size_t>(c.vertexCount) > list.vertices.size()) return;
  SDL_Texture* tex = nullptr;
  if (c.sprite) {
    tex = TextureOf(*c.sprite);
    if (!tex) return;  // a picture without pixels draws nothing rather than a white block
  }
  const std::uint32_t count = c.vertexCount - c.vertexCount % 3;
  scratch_.resize(count);
  const float h = static_cast<float>(height_);
  for (std::uint32_t i = 0; i < count; ++i) {
    const Render::Vertex& v = list.vertices[c.firstVertex + i];
    scratch_[i] = SDL_Vertex{{v.position.x, h - v.position.y}, ToSdlColor(v.color), {v.uv.x, 1.0f - v.uv.y}};
  }
  if (software_ && tex) {
    SplitLargeTriangles(tex);
    BreakTurnedQuad();
  }
  SDL_RenderGeometry(renderer_, tex, scratch_.data(), static_cast<int>(scratch_.size()), nullptr, 0);
}

void SdlDrawListRenderer::SplitLargeTriangles(SDL_Texture* tex) {
  int tw = 0, th = 0;
  if (SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th) != 0) return;
  const std::size_t n = scratch_.size();
  bool any = false;
  for (std::size_t i = 0; i < n && !any; i += 3) any = GetIsTooLarge(&scratch_[i], tw, th);
  if (!any) return;

  const float w = static_cast<float>(width_), h = static_cast<float>(height_);
  auto offTarget = [w, h](const SDL_Vertex* t) {
    const float x0 = std::min({t[0].position.x, t[1].position.x, t[2].position.x});
    const float x1 = std::max({t[0].position.x, t[1].position.x, t[2].position.x});
    const float y0 = std::min({t[0].position.y, t[1].position.y, t[2].position.y});
    const float y1 = std::max({t[0].position.y, t[1].position.y, t[2].position.y});
    return x1 < 0 || y1 < 0 || x0 > w || y0 > h;
  };
  auto mid = [](const SDL_Vertex& p, const SDL_Vertex& q) {
    auto byte = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
    return SDL_Vertex{{(p.position.x + q.position.x) / 2, (p.position.y + q.position.y) / 2},
                      {byte(p.color.r, q.color.r), byte(p.color.g, q.color.g), byte(p.color.b, q.color.b),
                       byte(p.color.a, q.color.a)},
                      {(p.tex_coord.x + q.tex_coord.x) / 2, (p.tex_coord.y + q.tex_coord.y) / 2}};
  };
  struct Piece {
    SDL_Vertex v[3];
    int depth;
  };
  split_.clear();
  std::vector<Piece> todo;
  for (std::size_t i = 0; i < n; i += 3) {
    todo.push_back({{scratch_[i], scratch_[i + 1], scratch_[i + 2]}, 0});
    while (!todo.empty()) {
      const Piece p = todo.back();
      todo.pop_back();
      // Pieces wholly off the target draw nothing; leaving them out also keeps a zoomed-in
      // picture from being cut into pieces nobody sees.
      if (offTarget(p.v)) continue;
      if (p.depth >= MaxSplitDepth || split_.size() >= MaxSplitVertices || !GetIsTooLarge(p.v, tw, th)) {
        split_.insert(split_.end(), p.v, p.v + 3);
        continue;
      }
      // Four pieces cut at the sides' midpoints, each a quarter of the area, turning the same way.
      const SDL_Vertex a = mid(p.v[0], p.v[1]), b = mid(p.v[1], p.v[2]), c = mid(p.v[2], p.v[0]);
      const int d = p.depth + 1;
      todo.push_back({{p.v[0], a, c}, d});
      todo.push_back({{a, p.v[1], b}, d});
      todo.push_back({{c, b, p.v[2]}, d});
      todo.push_back({{a, b, c}, d});
    }
  }
  scratch_.swap(split_);
}

void SdlDrawListRenderer::BreakTurnedQuad() {
  // SDL's software renderer draws a lone textured quad that lies square on the screen as a plain
  // copy of its texture, which loses a turn or a flip of the texture: such a quad goes as three
  // triangles, which it draws as they are.
  if (scratch_.size() != 6) return;
  const SDL_Vertex* t = scratch_.data();
  const float e1x = t[1].position.x - t[0].position.x, e1y = t[1].position.y - t[0].position.y;
  const float e2x = t[2].position.x - t[0].position.x, e2y = t[2].position.y - t[0].position.y;
  const float f1u = t[1].tex_coord.x - t[0].tex_coord.x, f1v = t[1].tex_coord.y - t[0].tex_coord.y;
  const float f2u = t[2].tex_coord.x - t[0].tex_coord.x, f2v = t[2].tex_coord.y - t[0].tex_coord.y;
  const float det = f1u * f2v - f2u * f1v;
  if (std::fabs(det) < 1e-12f) return;
  // Screen steps per unit of u (ax, ay) and of v (bx, by).
  const float ax = (e1x * f2v - e2x * f1v) / det, ay = (e1y * f2v - e2y * f1v) / det;
  const float bx = (e2x * f1u - e1x * f2u) / det, by = (e2y * f1u - e1y * f2u) / det;
  const bool square = std::fabs(ay) <= 1e-3f * std::fabs(ax) && std::fabs(bx) <= 1e-3f * std::fabs(by);
  if (square && ax > 0 && by > 0) return;
  const SDL_Vertex a = t[0], b = t[1], c = t[2];
  SDL_Vertex m = a;
  m.position = {(b.position.x + c.position.x) / 2, (b.position.y + c.position.y) / 2};
  m.tex_coord = {(b.tex_coord.x + c.tex_coord.x) / 2, (b.tex_coord.y + c.tex_coord.y) / 2};
  m.color = b.color;
  split_.assign({a, b, m, a, m, c});
  split_.insert(split_.end(), scratch_.begin() + 3, scratch_.end());
  scratch_.swap(split_);
}

bool SdlDrawListRenderer::GetIsTooLarge(const SDL_Vertex* t, int textureW, int textureH) {
  // SDL's software triangles multiply a vertex's texel coordinate by the triangle's cross product
  // in half pixels (four times ours) in a 32-bit int: a picture near the screen's size drawn over
  // the screen overflows it and shows garbage or reads out of bounds. Half the int's range leaves
  // room for SDL's rounding.
  constexpr double kBudget = 1u << 30;
  const double cross =
      std::fabs(static_cast<double>(t[1].position.x - t[0].position.x) * (t[2].position.y - t[0].position.y) -
                static_cast<double>(t[1].position.y - t[0].position.y) * (t[2].position.x - t[0].position.x));
  double texel = 1;
  for (int i = 0; i < 3; ++i)
    texel = std::max({texel, std::fabs(static_cast<double>(t[i].tex_coord.x) * textureW),
                      std::fabs(static_cast<double>(t[i].tex_coord.y) * textureH)});
  return 4 * cross * texel > kBudget;
}

SdlDrawListRenderer::TextEntry* SdlDrawListRenderer::TextOf(const Render::TextRun& run, std::uint32_t rgb) {
  const TextKeyView key{run.font, static_cast<int>(std::lround(run.pixelSize * 4)), run.style, rgb, run.utf8};
  if (auto it = texts_.find(key); it != texts_.end()) return &it->second;
  const SDL_Color color{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb), 255};
  SdlFonts::Raster raster = fonts_->Rasterise(run.font, run.pixelSize, run.style, color, run.utf8);
  if (!raster.surface) return nullptr;
  ++textRenders_;
  SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, raster.surface);
  TextEntry e{tex, raster.surface->w, raster.surface->h, raster.ascent, raster.hasEmoji, frame_};
  SDL_FreeSurface(raster.surface);
  if (!tex) return nullptr;
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  return &texts_.emplace(TextKey{std::string(key.font), key.quarterPixels, key.style, rgb, std::string(key.utf8)}, e)
              .first->second;
}

void SdlDrawListRenderer::DrawText(const Render::TextRun& run) {
  if (run.utf8.empty() || run.pixelSize <= 0 || run.color.a <= 0 || run.scale <= 0) return;
  const SDL_Color color = ToSdlColor(run.color);
  TextEntry* e = TextOf(run, White);
  if (!e) return;
  const bool tinted = e->hasEmoji && RgbOf(color) != White;
  if (tinted) {
    // Only the letters take the colour; emoji keep their own.
    e->lastUsed = frame_;
    e = TextOf(run, RgbOf(color));
    if (!e) return;
  }
  e->lastUsed = frame_;
  if (tinted) {
    SDL_SetTextureColorMod(e->texture, 255, 255, 255);
  } else {
    SDL_SetTextureColorMod(e->texture, color.r, color.g, color.b);
  }
  SDL_SetTextureAlphaMod(e->texture, color.a);
  const float s = run.scale;
  float x = run.origin.x;
  float y = static_cast<float>(height_) - run.origin.y - static_cast<float>(e->ascent) * s;
  if (s == 1 && run.rotation == 0) {
    // Whole pixels keep unscaled text sharp.
    x = std::round(x);
    y = std::round(y);
  }
  const SDL_FRect dst{x, y, static_cast<float>(e->width) * s, static_cast<float>(e->height) * s};
  // The draw list turns counter-clockwise with y up; SDL turns clockwise with y down.
  const SDL_FPoint pivot{0, static_cast<float>(e->ascent) * s};
  SDL_RenderCopyExF(renderer_, e->texture, nullptr, &dst, -run.rotation, &pivot, SDL_FLIP_NONE);
}

void SdlDrawListRenderer::Touch(const Render::DrawList& list, const Render::DrawCommand& c) {
  // Sprite textures live as long as their pictures; only texts age out.
  if (c.type == Render::CommandType::Text && c.textIndex < list.texts.size()) {
    const Render::TextRun& run = list.texts[c.textIndex];
    const int quarter = static_cast<int>(std::lround(run.pixelSize * 4));
    const std::uint32_t rgb = RgbOf(ToSdlColor(run.color));
    for (const std::uint32_t k : {White, rgb})
      if (auto it = texts_.find(TextKeyView{run.font, quarter, run.style, k, run.utf8}); it != texts_.end())
        it->second.lastUsed = frame_;
  }
}

SdlDrawListRenderer::BlurPlan SdlDrawListRenderer::PlanBlur(float amount, float scale) {
  // The reach in pixels: blocks this wide are averaged, then smoothed.
  const float reach = std::clamp(std::min(amount, 1.0f) * Render::FullBlurRadius * (scale > 0 ? scale : 1), 1.0f,
                                 static_cast<float>(1 << MaxBlurLevel));
  const float steps = std::log2(reach);
  BlurPlan plan;
  if (steps < 2) {
    // Weak blurs fade the 4-times-smaller one in over the sharp picture: the fade starts smoothly
    // and the largest picture is never smoothed.
    plan.alpha = steps / 2;
    return plan;
  }
  plan.level = std::min(static_cast<int>(steps), MaxBlurLevel);
  plan.over = steps - static_cast<float>(plan.level);
  return plan;
}

SDL_Rect SdlDrawListRenderer::BlurRect(Rect area, const SDL_Rect* clip) const {
  SDL_Rect r = Intersect(ToSdl(area), SDL_Rect{0, 0, width_, height_});
  if (clip) r = Intersect(r, *clip);
  return r;
}

SdlDrawListRenderer::Backdrop* SdlDrawListRenderer::KeptBackdrop(std::uint64_t key, const SDL_Rect& r) {
  if (key == 0) return nullptr;
  for (Backdrop& b : backdrops_)
    if (b.key == key && b.rect.x == r.x && b.rect.y == r.y && b.rect.w == r.w && b.rect.h == r.h &&
        b.targetWidth == width_ && b.targetHeight == height_)
      return &b;
  return nullptr;
}

void SdlDrawListRenderer::DestroyBackdrop(Backdrop& b) {
  for (SDL_Texture* t : b.blurred)
    if (t) SDL_DestroyTexture(t);
  b.blurred.clear();
}

SdlDrawListRenderer::Backdrop* SdlDrawListRenderer::CaptureBackdrop(std::uint64_t key, const SDL_Rect& r) {
  auto it = std::find_if(backdrops_.begin(), backdrops_.end(), [key](const Backdrop& b) { return b.key == key; });
  if (it == backdrops_.end()) it = backdrops_.insert(backdrops_.end(), Backdrop{});
  Backdrop& b = *it;
  DestroyBackdrop(b);
  b.key = key;
  b.rect = r;
  b.targetWidth = width_;
  b.targetHeight = height_;
  b.plain.clear();
  b.sizes.clear();
  readBack_.resize(static_cast<std::size_t>(r.w) * r.h * 4);
  if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGBA32, readBack_.data(), r.w * 4) != 0) {
    backdrops_.erase(it);
    return nullptr;
  }
  ++backdropBlurs_;
  b.plain.reserve(MaxBlurLevel);  // each halving reads the one before it
  const std::vector<Uint8>* src = &readBack_;
  int w = r.w, h = r.h;
  for (int level = 1; level <= MaxBlurLevel; ++level) {
    b.plain.emplace_back();
    int sw = 0, sh = 0;
    Halve(*src, w, h, b.plain.back(), sw, sh);
    b.sizes.push_back({sw, sh});
    src = &b.plain.back();
    w = sw;
    h = sh;
  }
  b.blurred.assign(b.plain.size(), nullptr);
  return &b;
}

SDL_Texture* SdlDrawListRenderer::BlurLevel(Backdrop& b, int level) {
  const std::size_t i = static_cast<std::size_t>(level - 1);
  if (i >= b.plain.size()) return nullptr;
  if (!b.blurred[i]) {
    const SDL_Point size = b.sizes[i];
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y);
    if (!t) return nullptr;
    const std::vector<Uint8> smooth = Smooth(b.plain[i], size.x, size.y, blurPasses_);
    SDL_UpdateTexture(t, nullptr, smooth.data(), size.x * 4);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    b.blurred[i] = t;
  }
  return b.blurred[i];
}

std::size_t SdlDrawListRenderer::FirstVisibleCommand(const Render::DrawList& list) {
  std::size_t first = 0;
  std::vector<SDL_Rect>& clips = clips_;  // empty now; used as the walk's clip stack
  for (std::size_t i = 0; i < list.commands.size(); ++i) {
    const Render::DrawCommand& c = list.commands[i];
    if (c.type == Render::CommandType::PushClip) {
      SDL_Rect r = Intersect(ToSdl(c.clip), SDL_Rect{0, 0, width_, height_});
      if (!clips.empty()) r = Intersect(r, clips.back());
      clips.push_back(r);
    } else if (c.type == Render::CommandType::PopClip) {
      if (!clips.empty()) clips.pop_back();
    } else if (c.type == Render::CommandType::BlurBackdrop && c.backdrop != 0 && c.amount > 0) {
      const SDL_Rect r = BlurRect(c.clip, clips.empty() ? nullptr : &clips.back());
      if (r.x == 0 && r.y == 0 && r.w == width_ && r.h == height_ && PlanBlur(c.amount, c.scale).alpha >= 1 &&
          KeptBackdrop(c.backdrop, r))
        first = i;
    }
  }
  clips.clear();
  return first;
}

void SdlDrawListRenderer::BlurBackdrop(const Render::DrawCommand& c) {
  if (!(c.amount > 0)) return;
  const SDL_Rect r = BlurRect(c.clip, clips_.empty() ? nullptr : &clips_.back());
  if (r.w <= 0 || r.h <= 0) return;
  Backdrop* b = KeptBackdrop(c.backdrop, r);
  if (!b) b = CaptureBackdrop(c.backdrop, r);
  if (!b) return;
  b->lastUsed = frame_;
  const BlurPlan plan = PlanBlur(c.amount, c.scale);
  SDL_Texture* fine = BlurLevel(*b, plan.level);
  if (!fine) return;
  if (plan.alpha >= 1) {
    SDL_SetTextureBlendMode(fine, SDL_BLENDMODE_NONE);
  } else {
    SDL_SetTextureBlendMode(fine, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(fine, ToByte(plan.alpha));
  }
  SDL_RenderCopy(renderer_, fine, nullptr, &r);
  SDL_SetTextureAlphaMod(fine, 255);
  if (plan.over * 255 >= 1)
    if (SDL_Texture* coarse = BlurLevel(*b, plan.level + 1)) {
      SDL_SetTextureBlendMode(coarse, SDL_BLENDMODE_BLEND);
      SDL_SetTextureAlphaMod(coarse, ToByte(plan.over));
      SDL_RenderCopy(renderer_, coarse, nullptr, &r);
      SDL_SetTextureAlphaMod(coarse, 255);
    }
}

std::size_t SdlDrawListRenderer::SpriteTextureBytes() const {
  std::size_t bytes = 0;
  for (auto& [key, e] : sprites_) bytes += e.bytes;
  return bytes;
}

void SdlDrawListRenderer::Evict() {
  for (auto it = sprites_.begin(); it != sprites_.end();) {
    if (it->second.owner.expired()) {
      SDL_DestroyTexture(it->second.texture);
      it = sprites_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (frame_ - it->second.lastUsed > TextIdleFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
  // A backdrop not drawn this frame is gone: the next one that shows is blurred afresh.
  for (auto it = backdrops_.begin(); it != backdrops_.end();) {
    if (it->lastUsed != frame_) {
      DestroyBackdrop(*it);
      it = backdrops_.erase(it);
    } else {
      ++it;
    }
  }
  // A frame that shows more distinct runs than the cap (a counter ticking through values) lets
  // the oldest go first.
  while (texts_.size() > MaxTextTextures) {
    auto oldest = std::min_element(texts_.begin(), texts_.end(),
                                   [](const auto& a, const auto& b) { return a.second.lastUsed < b.second.lastUsed; });
    SDL_DestroyTexture(oldest->second.texture);
    texts_.erase(oldest);
  }
}

}  // namespace Engine
