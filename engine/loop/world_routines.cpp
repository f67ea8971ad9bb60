// The world's frame-stepped routines and delayed invokes.
#include <algorithm>

#include "engine/log/log.h"
#include "engine/loop/world.h"
#include "engine/loop/world_callbacks.h"
#include "engine/scene/scene_object.h"

namespace engine {

using detail::Guarded;

Coroutine World::StartRoutine(GameBehaviour* owner, Routine routine) {
    if (!routine) return {};
    if (!owner->sceneObject()->activeInHierarchy()) {
        Debug::LogError(
            fmt::format(
                "Coroutine couldn't be started because the the game object '{}' is inactive!",
                owner->sceneObject()->name()),
            owner);
        return {};
    }
    // Beside the routine's frame in the routines' store (the frame was made by the call that
    // returned the routine, just before this).
    auto state = std::allocate_shared<RoutineState>(
        SlotAllocator<RoutineState, SlotStore::Kind::Routines>());
    auto h = routine.release();
    h.promise().state = state.get();
    state->root = h;
    state->current = h;
    state->owner = owner;
    state->ownerLife = owner->life();
    state->sequence = NextSequence();
    state->endOfFrameWaits = &endOfFrameWaits_;
    state->fixedStepWaits = &fixedStepWaits_;
    routines_.push_back(state);
    owner->routineCount_++;
    resumeDepth_++;
    state->running = true;
    h.resume();
    state->running = false;
    resumeDepth_--;
    if (h.done()) state->done = true;
    return Coroutine(state);
}

void World::StopRoutine(const Coroutine& c) {
    if (auto s = c.state()) s->stopped = true;
}

void World::StopRoutine(const RoutineId& id) {
    auto token = id.token_.lock();
    if (!token) return;
    for (auto& s : routines_) {
        if (!s->root) continue;
        auto root = Routine::Handle::from_address(s->root.address());
        if (root.promise().identity == token) s->stopped = true;
    }
}

void World::StopRoutinesOf(const GameBehaviour* owner) {
    if (owner->routineCount_ == 0) return;  // the common case on deactivation
    for (auto& s : routines_)
        if (s->owner == owner) s->stopped = true;
}

std::size_t World::liveRoutineCount() const {
    std::size_t n = 0;
    for (auto& s : routines_)
        if (!s->done && !s->stopped) n++;
    return n;
}

void World::ResumeRoutines(WaitKind kind) {
    // kind None: the deferred pass after Update (next frame, seconds, predicates).
    // End-of-frame and fixed-step passes run only when such a wait began since the last one;
    // the pass counts again the waits it leaves waiting.
    int* pending = kind == WaitKind::EndOfFrame  ? &endOfFrameWaits_
                   : kind == WaitKind::FixedStep ? &fixedStepWaits_
                                                 : nullptr;
    if (pending) {
        if (*pending == 0) return;
        *pending = 0;
    }
    const auto& c = clock_;
    std::size_t n = routines_.size();
    resumeDepth_++;
    // States and frames sit in start order in the routines' store: the pass walks memory
    // forwards (asking ahead for them made no difference beyond the noise).
    for (std::size_t i = 0; i < n && i < routines_.size(); ++i) {
        // Held by the list: nothing leaves it while routines resume (see CleanRoutines).
        RoutineState* s = routines_[i].get();
        if (s->done || s->stopped) continue;
        if (s->running) {
            if (pending && s->wait.kind == kind) ++*pending;
            continue;
        }
        if (!s->ownerLife || !s->ownerLife->object) {
            s->stopped = true;
            continue;
        }
        const Wait& w = s->wait;
        bool ready = false;
        switch (kind) {
            case WaitKind::EndOfFrame:
                ready = w.kind == WaitKind::EndOfFrame;
                break;
            case WaitKind::FixedStep:
                ready = w.kind == WaitKind::FixedStep && c.fixedStepCount > w.fixedStep;
                break;
            default:
                if (w.frame >= c.frameCount) break;
                switch (w.kind) {
                    case WaitKind::NextFrame:
                        ready = true;
                        break;
                    case WaitKind::Seconds:
                        ready = c.time + 1e-6 >= w.deadline;
                        break;
                    case WaitKind::Realtime:
                        ready = c.realTime + 1e-6 >= w.deadline;
                        break;
                    case WaitKind::Predicate: {
                        Guarded(s->owner, [&] { ready = w.ready(); });
                        break;
                    }
                    default:
                        break;
                }
        }
        if (!ready) {
            if (pending && w.kind == kind) ++*pending;
            continue;
        }
        // Only a predicate's wait holds a function: the others leave that line unread.
        if (s->wait.kind == WaitKind::Predicate) s->wait.ready = nullptr;
        s->wait.kind = WaitKind::None;
        s->running = true;
        s->current.resume();
        s->running = false;
        if (s->root.done()) s->done = true;
    }
    resumeDepth_--;
}

void World::CleanRoutines() {
    if (resumeDepth_ > 0) return;
    std::erase_if(routines_, [](auto& s) {
        if (!(s->done || s->stopped) || s->running) return false;
        if (s->ownerLife && s->ownerLife->object) s->owner->routineCount_--;
        return true;
    });
}

// --- invokes ---------------------------------------------------------------------------------

void World::AddInvoke(GameBehaviour* owner, std::string method, float delay, float rate,
                      bool repeating) {
    if (!owner->GetType().FindMethod(method)) {
        Debug::LogError(fmt::format("Trying to Invoke method: {}.{} couldn't be called.",
                                    owner->GetType().name, method),
                        owner);
        return;
    }
    if (repeating && rate <= 0) {
        Debug::LogError("InvokeRepeating: repeat rate must be greater than zero", owner);
        return;
    }
    invokes_.push_back({owner->life(), owner, std::move(method),
                        clock_.time + std::max(0.0f, delay), rate, repeating, NextSequence()});
}

void World::CancelInvokes(const GameBehaviour* owner, std::string_view method, bool all) {
    auto matches = [&](const InvokeEntry& e) {
        return e.owner == owner && (all || e.method == method);
    };
    std::erase_if(invokes_, matches);
    // Calls still due in this pass are cancelled too.
    for (std::size_t i = firingIndex_; i < firing_.size(); ++i)
        if (matches(firing_[i])) firing_[i].ownerLife.reset();
}

bool World::HasInvoke(const GameBehaviour* owner, std::string_view method, bool any) const {
    for (auto& e : invokes_)
        if (e.owner == owner && e.ownerLife->object && (any || e.method == method)) return true;
    return false;
}

void World::RunInvokes() {
    std::erase_if(invokes_, [](const InvokeEntry& e) { return !e.ownerLife->object; });
    std::vector<InvokeEntry> due;
    for (auto& e : invokes_)
        if (clock_.time + 1e-6 >= e.due) due.push_back(e);
    if (due.empty()) return;
    std::sort(due.begin(), due.end(), [](auto& a, auto& b) {
        return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
    });
    // Reschedule or drop before calling, so a call may cancel or add invokes freely.
    for (auto& d : due) {
        for (auto it = invokes_.begin(); it != invokes_.end(); ++it) {
            if (it->sequence != d.sequence) continue;
            if (it->repeating) {
                while (it->due <= clock_.time + 1e-6) it->due += it->rate;
            } else {
                invokes_.erase(it);
            }
            break;
        }
    }
    firing_ = std::move(due);
    for (firingIndex_ = 0; firingIndex_ < firing_.size(); ++firingIndex_) {
        auto d = firing_[firingIndex_];
        if (!d.ownerLife || !d.ownerLife->object) continue;
        if (auto* m = d.owner->GetType().FindMethod(d.method))
            Guarded(d.owner, [&] { m->invoke(*d.owner, std::any{}); });
    }
    firing_.clear();
    firingIndex_ = 0;
}

}  // namespace engine
