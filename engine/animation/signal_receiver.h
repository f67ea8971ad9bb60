#pragma once
// What receives a timeline's signals: every component on a track's bound object (on the
// director's own object for the timeline's markers) that implements INotificationReceiver.
// SignalReceiver is the content-wired one: a reaction per signal asset, each a persistent call
// list (methods by name, with an optional fixed argument), run at once; a signal it has no
// reaction for does nothing.
//
// Content: {"reactions": [{"signal": {"asset": "Signals/Open"},
//                          "reaction": {"m_Calls": [{"target": REF, "method": "Open"}]}}]}
#include <vector>

#include "engine/animation/timeline_asset.h"
#include "engine/events/persistent_call_list.h"
#include "engine/scene/component.h"

namespace engine {

class PlayableDirector;

class INotificationReceiver {
public:
    virtual ~INotificationReceiver() = default;
    virtual void OnNotify(PlayableDirector* origin, const SignalEmitter& notification) = 0;
};

struct SignalReaction {
    ENGINE_STRUCT(SignalReaction)
public:
    Ref<SignalAsset> signal;
    PersistentCallList reaction;
};

class SignalReceiver : public GameBehaviour, public INotificationReceiver {
    ENGINE_OBJECT(SignalReceiver, GameBehaviour)
public:
    // Runs the reaction to the marker's signal, enabled or not.
    void OnNotify(PlayableDirector* origin, const SignalEmitter& notification) override;

    // A second reaction for one signal replaces the first.
    void AddReaction(SignalAsset* signal, PersistentCallList reaction);
    void Remove(SignalAsset* signal);
    // Null when the signal has none.
    PersistentCallList* GetReaction(SignalAsset* signal);
    int Count() const { return static_cast<int>(reactions.size()); }

    std::vector<SignalReaction> reactions;
};

}  // namespace engine
