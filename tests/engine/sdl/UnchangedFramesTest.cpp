// A frame that draws what the frame before drew is left out: neither drawn nor presented, while
// what a screenshot reads is still that frame. A change of anything drawn, or another picture in
// the place of one that is gone, draws again.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "SdlTestSupport.h"
#include "engine/backend/Backend.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

using namespace Engine;
using SdlTest::Near;
using SdlTest::Rgba;

namespace {

std::shared_ptr<SpriteTexture> Plain(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  auto tex = std::make_shared<SpriteTexture>();
  tex->width = tex->height = 4;
  for (int i = 0; i < 16; ++i) tex->pixels.insert(tex->pixels.end(), {r, g, b, 255});
  return tex;
}

// A 32 x 32 frame of the runtime's, a picture over its left half.
class UnchangedFrames : public ::testing::Test {
 protected:
  void Open(bool skip) {
    SdlBackendConfig c;
    c.offscreen = true;
    c.width = c.height = 32;
    c.skipUnchangedFrames = skip;
    made = CreateSdlBackends(c);
    ASSERT_TRUE(made.backend) << made.error;
    AttachBackend(rt, *made.backend);
    SceneObject* root = SceneObject::Create("Canvas", nullptr, true);
    auto* canvas = root->AddComponent<UI::Canvas>();
    canvas->SetScaleMode(UI::Canvas::ScaleMode::ConstantPixelSize);
    SceneObject* o = SceneObject::Create("Picture", root, true);
    o->GetLayoutRect()->SetAnchors({0, 0}, {0.5f, 1});
    o->GetLayoutRect()->SetSizeDelta({0, 0});
    image = o->AddComponent<UI::Image>();
    picture.emplace(Plain(255, 0, 0), Rect(0, 0, 4, 4));
    image->SetSprite(&*picture);
  }
  SdlBackend& Backend() { return *made.backend; }
  // The frame a screenshot would write: the pixel at (x, y), y up.
  Rgba Shot(int x, int y) {
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    EXPECT_TRUE(Backend().ReadFrame(rgba, w, h));
    const std::size_t i = (static_cast<std::size_t>(h - 1 - y) * w + x) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
  }

  SdlBackends made;  // outlives the runtime drawing through it
  Runtime rt;
  UI::Image* image = nullptr;
  std::optional<Sprite> picture;
};

TEST_F(UnchangedFrames, AStillFrameIsDrawnOnceAndAScreenshotStillShowsIt) {
  Open(true);
  rt.StepFrames(5, 1.0f / 60);
  EXPECT_EQ(Backend().PresentedFrameCount(), 1u);
  EXPECT_EQ(Backend().UnchangedFrameCount(), 4u);
  EXPECT_TRUE(Near(Shot(4, 16), Rgba{255, 0, 0, 255}, 2)) << Shot(4, 16);
  EXPECT_TRUE(Near(Shot(28, 16), Rgba{0, 0, 0, 255}, 2)) << Shot(28, 16);

  // A tint is a change; the frames after it are still again.
  image->SetColor(Color(0, 0, 1));
  rt.StepFrames(3, 1.0f / 60);
  EXPECT_EQ(Backend().PresentedFrameCount(), 2u);
  EXPECT_EQ(Backend().UnchangedFrameCount(), 6u);
  EXPECT_TRUE(Near(Shot(4, 16), Rgba{0, 0, 0, 255}, 2)) << "red tinted blue is black: " << Shot(4, 16);
}

TEST_F(UnchangedFrames, AnotherPictureAtTheAddressOfOneThatIsGoneIsDrawn) {
  Open(true);
  rt.StepFrames(2, 1.0f / 60);
  ASSERT_EQ(Backend().PresentedFrameCount(), 1u);
  // The same sprite address, the same quad and uvs: only the picture differs.
  picture.reset();
  picture.emplace(Plain(0, 255, 0), Rect(0, 0, 4, 4));
  image->SetSprite(&*picture);
  rt.StepFrames(2, 1.0f / 60);
  EXPECT_EQ(Backend().PresentedFrameCount(), 2u);
  EXPECT_TRUE(Near(Shot(4, 16), Rgba{0, 255, 0, 255}, 2)) << Shot(4, 16);
}

TEST_F(UnchangedFrames, WithoutTheSkipEveryFrameIsPresented) {
  Open(false);
  rt.StepFrames(5, 1.0f / 60);
  EXPECT_EQ(Backend().PresentedFrameCount(), 5u);
  EXPECT_EQ(Backend().UnchangedFrameCount(), 0u);
}

}  // namespace
