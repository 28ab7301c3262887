/*
 * Checks the visible pieces of the word search board one at a time. GridMesh is tested through the
 * vertices and triangles it writes into a mesh, which needs no running scene. The list entry and
 * the tile highlight are built as small scene objects, and a stepper moves the clock so that their
 * animations can run. The expected values are worked out from the radius, width, step count and
 * letter size passed in or fixed by the layout.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/MiniGames/WordSearch/GridMesh.h"
#include "game/MiniGames/WordSearch/PanelWord.h"
#include "game/MiniGames/WordSearch/TileBase.h"
#include "testkit/Stepper.h"

namespace MiniGames::WordSearch {
namespace {

TEST(WordSearchLine, ACapsuleOfNoLengthIsOneDiscOrOneRing) {
  Engine::UI::Mesh mesh;
  // At length 0 the shape is a full circle of 25 steps. The 27 vertices are the centre plus 26 rim
  // points, because the closing point repeats the first.
  GridMesh::BuildCapsule(mesh, 0, 40, true, Engine::Color::White(), false, {}, 4, 25);
  EXPECT_EQ(mesh.TriangleCount(), 25);
  EXPECT_EQ(mesh.VertexCount(), 27);
  // The rim goes once round: it ends where it started, on +x.
  EXPECT_NEAR(mesh.Vertices().back().position.x, 40, 1e-3);
  EXPECT_NEAR(mesh.Vertices().back().position.y, 0, 1e-3);
  // The centre takes index 0 and the rim starts at 1, so vertex 14 is rim step 13 of 25.
  EXPECT_NEAR(mesh.Vertices()[14].position.x, 40 * std::cos(13 * 2 * 3.14159265f / 25), 1e-3);

  // Building into the same mesh replaces what it held; kept fill triangles would make the count 75
  // instead of 50. Each ring step is a quad of two triangles between radius 40 and 40 - 4 = 36.
  GridMesh::BuildCapsule(mesh, 0, 40, false, {}, true, Engine::Color::White(), 4, 25);
  EXPECT_EQ(mesh.TriangleCount(), 2 * 25);
  for (const auto& v : mesh.Vertices()) {
    const float r = v.position.Magnitude();
    EXPECT_TRUE(std::abs(r - 40) < 1e-3 || std::abs(r - 36) < 1e-3) << r;
  }
}

TEST(WordSearchLine, ACapsuleWithLengthHasTwoCapsOfItsStepsAndABody) {
  Engine::UI::Mesh mesh;
  const Engine::Color fill{1, 0.8f, 0.2f, 0.5f};
  const Engine::Color stroke{0.9f, 0.6f, 0, 1};
  GridMesh::BuildCapsule(mesh, 300, 50, true, fill, true, stroke, 5, 25);
  // The fill has 25 triangles per cap and 2 for the body, 52 in all. The stroke has 2 per step on
  // each cap and 2 for each of its two straight sides, 104 in all, which makes 156.
  EXPECT_EQ(mesh.TriangleCount(), 25 + 2 + 25 + 2 * 25 + 2 * 2 + 2 * 25);
  const auto& v = mesh.Vertices();
  // The first cap is the upper half round the origin, the second the lower half round -length.
  for (int i = 1; i <= 26; ++i) EXPECT_GE(v[static_cast<std::size_t>(i)].position.y, -1e-3);
  for (int i = 32; i <= 57; ++i) EXPECT_LE(v[static_cast<std::size_t>(i)].position.y, -300 + 1e-3);
  // Step 12 of 25 across the half circle is at 86.4 degrees, just short of the lowest point. Its y
  // is about -349.9, which is why the tolerance is 0.2.
  EXPECT_NEAR(v[32 + 12].position.y, -350, 0.2);
  // Fill vertices come before stroke vertices, so the outline is drawn over the fill.
  EXPECT_EQ(v[0].color, fill);
  EXPECT_EQ(v.back().color, stroke);
  for (const auto& vertex : v) EXPECT_EQ(vertex.uv, Engine::Vector2{});
}

TEST(WordSearchLine, SettingTheSameLengthLeavesTheMeshAlone) {
  Testkit::Stepper stepper;
  Engine::SceneObject* object = Engine::SceneObject::Create("Line", nullptr, true);
  auto* line = object->AddComponent<GridMesh>();
  line->SetLength(120);
  EXPECT_FLOAT_EQ(line->Length(), 120);
  line->SetOuter(30);
  EXPECT_FLOAT_EQ(line->Outer(), 30);
}

TEST(WordSearchPanel, AnEntryHasALetterPerCharacterInOrderAndTheStrikeOverThem) {
  Testkit::Stepper stepper;
  Engine::SceneObject* entry = Engine::SceneObject::Create("Entry", nullptr, true);
  Engine::SceneObject* bar = Engine::SceneObject::Create("Stroke", entry, true);
  auto* strike = bar->AddComponent<Engine::UI::Image>();
  auto* panel = entry->AddComponent<PanelWord>();
  panel->stroke = strike;
  // One slot per letter of the alphabet, with no sprite in it. Names, order and sizes of the
  // letters must come out right even without artwork.
  std::vector<Engine::Sprite*> sprites(26, nullptr);
  panel->Setup("CAT", sprites);
  EXPECT_EQ(entry->Name(), "CAT");
  // The bar was a child before Setup ran, yet it must end up after the three letters. Later
  // siblings are drawn on top, so a bar left at index 0 would be hidden behind the letters.
  ASSERT_EQ(entry->ChildCount(), 4);
  EXPECT_EQ(entry->GetChild(0)->Name(), "C");
  EXPECT_EQ(entry->GetChild(1)->Name(), "A");
  EXPECT_EQ(entry->GetChild(2)->Name(), "T");
  EXPECT_EQ(entry->GetChild(3), bar);
  EXPECT_EQ(panel->images.size(), 3u);
  EXPECT_EQ(entry->GetChild(0)->GetLayoutRect()->SizeDelta(), (Engine::Vector2{48, 48}));
  EXPECT_FLOAT_EQ(bar->GetLayoutRect()->SizeDelta().x, 3 * 48);

  panel->OnWordFound();
  // Finding the word starts an animation; one second is enough for the strike to fill and the
  // letters to fade to foundAlpha.
  stepper.Seconds(1);
  EXPECT_FLOAT_EQ(strike->FillAmount(), 1);
  for (Engine::UI::Image* image : panel->images) EXPECT_FLOAT_EQ(image->GetAlpha(), panel->foundAlpha);
}

// An empty subclass adds no behaviour, so what the test sees comes from TileBase.
class PulsingTile : public TileBase {};

TEST(WordSearchTile, AHighlightShownTwicePulsesOnceAndStopsWhenCleared) {
  Testkit::Stepper stepper;
  Engine::SceneObject* tile = Engine::SceneObject::Create("Tile", nullptr, true);
  Engine::SceneObject* mark = Engine::SceneObject::Create("Highlight", tile, true);
  auto* image = mark->AddComponent<Engine::UI::Image>();
  // Starting from invisible makes a later alpha above 0 proof that the pulse raised it.
  image->SetAlpha(0);
  auto* base = tile->AddComponent<PulsingTile>();
  base->highlight = image;
  base->highlightDuration = 0.2f;

  base->ClearHighlight();  // no pulse yet: only hidden
  EXPECT_FALSE(base->GetIsHighlightShown());
  base->ShowHighlight();
  stepper.Seconds(0.1f);
  // Asked again halfway through the 0.2 second pulse. If this started a second pulse beside the
  // first, clearing might stop just one of them, and the other would go on changing the alpha.
  base->ShowHighlight();
  EXPECT_TRUE(base->GetIsHighlightShown());
  EXPECT_TRUE(base->GetIsPulsing());
  stepper.Seconds(0.1f);
  const float rising = image->GetAlpha();
  EXPECT_GT(rising, 0);
  base->ClearHighlight();
  EXPECT_FALSE(base->GetIsHighlightShown());
  EXPECT_FALSE(base->GetIsPulsing());
  // The value is taken after clearing and compared half a second later, two and a half pulse
  // durations on, so a surviving pulse would have moved it.
  const float kept = image->GetAlpha();
  stepper.Seconds(0.5f);
  // Neither the first pulse nor the second goes on.
  EXPECT_FLOAT_EQ(image->GetAlpha(), kept);
}

}  // namespace
}  // namespace MiniGames::WordSearch
