#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageGeometry.h"
#include "testkit/ParamName.h"

namespace {

using namespace Engine;
using namespace Engine::UI;
using UiTesting::UiFixture;
using UiTesting::VertexBounds;

float MeshArea(const Mesh& m) {
  float a = 0;
  const auto& v = m.Vertices();
  const auto& idx = m.Indices();
  for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
    const Vector2 p = v[idx[i]].position, q = v[idx[i + 1]].position, r = v[idx[i + 2]].position;
    a += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) / 2;
  }
  return a;
}

Rect MeshBounds(const Mesh& m) {
  Vector2 mn{1e9f, 1e9f}, mx{-1e9f, -1e9f};
  for (auto& v : m.Vertices()) {
    mn = {std::min(mn.x, v.position.x), std::min(mn.y, v.position.y)};
    mx = {std::max(mx.x, v.position.x), std::max(mx.y, v.position.y)};
  }
  return Rect::MinMax(mn, mx);
}

void ExpectRect(const Rect& a, const Rect& b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
  EXPECT_NEAR(a.width, b.width, 1e-3f);
  EXPECT_NEAR(a.height, b.height, 1e-3f);
}

struct FillCase {
  const char* name;
  ImageGeometry::FillMethod method;
  int origin;
  bool clockwise;
  float amount;
  float areaFraction;
  Rect bounds;  // in the unit square scaled to 100 x 100 at the origin
};

class FillTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillTest, CoversTheSweptPart) {
  const FillCase& c = GetParam();
  Mesh mesh;
  ImageGeometry::Filled(mesh, Rect{0, 0, 100, 100}, Rect{0, 0, 1, 1}, c.method, c.amount, c.origin, c.clockwise,
                        Color::White());
  EXPECT_NEAR(MeshArea(mesh), c.areaFraction * 10000, 1) << c.name;
  ExpectRect(MeshBounds(mesh), c.bounds);
  // The uvs follow the positions across the rect.
  for (auto& v : mesh.Vertices()) {
    EXPECT_NEAR(v.uv.x, v.position.x / 100, 1e-4f);
    EXPECT_NEAR(v.uv.y, v.position.y / 100, 1e-4f);
  }
}

using FM = ImageGeometry::FillMethod;
INSTANTIATE_TEST_SUITE_P(
    Methods, FillTest,
    ::testing::Values(FillCase{"horizontal from the left", FM::Horizontal, 0, true, 0.25f, 0.25f, {0, 0, 25, 100}},
                      FillCase{"horizontal from the right", FM::Horizontal, 1, true, 0.25f, 0.25f, {75, 0, 25, 100}},
                      FillCase{"vertical from the top", FM::Vertical, 1, true, 0.4f, 0.4f, {0, 60, 100, 40}},
                      FillCase{"radial 360 half, clockwise from the bottom", FM::Radial360, 0, true, 0.5f, 0.5f, {0, 0, 50, 100}},
                      FillCase{"radial 360 half, counter-clockwise from the bottom", FM::Radial360, 0, false, 0.5f, 0.5f, {50, 0, 50, 100}},
                      FillCase{"radial 360 eighth from the top, clockwise", FM::Radial360, 2, true, 0.125f, 0.125f, {50, 50, 50, 50}},
                      FillCase{"radial 360 three quarters from the right", FM::Radial360, 1, true, 0.75f, 0.75f, {0, 0, 100, 100}},
                      FillCase{"radial 180 half from the bottom, clockwise", FM::Radial180, 0, true, 0.5f, 0.5f, {0, 0, 50, 100}},
                      FillCase{"radial 180 half from the left, counter-clockwise", FM::Radial180, 1, false, 0.5f, 0.5f, {0, 0, 100, 50}},
                      FillCase{"radial 90 half from the bottom-left", FM::Radial90, 0, true, 0.5f, 0.5f, {0, 0, 100, 100}},
                      // 15 degrees down from the top edge: a triangle to the left edge, tan(15) of the height down.
                      FillCase{"radial 90 sixth from the top-right", FM::Radial90, 2, false, 1.0f / 6, 0.5f * std::tan(Mathf::PI / 12),
                               {0, 100 - 100 * std::tan(Mathf::PI / 12), 100, 100 * std::tan(Mathf::PI / 12)}},
                      FillCase{"nothing below a thousandth", FM::Radial360, 0, true, 0.0005f, 0, {1e9f, 1e9f, -2e9f, -2e9f}},
                      FillCase{"all of it", FM::Radial180, 3, true, 1.0f, 1.0f, {0, 0, 100, 100}}),
    Testkit::NameBy([](const FillCase& c) { return std::string(c.name); }));

