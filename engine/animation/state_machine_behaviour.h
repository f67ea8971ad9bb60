#pragma once
// Scripts attached to animator states. A controller lists them per state; every animator makes
// its own copies at the first need (so two animators sharing one controller never share a
// behaviour) and keeps them until it takes another controller or is destroyed. The
// animator calls them in its animation pass, in order with the clip events of that pass:
//   Enter  when a transition into the state starts, or Play jumps to it, and for each layer's
//          default state on the first pass after the animator is (re)started;
//   Exit   when the transition away completes, or Play jumps away.
// A zero-length transition A -> B gives B.Enter, then A.Exit. A disabled animator calls nothing.
//
// Content names each behaviour's class inline in the state's "behaviours" list,
//   {"type": "Full.Name", "fields": {...}}
// or refers to an asset file ({"asset": "Path"}); each animator copies either form.
#include <vector>

#include "engine/content/config_asset.h"
#include "engine/content/field_codec.h"

namespace engine {

class Animator;
struct AnimatorStateInfo;

class StateMachineBehaviour : public ConfigAsset {
    ENGINE_OBJECT(StateMachineBehaviour, ConfigAsset)
public:
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo,
                              int layerIndex);
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo,
                             int layerIndex);
};

using StateMachineBehaviours = std::vector<Ref<StateMachineBehaviour>>;

template <>
struct FieldCodec<StateMachineBehaviours> {
    static void Read(const nlohmann::json& j, StateMachineBehaviours& v, ReadContext& ctx);
    static nlohmann::json Write(const StateMachineBehaviours& v, WriteContext& ctx);
    static std::string TypeName() { return "StateMachineBehaviour[]"; }
};

}  // namespace engine
