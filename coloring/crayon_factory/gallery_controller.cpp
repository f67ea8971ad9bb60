/*
 * Runs the gallery room: it hangs the saved pictures in frames, sizes the walkable floor to their
 * number and answers taps on props, lamps and pictures. StartUp hides and locks the room, fetches
 * the items, then decodes the pictures over several frames; Show and Hide unlock and lock the room
 * around a visit. Choosing a picture suspends the room's controls and sends the heroes beside the
 * frame, and OnItemViewClosed gives the controls back. quantity_, set once in StartUp, drives the
 * frames, the floor box and the listeners.
 */
#include "coloring/crayon_factory/gallery_controller.h"

#include <algorithm>
#include <optional>
#include <string>

#include "coloring/crayon_factory/audio_manager.h"
#include "coloring/crayon_factory/gallery_characters_controller.h"
#include "coloring/crayon_factory/gallery_props.h"
#include "coloring/crayon_factory/transform_movement_projection.h"
#include "coloring/stores/coloring_info_holder.h"
#include "coloring/stores/file_texture_loader.h"
#include "coloring/stores/i_coloring_gallery.h"
#include "core/extensions/tamblin_utils.h"
#include "core/services/service_container.h"
#include "engine/app/screen.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/log/log.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "interaction/touch/i_touch_input_service.h"
#include "interaction/touch/touch_info.h"

