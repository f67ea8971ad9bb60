#pragma once
// Camera-flash photo effects on a canvas: a white flash fades out while a framed picture from a
// small reused pool flies in, spinning and growing; pictures are flicked off after 3.5 s, at
// once on a tap, or along a swipe. Overlapping animations of one owner (the flash, each slot, the
// clearing pass) are settled by generations: the newest wins, an older routine ends untouched.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/events/persistent_call_list.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/event_handlers.h"
#include "interaction/gestures/abstract_tappable.h"

namespace engine {
class Camera;
class CanvasScaler;
class Image;
class RawImage;
class RectTransform;
class SceneObject;
class Texture;
class Texture2D;
class Transform;
}  // namespace engine

namespace Tamblin::Effects {

// What both effects share: the pool's generations, the flash, the fly-in motion, the clearing
// pass and pointer input. A derived effect says where its slots are and what a clearing adds.
class PhotoEffectBase : public engine::GameBehaviour,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler {
    ENGINE_OBJECT(PhotoEffectBase, engine::GameBehaviour)
public:
    static constexpr float kClearDelay = 3.5f;
    static constexpr float kFlyInDuration = 0.5f;
    static constexpr float kFlashDuration = 1.0f;
    static constexpr float kClearDuration = 1.0f;
    static constexpr float kTapFraction = 0.05f;  // of the screen height

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    int picturePoolSize = 5;
    engine::Ref<engine::Image> flashImage;
    engine::Ref<engine::CanvasScaler> canvasScaler;
    int counter = 0;
    std::vector<int> imageAnimationsIDs;
    int flashEffectCoroutineID = 0;
    int clearPicturesCoroutineID = 0;

    // False when content left the effect without what it needs; then every call does nothing.
    bool IsReady() const { return ready_; }

protected:
    virtual engine::RectTransform* SlotRect(int /*slot*/) const { return nullptr; }
    virtual engine::SceneObject* SlotObject(int /*slot*/) const { return nullptr; }
    virtual void OnClearStarted() {}
    virtual void OnClearEnded(int /*slot*/) {}

    // Names the component and what it lacks in an error; the effect stays inert.
    bool Require(bool ok, const std::string& what);
    void MarkReady() { ready_ = true; }
    // Counts the picture and starts the flash and the delayed clearing pass.
    void BeginPicture();
    engine::Routine Flash();
    // The slot shows its picture already; flies it from `start` (canvas units) to the top middle.
    engine::Routine FlyIn(int slot, int generation, engine::Vector2 start);
    engine::Vector2 CanvasPointOf(const engine::Vector3& worldPos) const;
    void StartClearing(float delay, engine::Vector2 direction, bool easeIn);
    int NextSlot() const { return counter % picturePoolSize; }

private:
    engine::Routine ClearPass(float delay, engine::Vector2 direction, bool easeIn);
    engine::Routine ClearOne(int slot, engine::Vector2 direction, bool easeIn);
    float ReferenceHeight() const;

    bool ready_ = false;
};

class PhotoEffect : public PhotoEffectBase {
    ENGINE_OBJECT(PhotoEffect, PhotoEffectBase)
public:
    void Awake() override;

    int numPhotos() const { return static_cast<int>(photos.size()); }
    void DoPictureEffect();
    void DoDelyedPictureEffect(float delay);
    void ClearPictures();

    std::vector<engine::Ref<engine::Texture>> photos;
    engine::Ref<engine::SceneObject> framedPictureTemplate;
    engine::Ref<engine::Transform> cameraTransform;
    std::vector<engine::Ref<engine::RawImage>> framedImages;

protected:
    virtual bool ValidChoice() { return true; }
    virtual engine::Texture* TextureFor(int pictureCount) const;
    engine::RectTransform* SlotRect(int slot) const override;
    engine::SceneObject* SlotObject(int slot) const override;

private:
    void AnimateNextFramedImage();
    engine::Routine DelayedPicture(float delay);
};

// Every picture shows the one chosen texture.
class PhotoEffectImageSelection : public PhotoEffect {
    ENGINE_OBJECT(PhotoEffectImageSelection, PhotoEffect)
public:
    int photoChoice = 0;
    int indexCount = 0;  // a designer value

protected:
    bool ValidChoice() override;
    engine::Texture* TextureFor(int pictureCount) const override;
};

// One framed snapshot; it owns the texture it shows.
class RenderTexturePhoto : public engine::GameBehaviour {
    ENGINE_OBJECT(RenderTexturePhoto, engine::GameBehaviour)
public:
    void SetTexture(engine::Texture* texture);
    void SetPosition(const engine::Vector2& position);
    engine::Vector2 GetPosition() const;
    void SetEulerRotation(const engine::Vector3& euler);
    engine::Vector3 GetEulerRotation() const;
    void SetScale(const engine::Vector3& scale);
    void SetAsLastSibling();
    // Destroys the texture the picture shows.
    void Dispose();

    engine::Ref<engine::RawImage> photoImage;
    engine::Ref<engine::RectTransform> rect;
};

class RenderTexturePhotoEffect : public PhotoEffectBase {
    ENGINE_OBJECT(RenderTexturePhotoEffect, PhotoEffectBase)
public:
    void Awake() override;
    void OnDestroy() override;

    void TakePhoto(const engine::Vector3& cameraPosition);
    void TakePhoto(const engine::Vector3& cameraPosition, int index);
    void TakePhoto(const engine::Vector3& cameraPosition, engine::Camera* camera);
    void ClearPhotos();
    // A new texture with one rendering of the camera into its target; null without a target.
    static engine::Texture2D* GetRenderTextureImage(engine::Camera* camera);

    std::vector<engine::Ref<engine::Camera>> snapCameras;
    engine::Ref<engine::SceneObject> framedPictureTemplate;
    std::vector<engine::Ref<RenderTexturePhoto>> photos;
    int cameraIndex = 0;
    std::string cameraClick = "sfx_wup_camera_click";
    std::string clearPhoto = "sfx_wup_photo_swish";
    engine::PersistentCallList OnPhotosCleared;

protected:
    engine::RectTransform* SlotRect(int slot) const override;
    engine::SceneObject* SlotObject(int slot) const override;
    void OnClearStarted() override;
    void OnClearEnded(int slot) override;

private:
    engine::Routine Snapshot(engine::Vector3 cameraPosition);
};

}  // namespace Tamblin::Effects

namespace Tamblin::Hub {

// A camera standing in the scene: a tap takes a snapshot with its effect, the picture flying in
// from where the prop stands on the screen.
class PhotoCameraProp : public Input::AbstractTappable {
    ENGINE_OBJECT(PhotoCameraProp, Input::AbstractTappable)
public:
    void HandleTap() override;

    engine::Ref<Effects::RenderTexturePhotoEffect> photoEffect;
};

}  // namespace Tamblin::Hub
