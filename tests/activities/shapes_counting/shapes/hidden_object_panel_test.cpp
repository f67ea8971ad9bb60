// The round-3 panel: its picture made from the shape's data and fitted to the picture area (laid
// out at the first picture), replaced by the next one, missing for a shape the data lacks, and
// gone with the panel's disabling.
#include "activities/shapes_counting/shapes/hidden_object_panel.h"

#include <gtest/gtest.h>

#include "tests/activities/shapes_counting/shapes/rounds23_fixture.h"

namespace rounds23test {
namespace {

namespace hos = shapes::Screens::HiddenObjectScreen;

// Builds a small panel by hand and checks what it does with its picture and hint button. The
// constructor first puts picture templates for Circle and Square into the game data, then wires
// the panel's parts. SpawnPicture makes and fits the picture, and Init afterwards gives it the
// hero and the button its sprite and line. Disabling the panel undoes both.
class HiddenObjectPanelTest : public Rounds23Test {
protected:
    HiddenObjectPanelTest() {
        // Image heights chosen against a picture area 700 high: 350 must be scaled by 2 and 700 by
        // 1.
        AddPicture("Circle", 350);
        AddPicture("Square", 700);
        auto* root = engine::SceneObject::CreateWith<engine::RectTransform>("Panel");
        // The root stays inactive until all its parts are wired, so the panel is first enabled
        // with its fields set.
        root->SetActive(false);
        static_cast<engine::RectTransform*>(root->transform())->SetSizeDelta({1200, 900});
        panel = root->AddComponent<hos::HiddenObjectPanel>();
        panel->_rtHintsHolder = Rect("Hints", root, {300, 200});
        // 10 x 10 is a size the layout must replace, so the height of 700 found later can only
        // come from the panel.
        panel->_rtPictureSpawnRoot = Rect("Pictures", root, {10, 10});
        auto* hint = Rect("Hint", panel->_rtHintsHolder->sceneObject(), {100, 100});
        hint->sceneObject()->AddComponent<engine::Image>();
        panel->_btnVorboHiddenShape = hint->sceneObject()->AddComponent<engine::Button>();
        root->SetActive(true);
    }
    // Makes a child with a size of its own. Passing false to SetParent keeps the local values
    // instead of the place in the world.
    static engine::RectTransform* Rect(const std::string& name, engine::SceneObject* parent,
                                       engine::Vector2 size) {
        auto* object = engine::SceneObject::CreateWith<engine::RectTransform>(name);
        object->transform()->SetParent(parent->transform(), false);
        auto* rt = static_cast<engine::RectTransform*>(object->transform());
        rt->SetSizeDelta(size);
        return rt;
    }
    // A picture template of the shape whose image is `imageHeight` high, with a hint sprite.
    void AddPicture(const std::string& shape, float imageHeight) {
        auto* root = engine::SceneObject::CreateWith<engine::RectTransform>("Picture_" + shape);
        auto* picture = root->AddComponent<hos::HiddenObjectPicture>();
        picture->_symbol = shape;
        // The image is twice as wide as it is high, so Square's is 1400 x 700.
        picture->_rtPictureImage = Rect("Image", root, {imageHeight * 2, imageHeight});
        shapes::Data::HiddenObjectData entry;
        entry._picture = picture;
        // No texture is needed, since the sprite is only compared by identity with the one on the
        // hint button.
        entry._hint = engine::Sprite::Create(nullptr, {0, 0, 64, 64});
        data->_hiddenObjectData.push_back(entry);
    }

    hos::HiddenObjectPanel* panel = nullptr;
};

TEST_F(HiddenObjectPanelTest, PicturesFitThePictureAreaAndReplaceEachOther) {
    auto* circle = panel->SpawnPicture("Circle");
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->_pSymbol(), "Circle");
    // The High layout at the first picture: the hint area 1200 x 200, the picture area 1200 x 700.
    EXPECT_EQ(panel->_rtHintsHolder->rect().width, 1200);
    // The panel's height of 900 less the 200 of the hint area.
    EXPECT_EQ(panel->_rtPictureSpawnRoot->rect().height, 700);
    EXPECT_EQ(circle->transform()->parent(), panel->_rtPictureSpawnRoot.get());
    EXPECT_EQ(circle->transform()->localScale(), engine::Vector3(2, 2, 1));  // 700 / 350
    panel->Init(eVorbo::Pibbo, "Circle");
    EXPECT_EQ(circle->_pVorbo(), eVorbo::Pibbo);
    EXPECT_EQ(panel->_btnVorboHiddenShape->GetComponent<engine::Image>()->sprite(),
              data->_hiddenObjectData[0]._pHint());
    // Only sounds after the mark count, so the list shows what the click alone played: the hero's
    // line for the shape.
    auto mark = Mark();
    panel->_btnVorboHiddenShape->onClick().Invoke();
    EXPECT_EQ(PlayedSince(mark), (std::vector<std::string>{"pibbo_circle"}));

    // The reference turns false once its object is destroyed, where the bare pointer would be left
    // dangling.
    engine::Ref<hos::HiddenObjectPicture> first(circle);
    auto* square = panel->SpawnPicture("Square");
    // The replaced picture is checked only after a frame, which gives its destruction time to take
    // effect.
    Frames(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(panel->_pHiddenObjectPicture(), square);
    // The height alone sets the scale: at 1400 the image is wider than the 1200 area and still
    // keeps a scale of 1.
    EXPECT_EQ(square->transform()->localScale(), engine::Vector3(1, 1, 1));
}

TEST_F(HiddenObjectPanelTest, AShapeWithoutPictureIsAnErrorNamingIt) {
    // Star was never added to the data, so the call returns null and the panel holds no picture.
    EXPECT_EQ(panel->SpawnPicture("Star"), nullptr);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "No hidden-object picture for the shape \"Star\""))
        << log.Dump();
    EXPECT_EQ(panel->_pHiddenObjectPicture(), nullptr);
}

TEST_F(HiddenObjectPanelTest, DisablingThePanelDestroysItsPictureAndSilencesTheHint) {
    engine::Ref<hos::HiddenObjectPicture> picture(panel->SpawnPicture("Circle"));
    panel->Init(eVorbo::Zinni, "Circle");
    auto entry = panel->OnGamePrepared();
    Seconds(1);  // the entry is over, the pulse runs
    panel->sceneObject()->SetActive(false);
    Frames(1);
    EXPECT_FALSE(picture);
    auto* hint = panel->_btnVorboHiddenShape->transform();
    // The scale is read after the disabling and again a second later; a pulse still running would
    // have moved it.
    engine::Vector3 scale = hint->localScale();
    Seconds(1);
    EXPECT_EQ(hint->localScale(), scale);  // no pulse left
    auto mark = Mark();
    // The click reaches the button even now, so silence means that the line given by Init is gone.
    panel->_btnVorboHiddenShape->onClick().Invoke();
    EXPECT_TRUE(PlayedSince(mark).empty());
}

}  // namespace
}  // namespace rounds23test
