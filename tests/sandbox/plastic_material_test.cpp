// The plastic look: the renderer gets a plastic material once, every value goes to the property
// block on Init (zeros too), the presets write their specular looks, and a snapshot copies the
// numbers.
#include <gtest/gtest.h>

#include "engine/render/builtin_shaders.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/scene_object.h"
#include "sandbox/materials/klemm_plastic_material.h"
#include "tests/kit/world_test.h"

namespace {

using namespace engine;
using Tamblin::Materials::KlemmPlasticMaterial;
using Preset = KlemmPlasticMaterial::MaterialPreset;

class PlasticMaterialTest : public testkit::WorldTest {
protected:
    // `set` runs after the preset is chosen and before the object is activated, so Init meets the
    // values as a designer would have left them.
    KlemmPlasticMaterial* Plastic(Preset preset = Preset::ShinyPlasticRound,
                                  const std::function<void(KlemmPlasticMaterial*)>& set = {}) {
        auto* go = SceneObject::Create("Toy");
        go->SetActive(false);
        go->AddComponent<Renderer>();
        auto* plastic = go->AddComponent<KlemmPlasticMaterial>();
        plastic->preset = preset;
        if (set) set(plastic);
        go->SetActive(true);
        return plastic;
    }
    // Reads what the renderer holds, not what the component remembers, so a value that was stored
    // but not written shows up.
    static MaterialPropertyBlock Block(const KlemmPlasticMaterial* plastic) {
        MaterialPropertyBlock block;
        plastic->GetComponent<Renderer>()->GetPropertyBlock(block);
        return block;
    }
};

TEST_F(PlasticMaterialTest, InitGivesThePlasticMaterialAndWritesEveryValueZerosIncluded) {
    // With no preset chosen, nothing overwrites the values set here.
    auto* plastic = Plastic(Preset::None, [](KlemmPlasticMaterial* p) {
        p->specLight2Direction = {0, 0.66f, 0.28f};
        p->bumpAmount = 0.0f;
        p->color = Color(0.2f, 0.4f, 0.6f, 1);
    });
    auto* renderer = plastic->GetComponent<Renderer>();
    Material* material = renderer->sharedMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->shaderName(), BuiltinShaders::kKlemmPlastic);
    EXPECT_FALSE(material->enableInstancing());
    const auto block = Block(plastic);
    // The entry's presence is checked apart from its value, since a zero read back would not by
    // itself prove that a zero was written.
    EXPECT_TRUE(block.HasFloat(Shader::PropertyToID("_BumpAmount")));
    EXPECT_FLOAT_EQ(block.GetFloat("_BumpAmount"), 0.0f);
    // A three-part direction fills the vector with w = 0; the tiling below fills x and y and
    // leaves the rest 0.
    EXPECT_EQ(block.GetVector("_Specular2_Dir"), Vector4(0, 0.66f, 0.28f, 0));
    EXPECT_EQ(block.GetColor("_Color"), Color(0.2f, 0.4f, 0.6f, 1));
    EXPECT_EQ(block.GetVector("_MainTex_Scale"), Vector4(1, 1, 0, 0));
    EXPECT_FLOAT_EQ(block.GetFloat("_Width2"), 10.0f);

    plastic->Init();  // again: the same material stays
    EXPECT_EQ(renderer->sharedMaterial(), material);
    // The setter writes to the property block at once, with no further Init.
    plastic->SetColor(Color::red());
    EXPECT_EQ(Block(plastic).GetColor("_Color"), Color::red());
}

