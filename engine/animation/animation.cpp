/*
 * Plays clips on scene objects. A system of the world calls Advance on each live, enabled
 * component in the animation phase; Advance moves the time of the playing clip, writes the curve
 * values through ApplyBinding and delivers the passed events last. Progress is kept per clip in
 * states_, where an entry is made the first time a clip is played, stopped or rewound by name.
 * Play, Stop and Rewind change only these entries, so the pose follows at the next Advance or
 * Sample.
 */
#include "engine/animation/animation.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/animation/animation_fields.h"
#include "engine/content/field_codec.h"
#include "engine/events/subscription.h"
#include "engine/log/log.h"
#include "engine/loop/world.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// Every animation component of one world, stepped in creation order.
struct LegacyAnimations {
    // An entry whose component is gone tests false; Step skips it and drops it afterwards.
    std::vector<Ref<Animation>> components;
    Subscription hook;

    explicit LegacyAnimations(World& w) {
        hook = w.AddPhaseHook(FramePhase::Animation,
                              [this] { Step(World::Current().clock().deltaTime); });
    }

    void Step(float deltaTime) {
        // An event handler may create components while this loop runs. They are appended, so the
        // count taken here leaves them for the next frame, and indexing stays valid when the
        // vector grows.
        const std::size_t n = components.size();
        for (std::size_t i = 0; i < n; ++i)
            if (Animation* a = components[i].get(); a && a->isActiveAndEnabled())
                a->Advance(deltaTime);
        std::erase_if(components, [](const Ref<Animation>& a) { return !a; });
    }
};

// Component `axis` ('x', 'y', 'z') of a property name like "localScale.x"; -1 when malformed.
int AxisOf(std::string_view property, std::string_view stem) {
    // The name must be the stem, a dot and one letter: "localScale.x" has 10 + 2 characters.
    if (property.size() != stem.size() + 2 || !property.starts_with(stem) ||
        property[stem.size()] != '.')
        return -1;
    char c = property.back();
    return c == 'x' ? 0 : c == 'y' ? 1 : c == 'z' ? 2 : -1;
}

void SetAxis(Vector3& v, int axis, float value) {
    (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
}

void ApplyBinding(Transform& target, std::string_view property, float value) {
    // The bound of 2 turns away "anchoredPosition.z", which then matches none of the later
    // branches either and is ignored.
    if (int a = AxisOf(property, "anchoredPosition"); a >= 0 && a < 2) {
        if (auto* rt = dynamic_cast<RectTransform*>(&target)) {
            Vector2 p = rt->anchoredPosition();
            (a == 0 ? p.x : p.y) = value;
            rt->SetAnchoredPosition(p);
        }
    } else if (int pa = AxisOf(property, "localPosition"); pa >= 0) {
        // The whole vector is read, changed on one axis and written back, so separate bindings for
        // x, y and z keep each other's values.
        Vector3 p = target.localPosition();
        SetAxis(p, pa, value);
        target.SetLocalPosition(p);
    } else if (int sa = AxisOf(property, "localScale"); sa >= 0) {
        Vector3 s = target.localScale();
        SetAxis(s, sa, value);
        target.SetLocalScale(s);
    } else if (int ra = AxisOf(property, "localEulerAngles"); ra >= 0) {
        Vector3 e = target.localEulerAngles();
        SetAxis(e, ra, value);
        target.SetLocalEulerAngles(e);
    } else if (property.starts_with("color.") && property.size() == 7) {
        // "color." has 6 characters, so a size of 7 leaves exactly one channel letter.
        if (auto* g = target.sceneObject()->GetComponent<Graphic>()) {
            Color c = g->color();
            switch (property.back()) {
                case 'r':
                    c.r = value;
                    break;
                case 'g':
                    c.g = value;
                    break;
                case 'b':
                    c.b = value;
                    break;
                case 'a':
                    c.a = value;
                    break;
                default:
                    return;
            }
            g->SetColor(c);
        }
    } else if (property == "alpha") {
        if (auto* group = target.sceneObject()->GetComponent<CanvasGroup>()) group->SetAlpha(value);
    }
}

}  // namespace

void AnimationClip::SampleAnimation(SceneObject& root, float time) const {
    for (const auto& b : curves) {
        // The path is resolved on every sample, so nothing is cached that a change in the
        // hierarchy could make stale. A target that is not found skips this binding only.
        Transform* target = b.path.empty() ? root.transform() : root.transform()->Find(b.path);
        if (target) ApplyBinding(*target, b.property, b.curve.Evaluate(time));
    }
}

