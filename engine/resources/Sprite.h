#pragma once
// A picture of the content pack: <path>.png decoded to RGBA, with an optional sidecar
// <path>.png.json for its placement and parts:
//   {"pixelsPerUnit": 100, "pivot": [0.5, 0.5], "rect": [x, y, w, h], "border": [l, b, r, t],
//    "outline": [[x, y], ...], "rects": {"name": {"rect": [x, y, w, h], "pivot": [0.5, 0.5],
//                                                 "border": [l, b, r, t], "outline": [...]}}}
// Pixel coordinates have their origin at the picture's bottom-left corner, y up (the world's and
// the UI's direction); an outline's points are relative to its rect's bottom-left corner.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/resources/AssetType.h"

namespace Engine {

// The decoded pixels a picture and its sub-sprites share: RGBA, 4 bytes a pixel, rows top to bottom
// as in the file. A picture of the pack stays in its file until its colours are first needed (the
// renderer's upload, an alpha hit test, a pixel read): until then only its size is known, from the
// file's header, so a run that never draws or hit-tests it never decodes it. Once the renderer has
// the picture as a texture the colours go; what hit tests read, the alpha of each pixel, is read
// from the file again at the first hit test and kept (a picture made in memory keeps its alpha at
// once; an opaque one keeps nothing).
struct SpriteTexture {
  int width = 0;
  int height = 0;
  // Filled in from the file when first asked for, also through a const picture.
  mutable std::vector<std::uint8_t> pixels;
  // After the upload: one alpha byte a pixel, in the pixels' order; empty until read, and for an
  // opaque picture.
  mutable std::vector<std::uint8_t> alpha;
  bool colorsDropped = false;
  bool opaque = false;  // every pixel opaque: known once the colours are dropped
  // The file the picture is read from; empty for a picture made in memory.
  std::filesystem::path file;
  // False while the colours are still only in the file.
  mutable bool decoded = true;
  // The renderer's handle for the uploaded texture; 0 until the renderer sets it.
  std::uintptr_t textureId = 0;

  bool GetIsDecoded() const { return decoded; }
  // Decodes the file into the pixels, once (main thread). A file that fails is reported and the
  // picture stays without pixels: it draws and hits nothing.
  void Decode() const;
  // Alpha 0..255 of a pixel (`row` from the top); 0 outside.
  std::uint8_t AlphaAt(int x, int row) const;
  // Frees the colours (the renderer has them); the alpha stays for hit tests as above.
  void DropColors();
  std::size_t HeldBytes() const { return pixels.capacity() + alpha.capacity(); }

 private:
  // The colours of the file, of this picture's size; none (reported) when they can't be read.
  std::shared_ptr<SpriteTexture> ReadFile() const;
};

// A PNG file decoded to RGBA; none and why when it can't be. Any thread.
std::shared_ptr<SpriteTexture> DecodePicture(const std::filesystem::path& file, std::string& why);
// A PNG file's picture left in the file, its size read from the header; none when the file does
// not start as a PNG does (then only decoding can tell what it is). Any thread.
std::shared_ptr<SpriteTexture> PictureInFile(const std::filesystem::path& file);

// The 9-slice border in pixels: the edges that keep their size when the sprite is stretched.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool GetIsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
  bool operator==(const SpriteBorder&) const = default;
};

class Sprite final : public Object, public IHasSubAssets {
 public:
  // A sprite over `rect` of the texture (pixels), its pivot a fraction of the rect.
  Sprite(std::shared_ptr<SpriteTexture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100,
         SpriteBorder border = {}, std::vector<Vector2> outline = {});

  const SpriteTexture& Texture() const { return *texture_; }
  const std::shared_ptr<SpriteTexture>& SharedTexture() const { return texture_; }
  std::uintptr_t TextureId() const { return texture_->textureId; }
  void SetTextureId(std::uintptr_t id) { texture_->textureId = id; }

  Rect GetRect() const { return rect_; }
  Vector2 Pivot() const { return pivot_; }
  Vector2 PivotPixels() const { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }
  float PixelsPerUnit() const { return pixelsPerUnit_; }
  SpriteBorder Border() const { return border_; }
  // In world units: the rect's size over the pixels per unit.
  Vector2 Size() const { return rect_.Size() / pixelsPerUnit_; }
  // The authored polygon outline (pixels from the rect's bottom-left); empty when none is authored.
  const std::vector<Vector2>& Outline() const { return outline_; }
  bool GetHasOutline() const { return !outline_.empty(); }
  // A point in the rect's pixels as local units around the pivot (colliders from the outline).
  Vector2 PixelToLocal(Vector2 pixel) const { return (pixel - PivotPixels()) / pixelsPerUnit_; }

  // Alpha (0..1) at (u, v) across the rect, (0, 0) its bottom-left corner, sampled bilinearly as the
  // alpha hit test does; 0 outside the rect.
  float GetAlphaAt(float u, float v) const;
  // A pixel of the rect (x right, y up from its bottom-left); clear outside, and once the colours
  // have gone to the renderer, white at the pixel's alpha.
  Color GetPixel(int x, int y) const;

  Sprite* GetSubSprite(std::string_view name) const;
  const std::vector<std::unique_ptr<Sprite>>& SubSprites() const { return subSprites_; }
  void AddSubSprite(std::unique_ptr<Sprite> sprite);
  Object* FindSubAsset(std::string_view name) const override { return GetSubSprite(name); }

 private:
  float TexelAlpha(int x, int y) const;  // texture pixel, y up, clamped to the edges

  std::shared_ptr<SpriteTexture> texture_;
  Rect rect_;
  Vector2 pivot_;
  float pixelsPerUnit_;
  SpriteBorder border_;
  std::vector<Vector2> outline_;
  std::vector<std::unique_ptr<Sprite>> subSprites_;
};

}  // namespace Engine