TEST_F(PlasticMaterialTest, PresetsWinOverTheDesignersValues) {
    auto* face = Plastic(Preset::TokkelFace, [](KlemmPlasticMaterial* p) {
        p->decalTiling = {3, 3};
        p->smoothness = 0.2f;
    });
    // The face preset replaces the tiling of 3 and the smoothness of 0.2. Tiling 0.25 with offset
    // (0, 0.75) shows one cell of a 4 x 4 sheet: u from 0 to 0.25, v from 0.75 to 1.
    EXPECT_EQ(face->DecalTiling(), Vector2(0.25f, 0.25f));
    EXPECT_EQ(face->DecalOffset(), Vector2(0, 0.75f));
    EXPECT_FLOAT_EQ(face->Smoothness(), 0.7f);
    EXPECT_EQ(Block(face).GetVector("_MainTex_Offset"), Vector4(0, 0.75f, 0, 0));

    auto* toy =
        Plastic(Preset::ShinyPlasticRound, [](KlemmPlasticMaterial* p) { p->smoothness2 = 0.5f; });
    EXPECT_FLOAT_EQ(toy->Smoothness2(), 0.35f);
    // Set by hand to see which preset touches it: SatinRubber clears the second specular colour
    // but leaves this 0.6, while ShinyPlasticRound puts 0.35 back.
    toy->SetSmoothness2(0.6f);
    toy->SetPreset(Preset::SatinRubber);
    EXPECT_FLOAT_EQ(toy->Smoothness(), 0.1f);
    EXPECT_EQ(toy->SpecularColor(), Color(0.3f, 0.3f, 0.3f, 1));
    EXPECT_EQ(toy->SpecularColor2(), Color(0, 0, 0, 0));
    EXPECT_FLOAT_EQ(toy->Smoothness2(), 0.6f);
    toy->SetPreset(Preset::ShinyPlasticRound);
    const auto block = Block(toy);
    EXPECT_FLOAT_EQ(block.GetFloat("_Smoothness"), 0.7f);
    EXPECT_EQ(block.GetColor("_SpecularColor"), Color(1, 1, 1, 1));
    EXPECT_FLOAT_EQ(block.GetFloat("_Smoothness2"), 0.35f);
    EXPECT_EQ(block.GetColor("_SpecularColor2"), Color(1, 1, 1, 0.078f));
    toy->SetPreset(static_cast<Preset>(11));  // beyond the list: nothing changes
    EXPECT_FLOAT_EQ(toy->Smoothness(), 0.7f);
}

TEST_F(PlasticMaterialTest, ACloneCopiesTheNumbersButNoTextureOrPreset) {
    auto* source = Plastic(Preset::None, [](KlemmPlasticMaterial* p) {
        p->color = Color::green();
        p->width = 3.0f;
        p->specLight2Direction = {1, 2, 3};
        p->shadingDepth = 0.1f;
    });
    // A copy with another look of its own, smoothness 0.1, so that each number taken from the
    // source can be told apart.
    auto* copy = Plastic(Preset::SatinRubber);
    copy->SetFromClone(source->Clone());
    EXPECT_EQ(copy->Color(), Color::green());
    EXPECT_FLOAT_EQ(copy->Width(), 3.0f);
    EXPECT_EQ(copy->SpecularLight2Direction(), Vector3(1, 2, 3));
    // Read from the block, so SetFromClone has also passed the numbers on to the renderer.
    EXPECT_FLOAT_EQ(Block(copy).GetFloat("_Depth"), 0.1f);
    // The preset's name stays although the numbers no longer match it.
    EXPECT_EQ(copy->Preset(), Preset::SatinRubber);
    EXPECT_FLOAT_EQ(copy->Smoothness(), 0.7f);  // the source's smoothness, not the preset's
}

TEST_F(PlasticMaterialTest, WithoutARendererNothingIsApplied) {
    // The object is active from the start, so the component wakes as soon as it is added and must
    // cope with finding no renderer.
    auto* go = SceneObject::Create("Bare");
    auto* plastic = go->AddComponent<KlemmPlasticMaterial>();
    EXPECT_FALSE(plastic->isNewMat);
    EXPECT_EQ(log.Count(LogType::Exception), 0);
}

}  // namespace
