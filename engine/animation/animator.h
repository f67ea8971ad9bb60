#pragma once
// The animator: a controller of layers and states (each a clip with a length, speed, loop flag
// and events at clip times), parameters by name or hash, triggers, Play and CrossFade, and the
// state info that game code polls. Every enabled animator advances once per frame in the
// animation phase (after the tweens, before LateUpdate); clip events call methods by name on
// the components of the animator's own object, the way SendMessage does.
//
// The controller model is deliberately small: transitions are taken on parameter conditions
// and exit times, switching at once or blending over fixed seconds. States carry behaviours
// (state_machine_behaviour.h) called on entering and leaving them. Any State and interruption
// are not modelled.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_event.h"
#include "engine/animation/state_machine_behaviour.h"
#include "engine/content/config_asset.h"
#include "engine/scene/component.h"

namespace engine {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

enum class AnimatorConditionMode {
    If = 1,
    IfNot = 2,
    Greater = 3,
    Less = 4,
    Equals = 6,
    NotEqual = 7
};

struct AnimatorCondition {
    ENGINE_STRUCT(AnimatorCondition)
public:
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
};

struct AnimatorStateTransition {
    ENGINE_STRUCT(AnimatorStateTransition)
public:
    std::string destinationState;               // short name in the same layer
    std::vector<AnimatorCondition> conditions;  // all must hold
    bool hasExitTime = false;
    float exitTime = 1;  // normalized
    float duration = 0;  // seconds
};

struct AnimatorState {
    ENGINE_STRUCT(AnimatorState)
public:
    std::string name;
    std::string tag;
    float length = 1;  // clip length in seconds
    float speed = 1;
    bool loop = false;
    std::vector<AnimationEvent> events;
    std::vector<AnimatorStateTransition> transitions;  // in priority order
    StateMachineBehaviours behaviours;                 // each animator calls its own copies
};

struct AnimatorControllerLayer {
    ENGINE_STRUCT(AnimatorControllerLayer)
public:
    std::string name = "Base Layer";
    std::string defaultState;  // empty: the first state
    std::vector<AnimatorState> states;
    float defaultWeight = 0;  // the first layer always weighs 1
};

struct AnimatorControllerParameter {
    ENGINE_STRUCT(AnimatorControllerParameter)
public:
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

// The controller asset; content fills it, code may build one with CreateInstance.
class AnimatorController : public ConfigAsset {
    ENGINE_OBJECT(AnimatorController, ConfigAsset)
public:
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;

    // Conveniences for code-built controllers.
    AnimatorControllerLayer& AddLayer(std::string name);
    void AddParameter(std::string name, AnimatorControllerParameterType type);
};

struct AnimatorStateInfo {
    int fullPathHash = 0;   // hash of "Layer.State"
    int shortNameHash = 0;  // hash of "State"
    int tagHash = 0;
    float normalizedTime = 0;  // whole part: loops done; non-looping states keep counting past 1
    float length = 0;          // the clip's length in seconds
    float speed = 1;
    bool loop = false;

    bool IsName(std::string_view name) const;
    bool IsTag(std::string_view tag) const;
};

class Animator : public GameBehaviour {
    ENGINE_OBJECT(Animator, GameBehaviour)
public:
    // CRC-32 of the name's bytes, as a signed int; "" is 0.
    static int StringToHash(std::string_view name);

    AnimatorController* runtimeAnimatorController() const { return controller_.get(); }
    // Starts every layer in its default state, parameters at their defaults.
    void SetRuntimeAnimatorController(AnimatorController* controller);

    float speed() const { return speed_; }
    void SetSpeed(float value) { speed_ = value; }
    bool keepAnimatorStateOnDisable() const { return keepStateOnDisable_; }
    void SetKeepAnimatorStateOnDisable(bool keep) { keepStateOnDisable_ = keep; }

    // Unknown names warn and do nothing (getters give 0 or false).
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    // A trigger stays set until a transition consumes it or it is reset.
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);
    bool HasParameter(std::string_view name) const;
    // Whether a trigger is set now (waiting for a transition to use it). Host and test side: the
    // game never reads its triggers back.
    bool IsTriggerSet(std::string_view name) const;

