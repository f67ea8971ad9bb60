/*
 * Flashes the screen, flies a framed picture onto the canvas and later slides it away, using a
 * fixed pool of picture slots. The base class runs the animations and reaches the slots through
 * SlotRect and SlotObject; one derived effect shows ready-made photos, the other renders a camera
 * into a new texture. Awake must pass its checks and fill the pool before pictures can be taken.
 * Animations carry a generation number, one counter per slot for movement and one each for the
 * flash and the clearing pass; a newer animation raises the counter, and the older coroutine quits
 * at its next check.
 */
#include "hub/effects/photo_effect.h"

#include <algorithm>
#include <cmath>

#include "core/geometry/geometry_classes.h"
#include "core/tweens/tween.h"
#include "engine/app/screen.h"
#include "engine/audio/audio_middleware.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/content/instantiate.h"
#include "engine/log/log.h"
#include "engine/loop/time.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/random/random.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture2d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"

namespace Tamblin::Effects {

namespace {
const engine::Vector2 kLeft{-1.0f, 0.0f};

float MainAspect() {
    const engine::Camera* main = engine::Camera::main();
    return main ? main->aspect() : 1.0f;
}

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
}  // namespace

// --- shared ----------------------------------------------------------------------------------

bool PhotoEffectBase::Require(bool ok, const std::string& what) {
    // Hands ok back so that Awake can chain its checks with ||: the first failure is logged and
    // the rest are not run.
    if (!ok)
        engine::Debug::LogError(GetType().name + " on '" + sceneObject()->name() + "' needs " +
                                    what + "; it takes no pictures",
                                this);
    return ok;
}

float PhotoEffectBase::ReferenceHeight() const {
    const auto* scaler = canvasScaler.get();
    return scaler ? scaler->referenceResolution().y : 0.0f;
}

engine::Vector2 PhotoEffectBase::CanvasPointOf(const engine::Vector3& worldPos) const {
    const engine::Camera* main = engine::Camera::main();
    if (!main || !canvasScaler) return {};
    return GeometryClasses::WorldToCanvasPosition(worldPos, canvasScaler.get(), main);
}

void PhotoEffectBase::BeginPicture() {
    counter += 1;
    StartCoroutine(Flash());
}

// Only the newest flash owns the image. An older one leaves without hiding it, since the newer one
// is still fading it.
engine::Routine PhotoEffectBase::Flash() {
    const int generation = ++flashEffectCoroutineID;
    engine::Image* image = flashImage.get();
    if (!image) co_return;
    image->sceneObject()->SetActive(true);
    const engine::Color opaque{1.0f, 1.0f, 1.0f, 1.0f};
    const engine::Color clear{1.0f, 1.0f, 1.0f, 0.0f};
    image->SetColor(opaque);
    float time = 0.0f;
    while (true) {
        // Read again on each frame, because the image may be destroyed while the coroutine is
        // suspended.
        image = flashImage.get();
        if (generation != flashEffectCoroutineID || !image) co_return;
        if (time >= kFlashDuration) break;
        image->SetColor(engine::Color::Lerp(opaque, clear, Clamp01(time / kFlashDuration)));
        time += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    image->sceneObject()->SetActive(false);
}

// Moves the slot's picture for as long as generation is still the slot's current number; a later
// shot or clear raises that number, and this coroutine then stops without setting its end values.
engine::Routine PhotoEffectBase::FlyIn(int slot, int generation, engine::Vector2 start) {
    const float h = ReferenceHeight();
    // A reference height of 1000 and an aspect of 1.5 give a target of (750, 600).
    const engine::Vector2 target{h * MainAspect() * 0.5f, h * 0.6f};
    // The picture spins through roughly two to three full turns, 720 to 1080 degrees either way,
    // and settles at a tilt of at most 10 degrees.
    const float sign = engine::Random::Range(0, 2) == 0 ? 1.0f : -1.0f;
    const engine::Vector3 startRot{0.0f, 0.0f, sign * engine::Random::Range(2.0f, 3.0f) * 360.0f};
    const engine::Vector3 targetRot{0.0f, 0.0f, engine::Random::Range(-10.0f, 10.0f)};
    const engine::Vector3 startScale{0.15f, 0.15f, 0.15f};
    const engine::Vector3 targetScale{1.0f, 1.0f, 1.0f};
    const auto slotIndex = static_cast<std::size_t>(slot);
    float time = 0.0f;
    while (true) {
        engine::RectTransform* rect = SlotRect(slot);
        if (imageAnimationsIDs[slotIndex] != generation || !rect) co_return;
        if (time >= kFlyInDuration) {
            rect->SetAnchoredPosition(target);
            rect->SetLocalEulerAngles(targetRot);
            rect->SetLocalScale(targetScale);
            co_return;
        }
        // Position and rotation slow down towards the end while the scale speeds up. Halfway
        // through, quadratic easing gives p = 0.75 and g = 0.25, so the picture is most of the way
        // there at a scale of 0.15 + 0.85 * 0.25 = 0.3625.
        const float p = Clamp01(Tween::QuadOut(time, 0.0f, 1.0f, kFlyInDuration));
        const float g = Clamp01(Tween::QuadIn(time, 0.0f, 1.0f, kFlyInDuration));
        rect->SetAnchoredPosition(start + (target - start) * p);
        rect->SetLocalEulerAngles(startRot + (targetRot - startRot) * p);
        rect->SetLocalScale(startScale + (targetScale - startScale) * g);
        time += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
}

void PhotoEffectBase::StartClearing(float delay, engine::Vector2 direction, bool easeIn) {
    // The pass indexes the slot arrays, which Awake fills only after its checks hold.
    if (!ready_) return;
    StartCoroutine(ClearPass(delay, direction, easeIn));
}

// Sends off the visible pictures one after another, stepping down through the ring from
// NextSlot(): with four slots, a start at 1 visits 1, 0, 3, 2.
engine::Routine PhotoEffectBase::ClearPass(float delay, engine::Vector2 direction, bool easeIn) {
    // Taken before the wait, so a newer pass replaces one still waiting. Each new picture starts a
    // delayed pass and thereby puts off the automatic clearing. Pictures already sliding out carry
    // on, as ClearOne follows the slot's number instead.
    const int generation = ++clearPicturesCoroutineID;
    co_await engine::WaitForSeconds(delay);
    int pointer = NextSlot();
    for (int i = 0; i < picturePoolSize; ++i) {
        if (generation != clearPicturesCoroutineID) co_return;
        if (engine::SceneObject* picture = SlotObject(pointer);
            picture && picture->activeInHierarchy()) {
            StartCoroutine(ClearOne(pointer, direction, easeIn));
            // Eased clearing spaces the pictures by 0.2 seconds; a drag uses 0.1, 0.05, 0.033 and
            // so on. Hidden slots add no wait but still count in i.
            co_await engine::WaitForSeconds(easeIn ? 0.2f : 0.1f / static_cast<float>(i + 1));
        }
        pointer = pointer == 0 ? picturePoolSize - 1 : pointer - 1;
    }
}

engine::Routine PhotoEffectBase::ClearOne(int slot, engine::Vector2 direction, bool easeIn) {
    const auto slotIndex = static_cast<std::size_t>(slot);
    // Taking a new number ends a fly-in still running in this slot, so the picture leaves from
    // wherever it has got to.
    const int generation = ++imageAnimationsIDs[slotIndex];
    engine::RectTransform* rect = SlotRect(slot);
    if (!rect) co_return;
    const engine::Vector2 start = rect->anchoredPosition();
    // A near-zero direction becomes a zero vector; the picture then turns on the spot until it is
    // hidden.
    const engine::Vector2 d =
        direction.magnitude() > 1e-5f ? direction.normalized() : engine::Vector2{};
    const engine::Vector2 target = start + d * (ReferenceHeight() * 1.5f);
    const engine::Vector3 startRot = rect->localEulerAngles();
    const engine::Vector3 targetRot =
        startRot + engine::Vector3{0.0f, 0.0f, engine::Random::Range(-1.0f, 1.0f) * 360.0f};
    OnClearStarted();
    float time = 0.0f;
    while (true) {
        rect = SlotRect(slot);
        // A superseded clear quits without hiding the picture or calling OnClearEnded, because the
        // slot now belongs to a newer animation.
        if (imageAnimationsIDs[slotIndex] != generation || !rect) co_return;
        if (time >= kClearDuration) break;
        const float x = time / kClearDuration;
        // Eased, the picture starts slowly: x = 0.5 gives 0.125 of the way. After a drag it moves
        // evenly at 1.5 times the pace, 0.75 at the same moment, and runs past target before it is
        // hidden.
        const float a = easeIn ? x * x * x : x * 1.5f;
        rect->SetAnchoredPosition(start + (target - start) * a);
        rect->SetLocalEulerAngles(startRot + (targetRot - startRot) * a);
        time += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    if (engine::SceneObject* picture = SlotObject(slot)) picture->SetActive(false);
    OnClearEnded(slot);
}

void PhotoEffectBase::OnPointerDown(engine::PointerEventData& /*eventData*/) {}

// Either gesture clears the pictures: a movement shorter than kTapFraction of the screen height
// counts as a tap and sends them left, a longer one sends them the way of the drag.
void PhotoEffectBase::OnPointerUp(engine::PointerEventData& eventData) {
    const engine::Vector2 drag = eventData.position - eventData.pressPosition;
    if (drag.magnitude() < static_cast<float>(engine::Screen::height()) * kTapFraction)
        StartClearing(0.0f, kLeft, true);
    else
        StartClearing(0.0f, drag, false);
}

// --- PhotoEffect -----------------------------------------------------------------------------

void PhotoEffect::Awake() {
    // Returning here skips MarkReady, and DoPictureEffect then does nothing. The photos check also
    // keeps TextureFor from indexing an empty list.
    if (!Require(picturePoolSize >= 1, "a picture pool of at least one") ||
        !Require(!photos.empty(), "at least one photo") ||
        !Require(framedPictureTemplate.get() != nullptr, "a framed picture template") ||
        !Require(canvasScaler.get() != nullptr, "a canvas scaler") || !ValidChoice())
        return;
    const auto size = static_cast<std::size_t>(picturePoolSize);
    framedImages.assign(size, nullptr);
    imageAnimationsIDs.assign(size, 0);
    for (std::size_t i = 0; i < size; ++i) {
        engine::SceneObject* copy = engine::Instantiate(framedPictureTemplate.get());
        // A copy without a RawImage leaves a null slot, for which SlotRect and SlotObject give
        // nullptr and the animations are skipped.
        auto* image = copy->GetComponent<engine::RawImage>();
        if (image) image->transform()->SetParent(transform(), false);
        copy->SetActive(false);
        framedImages[i] = image;
    }
    MarkReady();
}

engine::Texture* PhotoEffect::TextureFor(int pictureCount) const {
    // Cycles through the photos: when numPhotos() is 3, picture 7 shows index 1.
    return photos[static_cast<std::size_t>(pictureCount % numPhotos())].get();
}

engine::RectTransform* PhotoEffect::SlotRect(int slot) const {
    auto* image = framedImages[static_cast<std::size_t>(slot)].get();
    return image ? image->rectTransform() : nullptr;
}

engine::SceneObject* PhotoEffect::SlotObject(int slot) const {
    auto* image = framedImages[static_cast<std::size_t>(slot)].get();
    return image ? image->sceneObject() : nullptr;
}

void PhotoEffect::DoPictureEffect() {
    if (!IsReady()) return;
    BeginPicture();
    AnimateNextFramedImage();
    StartClearing(kClearDelay, kLeft, true);
}

void PhotoEffect::DoDelyedPictureEffect(float delay) {
    if (delay > 0.0f)
        StartCoroutine(DelayedPicture(delay));
    else
        DoPictureEffect();
}

engine::Routine PhotoEffect::DelayedPicture(float delay) {
    co_await engine::WaitForSeconds(delay);
    // Readiness is tested here, when the delay ends, not when the delayed call is made.
    DoPictureEffect();
}

void PhotoEffect::ClearPictures() {
    StartClearing(0.0f, kLeft, true);
}

void PhotoEffect::AnimateNextFramedImage() {
    const int slot = NextSlot();
    // The slot may still show an older picture in motion; the new number stops that animation
    // before the image is reused.
    const int generation = ++imageAnimationsIDs[static_cast<std::size_t>(slot)];
    auto* image = framedImages[static_cast<std::size_t>(slot)].get();
    if (!image) return;
    image->SetTexture(TextureFor(counter));
    image->sceneObject()->SetActive(true);
    image->transform()->SetAsLastSibling();
    const engine::Transform* from = cameraTransform.get();
    const engine::Vector2 start = from ? CanvasPointOf(from->position()) : engine::Vector2{};
    StartCoroutine(FlyIn(slot, generation, start));
}

// Runs from PhotoEffect::Awake before the effect is ready; TextureFor relies on it and has no
// range test of its own.
bool PhotoEffectImageSelection::ValidChoice() {
    return Require(photoChoice >= 0 && photoChoice < numPhotos(),
                   "a photo choice within its photos");
}

engine::Texture* PhotoEffectImageSelection::TextureFor(int /*pictureCount*/) const {
    return photos[static_cast<std::size_t>(photoChoice)].get();
}

// --- RenderTexturePhoto ----------------------------------------------------------------------

void RenderTexturePhoto::SetTexture(engine::Texture* texture) {
    // The texture shown before is not destroyed here, so it has to be released with Dispose first,
    // as Snapshot does.
    if (auto* image = photoImage.get()) image->SetTexture(texture);
}

void RenderTexturePhoto::SetPosition(const engine::Vector2& position) {
    if (auto* r = rect.get()) r->SetAnchoredPosition(position);
}

engine::Vector2 RenderTexturePhoto::GetPosition() const {
    const auto* r = rect.get();
    return r ? r->anchoredPosition() : engine::Vector2{};
}

void RenderTexturePhoto::SetEulerRotation(const engine::Vector3& euler) {
    if (auto* r = rect.get()) r->SetLocalEulerAngles(euler);
}

engine::Vector3 RenderTexturePhoto::GetEulerRotation() const {
    const auto* r = rect.get();
    return r ? r->localEulerAngles() : engine::Vector3{};
}

void RenderTexturePhoto::SetScale(const engine::Vector3& scale) {
    if (auto* r = rect.get()) r->SetLocalScale(scale);
}

void RenderTexturePhoto::SetAsLastSibling() {
    if (auto* r = rect.get()) r->SetAsLastSibling();
}

// Destroys the texture on show, so SetTexture must be given one that this photo may own, not a
// shared asset. The image lets go of it first and is not left pointing at a destroyed texture. A
// repeated call finds no texture and does nothing.
void RenderTexturePhoto::Dispose() {
    auto* image = photoImage.get();
    if (!image) return;
    if (engine::Texture* shown = image->texture()) {
        image->SetTexture(nullptr);
        engine::Object::Destroy(shown);
    }
}

// --- RenderTexturePhotoEffect ----------------------------------------------------------------

void RenderTexturePhotoEffect::Awake() {
    // An empty camera list must be refused here, because Snapshot takes a remainder by its size.
    if (!Require(picturePoolSize >= 1, "a picture pool of at least one") ||
        !Require(!snapCameras.empty(), "at least one snapshot camera") ||
        !Require(framedPictureTemplate.get() != nullptr, "a framed picture template") ||
        !Require(canvasScaler.get() != nullptr, "a canvas scaler"))
        return;
    const auto size = static_cast<std::size_t>(picturePoolSize);
    photos.assign(size, nullptr);
    imageAnimationsIDs.assign(size, 0);
    for (std::size_t i = 0; i < size; ++i) {
        engine::SceneObject* copy = engine::Instantiate(framedPictureTemplate.get());
        copy->transform()->SetParent(transform(), false);
        photos[i] = copy->GetComponentInChildren<RenderTexturePhoto>(true);
        copy->SetActive(false);
    }
    MarkReady();
}

void RenderTexturePhotoEffect::OnDestroy() {
    // Each snapshot has a texture of its own, so pictures still on show when the effect goes away
    // need theirs destroyed here.
    for (auto& photo : photos)
        if (auto* p = photo.get()) p->Dispose();
}

engine::RectTransform* RenderTexturePhotoEffect::SlotRect(int slot) const {
    auto* photo = photos[static_cast<std::size_t>(slot)].get();
    return photo ? photo->rect.get() : nullptr;
}

engine::SceneObject* RenderTexturePhotoEffect::SlotObject(int slot) const {
    auto* photo = photos[static_cast<std::size_t>(slot)].get();
    return photo ? photo->sceneObject() : nullptr;
}

// Called for each picture that starts to leave, so clearing four pictures plays the sound and
// raises the event four times.
void RenderTexturePhotoEffect::OnClearStarted() {
    engine::AudioMiddleware::PlaySound(clearPhoto);
    OnPhotosCleared.Invoke();
}

void RenderTexturePhotoEffect::OnClearEnded(int slot) {
    if (auto* photo = photos[static_cast<std::size_t>(slot)].get()) photo->Dispose();
}

void RenderTexturePhotoEffect::TakePhoto(const engine::Vector3& cameraPosition) {
    if (!IsReady()) return;
    BeginPicture();
    engine::AudioMiddleware::PlaySound(cameraClick);
    StartCoroutine(Snapshot(cameraPosition));
    StartClearing(kClearDelay, kLeft, true);
}

void RenderTexturePhotoEffect::TakePhoto(const engine::Vector3& cameraPosition, int index) {
    const int count = static_cast<int>(snapCameras.size());
    // An index out of range falls back to the first camera. The choice holds for one shot;
    // Snapshot then moves on to the next camera in the list.
    cameraIndex = index >= 0 && index < count ? index : 0;
    TakePhoto(cameraPosition);
}

void RenderTexturePhotoEffect::TakePhoto(const engine::Vector3& cameraPosition,
                                         engine::Camera* camera) {
    const auto found = std::find_if(snapCameras.begin(), snapCameras.end(),
                                    [camera](const auto& c) { return c.get() == camera; });
    // The null test matters because an empty entry in snapCameras would otherwise match a null
    // camera.
    cameraIndex =
        found == snapCameras.end() || !camera ? 0 : static_cast<int>(found - snapCameras.begin());
    TakePhoto(cameraPosition);
}

void RenderTexturePhotoEffect::ClearPhotos() {
    StartClearing(0.0f, kLeft, true);
}

// Takes the position by value: an object the caller passed by reference may be gone once the
// coroutine resumes after its wait.
engine::Routine RenderTexturePhotoEffect::Snapshot(engine::Vector3 cameraPosition) {
    const int count = static_cast<int>(snapCameras.size());
    if (cameraIndex < 0 || cameraIndex >= count) cameraIndex = 0;
    engine::Camera* camera = snapCameras[static_cast<std::size_t>(cameraIndex)].get();
    cameraIndex = (cameraIndex + 1) % count;
    const int slot = NextSlot();
    const auto slotIndex = static_cast<std::size_t>(slot);
    // The slot is claimed before the wait, so a shot or clear that comes in between can be noticed
    // afterwards. The old texture is destroyed here as well, since a clear cut short does not
    // reach OnClearEnded.
    const int generation = ++imageAnimationsIDs[slotIndex];
    if (auto* photo = photos[slotIndex].get()) photo->Dispose();
    co_await engine::WaitForEndOfFrame{};
    RenderTexturePhoto* photo = photos[slotIndex].get();
    if (!photo || imageAnimationsIDs[slotIndex] != generation) co_return;
    photo->SetTexture(GetRenderTextureImage(camera));
    photo->sceneObject()->SetActive(true);
    photo->SetAsLastSibling();
    StartCoroutine(FlyIn(slot, generation, CanvasPointOf(cameraPosition)));
}

// Renders the camera and copies the result into a new texture, which the receiver must destroy;
// RenderTexturePhoto::Dispose does so. After a null result the picture still flies in, but blank.
engine::Texture2D* RenderTexturePhotoEffect::GetRenderTextureImage(engine::Camera* camera) {
    engine::RenderTexture* target = camera ? camera->targetTexture() : nullptr;
    if (!target) {
        engine::Debug::LogError(
            "RenderTexturePhotoEffect: a snapshot camera has no target "
            "texture; the picture stays blank");
        return nullptr;
    }
    // The active render texture is shared state, so it is put back afterwards. ReadPixels reads
    // from the active one, so target has to be set first.
    engine::RenderTexture* previous = engine::RenderTexture::active();
    engine::RenderTexture::SetActive(target);
    camera->Render();
    const int w = target->width();
    const int h = target->height();
    engine::Texture2D* texture = engine::Texture2D::Create(w, h);
    texture->ReadPixels(engine::Rect(0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h)), 0,
                        0);
    texture->Apply();
    engine::RenderTexture::SetActive(previous);
    target->Release();
    return texture;
}

}  // namespace Tamblin::Effects

namespace Tamblin::Hub {

void PhotoCameraProp::HandleTap() {
    // The prop's world position becomes the point the picture flies in from.
    if (auto* effect = photoEffect.get()) effect->TakePhoto(transform()->position());
}

}  // namespace Tamblin::Hub

// TakePhoto is overloaded, so its registration below needs the cast to pick the version that takes
// just a position.
ENGINE_REGISTER(Tamblin::Hub::PhotoCameraProp, Tamblin::Input::AbstractTappable,
                "Tamblin.Hub.PhotoCameraProp",
                t.Field("photoEffect", &Tamblin::Hub::PhotoCameraProp::photoEffect))
ENGINE_REGISTER(
    Tamblin::Effects::PhotoEffect, Tamblin::Effects::PhotoEffectBase, "Tamblin.Effects.PhotoEffect",
    t.Field("photos", &Tamblin::Effects::PhotoEffect::photos);
    t.Field("framedPictureTemplate", &Tamblin::Effects::PhotoEffect::framedPictureTemplate);
    t.Field("cameraTransform", &Tamblin::Effects::PhotoEffect::cameraTransform);
    t.Method("DoPictureEffect", &Tamblin::Effects::PhotoEffect::DoPictureEffect);
    t.Method("DoDelyedPictureEffect", &Tamblin::Effects::PhotoEffect::DoDelyedPictureEffect);
    t.Method("ClearPictures", &Tamblin::Effects::PhotoEffect::ClearPictures))
ENGINE_REGISTER(Tamblin::Effects::PhotoEffectBase, engine::GameBehaviour,
                "Tamblin.Effects.PhotoEffectBase",
                t.Field("picturePoolSize", &Tamblin::Effects::PhotoEffectBase::picturePoolSize);
                t.Field("flashImage", &Tamblin::Effects::PhotoEffectBase::flashImage);
                t.Field("canvasScaler", &Tamblin::Effects::PhotoEffectBase::canvasScaler))
ENGINE_REGISTER(Tamblin::Effects::PhotoEffectImageSelection, Tamblin::Effects::PhotoEffect,
                "Tamblin.Effects.PhotoEffectImageSelection",
                t.Field("photoChoice", &Tamblin::Effects::PhotoEffectImageSelection::photoChoice);
                t.Field("indexCount", &Tamblin::Effects::PhotoEffectImageSelection::indexCount))
ENGINE_REGISTER(Tamblin::Effects::RenderTexturePhoto, engine::GameBehaviour,
                "Tamblin.Effects.RenderTexturePhoto",
                t.Field("photoImage", &Tamblin::Effects::RenderTexturePhoto::photoImage);
                t.Field("rect", &Tamblin::Effects::RenderTexturePhoto::rect))
ENGINE_REGISTER(
    Tamblin::Effects::RenderTexturePhotoEffect, Tamblin::Effects::PhotoEffectBase,
    "Tamblin.Effects.RenderTexturePhotoEffect",
    t.Field("snapCameras", &Tamblin::Effects::RenderTexturePhotoEffect::snapCameras);
    t.Field("framedPictureTemplate",
            &Tamblin::Effects::RenderTexturePhotoEffect::framedPictureTemplate);
    t.Field("cameraClick", &Tamblin::Effects::RenderTexturePhotoEffect::cameraClick);
    t.Field("clearPhoto", &Tamblin::Effects::RenderTexturePhotoEffect::clearPhoto);
    t.Field("OnPhotosCleared", &Tamblin::Effects::RenderTexturePhotoEffect::OnPhotosCleared);
    t.Method(
        "TakePhoto",
        static_cast<void (Tamblin::Effects::RenderTexturePhotoEffect::*)(const engine::Vector3&)>(
            &Tamblin::Effects::RenderTexturePhotoEffect::TakePhoto));
    t.Method("ClearPhotos", &Tamblin::Effects::RenderTexturePhotoEffect::ClearPhotos))
