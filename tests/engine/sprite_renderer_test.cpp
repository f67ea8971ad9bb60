// Sprites, sprite renderers and what every renderer adds: sorting and a property block.
#include "engine/render/sprite_renderer.h"

#include <gtest/gtest.h>

#include "engine/content/resources.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "tests/kit/world_test.h"

using namespace engine;

namespace {

class SpriteRendererTest : public testkit::WorldTest {};

TEST_F(SpriteRendererTest, BoundsAreTheSpritesCarriedThroughTheTransformAndTheFlips) {
    // 200 x 100 pixels at 100 per unit: 2 x 1 units, the pivot a quarter in from the left.
    Texture2D texture(256, 256);
    // The pivot goes in as a fraction of the rect and reads back in pixels: 0.25 * 200 = 50 and
    // 0.5 * 100 = 50. Bounds are measured from the pivot, so the centre lies 100 - 50 = 50 pixels
    // to its right, or 0.5 units.
    Sprite* sprite = Sprite::Create(&texture, Rect(0, 0, 200, 100), {0.25f, 0.5f});
    EXPECT_EQ(sprite->pivot(), Vector2(50, 50));
    EXPECT_EQ(sprite->bounds().center, Vector3(0.5f, 0, 0));
    EXPECT_EQ(Sprite::Create(&texture, Rect())->rect().size(), Vector2(256, 256));  // whole texture

    auto* sr = Spawn<SpriteRenderer>("Sprite");
    Transform* t = sr->transform();
    t->SetPosition({10, 0, 5});
    EXPECT_EQ(sr->bounds().center, Vector3(10, 0, 5));  // no sprite: a point
    EXPECT_EQ(sr->bounds().size(), Vector3::zero());
    sr->SetSprite(sprite);
    // The pivot stays at (10, 0, 5) and the offset (0.5, 0, 0) to the centre is transformed:
    // scaling by 3 makes it 1.5, flipping x makes it -0.5, and a quarter turn about z puts it on y
    // and swaps width and height.
    struct Case {
        const char* what;
        Vector3 scale, euler;
        bool flipX, flipY;
        Vector3 centre, size;
    } cases[] = {
        {"as it is", {1, 1, 1}, {}, false, false, {10.5f, 0, 5}, {2, 1, 0}},
        {"scaled", {3, 2, 1}, {}, false, false, {11.5f, 0, 5}, {6, 2, 0}},
        {"flipped about the pivot", {1, 1, 1}, {}, true, false, {9.5f, 0, 5}, {2, 1, 0}},
        {"flipped upside down (centred pivot)",
         {1, 1, 1},
         {},
         false,
         true,
         {10.5f, 0, 5},
         {2, 1, 0}},
        {"turned a quarter about z", {1, 1, 1}, {0, 0, 90}, false, false, {10, 0.5f, 5}, {1, 2, 0}},
    };
    // The cases share one renderer, so each sets scale, angles and both flips; a value left out
    // would carry over from the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        t->SetLocalScale(c.scale);
        t->SetEulerAngles(c.euler);
        sr->SetFlipX(c.flipX);
        sr->SetFlipY(c.flipY);
        Bounds b = sr->bounds();
        EXPECT_EQ(b.center, c.centre);
        EXPECT_EQ(b.size(), c.size);
    }
}

TEST_F(SpriteRendererTest, ASpriteLoadsFromContent) {
    MountContent("tests/engine/fixtures/render_content");
    auto* sprite = Resources::Load<Sprite>("Sprites/Pack");
    // Stops the test here on a failed load, since the pointer is used next, and shows the log for
    // the reason.
    ASSERT_NE(sprite, nullptr) << log.Dump();
    Bounds b = sprite->bounds();  // 2 x 1 units standing on its pivot
    // The centre is half the height of 1 above the origin, so the pivot is in the middle of the
    // bottom edge.
    EXPECT_EQ(b.center, Vector3(0, 0.5f, 0));
    EXPECT_EQ(b.size(), Vector3(2, 1, 0));
}

TEST_F(SpriteRendererTest, APropertyBlockChangesOneRendererAndLeavesTheMaterialShared) {
    Material* shared = Material::Create("Sprites/Default");
    shared->SetFloat("_ColorAmount", 1.0f);
    auto* a = Spawn<SpriteRenderer>("A");
    auto* b = Spawn<SpriteRenderer>("B");
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    EXPECT_EQ(a->sortingLayerName(), "Default");
    EXPECT_EQ(a->sortingOrder(), 0);
    EXPECT_FALSE(a->HasPropertyBlock());

    const int id = Shader::PropertyToID("_ColorAmount");
    MaterialPropertyBlock block;
    // Reading from a renderer without a block gives an empty one, so a caller can read, change and
    // set back without checking first.
    a->GetPropertyBlock(block);
    EXPECT_TRUE(block.isEmpty());
    block.SetFloat(id, 0.15f);
    block.SetColor("_Tint", Color::red());
    a->SetPropertyBlock(block);
    block.SetFloat(id, 1.1f);  // the renderer holds its own copy

    MaterialPropertyBlock read;
    a->GetPropertyBlock(read);
    // Set by id and read by name: both reach the same entry.
    EXPECT_FLOAT_EQ(read.GetFloat("_ColorAmount"), 0.15f);
    EXPECT_EQ(read.GetColor("_Tint"), Color::red());
    EXPECT_FALSE(read.HasFloat("_Tint"));  // one value per name, of its kind
    EXPECT_FLOAT_EQ(read.GetFloat("_Missing"), 0.0f);
    // The block still holds the values read from A, so reading from B must replace its contents,
    // not add to them.
    b->GetPropertyBlock(read);
    EXPECT_TRUE(read.isEmpty());
    EXPECT_EQ(a->sharedMaterial(), shared);
    EXPECT_FLOAT_EQ(shared->GetFloat(id), 1.0f);

    // Setting an empty block takes the renderer's block away altogether.
    a->SetPropertyBlock(MaterialPropertyBlock());
    EXPECT_FALSE(a->HasPropertyBlock());

    // A texture offset for one renderer goes on its own copy of the material.
    a->material()->SetMainTextureOffset({0.5f, 0});
    // Asking for material() gave A a copy that has also taken the place of its shared material, so
    // the offset shows here, while B still draws with the original.
    EXPECT_EQ(a->sharedMaterial()->mainTextureOffset(), Vector2(0.5f, 0));
    EXPECT_EQ(b->sharedMaterial()->mainTextureOffset(), Vector2(0, 0));
}

}  // namespace