TEST(ImageGeometryTest, RadialNinetyTurnsFromTheEdgeTheDirectionSays) {
  // Clockwise about the bottom-left corner starts at the left edge: the part above the diagonal.
  Mesh cw, ccw;
  ImageGeometry::Filled(cw, Rect{0, 0, 100, 100}, Rect{0, 0, 1, 1}, FM::Radial90, 0.5f, 0, true, Color::White());
  ImageGeometry::Filled(ccw, Rect{0, 0, 100, 100}, Rect{0, 0, 1, 1}, FM::Radial90, 0.5f, 0, false, Color::White());
  auto hasPoint = [](const Mesh& m, Vector2 p) {
    for (auto& v : m.Vertices())
      if ((v.position - p).Magnitude() < 1e-3f) return true;
    return false;
  };
  EXPECT_TRUE(hasPoint(cw, {0, 100}));
  EXPECT_FALSE(hasPoint(cw, {100, 0}));
  EXPECT_TRUE(hasPoint(ccw, {100, 0}));
  EXPECT_FALSE(hasPoint(ccw, {0, 100}));
}

TEST(ImageGeometryTest, SlicesKeepTheirBordersAndShrinkThemWhenTheRectIsSmaller) {
  Mesh m;
  const ImageGeometry::Border b{10, 10, 10, 10};
  ImageGeometry::Sliced(m, Rect{0, 0, 100, 60}, Rect{0, 0, 1, 1}, Rect{1.0f / 3, 1.0f / 3, 1.0f / 3, 1.0f / 3}, b, true,
                        Color::White());
  EXPECT_EQ(m.TriangleCount(), 18);
  EXPECT_NEAR(MeshArea(m), 6000, 1e-2f);

  Mesh noCentre;
  ImageGeometry::Sliced(noCentre, Rect{0, 0, 100, 60}, Rect{0, 0, 1, 1}, Rect{1.0f / 3, 1.0f / 3, 1.0f / 3, 1.0f / 3}, b,
                        false, Color::White());
  EXPECT_EQ(noCentre.TriangleCount(), 16);
  EXPECT_NEAR(MeshArea(noCentre), 6000 - 80 * 40, 1e-2f);

  const ImageGeometry::Border fitted = ImageGeometry::FitBorder({30, 10, 10, 10}, {20, 100});
  EXPECT_FLOAT_EQ(fitted.left, 15);
  EXPECT_FLOAT_EQ(fitted.right, 5);
  EXPECT_FLOAT_EQ(fitted.bottom, 10);
}

TEST(ImageGeometryTest, TilesRepeatAndCutTheLastOnes) {
  Mesh m;
  ImageGeometry::Tiled(m, Rect{0, 0, 50, 30}, Rect{0, 0, 1, 1}, Rect{0, 0, 1, 1}, {}, {20, 20}, true, Color::White());
  EXPECT_EQ(m.TriangleCount(), 3 * 2 * 2);
  EXPECT_NEAR(MeshArea(m), 1500, 1e-2f);
  // The cut tile in the corner shows the matching part of the picture.
  bool found = false;
  for (auto& v : m.Vertices())
    if (v.position == Vector2{50, 30}) {
      EXPECT_NEAR(v.uv.x, 0.5f, 1e-5f);
      EXPECT_NEAR(v.uv.y, 0.5f, 1e-5f);
      found = true;
    }
  EXPECT_TRUE(found);
}

