/*
 * Builds a complete figure in code and lets tests handle it like a finger would. Figure()
 * assembles the parts under a sleeping root, wakes them together and remembers the figure's
 * gesture input, which the pointer helpers then call directly. Those helpers therefore need a
 * figure to exist, and with several figures they act on the one built last. Camera and pointer are
 * shared by the whole test, and world points are turned into pointer positions through that
 * camera.
 */
#pragma once
// A toy figure as content would wire it: animator front over a controller with the figure's
// parameters and timed states, head, visibility renderer, gesture input, two hand points; the
// sandbox's main camera; and a pointer that drives the figure's gesture input.
#include <functional>
#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/pointer_event_data.h"
#include "interaction/gestures/quillmoth_touch_input.h"
#include "sandbox/attach_points/attach_point.h"
#include "sandbox/character/animation_id.h"
#include "sandbox/character/base_tokkel_animator.h"
#include "sandbox/character/tokkel.h"
#include "sandbox/character/tokkel_head.h"
#include "tests/kit/world_test.h"
#include "tests/sandbox/main_camera.h"

namespace sandboxtest {

class TokkelTest : public testkit::WorldTest {
protected:
    using Tokkel = Tamblin::Character::Tokkel;

    // Every timed state of the figure lasts this long at speed 1.
    static constexpr float kClip = 0.5f;

    // A derived fixture with its own SetUp has to call this one, because the pointer helpers look
    // through the camera made here.
    void SetUp() override { camera = MakeMainCamera(); }

    // Makes a new controller on each call, so figures in one test do not share one.
    engine::AnimatorController* Controller() {
        using Type = engine::AnimatorControllerParameterType;
        auto* controller = engine::ConfigAsset::CreateInstance<engine::AnimatorController>();
        for (const char* flag : {"IsIdle", "IsInAir", "IsDragged", "IsSitting", "IsHoldingItem",
                                 "IsPlayingGuitar", "IsBalancing", "IsDancing", "IsFishing",
                                 "HasBite", "IsHoldingFishingRod", "IsSwimming"})
            controller->AddParameter(flag, Type::Bool);
        for (const char* value : {"WalkSpeed", "RightArmLiftAmount", "LeftArmLiftAmount",
                                  "HeadRotationHorizontalAmount", "HeadRotationVerticalAmount"})
            controller->AddParameter(value, Type::Float);
        for (const char* trigger :
             {"Hop",         "Jump",      "Land",    "StandUp", "Fall",    "Freak",
              "Wave",        "Celebrate", "Eat",     "Drink",   "Laugh",   "Fret",
              "PickUp",      "Climb",     "Fart",    "Drop",    "CastOff", "Bite",
              "BiteTimeout", "PullCatch", "Collect", "Splash"})
            controller->AddParameter(trigger, Type::Trigger);
        engine::AnimatorState idle;
        idle.name = "Idling";  // no transitions: triggers stay set for the test to read
        // The order gives the layer indices: base 0, right arm 1, left arm 2.
        for (const char* layer : {"Base Layer", "RightArm", "LeftArm"})
            controller->AddLayer(layer).states.push_back(idle);
        return controller;
    }