namespace Tamblin::Activities::VorboCrayonFactory::Gallery {

using Data::GalleryItem;
using Data::IColoringGallery;
using Game::Interaction::Touch::ITouchInputService;
using Game::Interaction::Touch::TouchInfo;

namespace {

// Does not clamp t; SurfaceBox calls it only with t between 0 and 1.
engine::Vector3 Lerp(const engine::Vector3& a, const engine::Vector3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

// Gives the closest walkable point within kNavMeshReach, or nothing when the mesh is farther away
// than that.
std::optional<engine::Vector3> NavMeshPointNear(const engine::Vector3& position) {
    auto hit = engine::NavMesh::SamplePosition(position, GalleryController::kNavMeshReach,
                                               engine::NavMesh::AllAreas);
    if (!hit) return std::nullopt;
    return hit->position;
}

}  // namespace

void GalleryController::Start() {
    StartCoroutine(StartUp());
}

engine::Routine GalleryController::StartUp() {
    cam = engine::Camera::main();
    // Leaves the room locked until Show is called, so taps that arrive while the items load are
    // ignored by OnTap.
    Hide();
    if (backButton) {
        engine::Ref<GalleryController> self = this;
        backButton->onClick().AddListener([self] {
            if (self) self->OnReturn();
        });
    }
    // The flag keeps the tap handler from being added twice and tells OnDestroy whether there is
    // one to remove.
    if (inputService && !tapSubscribed_) {
        inputService->AddTapEvent(
            ITouchInputService::TouchInfoDelegate(this, &GalleryController::OnTap));
        tapSubscribed_ = true;
    }

    std::vector<GalleryItem> items;
    if (auto* gallery = Quillmoth::Core::ServiceContainer::GetService<IColoringGallery>())
        items = co_await gallery->Get(static_cast<int>(pictures.size()));
    // Neither list may be overrun: 12 items for 8 frames give 8, and 3 items give 3. Without a
    // gallery service the list stays empty and this is 0.
    quantity_ = static_cast<int>(std::min(items.size(), pictures.size()));

    // An empty gallery still needs a floor for the heroes, so the mesh is built before leaving. No
    // frame gets a listener.
    if (quantity_ == 0) {
        BuildNavMesh();
        co_return;
    }
    pictureUris_.clear();
    for (int i = 0; i < quantity_; ++i) {
        // The first minAmount frames are on show from the content; the others come on here.
        if (quantity_ >= minAmount) {
            auto& picture = pictures[static_cast<std::size_t>(i)];
            if (picture.frame) picture.frame->sceneObject()->SetActive(true);
            if (picture.button) picture.button->sceneObject()->SetActive(true);
        }
        pictureUris_.push_back(items[static_cast<std::size_t>(i)].UserCompositeData);
    }
    // Sized like pictureUris_, as ShowPicture checks its index against this list and then reads
    // both.
    pictureShown_.assign(pictureUris_.size(), false);
    ShowPicture(0);
    BuildNavMesh();
    // Frames take taps from here on, before all pictures are decoded. OnPictureSelected makes up
    // for that by calling ShowPicture for the one chosen.
    Subscribe();
    // Decoding every saved picture at once held up the room's first frame: one a frame after
    // the first, newest first, unless a picture is opened before its turn.
    for (int i = 1; i < quantity_; ++i) {
        // Tested before the wait, so a picture already opened does not cost a frame. One opened
        // during the wait is caught by the same test inside ShowPicture.
        if (pictureShown_[static_cast<std::size_t>(i)]) continue;
        co_await engine::NextFrame{};
        ShowPicture(i);
    }
}

void GalleryController::ShowPicture(int frameIndex) {
    if (frameIndex < 0 || frameIndex >= static_cast<int>(pictureShown_.size())) return;
    if (pictureShown_[static_cast<std::size_t>(frameIndex)]) return;
    // Set before the load, so a file that fails is not tried again by the start-up loop or by a
    // later tap.
    pictureShown_[static_cast<std::size_t>(frameIndex)] = true;
    auto& picture = pictures[static_cast<std::size_t>(frameIndex)];
    const std::string& uri = pictureUris_[static_cast<std::size_t>(frameIndex)];
    // A file that does not load leaves the frame with an empty image; it still opens.
    auto* sprite = QXV::Data::FileTextureLoader::LoadSprite(GalleryItem::PathOf(uri),
                                                            QXV::Data::kPicturePixels);
    // Keeps hold of the sprites made here, so that OnDestroy can destroy them; picture.sprite
    // alone would not tell them from sprites set in the content.
    if (sprite) madeSprites_.emplace_back(sprite);
    picture.sprite = sprite;
    if (picture.button)
        if (auto* image = picture.button->GetComponent<engine::Image>()) image->SetSprite(sprite);
}

// Chooses the floor's size and centre for a number of pictures: the initial box up to minAmount,
// the largest box when every frame is filled, and a straight blend between. With minAmount 4 and
// 12 frames, 6 pictures give t = 2 / 8 = 0.25, a quarter of the way. The two early returns also
// keep the divisor above zero, because a count that passes both lies strictly between minAmount
// and the number of frames.
std::pair<engine::Vector3, engine::Vector3> GalleryController::SurfaceBox(int count) const {
    const int frames = static_cast<int>(pictures.size());
    if (count <= minAmount) return {initialSize, initialCenter};
    if (count >= frames) return {maxSize, maxCenter};
    const float t = static_cast<float>(count - minAmount) / static_cast<float>(frames - minAmount);
    return {Lerp(initialSize, maxSize, t), Lerp(initialCenter, maxCenter, t)};
}

void GalleryController::BuildNavMesh() {
    if (!navMesh) return;
    const auto [size, center] = SurfaceBox(quantity_);
    // The box has to be set before the build, which works from the surface's current size and
    // centre. The right end is half the width past the centre: centre x 5 and width 20 give a
    // limit of 15.
    navMesh->SetSize(size);
    navMesh->SetCenter(center);
    navMesh->BuildNavMesh();
    // The follow point never passes the end of the walkable floor.
    if (movementProjection) movementProjection->UpdateMaxRight(center.x + size.x * 0.5f);
}

void GalleryController::Subscribe() {
    SubscribeFrames();
}

// Called at start-up and again each time an opened picture closes. UnsubscribeFrames must run
// between two calls, or one tap would report the same picture twice.
void GalleryController::SubscribeFrames() {
    engine::Ref<GalleryController> self = this;
    const int count = std::min(quantity_, static_cast<int>(pictures.size()));
    for (int i = 0; i < count; ++i)
        if (auto& button = pictures[static_cast<std::size_t>(i)].button)
            button->onClick().AddListener([self, i] {
                if (self) self->OnPictureSelected(i);
            });
}

// Clears every listener on the buttons, including those added by other code, and covers all
// frames, not just the first quantity_.
void GalleryController::UnsubscribeFrames() {
    for (auto& picture : pictures)
        if (picture.button) picture.button->onClick().RemoveAllListeners();
}

void GalleryController::Show() {
    if (charactersController) {
        charactersController->UnlockAll();
        charactersController->SetDefaultLeader();
    }
    // Comes after the unlock and the leader choice, so the greeting starts from heroes free to
    // act.
    ReactOnStart();
    isLocked_ = false;
    if (auto* audio = Audio::AudioManager::Instance()) audio->OnFootStepsMute(false);
}

// Arriving with Gallery as the initial screen earns a delayed celebration; any other arrival gets
// a wave. The value is then reset to PackSelection, so the next Show waves unless Gallery is set
// again.
void GalleryController::ReactOnStart() {
    if (ColoringInfoHolder::initialScreen() == SubmenuInitialScreen::Gallery) {
        engine::Ref<GalleryController> self = this;
        // The handle is kept so that Hide can cancel a celebration whose delay has not run out.
        celebration_ = StartCoroutine(Tamblin::Utils::DoAfter(celebrationDelay, [self] {
            if (self) self->Celebrate();
        }));
    } else if (charactersController) {
        charactersController->Wave(cam.get());
    }
    ColoringInfoHolder::SetInitialScreen(SubmenuInitialScreen::PackSelection);
}

void GalleryController::Celebrate() {
    // The delayed routine has done its work, so its handle is dropped and Hide will not try to
    // stop it.
    celebration_ = {};
    if (charactersController) charactersController->Celebrate(cam.get());
    if (celebrationParticles) celebrationParticles->Play();
    if (auto* audio = Audio::AudioManager::Instance()) audio->OnSparklesStart();
}

void GalleryController::Hide() {
    // Without this, leaving during the delay would let the particles and sparkle sound start in a
    // hidden room.
    if (celebration_.valid()) StopCoroutine(celebration_);
    celebration_ = {};
    isLocked_ = true;
    if (celebrationParticles) celebrationParticles->Stop();
    if (charactersController) {
        charactersController->LockAll();
        charactersController->PositionReset();
    }
    if (auto* audio = Audio::AudioManager::Instance()) {
        audio->OnSparklesStop();
        audio->OnFootStepsMute(true);
    }
}

void GalleryController::OnReturn() {
    // The room is locked and quiet before listeners of the return event run.
    Hide();
    OnReturnToMainMenu.Invoke();
}

// Casts a ray from the touch into the room and acts on the first hit in interactableItemMask. A
// prop is tried first: the heroes laugh at it and it plays its own tap. Otherwise the hit is
// compared with each lamp's collider.
void GalleryController::OnTap(TouchInfo& touch) {
    if (isLocked_ || !cam) return;
    const auto& position = touch.CurrentPos();
    const auto ray = cam->ScreenPointToRay({position.x, position.y, 0});
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray, hit, kRayLength, interactableItemMask)) return;
    auto* hitTransform = hit.transform();
    if (!hitTransform) return;
    if (auto* prop = hitTransform->GetComponent<GalleryProps>()) {
        if (charactersController) charactersController->LaughAt(prop->transform());
        prop->OnTap();
        return;
    }
    for (auto& lamp : lamps) {
        if (!lamp.col || lamp.col->transform() != hitTransform) continue;
        if (!lamp.lanternLights) return;
        // The lights' own active state is the switch, so no separate flag can drift from what is
        // on screen; the new state also goes to the lamp sound.
        const bool on = !lamp.lanternLights->activeSelf();
        lamp.lanternLights->SetActive(on);
        if (auto* audio = Audio::AudioManager::Instance()) audio->OnLampTap(on);
        return;
    }
}

