// Photo effects: the pool reused in turn, the generations (the newest flash, fly-in or clearing
// wins), the clearing pass after a picture, a tap or a swipe, snapshot textures freed, and
// effects left without what they need staying inert.
#include "hub/effects/photo_effect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/screen.h"
#include "engine/audio/audio_middleware.h"
#include "engine/camera/camera.h"
#include "engine/math/mathf.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture2d.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "tests/kit/world_test.h"

namespace {

using namespace engine;
using namespace Tamblin::Effects;

// A square screen and canvas of 1000: the pictures land at (500, 600); a tap moves less than 50.
class PhotoEffectTest : public testkit::WorldTest {
protected:
    RenderTexture targetA{8, 8};
    RenderTexture targetB{8, 8};
    Camera* snapA = nullptr;
    Camera* snapB = nullptr;
    CanvasScaler* scaler = nullptr;
    Image* flash = nullptr;

    void SetUp() override {
        Screen::SetResolution(1000, 1000, false);
        auto* main = SceneObject::Create("Main");
        main->SetTag("MainCamera");
        // The camera prop test works out a screen position from this camera's view, so the aspect
        // is fixed at 1 to keep that sum simple.
        main->AddComponent<Camera>()->SetAspect(1.0f);
        snapA = Spawn<Camera>("SnapA");
        snapA->SetTargetTexture(&targetA);
        snapB = Spawn<Camera>("SnapB");
        snapB->SetTargetTexture(&targetB);
        scaler = Spawn<CanvasScaler>("Canvas");
        scaler->SetReferenceResolution({1000, 1000});
        flash = SceneObject::CreateWith<RectTransform>("Flash")->AddComponent<Image>();
        flash->sceneObject()->SetActive(false);
    }

    // Builds an effect with two snapshot cameras and a hidden frame to copy. A pool of 0 or
    // withCameras false gives an effect that reports what it lacks and does nothing, which the
    // last test relies on.
    RenderTexturePhotoEffect* MakeSnapshots(int pool = 5, bool withCameras = true) {
        auto* frame = SceneObject::CreateWith<RectTransform>("Frame");
        auto* photo = frame->AddComponent<RenderTexturePhoto>();
        photo->photoImage = frame->AddComponent<RawImage>();
        photo->rect = dynamic_cast<RectTransform*>(frame->transform());
        frame->SetActive(false);
        auto* host = SceneObject::CreateWith<RectTransform>("Photos");
        // The host is inactive while its fields are filled in and activated only at the end, so
        // the effect wakes with its cameras, template and pool size already set.
        host->SetActive(false);
        auto* effect = host->AddComponent<RenderTexturePhotoEffect>();
        if (withCameras) effect->snapCameras = {snapA, snapB};
        effect->framedPictureTemplate = frame;
        effect->picturePoolSize = pool;
        effect->flashImage = flash;
        effect->canvasScaler = scaler;
        host->SetActive(true);
        return effect;
    }

    // The picture counterpart of MakeSnapshots. The photos are taken by value, so a caller can
    // pass the same vector to two effects. An empty list, or a choice outside the list, gives an
    // effect that is not ready.
    PhotoEffect* MakePictures(std::vector<Ref<Texture>> photos, bool selection = false,
                              int choice = 0) {
        auto* frame = SceneObject::CreateWith<RectTransform>("Frame");
        frame->AddComponent<RawImage>();
        frame->SetActive(false);
        auto* host = SceneObject::CreateWith<RectTransform>("Pictures");
        host->SetActive(false);
        PhotoEffect* effect = nullptr;
        if (selection) {
            auto* chosen = host->AddComponent<PhotoEffectImageSelection>();
            chosen->photoChoice = choice;
            effect = chosen;
        } else {
            effect = host->AddComponent<PhotoEffect>();
        }
        effect->photos = std::move(photos);
        effect->framedPictureTemplate = frame;
        effect->flashImage = flash;
        effect->cameraTransform = Spawn<Transform>("CameraProp");
        effect->canvasScaler = scaler;
        host->SetActive(true);
        return effect;
    }

    // Counts over the whole log of plays, so the numbers expected later in a test include the
    // sounds of its earlier steps.
    static int Plays(const std::string& key) {
        int n = 0;
        for (const auto& p : AudioMiddleware::plays()) n += p.key == key;
        return n;
    }

