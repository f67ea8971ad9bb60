#pragma once
// The legacy clip player. A clip is a description loaded like a configuration asset: its length,
// whether it loops, curves over the time of the clip on properties of the playing object and of
// its descendants by path, and events at clip times calling methods by name. The component holds
// its default clip and a list of clips found by their names; each clip has its own time.
//
// Every playing component advances once per frame in the animation phase: a playing clip's time
// moves on, the pose at the new time is applied, then the events passed since the last step are
// called (prev < t <= now; an event at 0 also on the first step). A clip that does not loop poses
// its last frame once its length has passed, calls its remaining events, and stops rewound.
// With playAutomatically the default clip starts when the component is enabled.
//
// Curve properties (`property` of a binding):
//   anchoredPosition.x|y            of a RectTransform
//   localPosition.x|y|z, localScale.x|y|z, localEulerAngles.x|y|z   of any transform
//   color.r|g|b|a                   of the object's first graphic
//   alpha                           of the object's canvas group
// A path or property the object lacks is skipped.
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/animation/animation_event.h"
#include "engine/content/config_asset.h"
#include "engine/scene/component.h"

namespace engine {

class SceneObject;

// One property's curve, on the object itself (empty path) or a descendant ("Child/Grandchild").
struct AnimationCurveBinding {
    ENGINE_STRUCT(AnimationCurveBinding)
public:
    std::string path;
    std::string property;
    AnimationCurve curve;
};

class AnimationClip : public ConfigAsset {
    ENGINE_OBJECT(AnimationClip, ConfigAsset)
public:
    float length() const { return length_; }
    void SetLength(float seconds) { length_ = seconds; }
    bool loop() const { return loop_; }
    void SetLoop(bool value) { loop_ = value; }

    std::vector<AnimationCurveBinding> curves;
    std::vector<AnimationEvent> events;  // in any order; called in time order

    // Applies the clip's pose at `time` to `root` and its descendants.
    void SampleAnimation(SceneObject& root, float time) const;

private:
    float length_ = 1.0f;
    bool loop_ = false;
};

class Animation : public Behaviour {
    ENGINE_OBJECT(Animation, Behaviour)
public:
    static constexpr std::string_view kNotFoundFormat =
        "The animation state {} could not be played because it couldn't be found!";

    Animation();

    // The default clip.
    AnimationClip* clip() const { return m_Animation.get(); }
    void SetClip(AnimationClip* clip) { m_Animation = clip; }
    bool playAutomatically() const { return m_PlayAutomatically; }
    void SetPlayAutomatically(bool value) { m_PlayAutomatically = value; }
    // The clips found by name (the default clip counts too).
    void AddClip(AnimationClip* clip);
    AnimationClip* GetClip(std::string_view name) const;
    int GetClipCount() const;

    // Plays the default clip from its start; false when it has none.
    bool Play();
    // Makes `clip` the default clip and plays it from its start.
    bool Play(AnimationClip* clip);
    // Plays the clip of that name, stopping the others; one already playing keeps its time. An
    // unknown name is logged and false.
    bool Play(std::string_view name);
    // Every clip, stopped and rewound.
    void Stop();
    void Stop(std::string_view name);
    // Times back to the start; playing clips play on.
    void Rewind();
    void Rewind(std::string_view name);
    // Applies the pose of every playing clip at its time now.
    void Sample();

    bool isPlaying() const;
    bool IsPlaying(const AnimationClip* c) const;
    bool IsPlaying(std::string_view name) const;
    // Seconds into the first playing clip (0 when none plays).
    float time() const;
    float GetTime(std::string_view name) const;

    // One step; the frame loop calls it in the animation phase.
    void Advance(float deltaTime);

protected:
    void OnEngineEnable() override;

private:
    struct ClipState {
        Ref<AnimationClip> clip;
        float time = 0.0f;
        bool playing = false;
        bool fresh = false;  // started and not stepped yet: an event at its time fires too
    };
    ClipState* StateOf(const AnimationClip* c);
    const ClipState* StateOf(const AnimationClip* c) const;
    ClipState* StateNamed(std::string_view name);
    const ClipState* StateNamed(std::string_view name) const;
    void StartState(ClipState& s, bool rewind);

    Ref<AnimationClip> m_Animation;
    std::vector<Ref<AnimationClip>> m_Animations;
    bool m_PlayAutomatically = true;
    std::vector<ClipState> states_;
};

}  // namespace engine
