#pragma once
// A location's picture as a place: one light that every picture in it takes, scenery and decoys
// painted into its background far to near, and the two measures that keep a hidden item fair: how
// much of it lies under what is drawn over it, and how far it stands out from what surrounds it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/contentgen/core/Color.h"
#include "tools/contentgen/core/Image.h"

namespace ContentGen {

struct SceneLight {
  Color color{1.0f, 1.0f, 1.0f, 1.0f};
  float strength = 0.0f;  // how far a picture takes on the light's colour, 0..1
  float towardX = -0.6f;  // unit direction toward the light on the screen, y down
  float towardY = -0.8f;
  float shade = 0.0f;     // brightness lost from a picture's lit side to its far side, 0..1
  Color haze{1.0f, 1.0f, 1.0f, 0.0f};  // far pictures fade toward it; its alpha is the most they take
  float hazeFar = 0.0f;   // picture height (from the top) where the haze is full
  float hazeNear = 0.0f;  // and where it is gone
};

// Shades a picture to the light as it will stand: its centre at picture height `y`, turned
// counter-clockwise by `degrees` (the lit side turns with the picture, the light does not).
void ApplyLight(Image& image, const SceneLight& light, float y, float degrees);
Image Mirrored(const Image& image);

// A picture turned and placed in the location's picture: the layer and its top-left corner there.
struct Placed {
  Image layer;
  int x = 0;
  int y = 0;
};
Placed Place(const Image& sprite, float cx, float cy, float degrees);

// The pixels of a placed picture with alpha of one half or more, in picture space.
struct Mask {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> on;

  bool At(int px, int py) const;
  int Count() const;
};
Mask MaskOf(const Placed& placed);

bool GetDoOverlap(const Mask& a, const Mask& b);
// The mask grown by `pixels` on every side (a square reach), for keeping a gap.
Mask Grown(const Mask& mask, int pixels);

// The share of `item`'s pixels that lie under any of `covers`.
float CoveredShare(const Mask& item, const std::vector<const Mask*>& covers);

// How far an item stands out: over the pixels along its edge (inside it, within two pixels of
// it), the mean distance in RGB (0..1 a channel) between the item's colour there and the mean
// colour of what lies under the item's surroundings in the 7 x 7 pixels around it.
float EdgeContrast(const Placed& item, const Mask& mask, const Image& under);

// An object painted into the background: scenery or a decoy.
struct Prop {
  std::string glyph;
  float x = 0.0f;  // centre, pixels from the top left
  float y = 0.0f;
  int size = 0;    // larger side
  float rotation = 0.0f;
  bool flip = false;
  bool shadow = true;
};

// Paints props into `background`, far (higher up) first, each shaded to the light with a soft
// shadow on the side away from it. `glyph` gives an emoji's picture.
void PaintProps(Image& background, std::vector<Prop> props, const SceneLight& light,
                const std::function<const Image&(const std::string&)>& glyph);

// A prop's picture as it is painted and as a cover over an item is drawn: fitted, mirrored, lit.
Image PropPicture(const Image& glyph, int size, bool flip, const SceneLight& light, float y, float degrees);

}  // namespace ContentGen
