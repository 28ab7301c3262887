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

// Averages `factor` x `factor` blocks of RGBA pixels, then box-blurs the small picture `passes`
// times (radius 1, edges clamped); three passes come close to a Gaussian.
std::vector<Uint8> DownscaleAndBlur(const std::vector<Uint8>& rgba, int w, int h, int factor, int passes, int& outW,
                                    int& outH) {
  outW = (w + factor - 1) / factor;
  outH = (h + factor - 1) / factor;
  std::vector<float> small(static_cast<std::size_t>(outW) * outH * 4, 0.0f);
  for (int y = 0; y < outH; ++y)
    for (int x = 0; x < outW; ++x) {
      float sum[4] = {0, 0, 0, 0};
      int n = 0;
      for (int yy = y * factor; yy < std::min(h, (y + 1) * factor); ++yy)
        for (int xx = x * factor; xx < std::min(w, (x + 1) * factor); ++xx, ++n)
          for (int c = 0; c < 4; ++c) sum[c] += rgba[(static_cast<std::size_t>(yy) * w + xx) * 4 + c];
      for (int c = 0; c < 4; ++c) small[(static_cast<std::size_t>(y) * outW + x) * 4 + c] = sum[c] / static_cast<float>(n);
    }
  std::vector<float> tmp(small.size());
  auto at = [&](const std::vector<float>& b, int x, int y, int c) {
    x = std::clamp(x, 0, outW - 1);
    y = std::clamp(y, 0, outH - 1);
    return b[(static_cast<std::size_t>(y) * outW + x) * 4 + c];
  };
  for (int p = 0; p < passes; ++p) {
    for (int y = 0; y < outH; ++y)
      for (int x = 0; x < outW; ++x)
        for (int c = 0; c < 4; ++c)
          tmp[(static_cast<std::size_t>(y) * outW + x) * 4 + c] =
              (at(small, x - 1, y, c) + at(small, x, y, c) + at(small, x + 1, y, c)) / 3.0f;
    for (int y = 0; y < outH; ++y)
      for (int x = 0; x < outW; ++x)
        for (int c = 0; c < 4; ++c)
          small[(static_cast<std::size_t>(y) * outW + x) * 4 + c] =
              (at(tmp, x, y - 1, c) + at(tmp, x, y, c) + at(tmp, x, y + 1, c)) / 3.0f;
  }
  std::vector<Uint8> out(small.size());
  for (std::size_t i = 0; i < small.size(); ++i) out[i] = static_cast<Uint8>(std::lround(std::clamp(small[i], 0.0f, 255.0f)));
  return out;
}

}  // namespace

SdlDrawListRenderer::SdlDrawListRenderer(SDL_Renderer* renderer, std::shared_ptr<SdlFonts> fonts)
    : renderer_(renderer), fonts_(std::move(fonts)) {
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && info.name && std::string(info.name) == "software";
}

SdlDrawListRenderer::~SdlDrawListRenderer() {
  for (auto& [key, e] : sprites_) SDL_DestroyTexture(e.texture);
  for (auto& [key, e] : texts_) SDL_DestroyTexture(e.texture);
  if (blur_) SDL_DestroyTexture(blur_);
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

  for (const Render::DrawCommand& c : list.commands) {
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
        if (!GetIsClippedAway()) BlurBackdrop(c.clip, c.amount);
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
    if (it->second.owner.lock() == shared) {
      it->second.lastUsed = frame_;
      return it->second.texture;
    }
    SDL_DestroyTexture(it->second.texture);
    sprites_.erase(it);
  }
  const SpriteTexture& t = *shared;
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
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  sprites_.emplace(shared.get(), SpriteEntry{shared, tex, frame_});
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
  if (software_ && tex) SplitLargeTriangles(tex);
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
      if (p.depth >= MaxSplitDepth || !GetIsTooLarge(p.v, tw, th)) {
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

void SdlDrawListRenderer::DrawText(const Render::TextRun& run) {
  if (run.utf8.empty() || run.pixelSize <= 0 || run.color.a <= 0 || run.scale <= 0) return;
  const SDL_Color color = ToSdlColor(run.color);
  const std::uint32_t rgb = (std::uint32_t{color.r} << 16) | (std::uint32_t{color.g} << 8) | color.b;
  // Alpha is applied when drawing, so fades reuse one texture.
  TextKey key{run.font, static_cast<int>(std::lround(run.pixelSize * 4)), run.style, rgb, run.utf8};
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    SdlFonts::Raster raster =
        fonts_->Rasterise(run.font, run.pixelSize, run.style, SDL_Color{color.r, color.g, color.b, 255}, run.utf8);
    if (!raster.surface) return;
    ++textRenders_;
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, raster.surface);
    TextEntry e{tex, raster.surface->w, raster.surface->h, raster.ascent, frame_};
    SDL_FreeSurface(raster.surface);
    if (!tex) return;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    it = texts_.emplace(std::move(key), e).first;
  }
  TextEntry& e = it->second;
  e.lastUsed = frame_;
  SDL_SetTextureAlphaMod(e.texture, color.a);
  const float s = run.scale;
  float x = run.origin.x;
  float y = static_cast<float>(height_) - run.origin.y - static_cast<float>(e.ascent) * s;
  if (s == 1 && run.rotation == 0) {
    // Whole pixels keep unscaled text sharp.
    x = std::round(x);
    y = std::round(y);
  }
  const SDL_FRect dst{x, y, static_cast<float>(e.width) * s, static_cast<float>(e.height) * s};
  // The draw list turns counter-clockwise with y up; SDL turns clockwise with y down.
  const SDL_FPoint pivot{0, static_cast<float>(e.ascent) * s};
  SDL_RenderCopyExF(renderer_, e.texture, nullptr, &dst, -run.rotation, &pivot, SDL_FLIP_NONE);
}

void SdlDrawListRenderer::BlurBackdrop(Rect area, float amount) {
  if (!(amount > 0)) return;
  amount = std::min(amount, 1.0f);
  SDL_Rect r = Intersect(ToSdl(area), SDL_Rect{0, 0, width_, height_});
  if (!clips_.empty()) r = Intersect(r, clips_.back());
  if (r.w <= 0 || r.h <= 0) return;
  std::vector<Uint8> pixels(static_cast<std::size_t>(r.w) * r.h * 4);
  if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGBA32, pixels.data(), r.w * 4) != 0) return;
  ++backdropBlurs_;
  // A stronger blur works on a smaller copy: 2x down at the least, 8x at full strength.
  const int factor = std::clamp(1 + static_cast<int>(std::ceil(amount * 7)), 2, 8);
  int sw = 0, sh = 0;
  const std::vector<Uint8> small = DownscaleAndBlur(pixels, r.w, r.h, factor, 3, sw, sh);
  if (!blur_ || blurWidth_ < sw || blurHeight_ < sh) {
    if (blur_) SDL_DestroyTexture(blur_);
    blurWidth_ = std::max(blurWidth_, sw);
    blurHeight_ = std::max(blurHeight_, sh);
    blur_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, blurWidth_, blurHeight_);
    if (!blur_) return;
    SDL_SetTextureBlendMode(blur_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(blur_, SDL_ScaleModeLinear);
  }
  const SDL_Rect src{0, 0, sw, sh};
  SDL_UpdateTexture(blur_, &src, small.data(), sw * 4);
  SDL_RenderCopy(renderer_, blur_, &src, &r);
}

void SdlDrawListRenderer::Evict() {
  for (auto it = sprites_.begin(); it != sprites_.end();) {
    if (it->second.owner.expired() || frame_ - it->second.lastUsed > SpriteIdleFrames) {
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
