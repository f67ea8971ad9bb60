#pragma once
// Two effects of a hub sub-scene that act only while it is the carousel's current one: layers
// of repeating scenery drifting sideways by depth, three tiles a layer recycled endlessly, and
// three confetti emitters at the screen's left, top and right edges.
#include <string>
#include <vector>

#include "engine/content/field_codec.h"
#include "engine/core/object.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "hub/carousel/i_active_scene_check.h"

namespace engine {
class Camera;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace Tamblin::Effects {

// One tile of a layer; its decorations are shown or hidden at random when it is recycled.
class ParallaxingElement : public engine::GameBehaviour {
    ENGINE_OBJECT(ParallaxingElement, engine::GameBehaviour)
public:
    const std::vector<engine::Ref<engine::Transform>>& RandomElements() const {
        return randomElements;
    }
    std::vector<engine::Ref<engine::Transform>> randomElements;
};

class ParallaxingController : public engine::GameBehaviour {
    ENGINE_OBJECT(ParallaxingController, engine::GameBehaviour)
public:
    enum class Direction { Left = 0, Right = 1, Null = 2 };
    static constexpr int kTiles = 3;
    static constexpr float kDecorationShown = 0.65f;

    struct ParallaxingLayer {
        ENGINE_STRUCT(ParallaxingLayer)
    public:
        std::string name;
        float MinPoint = 0;
        float MaxPoint = 0;
        float ElementMultiplier = 0;
        float ElementWidth = 15.0f;
        std::vector<engine::Ref<ParallaxingElement>> ParallaxingElements{3};
        bool usable = false;  // three tiles, checked before the first frame
    };

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void SetElementPositions();

    float SceneMultiplier = 0;
    engine::Ref<engine::Component> activeSceneCheckObject;
    Direction direction = Direction::Left;
    float zDepthMultiplier = 0.05f;
    std::vector<ParallaxingLayer> ParallaxingLayers;
    float MaxZDepth = 0;

private:
    bool Acting() const { return checkUsable_ && activeSceneCheck_.IsActiveScene(); }
    static void Recycle(ParallaxingLayer& layer);

    Hub::SceneCheckReference activeSceneCheck_;
    bool checkUsable_ = true;
};

class ConfettiCelebration : public engine::GameBehaviour {
    ENGINE_OBJECT(ConfettiCelebration, engine::GameBehaviour)
public:
    static constexpr float kEdgeOffset = 0.5f;

    void Awake() override;

    // Plays the three emitters for `duration` seconds, only in the current sub-scene.
    void PlayAllConfetti(float duration);
    // Stops emitting; emitted confetti finishes its life.
    void StopAllConfetti();
    // Stops at once, clearing every particle.
    void ForceStop();
    // At the screen's left edge, top and right edge, each at its own depth; once.
    void SetConfettiPosition();
    bool IsConfettiPositionSet() const { return isConfettiPositionSet_; }

    engine::Ref<engine::Component> activeSceneCheckObject;
    engine::Ref<engine::ParticleSystem> confettiLeft, confettiCenter, confettiRight;

private:
    std::vector<engine::ParticleSystem*> Emitters() const;

    Hub::SceneCheckReference activeSceneCheck_;
    bool checkUsable_ = true;
    engine::Ref<engine::Camera> mainCam_;
    engine::Coroutine playCoroutine_;
    bool isConfettiPositionSet_ = false;
};

}  // namespace Tamblin::Effects