    static constexpr float kUnsetTime = -std::numeric_limits<float>::infinity();
    // Deferred to the next animation pass; a second Play in the same frame is ignored. Layer -1
    // is the first layer with that state; the name is "Layer.State" or the short name. Without
    // a time the state starts at 0, unless it is already playing (then its time is kept).
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kUnsetTime);
    void Play(int stateNameHash, int layer = -1, float normalizedTime = kUnsetTime);
    // A blend to the state over normalizedDuration × the current state's length.
    void CrossFade(std::string_view stateName, float normalizedDuration, int layer = -1,
                   float normalizedOffset = kUnsetTime);
    void CrossFade(int stateNameHash, float normalizedDuration, int layer = -1,
                   float normalizedOffset = kUnsetTime);
    void CrossFadeInFixedTime(std::string_view stateName, float fixedDuration, int layer = -1,
                              float normalizedOffset = 0);

    // During a transition the current state is the source and the next one the destination.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    int layerCount() const { return static_cast<int>(layers_.size()); }
    std::string GetLayerName(int layer) const;
    // A layer's weight, from its controller's default until set; 0 for a layer the controller
    // lacks (setting one is an error in the log).
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    // True while enabled on an active object with a controller.
    bool isPlaying() const;

    // This animator's copies of its controller's state behaviours of type T: layer by layer,
    // state by state, each state's in list order.
    template <class T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> out;
        for (auto& layer : Behaviours())
            for (auto& state : layer)
                for (auto& b : state)
                    if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetBehaviour() const {
        auto all = GetBehaviours<T>();
        return all.empty() ? nullptr : all.front();
    }

    // One animation step of `deltaTime` scaled seconds; the frame loop calls it.
    void Advance(float deltaTime);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    struct StateRun {
        int state = -1;
        float normalizedTime = 0;
        bool evaluated = false;  // had one update
        bool entered = false;    // its behaviours heard Enter
    };
    struct LayerRun {
        StateRun current;
        std::optional<StateRun> next;
        float weight = 0;
        float transitionDuration = 0;  // seconds
        float transitionElapsed = 0;
        struct Pending {
            int state;   // -1: keep the current state, change only its time
            float time;  // normalized; kUnsetTime: default
            bool crossFade;
            float duration;  // seconds, or × the current state's length when normalized
            bool normalized;
        };
        std::optional<Pending> pending;
    };
    struct Param {
        AnimatorControllerParameterType type;
        int hash;
        std::string name;
        float f = 0;
        int i = 0;
        bool b = false;
    };

    void Rebuild();
    void CopyBehaviours();
    void DropBehaviours();
    // The copies, made at the first need: a component on another object may ask for them
    // before this animator woke.
    const std::vector<std::vector<StateMachineBehaviours>>& Behaviours() const;
    Param* FindParam(std::string_view name, int hash, AnimatorControllerParameterType type,
                     const char* op) const;
    bool CheckPlaying() const;
    int FindState(int layer, int hash) const;
    // Layer and state of a hash: the given layer, or the first with that state.
    bool Locate(int hash, int layer, int& outLayer, int& outState) const;
    void Queue(int hash, int layer, LayerRun::Pending pending);
    const AnimatorState& StateOf(int layer, int state) const;
    AnimatorStateInfo Info(int layer, const StateRun& run) const;
    // What one pass calls once every layer was evaluated, in the order it happened: clip
    // events and the Enter and Exit of state behaviours.
    struct Note {
        const AnimationEvent* event = nullptr;  // a clip event, else a behaviour callback
        AnimationEvent copy;                    // the event, copied before any call runs
        bool enter = false;
        int layer = 0;
        AnimatorStateInfo info;
        StateMachineBehaviours targets;
    };
    void Enter(int layer, StateRun& run, std::vector<Note>& notes);
    void Exit(int layer, const StateRun& run, std::vector<Note>& notes);
    void ApplyPending(int layer, std::vector<Note>& notes);
    void Run(int layer, StateRun& run, float deltaTime, std::vector<Note>& notes);
    bool Conditions(const AnimatorStateTransition& tr, std::vector<Param*>& triggers) const;
    void FireEvent(const AnimationEvent& ev);

    Ref<AnimatorController> controller_;
    float speed_ = 1;
    bool keepStateOnDisable_ = false;
    bool built_ = false;
    mutable std::vector<Param> params_;
    std::vector<LayerRun> layers_;
    std::vector<std::vector<int>> shortHashes_, fullHashes_;  // per layer, per state
    // Per layer, per state: this animator's behaviour copies, made for `behavioursOf_`.
    std::vector<std::vector<StateMachineBehaviours>> behaviours_;
    const AnimatorController* behavioursOf_ = nullptr;
};

}  // namespace engine
