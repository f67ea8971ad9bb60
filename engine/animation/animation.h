#pragma once
// The legacy animation component that plays one clip at a time. A clip is a description loaded
// like a configuration asset (its length and whether it loops; nothing moves headless). Every
// playing component advances once per frame in the animation phase; a clip that does not loop
// stops once its length has passed. With playAutomatically it starts its clip when enabled.
#include "engine/content/config_asset.h"
#include "engine/scene/component.h"

namespace engine {

class AnimationClip : public ConfigAsset {
    ENGINE_OBJECT(AnimationClip, ConfigAsset)
public:
    float length() const { return length_; }
    void SetLength(float seconds) { length_ = seconds; }
    bool loop() const { return loop_; }
    void SetLoop(bool value) { loop_ = value; }

private:
    float length_ = 1.0f;
    bool loop_ = false;
};

class Animation : public Behaviour {
    ENGINE_OBJECT(Animation, Behaviour)
public:
    Animation();

    AnimationClip* clip() const { return m_Animation.get(); }
    void SetClip(AnimationClip* clip) { m_Animation = clip; }
    bool playAutomatically() const { return m_PlayAutomatically; }
    void SetPlayAutomatically(bool value) { m_PlayAutomatically = value; }

    // Plays the component's clip from its start; false when it has none.
    bool Play();
    // Makes `clip` the component's clip and plays it.
    bool Play(AnimationClip* clip);
    void Stop();

    bool isPlaying() const { return playing_ && m_Animation; }
    // Whether that clip is the one playing.
    bool IsPlaying(const AnimationClip* c) const { return isPlaying() && c == clip(); }
    // Seconds into the playing clip.
    float time() const { return time_; }

    // One step; the frame loop calls it in the animation phase.
    void Advance(float deltaTime);

protected:
    void OnEngineEnable() override;

private:
    Ref<AnimationClip> m_Animation;
    bool m_PlayAutomatically = true;
    bool playing_ = false;
    float time_ = 0.0f;
};

}  // namespace engine