    // Fills in just the press and release points, since the distance and direction between them
    // are what tell a tap from a swipe and aim the fling.
    static PointerEventData Release(Vector2 from, Vector2 to) {
        PointerEventData data;
        data.pressPosition = from;
        data.position = to;
        return data;
    }
};

// The counter moves on before a slot is used, so with a pool of five the pictures take slots 1, 2,
// 3, 4, 0 and then 1 again.
TEST_F(PhotoEffectTest, SnapshotsFlyInUseThePoolInTurnAndFreeTheirTextures) {
    auto* effect = MakeSnapshots();
    int cleared = 0;
    effect->OnPhotosCleared.AddListener([&] { ++cleared; });
    effect->TakePhoto({0, 0, 5});
    EXPECT_EQ(Plays("sfx_wup_camera_click"), 1);
    EXPECT_TRUE(flash->sceneObject()->activeSelf());
    RenderTexturePhoto* first = effect->photos[1].get();  // the first picture takes slot 1
    Frames(1);
    ASSERT_TRUE(first->sceneObject()->activeSelf());
    // The Ref reads as null once the texture is destroyed, so the test can hold on to it and later
    // see whether the snapshot was freed.
    Ref<Texture> firstShot = first->photoImage->texture();
    ASSERT_TRUE(firstShot);
    EXPECT_EQ(firstShot->width(), 8);
    // By 0.6 s the fly-in is over, so the picture must rest at the landing point at full size.
    Seconds(0.6);
    EXPECT_NEAR(first->GetPosition().x, 500.0f, 1e-3f);
    EXPECT_NEAR(first->GetPosition().y, 600.0f, 1e-3f);
    EXPECT_NEAR(first->rect->localScale().x, 1.0f, 1e-5f);
    Seconds(0.5);
    EXPECT_FALSE(flash->sceneObject()->activeSelf()) << "the flash fades out over a second";

    for (int i = 0; i < 5; ++i) effect->TakePhoto({0, 0, 5});  // the sixth reuses slot 1
    Frames(2);
    EXPECT_FALSE(firstShot) << "the old snapshot of the slot is destroyed before the new one";
    Ref<Texture> sixthShot = first->photoImage->texture();
    EXPECT_TRUE(sixthShot);
    // Six pictures were taken, but the last replaced the first in slot 1, so five are on show.
    int shown = 0;
    for (auto& p : effect->photos) shown += p->sceneObject()->activeSelf();
    EXPECT_EQ(shown, 5);

    // That is 3.5 s before the pass starts, 1 s for the five departures and 1.1 s for the last
    // picture to leave, 5.6 s in all.
    Seconds(3.5 + 5 * 0.2 + 1.1);  // the last picture's pass, five pictures 0.2 s apart
    for (auto& p : effect->photos) {
        EXPECT_FALSE(p->sceneObject()->activeSelf());
        EXPECT_EQ(p->photoImage->texture(), nullptr);
    }
    Frames(1);
    EXPECT_FALSE(sixthShot) << "a cleared picture frees its snapshot";
    // The picture replaced in slot 1 raises no event of its own: the count is of pictures cleared
    // from the screen, five, and not of the six taken.
    EXPECT_EQ(cleared, 5);
    EXPECT_EQ(Plays("sfx_wup_photo_swish"), 5);
}

// With a pool of one both pictures land in slot 0, and the two cameras are used in turn, so
// cameraIndex goes from 0 to 1 and back to 0.
TEST_F(PhotoEffectTest, DestroyingTheEffectFreesTheSnapshotItShows) {
    auto* effect = MakeSnapshots(1);
    effect->TakePhoto({0, 0, 5});
    effect->TakePhoto({0, 0, 5});  // same slot, same frame: the older snapshot is dropped
    Frames(1);
    Ref<Texture> shot = effect->photos[0]->photoImage->texture();
    ASSERT_TRUE(shot);
    EXPECT_EQ(effect->cameraIndex, 0) << "both pictures took their turn of the cameras";
    Object::Destroy(effect->sceneObject());
    Frames(1);
    EXPECT_FALSE(shot);
}

// The first picture alone would start its pass at 3.5 s. The second, taken at 1.0 s, moves the
// start to 4.5 s, so at 4.0 s both pictures must still be up and no swish heard.
TEST_F(PhotoEffectTest, ANewerPictureSupersedesTheEarlierClearingPass) {
    auto* effect = MakeSnapshots();
    effect->TakePhoto({0, 0, 5});
    Seconds(1.0);
    effect->TakePhoto({0, 0, 5});
    Seconds(3.0);  // 4 s after the first picture: its pass would have started by now
    EXPECT_TRUE(effect->photos[1]->sceneObject()->activeSelf());
    EXPECT_TRUE(effect->photos[2]->sceneObject()->activeSelf());
    EXPECT_EQ(Plays("sfx_wup_photo_swish"), 0);
    // Now 4.6 s in, the pass is 0.1 s old. The older picture leaves 0.2 s after the newer one, so
    // exactly one swish has played.
    Seconds(0.6);  // 3.5 s after the second: newest first
    EXPECT_EQ(Plays("sfx_wup_photo_swish"), 1);
    EXPECT_LT(effect->photos[2]->GetPosition().x, 500.0f);
    // The pass is now 1.6 s old. The older picture set off at 0.2 s and needed about a second, so
    // both are gone.
    Seconds(1.5);
    EXPECT_FALSE(effect->photos[1]->sceneObject()->activeSelf());
    EXPECT_FALSE(effect->photos[2]->sceneObject()->activeSelf());
}

// The limit is 5 % of the 1000 screen. The first release moves 40, which is a tap; the second
// moves exactly 50, which already counts as a swipe.
TEST_F(PhotoEffectTest, ATapEasesThePicturesLeftAndASwipeFlingsThemAlongIt) {
    auto* effect = MakeSnapshots();
    effect->TakePhoto({0, 0, 5});
    Seconds(0.6);
    RenderTexturePhoto* photo = effect->photos[1].get();
    auto tap = Release({100, 100}, {140, 100});
    effect->OnPointerUp(tap);
    // Half a second puts x near 312.5. The picture is then moving at about 1125 units a second, so
    // the tolerance of 30 allows for roughly 0.027 s of timing error.
    Seconds(0.5);
    // (0.5)³ of 1.5 reference heights to the left, give or take a frame.
    EXPECT_NEAR(photo->GetPosition().x, 500.0f - 0.125f * 1500.0f, 30.0f);
    EXPECT_NEAR(photo->GetPosition().y, 600.0f, 1e-3f);
    Seconds(0.6);
    EXPECT_FALSE(photo->sceneObject()->activeSelf());

    effect->TakePhoto({0, 0, 5});
    Seconds(0.6);
    // Slot 1 is free again by now, yet the second picture goes to slot 2: the counter keeps
    // advancing and does not look for an empty slot.
    photo = effect->photos[2].get();
    auto swipe = Release({100, 100}, {100, 150});  // exactly 5 % of the screen: a swipe
    effect->OnPointerUp(swipe);
    Seconds(0.5);
    // Linear, 1.5 times the offset per second: up by 0.75 × 1500.
    EXPECT_NEAR(photo->GetPosition().y, 600.0f + 0.75f * 1500.0f, 40.0f);
    EXPECT_NEAR(photo->GetPosition().x, 500.0f, 1e-3f);
}

// The second flash starts at 0.5 s. At 1.2 s the first would have ended and hidden the image,
// while the second is 0.7 s old and should show an alpha of 0.3.
TEST_F(PhotoEffectTest, ANewFlashRestartsFromOpaqueAndTheOlderOneStops) {
    auto* effect = MakePictures({Texture2D::Create(2, 2)});
    effect->DoPictureEffect();
    Seconds(0.5);
    EXPECT_NEAR(flash->color().a, 0.5f, 0.05f);
    effect->DoPictureEffect();
    // Checked before a frame has run, because the reset to opaque must happen inside the call.
    EXPECT_FLOAT_EQ(flash->color().a, 1.0f);
    Seconds(0.7);  // past the first flash's end: it ended without hiding the image
    EXPECT_TRUE(flash->sceneObject()->activeSelf());
    EXPECT_NEAR(flash->color().a, 0.3f, 0.05f);
    Seconds(0.4);
    EXPECT_FALSE(flash->sceneObject()->activeSelf());
}

// The counter picks both the slot and the texture when cycling, so the first picture shows texture
// 1 in slot 1 and texture 0 is not the first seen.
TEST_F(PhotoEffectTest, PicturesCycleTheirTexturesOrShowTheChosenOne) {
    std::vector<Ref<Texture>> textures{Texture2D::Create(1, 1), Texture2D::Create(1, 1),
                                       Texture2D::Create(1, 1)};
    auto* cycling = MakePictures(textures);
    cycling->DoDelyedPictureEffect(0.0f);  // within the call
    ASSERT_EQ(cycling->counter, 1);
    EXPECT_EQ(cycling->framedImages[1]->texture(), textures[1].get());
    cycling->DoDelyedPictureEffect(0.5f);
    Seconds(0.4);
    EXPECT_EQ(cycling->counter, 1);
    Seconds(0.2);
    EXPECT_EQ(cycling->counter, 2);
    EXPECT_EQ(cycling->framedImages[2]->texture(), textures[2].get());

    // Choice 0 is a telling one: slots 1 and 2 would hold textures 1 and 2 if the effect were
    // cycling, so finding texture 0 in both proves the choice is used.
    auto* chosen = MakePictures(textures, true, 0);
    chosen->DoPictureEffect();
    chosen->DoPictureEffect();
    EXPECT_EQ(chosen->framedImages[1]->texture(), textures[0].get());
    EXPECT_EQ(chosen->framedImages[2]->texture(), textures[0].get());
}

// The cases share one effect and run in order, so cameraIndex carries over. An index of -1 or 2
// and a camera outside the list fall back to camera 0, leaving 1. The last case gives no camera
// and continues from that 1, uses the second camera and wraps to 0, so moving it would change its
// expected value.
TEST_F(PhotoEffectTest, TheSnapshotCameraIsTheGivenOneOrTheFirst) {
    auto* effect = MakeSnapshots();
    Camera stranger;
    struct Case {
        std::function<void()> take;
        int next;  // cameraIndex after the picture: the one used, plus one, wrapped
    };
    const Vector3 at{0, 0, 5};
    const std::vector<Case> cases{
        {[&] { effect->TakePhoto(at, -1); }, 1},        {[&] { effect->TakePhoto(at, 2); }, 1},
        {[&] { effect->TakePhoto(at, 1); }, 0},         {[&] { effect->TakePhoto(at, snapB); }, 0},
        {[&] { effect->TakePhoto(at, &stranger); }, 1}, {[&] { effect->TakePhoto(at); }, 0},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        cases[i].take();
        EXPECT_EQ(effect->cameraIndex, cases[i].next) << "case " << i;
    }
}

TEST_F(PhotoEffectTest, ACameraPropTakesASnapshotThatFliesInFromWhereItStands) {
    auto* prop = Spawn<Tamblin::Hub::PhotoCameraProp>("CameraProp");
    prop->transform()->SetPosition({2, 0, 10});
    prop->HandleTap();  // without an effect: nothing
    EXPECT_EQ(Plays("sfx_wup_camera_click"), 0);

    auto* effect = MakeSnapshots();
    prop->photoEffect = effect;
    prop->HandleTap();
    EXPECT_EQ(Plays("sfx_wup_camera_click"), 1);
    // One frame only: the picture must be seen while it is still at its starting point, before the
    // flight carries it towards (500, 600).
    Frames(1);
    // The main camera looks along z with a square view of 60 degrees.
    const RenderTexturePhoto* photo = effect->photos[1].get();
    ASSERT_TRUE(photo->sceneObject()->activeSelf());
    // The prop is 2 to the side at a depth of 10, and half the view is 30 degrees, so x is 500 +
    // 500 × 0.2 / 0.577, about 673. It stands at the camera's height, so y is the middle, 500.
    const float x = 500.0f + 500.0f * (2.0f / 10.0f) / std::tan(Mathf::Deg2Rad * 30.0f);
    EXPECT_NEAR(photo->GetPosition().x, x, 1.0f);
    EXPECT_NEAR(photo->GetPosition().y, 500.0f, 1.0f);
}

TEST_F(PhotoEffectTest, AnEffectWithoutWhatItNeedsIsNamedAndInert) {
    // The capture has to exist before the effects are built, because the messages are logged while
    // the builders run.
    testkit::LogCapture log;
    auto* noPhotos = MakePictures({});
    auto* badChoice = MakePictures({Texture2D::Create(1, 1)}, true, 1);
    auto* noPool = MakeSnapshots(0);
    auto* noCameras = MakeSnapshots(5, false);
    EXPECT_TRUE(log.Matches("PhotoEffect on 'Pictures' needs at least one photo"));
    EXPECT_TRUE(log.Matches("PhotoEffectImageSelection on 'Pictures' needs a photo choice"));
    EXPECT_TRUE(log.Matches("RenderTexturePhotoEffect on 'Photos' needs a picture pool"));
    EXPECT_TRUE(log.Matches("RenderTexturePhotoEffect on 'Photos' needs at least one snapshot"));
    auto release = Release({0, 0}, {300, 0});
    // Each entry point is called on purpose, including the delayed one and the swipe, to show that
    // none of them touches the absent parts.
    for (PhotoEffect* e : {noPhotos, badChoice}) {
        EXPECT_FALSE(e->IsReady());
        e->DoPictureEffect();
        e->DoDelyedPictureEffect(0.1f);
        e->ClearPictures();
        e->OnPointerUp(release);
    }
    for (RenderTexturePhotoEffect* e : {noPool, noCameras}) {
        EXPECT_FALSE(e->IsReady());
        e->TakePhoto({}, 3);
        e->TakePhoto({}, snapA);
        e->ClearPhotos();
        e->OnPointerUp(release);
    }
    // Four seconds outlast both the 0.1 s delay and the 3.5 s wait for a clearing pass, so work
    // that was wrongly queued would have shown itself by now.
    Seconds(4.0);
    EXPECT_EQ(noPhotos->counter, 0);
    EXPECT_EQ(noPool->counter, 0);
    EXPECT_EQ(Plays("sfx_wup_camera_click"), 0);
}

}  // namespace