void GalleryController::SetBackButtonShown(bool shown) {
    if (backButton) backButton->sceneObject()->SetActive(shown);
}

// Opens a picture and suspends the room. The hidden back button, the locked heroes and input, the
// removed frame listeners and the disabled follow movement are all restored in OnItemViewClosed,
// so a change to one method needs its match in the other.
void GalleryController::OnPictureSelected(int frameIndex) {
    if (frameIndex < 0 || frameIndex >= static_cast<int>(pictures.size())) return;
    SetBackButtonShown(false);
    selectedPicture_ = frameIndex;
    auto& picture = pictures[static_cast<std::size_t>(frameIndex)];
    if (charactersController) {
        if (picture.frame) charactersController->RotateTo(picture.frame->position());
        charactersController->LockAll();
    }
    UnsubscribeFrames();
    // Must come before the event, which hands over picture.sprite: a picture whose turn has not
    // come is decoded now. The sprite is null if its file did not load.
    ShowPicture(frameIndex);
    OnPictureSelect.Invoke(picture.sprite.get());
    if (inputService) inputService->Lock();
    if (movementProjection) movementProjection->SetAvailable(false);
    TryLocateCharacters();
    if (auto* audio = Audio::AudioManager::Instance()) audio->OnGalleryPictureTap();
}