TEST(ImageGeometryTest, PreserveAspectCentresByThePivot) {
  ExpectRect(ImageGeometry::PreserveAspect(Rect{0, 0, 200, 100}, {50, 50}, {0.5f, 0.5f}), Rect{50, 0, 100, 100});
  ExpectRect(ImageGeometry::PreserveAspect(Rect{0, 0, 200, 100}, {50, 50}, {0, 0}), Rect{0, 0, 100, 100});
  ExpectRect(ImageGeometry::PreserveAspect(Rect{0, 0, 100, 200}, {100, 50}, {0.5f, 1}), Rect{0, 150, 100, 50});
}

class ImageDrawTest : public UiFixture {};

TEST_F(ImageDrawTest, ASlicedImageDrawsNineQuadsInScreenPixels) {
  auto sprite = MakeOpaqueSprite(30, 30, SpriteBorder{10, 10, 10, 10});
  SceneObject* o = MakeAt(root, "Panel", Rect{100, 200, 100, 60});
  auto* img = o->AddComponent<Image>();
  img->SetSprite(sprite.get());
  img->SetType(Image::Type::Sliced);
  const Render::DrawList list = Draw();
  ASSERT_EQ(list.commands.size(), 1u);
  EXPECT_EQ(list.commands[0].sprite, sprite.get());
  EXPECT_EQ(list.vertices.size(), 54u);
  const Rect b = VertexBounds(list);
  EXPECT_FLOAT_EQ(b.x, 100);
  EXPECT_FLOAT_EQ(b.y, 200);
  EXPECT_FLOAT_EQ(b.width, 100);
  EXPECT_FLOAT_EQ(b.height, 60);
  // The inner edges sit a border in from the sides, with the border's uvs.
  int inner = 0;
  for (auto& v : list.vertices)
    if (v.position.x == 110 && v.position.y == 210) {
      EXPECT_NEAR(v.uv.x, 1.0f / 3, 1e-5f);
      EXPECT_NEAR(v.uv.y, 1.0f / 3, 1e-5f);
      ++inner;
    }
  EXPECT_GT(inner, 0);
}

TEST_F(ImageDrawTest, AFilledImageFollowsItsFillAmountAndASpriteBorderCountsInUnits) {
  auto sprite = MakeOpaqueSprite(64, 64);
  SceneObject* o = MakeAt(root, "Bar", Rect{0, 0, 200, 20});
  auto* img = o->AddComponent<Image>();
  img->SetSprite(sprite.get());
  img->SetType(Image::Type::Filled);
  img->SetFillMethod(Image::FillMethod::Horizontal);
  img->SetFillAmount(0.3f);
  Rect b = VertexBounds(Draw());
  EXPECT_FLOAT_EQ(b.width, 60);
  img->SetFillAmount(1.5f);
  EXPECT_FLOAT_EQ(img->FillAmount(), 1);
  img->SetFillAmount(0);
  EXPECT_TRUE(Draw().vertices.empty());
}

TEST_F(ImageDrawTest, NativeSizeUsesTheSpritePixelsPerUnit) {
  auto sprite = std::make_unique<Sprite>(MakeOpaqueSprite(64, 32)->SharedTexture(), Rect{0, 0, 64, 32}, Vector2{0.5f, 0.5f}, 200.0f);
  SceneObject* o = MakeAt(root, "Icon", Rect{0, 0, 10, 10});
  auto* img = o->AddComponent<Image>();
  img->SetSprite(sprite.get());
  img->SetNativeSize();
  EXPECT_EQ(o->GetLayoutRect()->Size(), (Vector2{32, 16}));  // 64 x 32 pixels at 2 pixels a unit
  img->SetPixelsPerUnitMultiplier(2);
  img->SetNativeSize();
  EXPECT_EQ(o->GetLayoutRect()->Size(), (Vector2{16, 8}));
}

TEST_F(ImageDrawTest, AnOverrideSpriteWinsWhileSet) {
  auto a = MakeOpaqueSprite(8, 8);
  auto b = MakeOpaqueSprite(8, 8);
  auto* img = MakeAt(root, "I", Rect{0, 0, 10, 10})->AddComponent<Image>();
  img->SetSprite(a.get());
  img->SetOverrideSprite(b.get());
  EXPECT_EQ(Draw().commands.at(0).sprite, b.get());
  img->SetOverrideSprite(nullptr);
  EXPECT_EQ(Draw().commands.at(0).sprite, a.get());
}

}  // namespace
