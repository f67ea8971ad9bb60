#pragma once
// Paints where fingers touch paint targets: each frame, every finger down casts a ray from the
// camera, and a hit on a paint target draws one dab there with the brush values as they are
// then. Start, continue and stop events carry the painted world position; the painting sound
// follows this object, which moves to the last hit point.
//
// The touch service reports a finger as pressed when it goes down and again whenever it moves,
// so the map below keeps each finger's latest report. Disabling the painter ends the stroke as
// lifting the last finger does.
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/audio/audio_middleware.h"
#include "engine/events/event.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "interaction/touch/touch_input.h"

namespace engine {
class Camera;
}
namespace Game::Interaction::Touch {
class ITouchInputService;
}
namespace Tamblin::Audio {
class SoundConfig;
}
class PaintManager;

class MousePainter : public engine::GameBehaviour {
    ENGINE_OBJECT(MousePainter, engine::GameBehaviour)
public:
    using ITouchInputService = ::Game::Interaction::Touch::ITouchInputService;
    using TouchInput = ::Game::Interaction::Touch::TouchInput;

    MousePainter();

    engine::Ref<engine::Camera> Camera;
    engine::Color paintColor;
    float radius = 1.0f;
    float strength = 1.0f;
    float hardness = 1.0f;

    bool HasPainted() const { return hasPainted_; }
    // The using activity clears it when a new round of painting begins.
    void SetHasPainted(bool value) { hasPainted_ = value; }
    bool IsPainting() const { return isPainting_; }

    engine::Event<engine::Vector3> OnStartPainting;
    engine::Event<engine::Vector3> OnPaintingContinues;
    engine::Event<engine::Vector3> OnStopPainting;

    // What the scene's container injects, for code that builds a painter itself.
    void Construct(PaintManager* paintManager, std::shared_ptr<ITouchInputService> touchService);
    void SetPaintingSFX(Tamblin::Audio::SoundConfig* sound);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnTouchPressed(const TouchInput& touch);
    void OnTouchReleased(const TouchInput& touch, bool mayTap);
    void OnTouchCancelled(const TouchInput& touch);
    void RemoveTouch(int touchId);
    void UpdatePaintingStatus(bool isPaintingNow, const engine::Vector3& position);
    void StopPaintingSound();
    void Subscribe(bool on);

    engine::Ref<PaintManager> _paintManager;
    std::shared_ptr<ITouchInputService> _touchService;
    engine::Ref<Tamblin::Audio::SoundConfig> _paintingSFX;
    std::optional<engine::PlaySoundResult> _paintingSoundResult;
    // In the order the fingers first went down.
    std::vector<std::pair<int, TouchInput>> _currentTouchesMap;
    bool hasPainted_ = false;
    bool isPainting_ = false;
    bool subscribed_ = false;
};
