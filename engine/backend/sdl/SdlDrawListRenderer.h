#pragma once
// Turns a frame's draw list into pixels with an SDL renderer: triangles with vertex colours (a
// sprite's texture or plain white), nested clips, text runs through SDL_ttf and blurred backdrops.
// The list is in screen pixels with the origin at the bottom-left; SDL's is the top-left, so y is
// flipped here and nowhere else. A sprite's uv (0, 0) is its picture's bottom-left corner.
//
// Text is rasterised in white once per font, size, style and string; colour, alpha and the run's
// scale apply when it is drawn. A backdrop with a key is read back and blurred once and kept while
// the key, its area and the frame's size stay; a kept backdrop over the whole frame hides what is
// drawn before it, so that is not drawn at all.
#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/backend/sdl/SdlFonts.h"
#include "engine/platform/Platform.h"
#include "engine/render/DrawList.h"

namespace Engine {

struct SpriteTexture;

class SdlDrawListRenderer {
 public:
  static constexpr std::uint64_t TextIdleFrames = 120;
  static constexpr std::size_t MaxTextTextures = 1024;

  SdlDrawListRenderer(SDL_Renderer* renderer, std::shared_ptr<SdlFonts> fonts);
  ~SdlDrawListRenderer();
  SdlDrawListRenderer(const SdlDrawListRenderer&) = delete;
  SdlDrawListRenderer& operator=(const SdlDrawListRenderer&) = delete;

  // What the quality level in force chooses: how pictures are sampled, and how many box passes
  // smooth a blurred backdrop (0 to MaxBlurPasses). A change applies from the next frame drawn.
  static constexpr int MaxBlurPasses = 8;
  void SetQuality(TextureFilter textureFilter, int blurPasses);
  TextureFilter GetTextureFilter() const { return textureFilter_; }
  int BlurPasses() const { return blurPasses_; }

  // Clears the renderer's current target (width x height pixels) to `clear` and draws the list.
  void Draw(const Render::DrawList& list, int width, int height, SDL_Color clear = {0, 0, 0, 255});

  // A picture's texture lives as long as the picture: its colours are dropped from memory once
  // uploaded, so it could not be made again.
  std::size_t SpriteTextureCount() const { return sprites_.size(); }
  std::size_t SpriteTextureBytes() const;
  std::size_t TextTextureCount() const { return texts_.size(); }
  // Work done since the renderer was made: runs of text rasterised, backdrops read back and blurred.
  std::uint64_t TextRenderCount() const { return textRenders_; }
  std::uint64_t BackdropBlurCount() const { return backdropBlurs_; }

 private:
  struct SpriteEntry {
    std::weak_ptr<SpriteTexture> owner;  // an address can be reused once a picture is gone
    SDL_Texture* texture = nullptr;
    std::size_t bytes = 0;
  };
  // Texts are kept in white (`rgb` White) unless they hold colour emoji, which a tint must not
  // touch: those are kept once per colour.
  static constexpr std::uint32_t White = 0xFFFFFF;
  struct TextKeyView {
    std::string_view font;
    int quarterPixels;
    std::uint8_t style;
    std::uint32_t rgb;
    std::string_view utf8;
  };
  struct TextKey {
    std::string font;
    int quarterPixels;
    std::uint8_t style;
    std::uint32_t rgb;
    std::string utf8;
    TextKeyView View() const { return {font, quarterPixels, style, rgb, utf8}; }
  };
  struct TextKeyLess {
    using is_transparent = void;
    static auto Tie(const TextKeyView& k) { return std::tie(k.quarterPixels, k.style, k.rgb, k.font, k.utf8); }
    bool operator()(const TextKeyView& a, const TextKeyView& b) const { return Tie(a) < Tie(b); }
    bool operator()(const TextKey& a, const TextKeyView& b) const { return Tie(a.View()) < Tie(b); }
    bool operator()(const TextKeyView& a, const TextKey& b) const { return Tie(a) < Tie(b.View()); }
    bool operator()(const TextKey& a, const TextKey& b) const { return Tie(a.View()) < Tie(b.View()); }
  };
  struct TextEntry {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    int ascent = 0;
    bool hasEmoji = false;
    std::uint64_t lastUsed = 0;
  };
  using TextMap = std::map<TextKey, TextEntry, TextKeyLess>;