Animation::Animation() {
    // A component made without a current world is not registered, and Step does not reach it.
    if (World* w = World::TryCurrent())
        w->GetSystem<LegacyAnimations>().components.emplace_back(this);
}

// Ignores null and a clip already listed. The test is by pointer, so two clips of the same name
// can both be listed, and GetClip then returns the earlier one.
void Animation::AddClip(AnimationClip* clip) {
    if (!clip) return;
    for (auto& c : m_Animations)
        if (c.get() == clip) return;
    m_Animations.emplace_back(clip);
}

AnimationClip* Animation::GetClip(std::string_view name) const {
    // The default clip wins over a listed clip of the same name.
    if (m_Animation && m_Animation->name() == name) return m_Animation.get();
    for (auto& c : m_Animations)
        if (c && c->name() == name) return c.get();
    return nullptr;
}

int Animation::GetClipCount() const {
    int n = m_Animation ? 1 : 0;
    // A default clip that is listed too counts once: default A with the list A, B gives 2.
    for (auto& c : m_Animations)
        if (c && c.get() != m_Animation.get()) ++n;
    return n;
}

// Adds a stopped entry at time 0 for a clip not seen before. The pointer leads into states_, and a
// later call that adds an entry may move them all, so do not keep it across calls.
Animation::ClipState* Animation::StateOf(const AnimationClip* c) {
    if (!c) return nullptr;
    for (auto& s : states_)
        if (s.clip.get() == c) return &s;
    states_.push_back({Ref<AnimationClip>(const_cast<AnimationClip*>(c))});
    return &states_.back();
}

// Looks up without adding. A clip that has no entry gives null, which the queries report as not
// playing and time 0.
const Animation::ClipState* Animation::StateOf(const AnimationClip* c) const {
    if (!c) return nullptr;
    for (auto& s : states_)
        if (s.clip.get() == c) return &s;
    return nullptr;
}

Animation::ClipState* Animation::StateNamed(std::string_view name) {
    return StateOf(GetClip(name));
}

const Animation::ClipState* Animation::StateNamed(std::string_view name) const {
    return StateOf(GetClip(name));
}

void Animation::StartState(ClipState& s, bool rewind) {
    for (auto& other : states_)
        if (&other != &s && other.playing) {
            other.playing = false;
            other.time = 0.0f;
        }
    // Playing a running clip by name changes neither its time nor fresh, so an event at its
    // current time is not called twice. A stopped entry needs no rewind here, because each place
    // that clears playing also sets the time to 0.
    if (rewind || !s.playing) {
        if (rewind) s.time = 0.0f;
        s.fresh = true;
    }
    s.playing = true;
}

bool Animation::Play() {
    ClipState* s = StateOf(m_Animation.get());
    if (!s) return false;
    StartState(*s, true);
    return true;
}

bool Animation::Play(AnimationClip* clip) {
    // The default is replaced even by null; Play then returns false and a clip already running
    // goes on.
    m_Animation = clip;
    return Play();
}

bool Animation::Play(std::string_view name) {
    ClipState* s = StateNamed(name);
    if (!s) {
        Debug::LogError(fmt::format(fmt::runtime(kNotFoundFormat), name), this);
        return false;
    }
    StartState(*s, false);
    return true;
}

void Animation::Stop() {
    for (auto& s : states_) {
        s.playing = false;
        s.time = 0.0f;
    }
}

void Animation::Stop(std::string_view name) {
    if (ClipState* s = StateNamed(name)) {
        s->playing = false;
        s->time = 0.0f;
    }
}

void Animation::Rewind() {
    for (auto& s : states_) {
        s.time = 0.0f;
        // Marks playing clips as fresh again, so their events at time 0 are called once more on
        // the next step.
        s.fresh = s.playing;
    }
}

void Animation::Rewind(std::string_view name) {
    if (ClipState* s = StateNamed(name)) {
        s->time = 0.0f;
        s->fresh = s->playing;
    }
}

void Animation::Sample() {
    SceneObject* go = sceneObject();
    if (!go) return;
    for (auto& s : states_)
        if (s.playing && s.clip) s.clip->SampleAnimation(*go, s.time);
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(),
                       [](const ClipState& s) { return s.playing && s.clip; });
}