// Finds floor spots on both sides of the opened picture and sends the heroes there. It probes the
// screen beside frameRect, moves that side's root to the floor point found, and collects the
// side's spots that lie near the mesh.
void GalleryController::TryLocateCharacters() {
    if (!cam) return;
    const engine::Rect r = frameRect ? frameRect->rect() : engine::Rect{};
    const float halfWidth = static_cast<float>(engine::Screen::width()) * 0.5f;
    const float halfHeight = static_cast<float>(engine::Screen::height()) * 0.5f;
    // Offsets from the screen centre, 50 outside the left and right edges and 100 up from r.y. A
    // rect at (-400, -300) and 800 wide gives (-450, -200) and (450, -200), which on a 1920 by
    // 1080 screen are the points (510, 340) and (1410, 340).
    const engine::Vector2 probes[] = {{r.x - 50, r.y + 100}, {r.x + r.width + 50, r.y + 100}};
    const float boxCenterZ = SurfaceBox(quantity_).second.z;

    std::vector<engine::Vector3> candidates;
    for (const auto& offset : probes) {
        const auto ray = cam->ScreenPointToRay({halfWidth + offset.x, halfHeight + offset.y, 0});
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(ray, hit, kRayLength, floorMask)) continue;
        const auto found = NavMeshPointNear(hit.point());
        if (!found) continue;
        engine::Debug::LogWarning(offset.ToString());
        const bool left = offset.x < 0;
        // Placed before the spots are read, so spots parented to the root report their new
        // positions. Only x comes from the probe; z is the middle of the floor box.
        if (auto& root = left ? leftRoot : rightRoot) root->SetPosition({found->x, 0, boxCenterZ});
        for (const auto& spot : left ? leftOservablePositions : rightObservablePositions) {
            if (!spot) continue;
            const auto position = spot->position();
            // Each spot is tested by itself, since one near a wall may miss the mesh even when the
            // root is on it. The spot's own position is kept, not the mesh point.
            if (NavMeshPointNear(position)) candidates.push_back(position);
        }
    }
    // The left side is probed first, so when there are too many spots the last ones of the right
    // side are dropped.
    if (candidates.size() > kMaxSpots) candidates.resize(kMaxSpots);
    // An empty list is passed on too: PlaySurprised then stops the heroes and sends none of them
    // walking.
    if (charactersController) charactersController->PlaySurprised(std::move(candidates));
}