  // A backdrop read back once: the picture averaged down by halvings (plain[i] is 2^(i+1) times
  // smaller) and each of those smoothed into a texture when first drawn.
  struct Backdrop {
    std::uint64_t key = 0;
    SDL_Rect rect{};
    int targetWidth = 0;
    int targetHeight = 0;
    std::vector<std::vector<Uint8>> plain;
    std::vector<SDL_Point> sizes;
    std::vector<SDL_Texture*> blurred;
    std::uint64_t lastUsed = 0;
  };
  // How a blur of some reach is drawn: the smoothed halving `level` (4 times smaller: 2), over the
  // sharp picture with `alpha` below a reach of 4, else opaque with the next halving over it by
  // `over`.
  struct BlurPlan {
    int level = 2;
    float alpha = 1;
    float over = 0;
  };
  static constexpr int MaxBlurLevel = 6;  // 64 times smaller
  static BlurPlan PlanBlur(float amount, float scale);

  SDL_Texture* TextureOf(const Sprite& sprite);
  void DrawTriangles(const Render::DrawList& list, const Render::DrawCommand& command);
  // Cuts the triangles in scratch_ that SDL's software rasterizer can't take whole into pieces.
  void SplitLargeTriangles(SDL_Texture* texture);
  // A lone quad whose texture is turned or flipped, cut so SDL does not draw it as a plain copy.
  void BreakTurnedQuad();
  // Whether SDL's software rasterizer would overflow on the triangle.
  static bool GetIsTooLarge(const SDL_Vertex* triangle, int textureW, int textureH);
  // Halvings of a triangle's sides at the most (pieces 4096 times smaller across).
  static constexpr int MaxSplitDepth = 12;
  // Vertices one draw may split into at the most; past it pieces draw whole. Wild uvs (a sprite's
  // border past its size) would otherwise split every triangle to the full depth, gigabytes a draw.
  static constexpr std::size_t MaxSplitVertices = std::size_t{3} << 16;
  void DrawText(const Render::TextRun& run);
  // Finds (or rasterises) the texture of a run: in white, or in `rgb` when it holds colour emoji.
  TextEntry* TextOf(const Render::TextRun& run, std::uint32_t rgb);
  // Keeps the textures of a command that is not drawn from being let go as idle.
  void Touch(const Render::DrawList& list, const Render::DrawCommand& command);
  void BlurBackdrop(const Render::DrawCommand& command);
  // The screen rect a blur command covers under the clip (empty: nothing to blur).
  SDL_Rect BlurRect(Rect area, const SDL_Rect* clip) const;
  Backdrop* KeptBackdrop(std::uint64_t key, const SDL_Rect& rect);
  Backdrop* CaptureBackdrop(std::uint64_t key, const SDL_Rect& rect);
  SDL_Texture* BlurLevel(Backdrop& backdrop, int level);
  // The index of the first command worth drawing: past every command that a kept, opaque backdrop
  // over the whole frame hides.
  std::size_t FirstVisibleCommand(const Render::DrawList& list);
  static void DestroyBackdrop(Backdrop& backdrop);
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
  TextMap texts_;
  std::vector<Backdrop> backdrops_;
  std::vector<Uint8> readBack_;
  std::uint64_t textRenders_ = 0;
  std::uint64_t backdropBlurs_ = 0;
  TextureFilter textureFilter_ = TextureFilter::Linear;
  int blurPasses_ = 3;
};

}  // namespace Engine