bool Animation::IsPlaying(const AnimationClip* c) const {
    const ClipState* s = StateOf(c);
    return s && s->playing;
}

bool Animation::IsPlaying(std::string_view name) const {
    const ClipState* s = StateNamed(name);
    return s && s->playing;
}

float Animation::time() const {
    for (auto& s : states_)
        if (s.playing && s.clip) return s.time;
    return 0.0f;
}

float Animation::GetTime(std::string_view name) const {
    const ClipState* s = StateNamed(name);
    return s ? s->time : 0.0f;
}

void Animation::Advance(float deltaTime) {
    SceneObject* go = sceneObject();
    if (!go) return;
    // Events run after every clip has stepped, since a handler may play, stop or destroy.
    std::vector<AnimationEvent> due;
    // Gathers the events in (from, to], or [from, to] when inclusive, ordered by time; the stable
    // sort keeps the listed order for equal times. They are copied, so a handler that alters the
    // clip does not affect those still due.
    auto collect = [&due](const AnimationClip& c, float from, float to, bool inclusive) {
        std::vector<const AnimationEvent*> passed;
        for (const auto& ev : c.events)
            if ((inclusive ? ev.time >= from : ev.time > from) && ev.time <= to)
                passed.push_back(&ev);
        std::stable_sort(
            passed.begin(), passed.end(),
            [](const AnimationEvent* a, const AnimationEvent* b) { return a->time < b->time; });
        for (const auto* ev : passed) due.push_back(*ev);
    };
    for (std::size_t i = 0; i < states_.size(); ++i) {
        ClipState& s = states_[i];
        AnimationClip* c = s.clip.get();
        if (!s.playing || !c) continue;
        const float prev = s.time;
        // Clears the mark as it is read, so the inclusive start applies to one step only.
        const bool fresh = std::exchange(s.fresh, false);
        const float now = prev + deltaTime;
        const float length = c->length();
        if (now < length) {
            s.time = now;
            c->SampleAnimation(*go, s.time);
            collect(*c, prev, now, fresh);
        } else if (c->loop() && length > 0) {
            // The step is split at the end of the clip. With length 1, prev 0.9 and deltaTime 0.3,
            // it takes the events in (0.9, 1], sets the time to 0.2, then takes those in [0, 0.2],
            // so an event at 0 is called on every wrap.
            collect(*c, prev, length, fresh);
            s.time = std::fmod(now, length);
            c->SampleAnimation(*go, s.time);
            collect(*c, 0.0f, s.time, true);
        } else {
            // Poses at length itself, not at the overshot time. A looping clip of length 0 also
            // ends here, which keeps a zero divisor away from fmod. The entry is stopped before
            // the events are delivered, so a handler may start the same clip again and the restart
            // stands.
            c->SampleAnimation(*go, length);
            collect(*c, prev, length, fresh);
            s.playing = false;
            s.time = 0.0f;
        }
    }
    // The handler may destroy this component. The reference is tested before any member is
    // touched, and the remaining events are then dropped.
    Ref<Animation> self(this);
    for (const auto& ev : due) {
        if (!self || !sceneObject()) return;
        DeliverAnimationEvent(*sceneObject(), ev, this);
    }
}

void Animation::OnEngineEnable() {
    // A clip started before the component was enabled is left running.
    if (m_PlayAutomatically && !isPlaying()) Play();
}

}  // namespace engine

// Only the fields named here are registered; for Animation these are the clips and the automatic
// start, not the play times in states_.
ENGINE_REGISTER(engine::AnimationCurveBinding, void, "Engine.AnimationCurveBinding",
                t.Field("path", &engine::AnimationCurveBinding::path);
                t.Field("property", &engine::AnimationCurveBinding::property);
                t.Field("curve", &engine::AnimationCurveBinding::curve))
ENGINE_REGISTER(engine::AnimationClip, engine::ConfigAsset, "Engine.AnimationClip",
                t.Field("length", &engine::AnimationClip::length_);
                t.Field("loop", &engine::AnimationClip::loop_);
                t.Field("curves", &engine::AnimationClip::curves);
                t.Field("events", &engine::AnimationClip::events))
ENGINE_REGISTER(engine::Animation, engine::Behaviour, "Engine.Animation",
                t.Field("m_Animation", &engine::Animation::m_Animation);
                t.Field("m_Animations", &engine::Animation::m_Animations);
                t.Field("m_PlayAutomatically", &engine::Animation::m_PlayAutomatically))