void GalleryController::OnItemViewClosed() {
    SetBackButtonShown(true);
    if (inputService) inputService->Unlock();
    if (movementProjection) movementProjection->SetAvailable(true);
    if (charactersController) {
        charactersController->UnlockAll();
        // Turns the heroes from the picture back to the viewer.
        if (cam) charactersController->RotateTo(cam->transform()->position());
    }
    SubscribeFrames();
    if (auto* audio = Audio::AudioManager::Instance()) audio->OnGalleryPictureTap();
}

void GalleryController::OnDestroy() {
    if (backButton) backButton->onClick().RemoveAllListeners();
    // The delegate is built again from the same object and method as in StartUp, which is what
    // identifies the handler to remove.
    if (inputService && tapSubscribed_)
        inputService->RemoveTapEvent(
            ITouchInputService::TouchInfoDelegate(this, &GalleryController::OnTap));
    tapSubscribed_ = false;
    UnsubscribeFrames();
    // Cancels a pending celebration and stops the sounds before the sprites are destroyed.
    Hide();
    // The frames' pictures were made from files for this room only.
    for (auto& sprite : madeSprites_) QXV::Data::FileTextureLoader::DestroySprite(sprite.get());
    madeSprites_.clear();
}

}  // namespace Tamblin::Activities::VorboCrayonFactory::Gallery

namespace Gallery = Tamblin::Activities::VorboCrayonFactory::Gallery;

// The quoted names are the keys for the content's fields, so a key has to change together with the
// content, odd spellings such as leftOservablePositions included. inputService is injected as
// optional, and every use of it tests for null.
ENGINE_REGISTER(Gallery::GalleryPicture, void,
                "Tamblin.Activities.VorboCrayonFactory.Gallery.GalleryPicture",
                t.Field("button", &Gallery::GalleryPicture::button);
                t.Field("frame", &Gallery::GalleryPicture::frame);
                t.Field("sprite", &Gallery::GalleryPicture::sprite))
ENGINE_REGISTER(Gallery::GalleryLamp, void,
                "Tamblin.Activities.VorboCrayonFactory.Gallery.GalleryLamp",
                t.Field("col", &Gallery::GalleryLamp::col);
                t.Field("lanternLights", &Gallery::GalleryLamp::lanternLights))
ENGINE_REGISTER(Gallery::GalleryController, engine::GameBehaviour,
                "Tamblin.Activities.VorboCrayonFactory.Gallery.GalleryController",
                t.Field("charactersController", &Gallery::GalleryController::charactersController);
                t.Field("navMesh", &Gallery::GalleryController::navMesh);
                t.Field("movementProjection", &Gallery::GalleryController::movementProjection);
                t.Field("backButton", &Gallery::GalleryController::backButton);
                t.Field("celebrationParticles", &Gallery::GalleryController::celebrationParticles);
                t.Field("pictures", &Gallery::GalleryController::pictures);
                t.Field("lamps", &Gallery::GalleryController::lamps);
                t.Field("frameRect", &Gallery::GalleryController::frameRect);
                t.Field("leftRoot", &Gallery::GalleryController::leftRoot);
                t.Field("rightRoot", &Gallery::GalleryController::rightRoot);
                t.Field("leftOservablePositions",
                        &Gallery::GalleryController::leftOservablePositions);
                t.Field("rightObservablePositions",
                        &Gallery::GalleryController::rightObservablePositions);
                t.Field("minAmount", &Gallery::GalleryController::minAmount);
                t.Field("celebrationDelay", &Gallery::GalleryController::celebrationDelay);
                t.Field("interactableItemMask", &Gallery::GalleryController::interactableItemMask);
                t.Field("floorMask", &Gallery::GalleryController::floorMask);
                t.Field("initialSize", &Gallery::GalleryController::initialSize);
                t.Field("initialCenter", &Gallery::GalleryController::initialCenter);
                t.Field("maxSize", &Gallery::GalleryController::maxSize);
                t.Field("maxCenter", &Gallery::GalleryController::maxCenter);
                t.InjectOptional("inputService", &Gallery::GalleryController::inputService))
