/*
 * Turns touch reports into painting in two steps. The touch callbacks only edit the list of
 * fingers that are down; Update then walks that list every frame, so a finger held still goes on
 * painting without new reports. A hit on a paint target goes to the paint manager, then to the
 * stroke events, then to the looping check of the sound. Removing the last finger, by release or
 * cancel, ends sound and stroke together, and disabling does the same by its own path.
 */
#include "coloring/painting/mouse_painter.h"

#include <algorithm>

#include "coloring/painting/paint_manager.h"
#include "coloring/painting/paintable.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "interaction/touch/i_touch_input_service.h"
#include "levels/heroes/voice/sound_config.h"

using Game::Levels::Activities::Activities::Shared::PaintingSystem::Paintable;

namespace {

constexpr float kRayLength = 100.0f;
constexpr std::size_t kTouchCapacity = 10;

}  // namespace

MousePainter::MousePainter() {
    _currentTouchesMap.reserve(kTouchCapacity);
}

// The old service must lose its delegates before _touchService is replaced, because Subscribe
// works on whichever service is stored at that moment. A painter that was not subscribed just
// stores both values and waits for OnEnable.
void MousePainter::Construct(PaintManager* paintManager,
                             std::shared_ptr<ITouchInputService> touchService) {
    const bool resubscribe = subscribed_;
    if (resubscribe) Subscribe(false);
    _paintManager = paintManager;
    _touchService = std::move(touchService);
    if (resubscribe) Subscribe(true);
}

void MousePainter::SetPaintingSFX(Tamblin::Audio::SoundConfig* sound) {
    _paintingSFX = sound;
}

void MousePainter::OnEnable() {
    Subscribe(true);
}

void MousePainter::OnDisable() {
    _currentTouchesMap.clear();
    // From here no release can reach RemoveTouch, so the sound and the stroke have to be ended
    // below.
    Subscribe(false);
    // A stroke cut off by disabling ends as a lifted last finger ends it.
    StopPaintingSound();
    if (hasPainted_ && isPainting_) {
        OnStopPainting.Invoke(engine::Vector3::zero());
        isPainting_ = false;
    }
}

// The early return keeps a repeated call from adding the delegates twice. Without a service
// subscribed_ stays false, so a later call can still subscribe.
void MousePainter::Subscribe(bool on) {
    if (on == subscribed_ || !_touchService) return;
    // The delegates are built afresh on each call, so removal depends on matching the same object
    // and method, not on a stored handle.
    const ITouchInputService::TouchInputDelegate pressed(this, &MousePainter::OnTouchPressed);
    const ITouchInputService::ReleasedDelegate released(this, &MousePainter::OnTouchReleased);
    const ITouchInputService::TouchInputDelegate cancelled(this, &MousePainter::OnTouchCancelled);
    if (on) {
        _touchService->AddPressed(pressed);
        _touchService->AddReleased(released);
        _touchService->AddCancelled(cancelled);
    } else {
        _touchService->RemovePressed(pressed);
        _touchService->RemoveReleased(released);
        _touchService->RemoveCancelled(cancelled);
    }
    subscribed_ = on;
}

void MousePainter::OnTouchPressed(const TouchInput& touch) {
    auto it = std::find_if(_currentTouchesMap.begin(), _currentTouchesMap.end(),
                           [&](const auto& entry) { return entry.first == touch.ID; });
    // A finger that is already listed is overwritten in place and keeps its position in the order.
    if (it != _currentTouchesMap.end())
        it->second = touch;
    else
        _currentTouchesMap.emplace_back(touch.ID, touch);
}

void MousePainter::OnTouchReleased(const TouchInput& touch, bool /*mayTap*/) {
    RemoveTouch(touch.ID);
}

void MousePainter::OnTouchCancelled(const TouchInput& touch) {
    RemoveTouch(touch.ID);
}

void MousePainter::Update() {
    // A handler may change the map (or disable the painter): walk a copy.
    const auto touches = _currentTouchesMap;
    for (const auto& [id, touch] : touches) {
        if (!touch.Contact || !Camera) continue;
        const engine::Ray ray =
            Camera->ScreenPointToRay(engine::Vector3(touch.Position.x, touch.Position.y, 0.0f));
        engine::RaycastHit hit;
        // Hits farther than kRayLength from the ray's origin do not count.
        if (!engine::Physics::Raycast(ray, hit, kRayLength)) continue;
        // The object moves before the target check, so a hit on something that is not a paint
        // target also carries a playing sound along.
        transform()->SetPosition(hit.point());
        auto* collider = hit.collider();
        auto* paintable = collider ? collider->sceneObject()->GetComponent<Paintable>() : nullptr;
        if (!paintable) continue;
        // Without a manager no dab is drawn, but the events and the sound still follow the finger.
        if (_paintManager)
            _paintManager->Paint(paintable, hit.point(), radius, hardness, strength, paintColor);
        UpdatePaintingStatus(true, hit.point());
        // One voice serves all fingers. It is started again only when none was started or the last
        // one has run out, which keeps the sound going for as long as hits continue.
        const bool playing = _paintingSoundResult &&
                             engine::AudioMiddleware::IsVoicePlaying(_paintingSoundResult->voice);
        if (!playing && _paintingSFX) {
            const engine::PlaySoundResult result = _paintingSFX->PlaySoundFollow(transform());
            if (result.played)
                _paintingSoundResult = result;
            else
                _paintingSoundResult.reset();
        }
    }
}

// hasPainted_ outlives a stroke. Touch, lift, touch again gives start, continues, stop, and then
// continues for the second stroke; a new start comes only after SetHasPainted(false).
void MousePainter::UpdatePaintingStatus(bool isPaintingNow, const engine::Vector3& position) {
    if (!hasPainted_ && isPaintingNow) {
        OnStartPainting.Invoke(position);
        hasPainted_ = true;
        isPainting_ = true;
    } else if (hasPainted_ && isPaintingNow) {
        OnPaintingContinues.Invoke(position);
        isPainting_ = true;
    } else if (hasPainted_ && !isPaintingNow && isPainting_) {
        OnStopPainting.Invoke(position);
        isPainting_ = false;
    }
}

void MousePainter::RemoveTouch(int touchId) {
    std::erase_if(_currentTouchesMap, [&](const auto& entry) { return entry.first == touchId; });
    // With two fingers down, lifting one leaves the stroke and its sound running.
    if (!_currentTouchesMap.empty()) return;
    StopPaintingSound();
    if (hasPainted_ && isPainting_) {
        // The stop event carries the zero vector here, not the last painted point, so listeners
        // cannot use it as a position.
        OnStopPainting.Invoke(engine::Vector3::zero());
        isPainting_ = false;
    }
}

// A stored result means a sound was started and not yet stopped, which makes a second call
// harmless.
void MousePainter::StopPaintingSound() {
    if (!_paintingSoundResult) return;
    if (_paintingSFX) _paintingSFX->StopFollowingSound(transform());
    _paintingSoundResult.reset();
}

ENGINE_REGISTER(MousePainter, engine::GameBehaviour, "MousePainter",
                t.Inject("_touchService", &MousePainter::_touchService);
                t.Field("_paintManager", &MousePainter::_paintManager);
                t.Field("_paintingSFX", &MousePainter::_paintingSFX);
                t.Field("paintColor", &MousePainter::paintColor);
                t.Field("radius", &MousePainter::radius);
                t.Field("strength", &MousePainter::strength);
                t.Field("hardness", &MousePainter::hardness))
