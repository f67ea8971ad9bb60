/*
 * Runs state machines described by an AnimatorController asset and tells scripts about states
 * entered, states left and clip events. Rebuild copies the controller's parameters and state
 * hashes into per-animator run data, and callers then change that data through parameter setters
 * or queue a jump with Play and CrossFade. Once a frame AnimatorSystem calls Advance, which goes
 * layer by layer: apply the queued request, move time, then look for a transition to take. Script
 * calls are gathered as notes and made only after every layer is done, so user code never runs in
 * the middle of the evaluation. The asset's states and events are read in place by index, so the
 * run data has to match the shape the controller had at the last Rebuild.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <map>
#include <memory>

#include "engine/content/field_codec.h"
#include "engine/content/instantiate.h"
#include "engine/core/name_hash.h"
#include "engine/log/log.h"
#include "engine/loop/world.h"
#include "engine/scene/scene_object.h"

namespace engine {

// Text form of the parameter types for the field codec. TypeText below spells the same four names
// for log messages, so a new type has to be added in both places.
template <>
struct EnumNames<AnimatorControllerParameterType> {
    static const std::vector<std::pair<AnimatorControllerParameterType, const char*>>& Get() {
        // A function-local static is built on the first call and lives until exit, so the returned
        // reference stays valid.
        static const std::vector<std::pair<AnimatorControllerParameterType, const char*>> names = {
            {AnimatorControllerParameterType::Float, "Float"},
            {AnimatorControllerParameterType::Int, "Int"},
            {AnimatorControllerParameterType::Bool, "Bool"},
            {AnimatorControllerParameterType::Trigger, "Trigger"}};
        return names;
    }
};

// Text form of the condition modes. A mode added here also needs a case in Animator::Conditions,
// where a mode without one leaves the condition unmet.
template <>
struct EnumNames<AnimatorConditionMode> {
    static const std::vector<std::pair<AnimatorConditionMode, const char*>>& Get() {
        static const std::vector<std::pair<AnimatorConditionMode, const char*>> names = {
            {AnimatorConditionMode::If, "If"},
            {AnimatorConditionMode::IfNot, "IfNot"},
            {AnimatorConditionMode::Greater, "Greater"},
            {AnimatorConditionMode::Less, "Less"},
            {AnimatorConditionMode::Equals, "Equals"},
            {AnimatorConditionMode::NotEqual, "NotEqual"}};
        return names;
    }
};

namespace {

// Every animator of one world, advanced in the animation phase in creation order. The frame
// hook owns the list, so it goes with its world.
// Every animator of one world, advanced at the animation phase.
struct AnimatorSystem {
    // An entry reads as null once its animator is destroyed; Step skips such entries and removes
    // them after its pass.
    std::vector<Ref<Animator>> animators;

    explicit AnimatorSystem(World& w) {
        hook_ = w.AddPhaseHook(FramePhase::Animation,
                               [this] { Step(World::Current().clock().deltaTime); });
    }

    // Walks by index because an event or state callback may create an animator, and its Awake
    // appends to this list and may move the storage. Removal waits until the loop is over, so no
    // live entry shifts under the index and gets skipped.
    void Step(float deltaTime) {
        std::size_t n = animators.size();  // animators made during the pass wait for the next
        for (std::size_t i = 0; i < n; ++i) {
            Animator* a = animators[i].get();
            if (a && a->isPlaying()) a->Advance(deltaTime);
        }
        std::erase_if(animators, [](const Ref<Animator>& a) { return !a; });
    }
    Subscription hook_;  // ends with the system
};

// Looked up through the current world on each call, so an animator joins the list of whichever
// world is current when it awakes.
AnimatorSystem& CurrentSystem() {
    return World::Current().GetSystem<AnimatorSystem>();
}

const char* TypeText(AnimatorControllerParameterType t) {
    switch (t) {
        case AnimatorControllerParameterType::Float:
            return "Float";
        case AnimatorControllerParameterType::Int:
            return "Int";
        case AnimatorControllerParameterType::Bool:
            return "Bool";
        case AnimatorControllerParameterType::Trigger:
            return "Trigger";
    }
    // Reached only by a value outside the enum.
    return "?";
}

// Integers k with x < k <= y.
long long Crossings(float x, float y) {
    return static_cast<long long>(std::floor(y)) - static_cast<long long>(std::floor(x));
}

}  // namespace

// --- hashes and state info ------------------------------------------------------------------

int Animator::StringToHash(std::string_view name) {
    return NameHash(name);
}

// Accepts both spellings: state "Run" on layer "Base" answers to "Run" and to "Base.Run".
bool AnimatorStateInfo::IsName(std::string_view name) const {
    int h = Animator::StringToHash(name);
    return h == fullPathHash || h == shortNameHash;
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const {
    return Animator::StringToHash(tag) == tagHash;
}

AnimatorControllerLayer& AnimatorController::AddLayer(std::string name) {
    layers.emplace_back();
    layers.back().name = std::move(name);
    return layers.back();
}

// Animators copy the parameter list in Rebuild, so one built earlier doesn't know a parameter
// added here until it is rebuilt.
void AnimatorController::AddParameter(std::string name, AnimatorControllerParameterType type) {
    AnimatorControllerParameter p;
    p.name = std::move(name);
    p.type = type;
    parameters.push_back(std::move(p));
}

// --- set-up ---------------------------------------------------------------------------------

void Animator::Awake() {
    CurrentSystem().animators.emplace_back(this);
    // A controller assigned before Awake has already caused a Rebuild, and doing it again would
    // throw away parameters set since then.
    if (!built_) Rebuild();
}

// Enabling starts the state machine afresh, with default parameters and start states, unless the
// animator was told to keep its state. The behaviour copies survive either way while the
// controller's shape is unchanged.
void Animator::OnEnable() {
    if (!keepStateOnDisable_ || !built_) Rebuild();
}

void Animator::OnDestroy() {
    DropBehaviours();
    controller_ = nullptr;  // no copies are made again
}

// The copies are dropped before Rebuild because CopyBehaviours would keep them when the same
// controller is assigned again. This way each assignment gives fresh behaviour instances.
void Animator::SetRuntimeAnimatorController(AnimatorController* controller) {
    controller_ = controller;
    DropBehaviours();
    Rebuild();
}

// The copies belong to this animator, so they are destroyed here and not just forgotten. Clearing
// behavioursOf_ makes the next CopyBehaviours see a mismatch and copy again.
void Animator::DropBehaviours() {
    for (auto& layer : behaviours_)
        for (auto& state : layer)
            for (auto& b : state)
                if (b) Object::Destroy(b.get());
    behaviours_.clear();
    behavioursOf_ = nullptr;
}

const std::vector<std::vector<StateMachineBehaviours>>& Animator::Behaviours() const {
    // The copies are this animator's cache of its controller's behaviours.
    const_cast<Animator*>(this)->CopyBehaviours();
    return behaviours_;
}

// Fills behaviours_, indexed by layer, state and position just as in the controller. Shape here
// means the controller pointer plus the number of layers, of states per layer and of behaviours
// per state; the contents aren't compared. Without a controller the old copies are dropped and
// nothing replaces them.
void Animator::CopyBehaviours() {
    // Kept across disabling and enabling; made again when the controller's shape changed.
    const AnimatorController* c = controller_.get();
    bool same = c == behavioursOf_ && c && behaviours_.size() == c->layers.size();
    for (std::size_t l = 0; same && l < behaviours_.size(); ++l) {
        same = behaviours_[l].size() == c->layers[l].states.size();
        for (std::size_t s = 0; same && s < behaviours_[l].size(); ++s)
            same = behaviours_[l][s].size() == c->layers[l].states[s].behaviours.size();
    }
    if (same) return;
    DropBehaviours();
    if (!c) return;
    behavioursOf_ = c;
    for (auto& layer : c->layers) {
        auto& states = behaviours_.emplace_back();
        for (auto& state : layer.states) {
            // An empty slot in the controller is copied as null and not left out, so that the
            // counts compared above still agree on the next call.
            auto& copies = states.emplace_back();
            for (auto& b : state.behaviours)
                copies.emplace_back(b ? Instantiate(b.get()) : nullptr);
        }
    }
}

// Resets everything that changes while playing: parameters, queued requests, blends, state times
// and layer weights. It sends no Enter itself; the first Advance does that for each layer's start
// state.
void Animator::Rebuild() {
    // Set even when there is no controller, so that Awake and a state-keeping OnEnable don't
    // repeat the work.
    built_ = true;
    params_.clear();
    layers_.clear();
    shortHashes_.clear();
    fullHashes_.clear();
    AnimatorController* c = controller_.get();
    if (!c) return;
    for (auto& p : c->parameters) {
        Param q{p.type, StringToHash(p.name), p.name};
        q.f = p.defaultFloat;
        q.i = p.defaultInt;
        // Only a Bool takes its default here. A Trigger keeps its flag in the same member and has
        // to start unset, whatever defaultBool says.
        q.b = p.type == AnimatorControllerParameterType::Bool && p.defaultBool;
        params_.push_back(std::move(q));
    }
    for (auto& layer : c->layers) {
        std::vector<int> shorts, fulls;
        // A layer without states gets -1, which Advance skips. Otherwise the first state is the
        // start, unless a state's name equals defaultState; if several do, the last one wins.
        int start = layer.states.empty() ? -1 : 0;
        for (std::size_t i = 0; i < layer.states.size(); ++i) {
            shorts.push_back(StringToHash(layer.states[i].name));
            fulls.push_back(StringToHash(layer.name + "." + layer.states[i].name));
            if (layer.states[i].name == layer.defaultState) start = static_cast<int>(i);
        }
        // Both hash lists are indexed by layer and then by state, in controller order, so an index
        // found in them can be used directly on the controller's states.
        shortHashes_.push_back(std::move(shorts));
        fullHashes_.push_back(std::move(fulls));
        LayerRun run;
        run.current.state = start;
        // The first layer begins at full weight and its defaultWeight is ignored; the layers after
        // it use their own.
        run.weight = layers_.empty() ? 1.0f : layer.defaultWeight;
        layers_.push_back(std::move(run));
    }
    CopyBehaviours();
}

// Stricter than CheckPlaying: the component itself must be enabled too, and at least one layer
// must have been built.
bool Animator::isPlaying() const {
    return controller_ && isActiveAndEnabled() && !layers_.empty();
}

// --- parameters -----------------------------------------------------------------------------

bool Animator::CheckPlaying() const {
    if (controller_ && sceneObject() && sceneObject()->activeInHierarchy()) return true;
    Debug::LogWarning("Animator is not playing an AnimatorController", this);
    return false;
}

// Finds a parameter by hash; the name serves only for the messages, and an empty one is shown as
// "Hash n". Null means not playing, unknown or of another type, and a warning has been logged in
// each case. The type must match exactly, so SetBool can't touch a Trigger although both use the
// same flag. The last argument is not used.
Animator::Param* Animator::FindParam(std::string_view name, int hash,
                                     AnimatorControllerParameterType type, const char*) const {
    if (!CheckPlaying()) return nullptr;
    std::string shown = name.empty() ? fmt::format("Hash {}", hash) : std::string(name);
    for (auto& p : params_) {
        if (p.hash != hash) continue;
        if (p.type != type) {
            Debug::LogWarning(
                fmt::format("Parameter '{}' is not of type {}.", shown, TypeText(type)), this);
            return nullptr;
        }
        return &p;
    }
    Debug::LogWarning(fmt::format("Parameter '{}' does not exist.", shown), this);
    return nullptr;
}

// Unlike the getters, this gives no warning and works on an inactive object, so it can be used to
// test for a parameter before touching it.
bool Animator::HasParameter(std::string_view name) const {
    int h = StringToHash(name);
    return std::any_of(params_.begin(), params_.end(), [h](const Param& p) { return p.hash == h; });
}

// Generates a setter and a getter, each taking a name or a precomputed id. When FindParam returns
// null the setter does nothing and the getter returns the type's zero value.
#define ENGINE_ANIMATOR_PARAM(Setter, Getter, T, Type, member)                               \
    void Animator::Setter(std::string_view name, T value) {                                  \
        if (auto* p = FindParam(name, StringToHash(name), Type, #Setter)) p->member = value; \
    }                                                                                        \
    void Animator::Setter(int id, T value) {                                                 \
        if (auto* p = FindParam({}, id, Type, #Setter)) p->member = value;                   \
    }                                                                                        \
    T Animator::Getter(std::string_view name) const {                                        \
        auto* p = FindParam(name, StringToHash(name), Type, #Getter);                        \
        return p ? p->member : T{};                                                          \
    }                                                                                        \
    T Animator::Getter(int id) const {                                                       \
        auto* p = FindParam({}, id, Type, #Getter);                                          \
        return p ? p->member : T{};                                                          \
    }

ENGINE_ANIMATOR_PARAM(SetFloat, GetFloat, float, AnimatorControllerParameterType::Float, f)
ENGINE_ANIMATOR_PARAM(SetInteger, GetInteger, int, AnimatorControllerParameterType::Int, i)
ENGINE_ANIMATOR_PARAM(SetBool, GetBool, bool, AnimatorControllerParameterType::Bool, b)
#undef ENGINE_ANIMATOR_PARAM

void Animator::SetTrigger(std::string_view name) {
    if (auto* p = FindParam(name, StringToHash(name), AnimatorControllerParameterType::Trigger,
                            "SetTrigger"))
        p->b = true;
}
void Animator::SetTrigger(int id) {
    if (auto* p = FindParam({}, id, AnimatorControllerParameterType::Trigger, "SetTrigger"))
        p->b = true;
}
bool Animator::IsTriggerSet(std::string_view name) const {
    auto* p = FindParam(name, StringToHash(name), AnimatorControllerParameterType::Trigger,
                        "IsTriggerSet");
    return p && p->b;
}
void Animator::ResetTrigger(std::string_view name) {
    if (auto* p = FindParam(name, StringToHash(name), AnimatorControllerParameterType::Trigger,
                            "ResetTrigger"))
        p->b = false;
}
void Animator::ResetTrigger(int id) {
    if (auto* p = FindParam({}, id, AnimatorControllerParameterType::Trigger, "ResetTrigger"))
        p->b = false;
}

// --- Play and CrossFade ---------------------------------------------------------------------

int Animator::FindState(int layer, int hash) const {
    auto& shorts = shortHashes_[static_cast<std::size_t>(layer)];
    auto& fulls = fullHashes_[static_cast<std::size_t>(layer)];
    for (std::size_t i = 0; i < shorts.size(); ++i)
        if (shorts[i] == hash || fulls[i] == hash) return static_cast<int>(i);
    return -1;
}

// A negative layer searches all layers from 0 upwards and the first match wins. The outputs are
// left alone on failure.
bool Animator::Locate(int hash, int layer, int& outLayer, int& outState) const {
    for (int l = 0; l < layerCount(); ++l) {
        if (layer >= 0 && l != layer) continue;
        if (int s = FindState(l, hash); s >= 0) {
            outLayer = l;
            outState = s;
            return true;
        }
    }
    return false;
}

// Checks a Play or CrossFade request and parks it on its layer until the next Advance applies it,
// so nothing changes at the moment of the call. Hash 0 means "the current state": the lookup is
// skipped, the state stays -1, and a negative layer stands for layer 0.
void Animator::Queue(int hash, int layer, LayerRun::Pending pending) {
    if (!CheckPlaying()) return;
    int l = layer < 0 ? 0 : layer, s = -1;
    if (hash != 0 && !Locate(hash, layer, l, s)) {
        Debug::LogError("Animator.GotoState: State could not be found", this);
        return;
    }
    // Needed for hash 0, where Locate didn't run and the caller's layer number is still unchecked.
    if (l >= layerCount()) {
        Debug::LogError("Animator.GotoState: State could not be found", this);
        return;
    }
    auto& run = layers_[static_cast<std::size_t>(l)];
    if (run.pending) return;  // the first request of a frame wins
    pending.state = s;
    run.pending = pending;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    Play(StringToHash(stateName), layer, normalizedTime);
}
// The -1 is a placeholder for the state index, which Queue fills in once the hash is resolved.
void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    Queue(stateNameHash, layer, {-1, normalizedTime, false, 0, false});
}

void Animator::CrossFade(std::string_view stateName, float normalizedDuration, int layer,
                         float normalizedOffset) {
    CrossFade(StringToHash(stateName), normalizedDuration, layer, normalizedOffset);
}
void Animator::CrossFade(int stateNameHash, float normalizedDuration, int layer,
                         float normalizedOffset) {
    // The seconds are taken from the state playing when the blend starts.
    Queue(stateNameHash, layer, {-1, normalizedOffset, true, normalizedDuration, true});
}
// Only the duration is in seconds here; the offset is still a fraction of the target state's
// length.
void Animator::CrossFadeInFixedTime(std::string_view stateName, float fixedDuration, int layer,
                                    float normalizedOffset) {
    Queue(StringToHash(stateName), layer, {-1, normalizedOffset, true, fixedDuration, false});
}

// Marks the state as entered and, if it has behaviours, notes the call for the end of Advance. The
// mark is set even without behaviours. The note keeps its own state info and target list, so later
// changes in the same step don't alter what the callback is told.
void Animator::Enter(int layer, StateRun& run, std::vector<Note>& notes) {
    run.entered = true;
    auto& targets =
        behaviours_[static_cast<std::size_t>(layer)][static_cast<std::size_t>(run.state)];
    if (targets.empty()) return;
    Note& n = notes.emplace_back();
    n.enter = true;
    n.layer = layer;
    n.info = Info(layer, run);
    n.targets = targets;
}

void Animator::Exit(int layer, const StateRun& run, std::vector<Note>& notes) {
    if (!run.entered) return;  // every state that heard Enter hears Exit once
    auto& targets =
        behaviours_[static_cast<std::size_t>(layer)][static_cast<std::size_t>(run.state)];
    if (targets.empty()) return;
    Note& n = notes.emplace_back();
    n.layer = layer;
    n.info = Info(layer, run);
    n.targets = targets;
}

// Carries out the queued request at the start of a layer's step, before time moves. It ends in one
// of four ways: a new time only, a blend, a restart of the playing state without callbacks, or a
// hard switch.
void Animator::ApplyPending(int layer, std::vector<Note>& notes) {
    auto& run = layers_[static_cast<std::size_t>(layer)];
    if (!run.pending) return;
    auto p = *run.pending;
    // Cleared at once, so that every return below leaves the slot free for the next request.
    run.pending.reset();
    if (p.state < 0) {  // hash 0: only the time of the current state
        if (p.time != kUnsetTime) run.current.normalizedTime = p.time;
        return;
    }
    if (p.crossFade) {
        // A normalized duration is a fraction of the current state's length: 0.25 of a 2 second
        // state blends for 0.5 seconds. A result of zero, as from a state without length, falls
        // through to the immediate switch below.
        float seconds =
            p.normalized ? p.duration * StateOf(layer, run.current.state).length : p.duration;
        if (seconds > 0) {
            // A blend already under way gives up its incoming state, which gets its Exit, and the
            // new blend starts from the state that was fading out.
            if (run.next) Exit(layer, *run.next, notes);
            run.next = StateRun{p.state, p.time == kUnsetTime ? 0 : p.time, false};
            run.transitionDuration = seconds;
            run.transitionElapsed = 0;
            Enter(layer, *run.next, notes);
            return;
        }
    }
    bool same = run.current.state == p.state;
    std::optional<StateRun> dropped = std::move(run.next);
    run.next.reset();
    if (same && !p.crossFade) {
        // Play on the state that plays: a new time at most, no Enter or Exit.
        if (p.time != kUnsetTime) {
            run.current.normalizedTime = p.time;
            // Makes the next Run count as a first step, so an event lying exactly at the new time
            // fires too.
            run.current.evaluated = false;
        }
        if (dropped) Exit(layer, *dropped, notes);
        return;
    }
    // A cross-fade without duration also gets here when it targets the playing state, which then
    // restarts with both Enter and Exit. Enter is noted before the Exits, so behaviours hear of
    // the new state first.
    StateRun old = run.current;
    run.current = StateRun{p.state, p.time == kUnsetTime ? 0 : p.time, false};
    Enter(layer, run.current, notes);
    Exit(layer, old, notes);
    if (dropped) Exit(layer, *dropped, notes);
}

// --- stepping -------------------------------------------------------------------------------

const AnimatorState& Animator::StateOf(int layer, int state) const {
    return controller_->layers[static_cast<std::size_t>(layer)]
        .states[static_cast<std::size_t>(state)];
}

// A snapshot of one running state. Without a controller or a state it is a default-constructed
// info, as the two getters below also give for a layer that doesn't exist.
AnimatorStateInfo Animator::Info(int layer, const StateRun& run) const {
    AnimatorStateInfo info;
    if (!controller_ || run.state < 0) return info;
    const auto& st = StateOf(layer, run.state);
    info.fullPathHash =
        fullHashes_[static_cast<std::size_t>(layer)][static_cast<std::size_t>(run.state)];
    info.shortNameHash =
        shortHashes_[static_cast<std::size_t>(layer)][static_cast<std::size_t>(run.state)];
    info.tagHash = StringToHash(st.tag);
    info.normalizedTime = run.normalizedTime;
    info.length = st.length;
    info.speed = st.speed;
    info.loop = st.loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return Info(layer, layers_[static_cast<std::size_t>(layer)].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    auto& run = layers_[static_cast<std::size_t>(layer)];
    return run.next ? Info(layer, *run.next) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() &&
           layers_[static_cast<std::size_t>(layer)].next.has_value();
}

std::string Animator::GetLayerName(int layer) const {
    if (!controller_ || layer < 0 || layer >= static_cast<int>(controller_->layers.size()))
        return {};
    return controller_->layers[static_cast<std::size_t>(layer)].name;
}

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return 0;
    return layers_[static_cast<std::size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) {
        Debug::LogError(fmt::format("Animator has no layer {} to weigh", layer), this);
        return;
    }
    layers_[static_cast<std::size_t>(layer)].weight = weight;
}

// Moves one state's time and notes the clip events it passes. Time is counted in clip lengths and
// isn't wrapped, so 2.25 means a quarter into the third cycle. It is used for both the current and
// the incoming state, so both sides of a blend fire events.
void Animator::Run(int layer, StateRun& run, float deltaTime, std::vector<Note>& notes) {
    if (run.state < 0) return;
    const auto& st = StateOf(layer, run.state);
    float step = deltaTime * speed_ * st.speed;
    float prev = run.normalizedTime;
    // Dividing by the length turns seconds into cycles: 0.5 seconds of a 2 second clip adds 0.25.
    // A state without length can't be divided by, so any forward step counts as one whole cycle
    // and exit times can still be reached.
    float now = st.length > 0 ? prev + step / st.length : prev + (step > 0 ? 1.0f : 0.0f);
    run.normalizedTime = now;
    // On the first step the start of the range is included, so an event at time 0 fires. Later
    // steps leave the start out, because the step before already covered it as its end.
    bool first = !run.evaluated;
    run.evaluated = true;
    if (now < prev || st.events.empty()) return;  // events fire going forwards only
    auto inRange = [&](float e, float a, float b, bool inclusive) {
        return (inclusive ? a <= e : a < e) && e <= b;
    };
    if (!st.loop) {
        // Clamping keeps the range inside the clip. Once the time is past 1 both ends equal the
        // length, the range is empty, and an event at the very end doesn't repeat.
        float a = std::clamp(prev, 0.0f, 1.0f) * st.length,
              b = std::clamp(now, 0.0f, 1.0f) * st.length;
        for (auto& ev : st.events)
            if (inRange(ev.time, a, b, first)) notes.emplace_back().event = &ev;
        return;
    }
    // A looping clip fires its events again in every cycle the step passes through.
    long long from = static_cast<long long>(std::floor(std::max(prev, 0.0f)));
    // The cap limits the work of one huge step; cycles beyond it fire no events.
    long long to = std::min(static_cast<long long>(std::floor(now)), from + 1000);
    // Each cycle gets its own range in clip seconds. Going from 0.9 to 2.1 in a 2 second clip
    // gives 1.8 to 2, then 0 to 2, then 0 to 0.2, so an event at 0.5 fires once and one at 0.1
    // twice. Cycles after the first include their start, or an event at 0 would be lost at each
    // wrap.
    for (long long k = from; k <= to; ++k) {
        float a = (std::max(prev, static_cast<float>(k)) - static_cast<float>(k)) * st.length;
        float b = (std::min(now, static_cast<float>(k + 1)) - static_cast<float>(k)) * st.length;
        for (auto& ev : st.events)
            if (inRange(ev.time, a, b, first || k > from)) notes.emplace_back().event = &ev;
    }
}

// True when every condition holds, or when there are none. It lowers no trigger but only lists
// those it met, because the caller may still reject the transition. The list is incomplete after a
// false result and must then be dropped.
bool Animator::Conditions(const AnimatorStateTransition& tr, std::vector<Param*>& triggers) const {
    for (auto& c : tr.conditions) {
        int h = StringToHash(c.parameter);
        Param* p = nullptr;
        for (auto& q : params_)
            if (q.hash == h) p = &q;
        if (!p) return false;
        bool numeric = p->type == AnimatorControllerParameterType::Float;
        float v = numeric ? p->f : static_cast<float>(p->i);
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                ok = p->b;
                break;
            case AnimatorConditionMode::IfNot:
                ok = !p->b;
                break;
            case AnimatorConditionMode::Greater:
                ok = v > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = v < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                // Equality is for whole numbers only: a Float parameter never passes Equals or
                // NotEqual. The threshold loses its fraction in the cast, so 2.9 compares as 2.
                ok = !numeric && p->i == static_cast<int>(c.threshold);
                break;
            case AnimatorConditionMode::NotEqual:
                ok = !numeric && p->i != static_cast<int>(c.threshold);
                break;
        }
        if (!ok) return false;
        if (p->type == AnimatorControllerParameterType::Trigger) triggers.push_back(p);
    }
    return true;
}

// One step of the whole state machine. The notes and the used triggers are collected across all
// layers first, and they are acted on only after the layer loop.
void Animator::Advance(float deltaTime) {
    if (!isPlaying()) return;
    Ref<AnimatorController> controller = controller_;
    std::vector<Note> notes;
    std::vector<Param*> consumed;
    for (int l = 0; l < layerCount(); ++l) {
        ApplyPending(l, notes);
        auto& run = layers_[static_cast<std::size_t>(l)];
        if (run.current.state < 0) continue;
        if (!run.current.entered) Enter(l, run.current, notes);
        // Kept from before Run, because the exit-time test below needs both ends of this step.
        float prev = run.current.normalizedTime;
        bool wasEvaluated = run.current.evaluated;
        Run(l, run.current, deltaTime, notes);
        if (run.next) {
            Run(l, *run.next, deltaTime, notes);
            // The blend runs on the animator's speed alone, not on the speed of either state, so a
            // speed of 0 freezes it halfway.
            run.transitionElapsed += deltaTime * speed_;
            if (run.transitionElapsed >= run.transitionDuration) {
                // The incoming state takes over with the time it has reached. Its Enter was noted
                // when the blend began, so only the old state's Exit is due now.
                StateRun old = run.current;
                run.current = *run.next;
                run.next.reset();
                Exit(l, old, notes);
            }
            // A blending layer looks at no transitions, not even in the step that ends the blend;
            // the new current state gets its turn in the next one.
            continue;
        }
        float now = run.current.normalizedTime;
        // The order in the controller is the priority: the first transition that passes is taken
        // and ends the search, so a layer starts at most one per step.
        for (auto& tr : StateOf(l, run.current.state).transitions) {
            // With neither a condition nor an exit time there is nothing to set it off.
            if (tr.conditions.empty() && !tr.hasExitTime) continue;
            if (tr.hasExitTime) {
                // An exit time can't be met in the step that first runs a state, only from the
                // second one on.
                if (!wasEvaluated) continue;
                // Below 1, the exit time is a point in each cycle: with 0.75, a step from 1.7 to
                // 1.8 becomes 0.95 to 1.05 and counts as crossed. From 1 up, it is a single moment
                // in the total time and is passed once.
                bool crossed = tr.exitTime < 1
                                   ? Crossings(prev - tr.exitTime, now - tr.exitTime) > 0
                                   : prev < tr.exitTime && tr.exitTime <= now;
                if (!crossed) continue;
            }
            std::vector<Param*> triggers;
            if (!Conditions(tr, triggers)) continue;
            int dest = FindState(l, StringToHash(tr.destinationState));
            if (dest < 0) continue;
            // Triggers are used up only here, once the destination is known to exist. A transition
            // that fails earlier leaves them set for another one or a later frame.
            consumed.insert(consumed.end(), triggers.begin(), triggers.end());
            if (tr.duration > 0) {
                run.next = StateRun{dest, 0, false};
                run.transitionDuration = tr.duration;
                run.transitionElapsed = 0;
                Enter(l, *run.next, notes);
            } else {
                StateRun old = run.current;
                run.current = StateRun{dest, 0, false};
                Enter(l, run.current, notes);
                Exit(l, old, notes);
            }
            break;
        }
    }
    // Triggers are consumed after every layer was evaluated, so several layers can share one.
    for (auto* p : consumed) p->b = false;
    // Copies: a receiver may change the controller.
    for (auto& n : notes)
        if (n.event) n.copy = *n.event;
    // A callback may destroy this animator, so the reference is tested again before each note and
    // each target, ahead of any use of a member.
    Ref<Animator> self(this);
    for (auto& n : notes) {
        if (!self) return;
        if (n.event) {
            FireEvent(n.copy);
            continue;
        }
        for (auto& target : n.targets) {
            StateMachineBehaviour* b = target.get();
            // A target is null when an earlier callback made the animator drop its copies, for
            // example by assigning another controller.
            if (!b || !self) continue;
            try {
                if (n.enter)
                    b->OnStateEnter(*this, n.info, n.layer);
                else
                    b->OnStateExit(*this, n.info, n.layer);
            } catch (const std::exception& e) {
                // An exception is logged and the rest of the callbacks still run.
                Debug::LogException(e, this);
            }
        }
    }
}

void Animator::FireEvent(const AnimationEvent& ev) {
    DeliverAnimationEvent(*sceneObject(), ev, this);
}

// Calls the method named by the event on every GameBehaviour of the object that has one. A method
// without parameters is simply called; for others the value is picked by trying what the method
// accepts.
void DeliverAnimationEvent(SceneObject& go, const AnimationEvent& ev, const Object* context) {
    // The receivers are collected before the first call, because a handler may add or remove
    // components and shift the indices. One destroyed along the way reads as null and is skipped.
    std::vector<Ref<GameBehaviour>> targets;
    for (std::size_t i = 0; i < go.componentCount(); ++i)
        if (auto* m = dynamic_cast<GameBehaviour*>(go.GetComponentAtIndex(i)))
            targets.emplace_back(m);
    bool handled = false;
    for (auto& t : targets) {
        GameBehaviour* m = t.get();
        if (!m) continue;
        const MethodInfo* info = m->GetType().FindMethod(ev.functionName);
        if (!info) continue;
        // Set as soon as a method is found, so a receiver that throws is logged as an exception
        // and not also reported as missing.
        handled = true;
        try {
            if (info->arity == 0) {
                info->invoke(*m, {});
                continue;
            }
            // The parameter the method takes: the conversion fails before the call for a type
            // that does not fit, so each form is tried in turn.
            std::any forms[] = {std::any(ev.stringParameter), std::any(ev),
                                std::any(static_cast<Object*>(ev.objectReferenceParameter.get())),
                                ev.intParameter != 0 && ev.floatParameter == 0
                                    ? std::any(ev.intParameter)
                                    : std::any(ev.floatParameter)};
            // Tries the string, the whole event, the object reference and then a number, and stops
            // at the first form that fits. The number is the int only when it isn't 0 and the
            // float is: int 3 with float 0 passes 3, while float 1.5 is passed whatever the int
            // holds. If the last form fails too, the cast error goes to the outer handler and is
            // logged.
            for (std::size_t k = 0; k < std::size(forms); ++k) {
                try {
                    info->invoke(*m, forms[k]);
                    break;
                } catch (const std::bad_any_cast&) {
                    if (k + 1 == std::size(forms)) throw;
                }
            }
        } catch (const std::exception& e) {
            Debug::LogException(e, m);
        }
    }
    if (!handled)
        Debug::LogError(
            fmt::format("'{}' AnimationEvent '{}' has no receiver! Are you missing a component?",
                        go.name(), ev.functionName),
            context);
}

}  // namespace engine

// The quoted field names are independent of the C++ members: Animator's "controller" maps to
// controller_, and "keepAnimatorStateOnDisable" to keepStateOnDisable_. A member can be renamed
// without touching its string. Only settings are registered for Animator; what Rebuild creates is
// not.
ENGINE_REGISTER(engine::AnimationEvent, void, "Engine.AnimationEvent",
                t.Field("time", &engine::AnimationEvent::time);
                t.Field("functionName", &engine::AnimationEvent::functionName);
                t.Field("floatParameter", &engine::AnimationEvent::floatParameter);
                t.Field("intParameter", &engine::AnimationEvent::intParameter);
                t.Field("stringParameter", &engine::AnimationEvent::stringParameter);
                t.Field("objectReferenceParameter",
                        &engine::AnimationEvent::objectReferenceParameter))
ENGINE_REGISTER(engine::AnimatorCondition, void, "Engine.Animations.AnimatorCondition",
                t.Field("mode", &engine::AnimatorCondition::mode);
                t.Field("parameter", &engine::AnimatorCondition::parameter);
                t.Field("threshold", &engine::AnimatorCondition::threshold))
ENGINE_REGISTER(engine::AnimatorStateTransition, void, "Engine.Animations.AnimatorStateTransition",
                t.Field("destinationState", &engine::AnimatorStateTransition::destinationState);
                t.Field("conditions", &engine::AnimatorStateTransition::conditions);
                t.Field("hasExitTime", &engine::AnimatorStateTransition::hasExitTime);
                t.Field("exitTime", &engine::AnimatorStateTransition::exitTime);
                t.Field("duration", &engine::AnimatorStateTransition::duration))
ENGINE_REGISTER(engine::AnimatorState, void, "Engine.Animations.AnimatorState",
                t.Field("name", &engine::AnimatorState::name);
                t.Field("tag", &engine::AnimatorState::tag);
                t.Field("length", &engine::AnimatorState::length);
                t.Field("speed", &engine::AnimatorState::speed);
                t.Field("loop", &engine::AnimatorState::loop);
                t.Field("events", &engine::AnimatorState::events);
                t.Field("transitions", &engine::AnimatorState::transitions);
                t.Field("behaviours", &engine::AnimatorState::behaviours))
ENGINE_REGISTER(engine::AnimatorControllerLayer, void, "Engine.Animations.AnimatorControllerLayer",
                t.Field("name", &engine::AnimatorControllerLayer::name);
                t.Field("defaultState", &engine::AnimatorControllerLayer::defaultState);
                t.Field("states", &engine::AnimatorControllerLayer::states);
                t.Field("defaultWeight", &engine::AnimatorControllerLayer::defaultWeight))
ENGINE_REGISTER(engine::AnimatorControllerParameter, void, "Engine.AnimatorControllerParameter",
                t.Field("name", &engine::AnimatorControllerParameter::name);
                t.Field("type", &engine::AnimatorControllerParameter::type);
                t.Field("defaultFloat", &engine::AnimatorControllerParameter::defaultFloat);
                t.Field("defaultInt", &engine::AnimatorControllerParameter::defaultInt);
                t.Field("defaultBool", &engine::AnimatorControllerParameter::defaultBool))
ENGINE_REGISTER(engine::AnimatorController, engine::ConfigAsset,
                "Engine.Animations.AnimatorController",
                t.Field("parameters", &engine::AnimatorController::parameters);
                t.Field("layers", &engine::AnimatorController::layers))
ENGINE_REGISTER(engine::Animator, engine::GameBehaviour, "Engine.Animator",
                t.Field("controller", &engine::Animator::controller_);
                t.Field("speed", &engine::Animator::speed_);
                t.Field("keepAnimatorStateOnDisable", &engine::Animator::keepStateOnDisable_))
