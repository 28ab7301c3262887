/*
 * Checks how a PNG and its optional JSON sidecar become a Sprite, and how that sprite answers
 * pixel and alpha queries. A typical test writes a small known picture into a temporary content
 * folder, may add a sidecar beside it, loads both through Resources, and compares the sprite and
 * the captured log with values worked out by hand. The fixture points the runtime's resource
 * system at the folder before the test body runs, so files have to be written before the load that
 * needs them. The last two tests skip files and runtime and build a sprite directly over a texture
 * in memory.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/authoring/Instantiate.h"
#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Files.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Template.h"
#include "tests/engine/authoring/ContentFolder.h"

using namespace Engine;
using AuthoringTest::ContentFolder;
using AuthoringTest::LogCapture;

namespace {

class Picture : public Component {
 public:
  // Stays null when the authored reference can't be resolved, which the test with the wrong part
  // name relies on.
  Sprite* sprite = nullptr;
  void Deserialize(const nlohmann::json& d, Authoring::ReadContext& ctx) override { ctx.ReadAsset(d, "sprite", sprite); }
};
// Templates find the component by this string, so the JSON in the tests must use the same name as
// its "type".
SEEKSCAPE_REGISTER_COMPONENT(Picture, "Test.Picture");

// A 4 x 2 picture. Seen with y up: the bottom row is clear on its left half, the top row on its
// right half; red grows with x, green marks the top row.
std::uint8_t AlphaAt(int x, int yUp) { return (yUp == 0) == (x >= 2) ? 255 : 0; }

// SDL stores the top row first, while the expectations count y from the bottom, so the row is
// flipped while writing: surface row 0 becomes yUp 1. Pixel (3, 0) gets red 3 * 60 = 180, no green
// and alpha 255; pixel (0, 1) gets green 200 and alpha 255. A failed ASSERT here leaves only this
// helper, and the calling test goes on.
void WritePicture(const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_TRUE(s);
  for (int row = 0; row < 2; ++row)
    for (int x = 0; x < 4; ++x) {
      const int yUp = 1 - row;
      // Rows are stepped by the pitch, in bytes, because SDL may pad a row beyond its 4 * 4 bytes
      // of pixels.
      auto* p = static_cast<std::uint8_t*>(s->pixels) + row * s->pitch + x * 4;
      p[0] = static_cast<std::uint8_t>(x * 60);
      p[1] = static_cast<std::uint8_t>(yUp * 200);
      p[2] = 0;
      p[3] = AlphaAt(x, yUp);
    }
  ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(s);
}

class SpriteTest : public ::testing::Test {
 protected:
  void SetUp() override { rt.System<ResourceSystem>().SetContentRoot(content.Root()); }
  // Resources::Load takes paths relative to this "Resources" folder and without the extension,
  // while content.Write takes them from the content root.
  std::filesystem::path Res(const std::string& rel) const { return content.Root() / "Resources" / rel; }

  // Members are destroyed in reverse order, so the runtime goes first, while the folder and the
  // log capture still exist.
  ContentFolder content;
  LogCapture log;
  Runtime rt;
};

}  // namespace

TEST_F(SpriteTest, PictureWithoutSidecarHasTheDefaults) {
  WritePicture(Res("Items/key.png"));
  auto* s = Resources::Load<Sprite>("Items/key");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->Name(), "key");
  EXPECT_EQ(s->Texture().width, 4);
  EXPECT_EQ(s->Texture().height, 2);
  EXPECT_TRUE(s->Texture().pixels.empty()) << "the colours wait in the file until they are needed";
  EXPECT_EQ(s->GetRect(), Rect(0, 0, 4, 2));
  EXPECT_EQ(s->Pivot(), Vector2(0.5f, 0.5f));
  EXPECT_FLOAT_EQ(s->PixelsPerUnit(), 100);
  // The size is the rect divided by the pixels per unit: 4 / 100 and 2 / 100.
  EXPECT_EQ(s->Size(), Vector2(0.04f, 0.02f));
  EXPECT_TRUE(s->Border().GetIsZero());
  EXPECT_FALSE(s->GetHasOutline());
  EXPECT_TRUE(s->SubSprites().empty());
  EXPECT_EQ(s->TextureId(), 0u);
  // A picture without a sidecar is normal, so its absence must not be logged.
  EXPECT_TRUE(log.Messages().empty());
}

TEST_F(SpriteTest, PixelsAreReadWithYUpAndAlphaIsSampledBilinearly) {
  WritePicture(Res("Items/key.png"));
  auto* s = Resources::Load<Sprite>("Items/key");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->GetPixel(3, 0), Color(180 / 255.0f, 0, 0, 1));
  EXPECT_EQ(s->GetPixel(0, 1), Color(0, 200 / 255.0f, 0, 1));
  EXPECT_EQ(s->GetPixel(0, 0).a, 0);
  EXPECT_EQ(s->GetPixel(4, 0), Color::Clear());

  struct Case {
    float u, v, alpha;
  };
  // Texel centres lie at (x + 0.5) / 4 and (y + 0.5) / 2, so u = 0.125 is the middle of column 0.
  // At u = 0.5 the sample falls halfway between column 1, clear in the bottom row, and column 2,
  // opaque there, which gives 0.5. The borders 0 and 1 still belong to the sprite; beyond them the
  // alpha is 0.
  const Case cases[] = {
      {0.125f, 0.25f, 0},    // texel centre (0, 0)
      {0.125f, 0.75f, 1},    // (0, 1)
      {0.875f, 0.25f, 1},    // (3, 0)
      {0.875f, 0.75f, 0},    // (3, 1)
      {0.5f, 0.25f, 0.5f},   // between (1, 0) and (2, 0)
      {0.125f, 0.5f, 0.5f},  // between the rows
      {0.0f, 0.75f, 1},      // the edge repeats the edge texel
      {1.0f, 0.25f, 1},
      {1.01f, 0.5f, 0},      // outside the rect
      {0.5f, -0.01f, 0},
  };
  for (auto& c : cases) EXPECT_NEAR(s->GetAlphaAt(c.u, c.v), c.alpha, 1e-5) << c.u << ", " << c.v;

  // Once the renderer has the colours, nothing stays; the first hit test reads the alpha from the
  // file again and keeps it: a byte a pixel.
  s->SharedTexture()->DropColors();
  EXPECT_TRUE(s->Texture().pixels.empty());
  EXPECT_EQ(s->Texture().HeldBytes(), 0u);
  // The first call of this loop brings the alpha back; the results must equal those taken from the
  // full colours.
  for (auto& c : cases) EXPECT_NEAR(s->GetAlphaAt(c.u, c.v), c.alpha, 1e-5) << "dropped: " << c.u << ", " << c.v;
  // 4 x 2 pixels at one byte each; the colours would take 32.
  EXPECT_EQ(s->Texture().HeldBytes(), 8u);
  // With only alpha held, a pixel reads as white with its own alpha, but a position outside the
  // picture is still fully clear.
  EXPECT_EQ(s->GetPixel(3, 0), Color(1, 1, 1, 1));
  EXPECT_EQ(s->GetPixel(0, 0), Color(1, 1, 1, 0));
  EXPECT_EQ(s->GetPixel(4, 0), Color::Clear());
}

TEST_F(SpriteTest, SidecarGivesPlacementAndSubSprites) {
  WritePicture(Res("UI/sheet.png"));
  content.Write("Resources/UI/sheet.png.json", R"({"pixelsPerUnit": 50, "pivot": [0, 1], "border": [1, 0, 1, 0],
    "outline": [[0, 0], [4, 0], [4, 2]],
    "rects": {"left": {"rect": [0, 0, 2, 2], "pivot": [0.5, 0]},
              "right": {"rect": [2, 0, 2, 2], "border": [0, 1, 0, 1]}}})");
  auto* s = Resources::Load<Sprite>("UI/sheet");
  ASSERT_TRUE(s);
  EXPECT_FLOAT_EQ(s->PixelsPerUnit(), 50);
  EXPECT_EQ(s->Pivot(), Vector2(0, 1));
  // The pivot is a fraction of the rect, so (0, 1) on a 4 x 2 picture is pixel (0, 2), the top
  // left corner.
  EXPECT_EQ(s->PivotPixels(), Vector2(0, 2));
  EXPECT_EQ(s->Size(), Vector2(0.08f, 0.04f));
  EXPECT_EQ(s->Border(), (SpriteBorder{1, 0, 1, 0}));
  EXPECT_EQ(s->Outline(), (std::vector<Vector2>{{0, 0}, {4, 0}, {4, 2}}));
  // Local positions are measured from the pivot: (4 - 0) / 50 = 0.08 and (0 - 2) / 50 = -0.04.
  EXPECT_EQ(s->PixelToLocal({4, 0}), Vector2(0.08f, -0.04f));

  ASSERT_EQ(s->SubSprites().size(), 2u);
  Sprite* left = s->GetSubSprite("left");
  Sprite* right = s->GetSubSprite("right");
  ASSERT_TRUE(left && right);
  EXPECT_FALSE(s->GetSubSprite("middle"));
  EXPECT_EQ(left->GetRect(), Rect(0, 0, 2, 2));
  EXPECT_EQ(left->Pivot(), Vector2(0.5f, 0));
  // The part gives no pixelsPerUnit of its own and takes the sheet's 50.
  EXPECT_FLOAT_EQ(left->PixelsPerUnit(), 50);
  EXPECT_EQ(right->Border(), (SpriteBorder{0, 1, 0, 1}));
  // A part samples its own rect of the shared picture.
  EXPECT_NEAR(right->GetAlphaAt(0.25f, 0.25f), 1, 1e-5);
  EXPECT_NEAR(left->GetAlphaAt(0.25f, 0.25f), 0, 1e-5);
  // GetPixel counts from the part's corner too: (1, 0) in "right" is picture pixel (3, 0), with
  // red 3 * 60.
  EXPECT_EQ(right->GetPixel(1, 0).r, 180 / 255.0f);
  EXPECT_EQ(right->SharedTexture(), s->SharedTexture());
  // The id belongs to the shared texture, so setting it through the sheet shows up in its parts.
  s->SetTextureId(42);
  EXPECT_EQ(right->TextureId(), 42u);
  EXPECT_TRUE(log.Messages().empty());
}

TEST_F(SpriteTest, AuthoredFieldsNameASubSprite) {
  WritePicture(Res("UI/sheet.png"));
  content.Write("Resources/UI/sheet.png.json", R"({"rects": {"right": {"rect": [2, 0, 2, 2]}}})");
  // Both forms of an asset field are used here: a plain string names the whole sprite, an object
  // with "sub" names one of its parts.
  content.Write("Resources/UI/Icon.json", R"({"$template": {"components": [
    {"type": "Test.Picture", "sprite": {"$asset": "UI/sheet", "sub": "right"}}],
    "children": [{"name": "Whole", "components": [{"type": "Test.Picture", "sprite": "UI/sheet"}]},
                 {"name": "Wrong", "components": [{"type": "Test.Picture", "sprite": {"$asset": "UI/sheet", "sub": "nope"}}]}]}})");
  SceneObject* icon = Instantiate(*Resources::Load<Template>("UI/Icon"));
  ASSERT_TRUE(icon);
  Sprite* sheet = Resources::Load<Sprite>("UI/sheet");
  // Pointers are compared, so this also needs a later Load of the same path to return the sprite
  // that the template was given.
  EXPECT_EQ(icon->GetComponent<Picture>()->sprite, sheet->GetSubSprite("right"));
  EXPECT_EQ(icon->Find("Whole")->GetComponent<Picture>()->sprite, sheet);
  // A wrong part name leaves the field null instead of falling back to the whole sheet, and the
  // warning gives the JSON path of the field. The rest of the template is still instantiated.
  EXPECT_FALSE(icon->Find("Wrong")->GetComponent<Picture>()->sprite);
  EXPECT_TRUE(log.Has(LogType::Warning, "$template.children[1].components[0].sprite: asset 'UI/sheet' has no part 'nope'"));
}

TEST_F(SpriteTest, FaultySidecarsAndPictures) {
  WritePicture(Res("UI/cut.png"));
  content.Write("Resources/UI/cut.png.json", "{\"pivot\": [0,");
  WritePicture(Res("UI/odd.png"));
  content.Write("Resources/UI/odd.png.json", "{\"pixelsPerUnit\": \"many\",\n \"rects\": {\"a\": {\"rect\": [3, 0, 2, 2]}, \"b\": {}}}");
  content.Write("Resources/UI/junk.png", "not a picture");

  // A malformed sidecar is an error and no sprite.
  EXPECT_FALSE(Resources::Load<Sprite>("UI/cut"));
  EXPECT_EQ(log.Find(LogType::Error, "cut").rfind("Resources/UI/cut.png.json:1:", 0), 0u) << log.Find(LogType::Error, "cut");
  EXPECT_FALSE(Resources::Load<Sprite>("UI/junk"));
  EXPECT_TRUE(log.Has(LogType::Error, "Resources/UI/junk.png can't be read as a picture"));

  // Wrong values are warnings; the sprite loads with what can be used.
  auto* odd = Resources::Load<Sprite>("UI/odd");
  ASSERT_TRUE(odd);
  EXPECT_FLOAT_EQ(odd->PixelsPerUnit(), 100);
  EXPECT_EQ(log.Find(LogType::Warning, "pixelsPerUnit"),
            "Resources/UI/odd.png.json:1:19: pixelsPerUnit: expected a number, found a string");
  EXPECT_TRUE(log.Has(LogType::Warning, "Resources/UI/odd.png.json:2:26: rects.a.rect: the rect reaches outside the picture"));
  EXPECT_TRUE(log.Has(LogType::Warning, "rects.b: a sub-sprite needs its \"rect\""));
  ASSERT_TRUE(odd->GetSubSprite("a"));
  // The rect starts at x = 3 and asks for width 2, but the picture ends at 4, so it is cut to
  // width 1. Part "b" has no rect to cut and is left out altogether.
  EXPECT_EQ(odd->GetSubSprite("a")->GetRect(), Rect(3, 0, 1, 2));
  EXPECT_FALSE(odd->GetSubSprite("b"));

  // A composed picture's list of what it has drawn in is no sprite's business, and no fault.
  WritePicture(Res("UI/composed.png"));
  content.Write("Resources/UI/composed.png.json", "{\"pixelsPerUnit\": 100, \"items\": [{\"name\": \"star\"}], \"oops\": 1}");
  ASSERT_TRUE(Resources::Load<Sprite>("UI/composed"));
  EXPECT_FALSE(log.Has(LogType::Warning, "items: unknown key"));
  EXPECT_TRUE(log.Has(LogType::Warning, "oops: unknown key of a sprite's sidecar"));
}

TEST_F(SpriteTest, ASidecarPastTheContentCapIsRefusedUnread) {
  WritePicture(Res("UI/huge.png"));
  // Sparse: a file one byte past the cap that takes no room on the disk.
  content.Write("Resources/UI/huge.png.json", "");
  // Growing the file this way sets its length without writing text into it. The length is one byte
  // more than the largest allowed, so the test also pins the exact limit.
  std::filesystem::resize_file(Res("UI/huge.png.json"), Files::kMaxContentTextBytes + 1);
  // A sidecar that exists but can't be read means no sprite; the defaults are only for pictures
  // that have no sidecar.
  EXPECT_FALSE(Resources::Load<Sprite>("UI/huge"));
  EXPECT_EQ(log.Find(LogType::Error, "huge"), "Resources/UI/huge.png.json can't be read: cannot read '" +
                                                  Res("UI/huge.png.json").string() + "': larger than " +
                                                  std::to_string(Files::kMaxContentTextBytes) + " bytes");
}

TEST_F(SpriteTest, BordersLargerThanTheSpriteAndNumbersOutOfRangeAreRefused) {
  WritePicture(Res("UI/wide.png"));
  // The 4 x 2 picture: borders must fit its rect; a part's border must fit the part.
  content.Write("Resources/UI/wide.png.json", R"({"border": [3, 0, 2, 0], "pixelsPerUnit": 1e400,
    "rects": {"fits": {"rect": [0, 0, 2, 2], "border": [1, 1, 1, 1]},
              "tall": {"rect": [2, 0, 2, 2], "border": [0, 1e30, 0, 1e30]},
              "high": {"rect": [2, 0, 2, 2], "border": [0, 1, 0, 1.5]}}})");
  auto* wide = Resources::Load<Sprite>("UI/wide");
  ASSERT_TRUE(wide);
  // A border that doesn't fit is dropped whole, not shrunk, and the sprite itself remains.
  EXPECT_EQ(wide->Border(), SpriteBorder{});
  EXPECT_FLOAT_EQ(wide->PixelsPerUnit(), 100);
  // Unlike malformed JSON, a number out of range is logged as an error but doesn't stop the load;
  // the default of 100 takes its place.
  EXPECT_TRUE(log.Has(LogType::Error, "Resources/UI/wide.png.json:1:43: the number 1e400 is out of range"));
  EXPECT_TRUE(log.Has(LogType::Warning, "border: the border is larger than the sprite (4 x 2); the sprite has none"));
  EXPECT_EQ(wide->GetSubSprite("fits")->Border(), (SpriteBorder{1, 1, 1, 1}));
  EXPECT_EQ(wide->GetSubSprite("tall")->Border(), SpriteBorder{});
  EXPECT_EQ(wide->GetSubSprite("high")->Border(), SpriteBorder{});
  EXPECT_TRUE(log.Has(LogType::Warning, "rects.high.border: the border is larger than the sprite (2 x 2)"));
}

TEST(SpriteMadeInCodeTest, SpritesCanBeMadeOverPixels) {
  auto tex = std::make_shared<SpriteTexture>();
  tex->width = 2;
  tex->height = 1;
  // Four bytes a pixel in the order red, green, blue, alpha: an opaque red pixel, then a clear
  // blue one.
  tex->pixels = {255, 0, 0, 255, 0, 0, 255, 0};
  Sprite s(tex, Rect(0, 0, 2, 1), {0, 0}, 0);
  EXPECT_FLOAT_EQ(s.PixelsPerUnit(), 100);  // a useless value is not kept
  EXPECT_NEAR(s.GetAlphaAt(0.25f, 0.5f), 1, 1e-5);
  EXPECT_NEAR(s.GetAlphaAt(0.75f, 0.5f), 0, 1e-5);
}

TEST(SpriteMadeInCodeTest, AnOpaquePictureKeepsNothingOnceItsColoursAreDropped) {
  auto tex = std::make_shared<SpriteTexture>();
  tex->width = 2;
  tex->height = 2;
  // 2 x 2 pixels of four bytes, each 255, so the picture is opaque throughout.
  tex->pixels.assign(16, 255);
  Sprite s(tex, Rect(0, 0, 2, 2));
  tex->DropColors();
  // No alpha has to be kept when each pixel is opaque: inside the rect the answer is 1 without
  // stored bytes.
  EXPECT_EQ(tex->HeldBytes(), 0u);
  EXPECT_NEAR(s.GetAlphaAt(0.5f, 0.5f), 1, 1e-5);
  EXPECT_NEAR(s.GetAlphaAt(1.5f, 0.5f), 0, 1e-5);  // outside stays clear
  // A picture with no pixels at all stays clear too.
  auto none = std::make_shared<SpriteTexture>();
  none->DropColors();
  EXPECT_NEAR(Sprite(none, Rect(0, 0, 0, 0)).GetAlphaAt(0.5f, 0.5f), 0, 1e-5);
}
