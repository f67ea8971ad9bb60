/*
 * Drifts layers of three repeating tiles sideways and fires confetti from emitters at the screen
 * edges, both only while the owning sub-scene is the active one. The controller's Start checks
 * each layer and works out its speed and limits; after that Update moves the tiles, and LateUpdate
 * sends a tile that has passed a limit round to the other side. The confetti component places its
 * emitters on the first play, starts them together and keeps one timed stop, which a new play
 * replaces.
 */
#include "hub/effects/parallax_and_confetti.h"

#include <algorithm>
#include <cmath>

#include "core/extensions/tamblin_utils.h"
#include "engine/camera/camera.h"
#include "engine/log/log.h"
#include "engine/loop/time.h"
#include "engine/random/random.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Tamblin::Effects {

void ParallaxingController::Awake() {
    checkUsable_ =
        activeSceneCheck_.Resolve(activeSceneCheckObject.get(), *this, "activeSceneCheckObject");
}

void ParallaxingController::Start() {
    // A layer passes only with exactly kTiles entries, none of them empty. One that fails is
    // skipped from then on, which is what allows later code to index and dereference its tiles.
    for (auto& layer : ParallaxingLayers) {
        layer.usable =
            layer.ParallaxingElements.size() == kTiles &&
            std::all_of(layer.ParallaxingElements.begin(), layer.ParallaxingElements.end(),
                        [](const auto& tile) { return static_cast<bool>(tile); });
        if (!layer.usable) {
            engine::Debug::LogError("ParallaxingController on '" + name() + "': layer '" +
                                    layer.name + "' needs three tiles; it stays still");
            continue;
        }
        // Greatest distance from this object to the first tile of a usable layer. The maximum
        // starts from the field's present value, so a larger one already set is kept.
        MaxZDepth = std::max(MaxZDepth, (transform()->position() -
                                         layer.ParallaxingElements[0]->transform()->position())
                                            .magnitude());
    }
    // A second pass, because each speed depends on MaxZDepth over all usable layers, known only
    // once the first loop has ended.
    for (auto& layer : ParallaxingLayers) {
        if (!layer.usable) continue;
        // With a width of 15 the limits are -22.5 and 22.5, half a width beyond the outer tiles,
        // which start at -15 and 15.
        layer.MaxPoint = 1.5f * layer.ElementWidth;
        layer.MinPoint = -1.5f * layer.ElementWidth;
        // With a positive zDepthMultiplier, tiles at a larger z drift more slowly. MaxZDepth 20, z
        // 5 and a multiplier of 0.05 give 15 * 0.05 = 0.75, stored as -0.75 for Left, 0.75 for
        // Right and 0 for Null.
        const float speed = (MaxZDepth - layer.ParallaxingElements[0]->transform()->position().z) *
                            zDepthMultiplier;
        layer.ElementMultiplier = direction == Direction::Left    ? -speed
                                  : direction == Direction::Right ? speed
                                                                  : 0.0f;
    }
    SetElementPositions();
}

// Lays the tiles edge to edge around the layer's origin. Index order runs from left to right, and
// Recycle relies on that when it looks up a neighbour.
void ParallaxingController::SetElementPositions() {
    for (auto& layer : ParallaxingLayers) {
        if (!layer.usable) continue;
        for (int i = 0; i < kTiles; ++i)
            layer.ParallaxingElements[i]->transform()->SetLocalPosition(
                {layer.ElementWidth * static_cast<float>(i - 1), 0, 0});
    }
}

void ParallaxingController::Update() {
    if (!Acting()) return;
    // The absolute value lets SceneMultiplier change only the pace, not the direction; at 0 the
    // tiles stand still.
    const float dt = engine::Time::deltaTime() * std::abs(SceneMultiplier);
    for (auto& layer : ParallaxingLayers) {
        if (!layer.usable) continue;
        for (auto& tile : layer.ParallaxingElements) {
            auto position = tile->transform()->localPosition();
            position.x += layer.ElementMultiplier * dt;
            tile->transform()->SetLocalPosition(position);
        }
    }
}

void ParallaxingController::LateUpdate() {
    if (!Acting()) return;
    for (auto& layer : ParallaxingLayers)
        if (layer.usable) Recycle(layer);
}

void ParallaxingController::Recycle(ParallaxingLayer& layer) {
    auto& tiles = layer.ParallaxingElements;
    const engine::Vector3 step{layer.ElementWidth, 0, 0};
    for (int i = 0; i < kTiles; ++i) {
        auto* tile = tiles[i]->transform();
        const float x = tile->localPosition().x;
        if (x < layer.MinPoint)
            tile->SetLocalPosition(tiles[(i + kTiles - 1) % kTiles]->transform()->localPosition() +
                                   step);
        else if (x > layer.MaxPoint)
            tile->SetLocalPosition(tiles[(i + 1) % kTiles]->transform()->localPosition() - step);
        else
            continue;
        // Reached only by a tile that has just been moved. Each decoration is drawn anew, with
        // about a 65% chance of showing.
        for (const auto& decoration : tiles[i]->RandomElements())
            if (decoration)
                decoration->sceneObject()->SetActive(engine::Random::value() <= kDecorationShown);
    }
}

