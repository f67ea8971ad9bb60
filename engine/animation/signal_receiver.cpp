/*
 * Runs the reaction wired to an incoming signal. OnNotify and AddReaction both search through
 * GetReaction, which compares signals by pointer, so the first matching entry is the one used.
 */
#include "engine/animation/signal_receiver.h"

#include <algorithm>

#include "engine/content/field_codec.h"

namespace engine {

void SignalReceiver::OnNotify(PlayableDirector*, const SignalEmitter& notification) {
    // A copy: the reaction may change this receiver's reactions.
    if (auto* r = GetReaction(notification.asset.get())) PersistentCallList(*r).Invoke();
}

void SignalReceiver::AddReaction(SignalAsset* signal, PersistentCallList reaction) {
    if (auto* existing = GetReaction(signal)) {
        *existing = std::move(reaction);
        return;
    }
    reactions.push_back({Ref<SignalAsset>(signal), std::move(reaction)});
}

void SignalReceiver::Remove(SignalAsset* signal) {
    // Drops every match, since the public list can be filled without AddReaction and hold a signal
    // twice.
    std::erase_if(reactions,
                  [signal](const SignalReaction& r) { return r.signal.get() == signal; });
}

// The pointer leads into the vector: adding or removing reactions can invalidate it.
PersistentCallList* SignalReceiver::GetReaction(SignalAsset* signal) {
    // An emitter without an asset ends here and runs nothing.
    if (!signal) return nullptr;
    for (auto& r : reactions)
        if (r.signal.get() == signal) return &r.reaction;
    return nullptr;
}

}  // namespace engine

ENGINE_REGISTER(engine::SignalReaction, void, "Engine.Timeline.SignalReaction",
                t.Field("signal", &engine::SignalReaction::signal);
                t.Field("reaction", &engine::SignalReaction::reaction))
ENGINE_REGISTER(engine::SignalReceiver, engine::GameBehaviour, "Engine.Timeline.SignalReceiver",
                t.Field("reactions", &engine::SignalReceiver::reactions))
