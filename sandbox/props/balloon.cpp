/*
 * Runs a balloon from colour choice to loss. Awake hooks the drag and attach events of the
 * BaseProp beside it, and those callbacks alone decide isFloating_, which LateUpdate turns into
 * upward movement. Once a floating balloon is reported as hidden, it announces this and destroys
 * its object. Bending and inflating are separate coroutines that just drive animator parameters,
 * apart from the touch lock during inflation.
 */
#include "sandbox/props/balloon.h"

#include "core/extensions/tamblin_utils.h"
#include "core/tweens/easing.h"
#include "engine/animation/animator.h"
#include "engine/content/field_codec.h"
#include "engine/events/subscribe.h"
#include "engine/log/log.h"
#include "engine/loop/time.h"
#include "engine/loop/world.h"
#include "engine/math/mathf.h"
#include "engine/random/random.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "sandbox/materials/klemm_plastic_material.h"
#include "sandbox/props/base_prop.h"

namespace Tamblin::Props {

BalloonColorIndex& BalloonColorIndex::Current() {
    return engine::World::Current().GetSystem<BalloonColorIndex>();
}

void Balloon::Awake() {
    if (visibilityRenderer) {
        // The watcher sits on the renderer's object, which may differ from the balloon's own; one
        // already there is reused.
        auto* watched = visibilityRenderer->sceneObject();
        auto* changer = watched->GetComponent<VisibilityChanger>();
        if (!changer) changer = watched->AddComponent<VisibilityChanger>();
        changer->SetTarget(this);
    }
    prop_ = GetComponent<BaseProp>();
    // With no prop nothing sets isFloating_, but colouring, bending and the upright pose still
    // work.
    if (!prop_) {
        engine::Debug::LogError("Balloon on '" + name() +
                                "' needs a BaseProp on its object; it does not float");
        return;
    }
    auto* prop = prop_.get();
    subscriptions_.push_back(engine::Subscribe(
        prop, &BaseProp::AddOnDragBegin, &BaseProp::RemoveOnDragBegin,
        Input::ITouchable::PointerDelegate(
            [this](Input::ITouchable*, engine::PointerEventData*) { isFloating_ = false; })));
    subscriptions_.push_back(engine::Subscribe(
        prop, &BaseProp::AddOnDragEnd, &BaseProp::RemoveOnDragEnd,
        Input::ITouchable::PointerDelegate([this](Input::ITouchable*, engine::PointerEventData*) {
            // Released onto an attach point it stays put; released anywhere else it rises.
            isFloating_ = prop_ && !prop_->IsAttached();
        })));
    subscriptions_.push_back(prop->OnAttached().Subscribe(
        [this](AttachPoints::IAttachable*, AttachPoints::AttachPoint*) { isFloating_ = false; }));
    subscriptions_.push_back(prop->OnDetached().Subscribe(
        [this](AttachPoints::IAttachable*, AttachPoints::AttachPoint*) {
            // Pulling an attached balloon loose happens during a drag, so it does not rise in the
            // hand; the end of the drag then sets it floating.
            isFloating_ = prop_ && !prop_->IsDragging();
        }));
}

void Balloon::Start() {
    // Clear stands for no colour chosen, so a colour set before Start is kept and uses up no
    // index.
    if (!(color_ == engine::Color::clear())) return;
    if (balloonColors.empty()) {
        engine::Debug::LogError("Balloon on '" + name() + "' has no colours; it keeps its own");
        return;
    }
    auto& next = BalloonColorIndex::Current();
    // Lists may differ in length while sharing one index: an index of 5 with 3 colours picks entry
    // 2, and the next index is 6 % 3 = 0.
    SetColor(balloonColors[Utils::Mod(next.colorIndex, static_cast<int>(balloonColors.size()))]);
    next.colorIndex = (next.colorIndex + 1) % static_cast<int>(balloonColors.size());
}

void Balloon::OnEnable() {
    StartCoroutine(Bend());
}

void Balloon::LateUpdate() {
    if (adjustRotation) {
        auto euler = transform()->eulerAngles();
        transform()->SetEulerAngles({0, euler.y, 0});
    }
    if (isFloating_) {
        auto position = transform()->position();
        position.y += floatSpeed * engine::Time::deltaTime();
        transform()->SetPosition(position);
    }
}

void Balloon::HandleVisibilityChanged(bool isVisible) {
    // Going out of view matters just while floating; a held or attached balloon survives it.
    if (isVisible || !isFloating_) return;
    // Listeners are called before the destruction is requested, so they still receive a usable
    // balloon.
    OnFloatedAway.Invoke(this);
    engine::Object::Destroy(sceneObject());
}

void Balloon::SetColor(const engine::Color& color) {
    color_ = color;
    if (balloonMaterial) balloonMaterial->SetColor(color);
}

engine::Color Balloon::GetColor() const {
    return balloonMaterial ? balloonMaterial->Color() : color_;
}

void Balloon::Inflate(float time) {
    StartCoroutine(Fill(time));
}

engine::Routine Balloon::Fill(float time) {
    // Touch is off while filling and comes back after the last step.
    if (prop_) prop_->SetIsTouchable(false);
    co_await Utils::DoActionForDuration(time, [this](float t) {
        if (anim) anim->SetFloat(kFillAmount, t);
    });
    if (prop_) prop_->SetIsTouchable(true);
}

engine::Routine Balloon::Bend() {
    float bend = 0.5f;
    float direction = 1.0f;
    for (;;) {
        const float start = bend;
        // Targets alternate around 0.5: first 0 to 0.4, then 0.6 to 1.
        const float target = 0.5f - direction * engine::Random::Range(0.1f, 0.5f);
        direction = -direction;
        // Time grows with distance, which keeps the average pace at 0.25 per second: 0.5 to 0.2
        // takes 1.2 seconds, 0.2 to 0.9 takes 2.8. start is a copy because the lambda overwrites
        // bend.
        co_await Utils::DoActionForDuration(std::abs(start - target) * 4.0f, [&](float t) {
            bend = start + engine::Mathf::Clamp01(Easing::Quadratic::InOut(t)) * (target - start);
            if (anim) anim->SetFloat(kBendAmount, bend);
        });
    }
}

ENGINE_REGISTER(Balloon, engine::GameBehaviour, "Tamblin.Props.Balloon",
                t.Field("balloonMaterial", &Balloon::balloonMaterial);
                t.Field("balloonColors", &Balloon::balloonColors);
                t.Field("visibilityRenderer", &Balloon::visibilityRenderer);
                t.Field("floatSpeed", &Balloon::floatSpeed); t.Field("anim", &Balloon::anim);
                t.Field("adjustRotation", &Balloon::adjustRotation);
                t.Method("Inflate", &Balloon::Inflate))

}  // namespace Tamblin::Props