void ConfettiCelebration::Awake() {
    mainCam_ = engine::Camera::main();
    checkUsable_ =
        activeSceneCheck_.Resolve(activeSceneCheckObject.get(), *this, "activeSceneCheckObject");
    for (auto* emitter : Emitters()) emitter->Stop();
}

std::vector<engine::ParticleSystem*> ConfettiCelebration::Emitters() const {
    std::vector<engine::ParticleSystem*> emitters;
    for (const auto* emitter : {&confettiLeft, &confettiCenter, &confettiRight})
        if (*emitter) emitters.push_back(emitter->get());
    return emitters;
}

void ConfettiCelebration::SetConfettiPosition() {
    // Set before the camera test, so PlayAllConfetti makes just one attempt; without a camera the
    // emitters stay where they were.
    isConfettiPositionSet_ = true;
    if (!mainCam_) return;
    if (confettiLeft) {
        auto* at = confettiLeft->transform();
        auto p = at->position();
        // Only x changes; y and depth stay as placed. A left edge at x = -8 puts the emitter at
        // -8.5, just outside the view.
        p.x = Utils::ScreenLeftPosition(mainCam_.get(), p).x - kEdgeOffset;
        at->SetPosition(p);
    }
    if (confettiCenter) {
        auto* at = confettiCenter->transform();
        auto p = at->position();
        p.y = Utils::ScreenTopPosition(mainCam_.get(), p).y + kEdgeOffset;
        at->SetPosition(p);
    }
    if (confettiRight) {
        auto* at = confettiRight->transform();
        auto p = at->position();
        p.x = Utils::ScreenRightPosition(mainCam_.get(), p).x + kEdgeOffset;
        at->SetPosition(p);
    }
}

void ConfettiCelebration::PlayAllConfetti(float duration) {
    if (!checkUsable_ || !activeSceneCheck_.IsActiveScene()) return;
    if (!isConfettiPositionSet_) SetConfettiPosition();
    for (auto* emitter : Emitters()) {
        emitter->main().duration = duration;
        emitter->Play();
    }
    // Drops the stop left over from an earlier play. Without this, a 5-second play followed 3
    // seconds later by another would end at 5 seconds instead of 8.
    StopCoroutine(playCoroutine_);
    playCoroutine_ = StartCoroutine(Utils::DoAfter(duration, [this] { StopAllConfetti(); }));
}

void ConfettiCelebration::StopAllConfetti() {
    for (auto* emitter : Emitters())
        emitter->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
}

void ConfettiCelebration::ForceStop() {
    StopCoroutine(playCoroutine_);
    for (auto* emitter : Emitters())
        emitter->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
}

}  // namespace Tamblin::Effects

// For a layer, MinPoint, MaxPoint, ElementMultiplier and usable are not registered, as Start
// computes them.
ENGINE_REGISTER(Tamblin::Effects::ParallaxingElement, engine::GameBehaviour,
                "Tamblin.Effects.ParallaxingElement",
                t.Field("randomElements", &Tamblin::Effects::ParallaxingElement::randomElements))
ENGINE_REGISTER(
    Tamblin::Effects::ParallaxingController::ParallaxingLayer, void,
    "Tamblin.Effects.ParallaxingController.ParallaxingLayer",
    t.Field("name", &Tamblin::Effects::ParallaxingController::ParallaxingLayer::name);
    t.Field("ElementWidth",
            &Tamblin::Effects::ParallaxingController::ParallaxingLayer::ElementWidth);
    t.Field("ParallaxingElements",
            &Tamblin::Effects::ParallaxingController::ParallaxingLayer::ParallaxingElements))
ENGINE_REGISTER(
    Tamblin::Effects::ParallaxingController, engine::GameBehaviour,
    "Tamblin.Effects.ParallaxingController",
    t.Field("SceneMultiplier", &Tamblin::Effects::ParallaxingController::SceneMultiplier);
    t.Field("activeSceneCheckObject",
            &Tamblin::Effects::ParallaxingController::activeSceneCheckObject);
    t.Field("direction", &Tamblin::Effects::ParallaxingController::direction);
    t.Field("zDepthMultiplier", &Tamblin::Effects::ParallaxingController::zDepthMultiplier);
    t.Field("ParallaxingLayers", &Tamblin::Effects::ParallaxingController::ParallaxingLayers);
    t.Field("MaxZDepth", &Tamblin::Effects::ParallaxingController::MaxZDepth))
ENGINE_REGISTER(Tamblin::Effects::ConfettiCelebration, engine::GameBehaviour,
                "Tamblin.Effects.ConfettiCelebration",
                t.Field("activeSceneCheckObject",
                        &Tamblin::Effects::ConfettiCelebration::activeSceneCheckObject);
                t.Field("confettiLeft", &Tamblin::Effects::ConfettiCelebration::confettiLeft);
                t.Field("confettiCenter", &Tamblin::Effects::ConfettiCelebration::confettiCenter);
                t.Field("confettiRight", &Tamblin::Effects::ConfettiCelebration::confettiRight);
                t.Method("PlayAllConfetti",
                         &Tamblin::Effects::ConfettiCelebration::PlayAllConfetti);
                t.Method("StopAllConfetti",
                         &Tamblin::Effects::ConfettiCelebration::StopAllConfetti);
                t.Method("ForceStop", &Tamblin::Effects::ConfettiCelebration::ForceStop))
