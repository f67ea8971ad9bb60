// The hidden-object picture: a tap's ray takes the first 2D collider under the pointer; objects
// of the shape are found once (their outline shown), found ones and decoys shake; each find names
// the shape and, after 9.5 s of quiet, Zinni asks for another one; the last find completes it.
#include <gtest/gtest.h>

#include <any>

#include "activities/shapes_counting/shapes/hidden_object_picture.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/ui/pointer_event_data.h"
#include "tests/activities/shapes_counting/shapes/rounds23_fixture.h"

namespace rounds23test {
namespace {

namespace hos = shapes::Screens::HiddenObjectScreen;

class HiddenObjectPictureTest : public Rounds23Test {
protected:
    // As a designer does: through the field content sets.
    static void MakeDecoy(hos::HiddenObject* object) {
        object->GetType().FindField("_pIsEnabled")->set(object, std::any(false));
    }
    // A picture of circles: objects of the shape at `found` x positions (y 100), decoys at
    // `decoys`, each 60 pixels square, at the origin of an overlay's pixel space.
    hos::HiddenObjectPicture* MakePicture(const std::vector<float>& found,
                                          const std::vector<float>& decoys) {
        auto* root = engine::SceneObject::CreateWith<engine::RectTransform>("Picture");
        root->SetActive(false);
        auto* picture = root->AddComponent<hos::HiddenObjectPicture>();
        picture->_symbol = "Circle";
        auto add = [&](float x, bool decoy) {
            auto* object =
                engine::SceneObject::CreateWith<engine::RectTransform>(decoy ? "Decoy" : "Circle");
            object->transform()->SetParent(root->transform(), false);
            object->transform()->SetLocalPosition({x, 100, 0});
            auto* hidden = object->AddComponent<hos::HiddenObject>();
            hidden->_img = object->AddComponent<engine::Image>();
            auto* collider = object->AddComponent<engine::BoxCollider2D>();
            collider->SetSize({60, 60});
            hidden->_collider = collider;
            auto* outline = engine::SceneObject::CreateWith<engine::RectTransform>("Outline");
            outline->transform()->SetParent(object->transform(), false);
            auto* image = outline->AddComponent<engine::Image>();
            image->SetColor({1, 1, 1, 0});
            hidden->_imgOutline = image;
            if (decoy) MakeDecoy(hidden);
            picture->_hiddenObjects.push_back(hidden);
            return hidden;
        };
        for (float x : found) objects.push_back(add(x, false));
        for (float x : decoys) objects.push_back(add(x, true));
        root->SetActive(true);
        completed = picture->onComplete.Subscribe([this] { ++completions; });
        finds = picture->onCorrectTap.Subscribe([this] { ++correctTaps; });
        Frames(1);
        return picture;
    }
    void Tap(hos::HiddenObjectPicture* picture, float x, float y = 100) {
        engine::PointerEventData event;
        event.position = {x, y};
        picture->OnPointerClick(event);
    }

    std::vector<hos::HiddenObject*> objects;
    engine::Subscription completed;
    engine::Subscription finds;
    int completions = 0;
    int correctTaps = 0;
};

TEST_F(HiddenObjectPictureTest, FindsCountOnceWhileFoundObjectsAndDecoysShake) {
    auto* picture = MakePicture({100, 300}, {500});
    picture->InitVorbo(eVorbo::Pibbo);
    auto mark = Mark();
    Tap(picture, 100);
    EXPECT_EQ(PlayedSince(mark), (std::vector<std::string>{"tap_correct", "pibbo_circle"}));
    EXPECT_EQ(correctTaps, 1);
    EXPECT_FALSE(objects[0]->_pIsEnabled());
    Seconds(0.6);
    EXPECT_FLOAT_EQ(objects[0]->_imgOutline->color().a, 1.0f);  // the outline faded in

    // Found before: the correct-tap sound and a sideways shake, no find.
    mark = Mark();
    Tap(picture, 100);
    Frames(3);
    EXPECT_EQ(PlayedSince(mark), (std::vector<std::string>{"tap_correct"}));
    EXPECT_NE(objects[0]->_img->transform()->localPosition(), engine::Vector3(100, 100, 0));
    // A decoy: the wrong-tap sound and the shake; nothing under the pointer: nothing at all.
    mark = Mark();
    Tap(picture, 500);
    Tap(picture, 700);
    Frames(3);
    EXPECT_EQ(PlayedSince(mark), (std::vector<std::string>{"tap_wrong"}));
    EXPECT_NE(objects[2]->_img->transform()->localPosition(), engine::Vector3(500, 100, 0));
    EXPECT_EQ(correctTaps, 1);
    EXPECT_EQ(completions, 0);
    Seconds(1.6);  // the shakes end where they began
    EXPECT_EQ(objects[2]->_img->transform()->localPosition(), engine::Vector3(500, 100, 0));

    // The last find completes the picture once; later taps are ignored.
    Tap(picture, 300);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(picture->_pIsCompleted());
    mark = Mark();
    Tap(picture, 500);
    Tap(picture, 100);
    EXPECT_TRUE(PlayedSince(mark).empty());
    EXPECT_EQ(completions, 1);
}

TEST_F(HiddenObjectPictureTest, ZinniAsksForAnotherAfterAQuietThatALaterFindRestarts) {
    auto* picture = MakePicture({100, 300, 500}, {});
    picture->InitVorbo(eVorbo::Pibbo);
    auto mark = Mark();
    Tap(picture, 100);
    Seconds(5);
    Tap(picture, 300);  // within the quiet: the first request never comes
    Seconds(9.4);
    EXPECT_EQ(CountSince(mark, "zinni_another"), 0);
    Seconds(0.2);
    EXPECT_EQ(CountSince(mark, "zinni_another"), 1);  // in Zinni's voice while Pibbo leads
    EXPECT_EQ(CountSince(mark, "pibbo_another"), 0);
    // The last find names the shape and asks for nothing more.
    mark = Mark();
    Tap(picture, 500);
    Seconds(10);
    EXPECT_EQ(PlayedSince(mark), (std::vector<std::string>{"tap_correct", "pibbo_circle"}));
}

}  // namespace
}  // namespace rounds23test
