#include "engine/animation/animation.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/content/field_codec.h"
#include "engine/events/subscription.h"
#include "engine/loop/world.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {

// Every animation component of one world, stepped in creation order.
struct LegacyAnimations {
    std::vector<Ref<Animation>> components;
    Subscription hook;

    explicit LegacyAnimations(World& w) {
        hook = w.AddPhaseHook(FramePhase::Animation,
                              [this] { Step(World::Current().clock().deltaTime); });
    }

    void Step(float deltaTime) {
        const std::size_t n = components.size();
        for (std::size_t i = 0; i < n; ++i)
            if (Animation* a = components[i].get(); a && a->isActiveAndEnabled())
                a->Advance(deltaTime);
        std::erase_if(components, [](const Ref<Animation>& a) { return !a; });
    }
};

}  // namespace

Animation::Animation() {
    if (World* w = World::TryCurrent())
        w->GetSystem<LegacyAnimations>().components.emplace_back(this);
}

bool Animation::Play() {
    if (!m_Animation) return false;
    playing_ = true;
    time_ = 0.0f;
    return true;
}

bool Animation::Play(AnimationClip* clip) {
    m_Animation = clip;
    return Play();
}

void Animation::Stop() {
    playing_ = false;
    time_ = 0.0f;
}

void Animation::Advance(float deltaTime) {
    AnimationClip* clip = m_Animation.get();
    if (!playing_ || !clip) return;
    time_ += deltaTime;
    if (time_ < clip->length()) return;
    if (clip->loop() && clip->length() > 0)
        time_ = std::fmod(time_, clip->length());
    else
        Stop();
}

void Animation::OnEngineEnable() {
    if (m_PlayAutomatically && !playing_) Play();
}

}  // namespace engine

ENGINE_REGISTER(engine::AnimationClip, engine::ConfigAsset, "Engine.AnimationClip",
                t.Field("length", &engine::AnimationClip::length_);
                t.Field("loop", &engine::AnimationClip::loop_))
ENGINE_REGISTER(engine::Animation, engine::Behaviour, "Engine.Animation",
                t.Field("m_Animation", &engine::Animation::m_Animation);
                t.Field("m_PlayAutomatically", &engine::Animation::m_PlayAutomatically))
