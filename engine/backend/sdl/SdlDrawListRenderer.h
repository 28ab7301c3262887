#pragma once
// Turns a frame's draw list into pixels with an SDL renderer: triangles with vertex colours (a
// sprite's texture or plain white), nested clips, text runs through SDL_ttf and blurred backdrops.
// The list is in screen pixels with the origin at the bottom-left; SDL's is the top-left, so y is
// flipped here and nowhere else. A sprite's uv (0, 0) is its picture's bottom-left corner.
#include <SDL2/SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/backend/sdl/SdlFonts.h"
#include "engine/render/DrawList.h"

namespace Engine {

struct SpriteTexture;

class SdlDrawListRenderer {
 public:
  // Textures unused for this many frames are let go (a live sprite uploads again when it returns).
  static constexpr std::uint64_t SpriteIdleFrames = 600;
  static constexpr std::uint64_t TextIdleFrames = 120;
  static constexpr std::size_t MaxTextTextures = 1024;

  SdlDrawListRenderer(SDL_Renderer* renderer, std::shared_ptr<SdlFonts> fonts);
  ~SdlDrawListRenderer();
  SdlDrawListRenderer(const SdlDrawListRenderer&) = delete;
  SdlDrawListRenderer& operator=(const SdlDrawListRenderer&) = delete;

  // Clears the renderer's current target (width x height pixels) to `clear` and draws the list.
  void Draw(const Render::DrawList& list, int width, int height, SDL_Color clear = {0, 0, 0, 255});

  std::size_t SpriteTextureCount() const { return sprites_.size(); }
  std::size_t TextTextureCount() const { return texts_.size(); }
  // Work done since the renderer was made: runs of text rasterised, backdrops read back and blurred.
  std::uint64_t TextRenderCount() const { return textRenders_; }
  std::uint64_t BackdropBlurCount() const { return backdropBlurs_; }

 private:
  struct SpriteEntry {
    std::weak_ptr<SpriteTexture> owner;  // an address can be reused once a picture is gone
    SDL_Texture* texture = nullptr;
    std::uint64_t lastUsed = 0;
  };
  using TextKey = std::tuple<std::string, int, std::uint8_t, std::uint32_t, std::string>;
  struct TextEntry {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    int ascent = 0;
    std::uint64_t lastUsed = 0;
  };

  SDL_Texture* TextureOf(const Sprite& sprite);
  void DrawTriangles(const Render::DrawList& list, const Render::DrawCommand& command);
  // Cuts the triangles in scratch_ that SDL's software rasterizer can't take whole into pieces.
  void SplitLargeTriangles(SDL_Texture* texture);
  // Whether SDL's software rasterizer would overflow on the triangle.
  static bool GetIsTooLarge(const SDL_Vertex* triangle, int textureW, int textureH);
  // Halvings of a triangle's sides at the most (pieces 4096 times smaller across).
  static constexpr int MaxSplitDepth = 12;
  void DrawText(const Render::TextRun& run);
  void BlurBackdrop(Rect area, float amount);
  void PushClip(Rect clip);
  void PopClip();
  void ApplyClip();
  bool GetIsClippedAway() const { return !clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0); }
  SDL_Rect ToSdl(Rect r) const;
  void Evict();

  SDL_Renderer* renderer_;
  bool software_ = false;
  std::shared_ptr<SdlFonts> fonts_;
  int width_ = 0;
  int height_ = 0;
  std::uint64_t frame_ = 0;
  std::vector<SDL_Rect> clips_;
  std::vector<SDL_Vertex> scratch_;
  std::vector<SDL_Vertex> split_;
  std::map<const SpriteTexture*, SpriteEntry> sprites_;
  std::map<TextKey, TextEntry> texts_;
  SDL_Texture* blur_ = nullptr;
  int blurWidth_ = 0;
  int blurHeight_ = 0;
  std::uint64_t textRenders_ = 0;
  std::uint64_t backdropBlurs_ = 0;
};

}  // namespace Engine