    // A figure (of type T) standing at `at` on the ground y = 0, facing the camera; `before`
    // adds to its root what the figure takes when it wakes.
    template <class T = Tokkel>
    T* Figure(const engine::Vector3& at = {}, const std::string& name = "Figure",
              const std::function<void(engine::SceneObject*)>& before = {}) {
        using namespace Tamblin::Character;
        auto* root = engine::SceneObject::Create(name);
        // Asleep until the end of the method: the parts refer to one another, and none should wake
        // before its references are set.
        root->SetActive(false);
        root->transform()->SetPosition(at);
        root->transform()->SetRotation(engine::Quaternion::LookRotation(engine::Vector3::back()));
        auto* animator = root->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(Controller());
        auto* front = root->AddComponent<BaseTokkelAnimator>();
        front->animator = animator;
        // Each entry is a single run of kClip seconds on layer 0. A state missing from this list
        // would be looked up as length 0 with a warning, so a new timed state needs its entry
        // here.
        for (int state :
             {AnimationId::LandState, AnimationId::StandUpState, AnimationId::HopState,
              AnimationId::JumpState, AnimationId::WaveState, AnimationId::FreakState,
              AnimationId::HappyState, AnimationId::PickUpState, AnimationId::SittingWavingState,
              AnimationId::EatingState, AnimationId::SittingEatingState,
              AnimationId::SittingDrinkingState, AnimationId::StandingDrinkingState,
              AnimationId::CelebratingState, AnimationId::SittingCelebratingState,
              AnimationId::FrettingState, AnimationId::SittingFrettingState, AnimationId::FartState,
              AnimationId::SittingFreakState})
            front->animatorStates.push_back(StateInfo{false, kClip, 1.0f, state, 0});
        auto* neck = engine::SceneObject::Create(name + "Neck");
        // With false the neck keeps its local values and so takes on the root's position and turn.
        // It stands one unit above the root.
        neck->transform()->SetParent(root->transform(), false);
        neck->transform()->SetLocalPosition({0, 1, 0});
        auto* headObject = engine::SceneObject::Create(name + "Head");
        // Parented before the component is added: under the sleeping root the head cannot wake
        // until its neck and animator are assigned.
        headObject->transform()->SetParent(neck->transform(), false);
        auto* head = headObject->AddComponent<TokkelHead>();
        head->neckJointTransform = neck->transform();
        head->animator = animator;
        auto* renderer = root->AddComponent<engine::Renderer>();
        // Overwritten by each call, which is why the pointer helpers reach only the latest figure.
        input = root->AddComponent<Tamblin::Input::QuillmothTouchInput>();
        for (auto [hand, position] :
             {std::pair{"LeftHand", Tamblin::Props::HoldPosition::LeftHand},
              std::pair{"RightHand", Tamblin::Props::HoldPosition::RightHand}}) {
            engine::SceneObject* point = engine::SceneObject::Create(name + std::string(hand));
            // As with the head, parenting comes first, so the hold point sleeps until its position
            // and target are known. No offset is set, so both hands lie at the root's origin.
            point->transform()->SetParent(root->transform(), false);
            auto* hold = point->AddComponent<Tamblin::AttachPoints::PropHoldPoint>();
            hold->holdPosition = position;
        }
        // Runs while the root still sleeps and before the figure component exists, so what it adds
        // is there when the figure wakes.
        if (before) before(root);
        auto* figure = root->AddComponent<T>();
        figure->animator = front;
        figure->head = head;
        figure->visibilityRenderer = renderer;
        // Done in a second pass because the figure did not exist when the points were made. The
        // true includes inactive objects; the root is still asleep, so without it none would be
        // found.
        for (auto* hold : root->GetComponentsInChildren<Tamblin::AttachPoints::PropHoldPoint>(true))
            hold->target = figure;
        root->SetActive(true);
        // One frame lets the parts do their first update before the test sees the figure.
        Frames(1);
        return figure;
    }

    Tamblin::Character::BaseTokkelAnimator& Front(Tokkel* figure) { return *figure->Animator(); }
    engine::Animator& Engine(Tokkel* figure) { return *figure->Animator()->animator; }

    // True for a state of type T or one derived from it, and false when there is no current state.
    template <class T>
    bool In(Tokkel* figure) const {
        return dynamic_cast<T*>(figure->CurrentState()) != nullptr;
    }

    // The finger on the figure's input, where the camera sees `world`.
    void Press(const engine::Vector3& world) {
        PointAt(camera, *pointer, world);
        input->OnPointerDown(*pointer);
    }
    // A drag starts with a press at the same point, and the flag is raised before the input hears
    // of the drag, so a handler that reads it finds it set.
    void BeginDrag(const engine::Vector3& world) {
        Press(world);
        pointer->dragging = true;
        input->OnBeginDrag(*pointer);
    }
    // Changes only the pointer's data and calls no handler. The input was given this same object
    // at the press.
    void MoveTo(const engine::Vector3& world) { PointAt(camera, *pointer, world); }
    // The counterpart of BeginDrag: ends the drag first, then lifts the finger with the flag
    // already lowered. It sends the end of a drag even if only Press came before.
    void Release() {
        input->OnEndDrag(*pointer);
        pointer->dragging = false;
        input->OnPointerUp(*pointer);
    }

    engine::Camera* camera = nullptr;
    Tamblin::Input::QuillmothTouchInput* input = nullptr;
    // One pointer lasts the whole test, so its position and drag flag carry over from one helper
    // to the next.
    std::shared_ptr<engine::PointerEventData> pointer =
        std::make_shared<engine::PointerEventData>();
};

}  // namespace sandboxtest
