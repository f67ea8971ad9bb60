// The world's frame-stepped routines and delayed invokes.
#include <algorithm>
#include <type_traits>

#include "engine/log/log.h"
#include "engine/loop/world.h"
#include "engine/loop/world_callbacks.h"
#include "engine/scene/scene_object.h"

namespace engine {

using detail::Guarded;

namespace {
// After a routine ran from a start or a pass: an end to clean up, or a wait whose pass must run.
void NoteResumed(const RoutineState& s, bool& ended, int& endOfFrameWaits, int& fixedStepWaits) {
    if (s.done | s.stopped)  // one branch: both are read anyway
        ended = true;
    else if (s.kind >= WaitKind::EndOfFrame)  // the two kinds with passes of their own
        ++(s.kind == WaitKind::EndOfFrame ? endOfFrameWaits : fixedStepWaits);
}
}  // namespace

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
    auto h = routine.release();
    auto state = std::make_unique<RoutineState>();
    RoutineState* s = state.get();
    h.promise().state = s;
    s->root = h;
    s->current = h;
    s->owner = owner;
    s->ownerLife = owner->life();
    s->frame = clock_.frameCount;
    // The handle shares the routine's identity, which goes with its frame.
    Coroutine handle(std::shared_ptr<RoutineState>(h.promise().Identity(), s));
    routines_.push_back(std::move(state));
    owner->book().routineCount++;
    resumeDepth_++;
    s->running = true;
    h.resume();
    s->running = false;
    resumeDepth_--;
    NoteResumed(*s, routinesEnded_, endOfFrameWaits_, fixedStepWaits_);
    return handle;
}

void World::StopRoutine(const Coroutine& c) {
    if (auto* s = c.state()) {
        s->stopped = true;
        routinesEnded_ = true;
    }
}

void World::StopRoutine(const RoutineId& id) {
    auto token = id.token_.lock();
    if (!token) return;
    for (RoutineState* s : routines_) {
        auto root = Routine::Handle::from_address(s->root.address());
        if (root.promise().identity == token) {
            s->stopped = true;
            routinesEnded_ = true;
        }
    }
}

void World::StopRoutinesOf(const GameBehaviour* owner) {
    // Its count is its routines on the list, so the walk ends at the last of them.
    int left = owner->book().routineCount;
    if (left == 0) return;  // the common case on deactivation
    for (RoutineState* s : routines_)
        if (s->owner == owner) {
            s->stopped = true;
            routinesEnded_ = true;
            if (--left == 0) return;
        }
}

void World::StopRoutinesOf(std::vector<const GameBehaviour*> owners) {
    if (owners.size() <= 2) {
        for (const auto* owner : owners) StopRoutinesOf(owner);
        return;
    }
    std::sort(owners.begin(), owners.end());
    for (RoutineState* s : routines_)
        if (std::binary_search(owners.begin(), owners.end(), s->owner)) {
            s->stopped = true;
            routinesEnded_ = true;
        }
}

std::size_t World::liveRoutineCount() const {
    std::size_t n = 0;
    for (const RoutineState* s : routines_)
        if (!s->done && !s->stopped) n++;
    return n;
}

// On a line of its own, so how fast it runs does not hang on what the linker put before it.
[[gnu::aligned(64)]] void World::ResumeRoutines(WaitKind kind) {
    // Each pass is compiled for its kind. kind None: the deferred pass after Update (next
    // frame, seconds, predicates). End-of-frame and fixed-step passes run only when such a wait
    // began since the last one; the pass counts again the waits it leaves waiting.
    auto pass = [this](auto passKind) {
        constexpr WaitKind K = decltype(passKind)::value;
        int* pending = nullptr;
        if constexpr (K != WaitKind::None) {
            pending = K == WaitKind::EndOfFrame ? &endOfFrameWaits_ : &fixedStepWaits_;
            if (*pending == 0) return;
            *pending = 0;
        }
        const auto& c = clock_;
        const int frame = c.frameCount;
        const std::size_t n = routines_.size();
        resumeDepth_++;
        // States sit in start order in their store, one line each, and frames in theirs: the
        // pass walks both forwards, reading a frame only to resume it.
        for (std::size_t i = 0; i < n && i < routines_.size(); ++i) {
            // Nothing leaves the list while routines resume (see CleanRoutines).
            RoutineState* s = routines_[i];
            if (s->done | s->stopped | s->running) continue;  // one branch, not three
            if (!s->ownerLife->object) {
                s->stopped = true;
                routinesEnded_ = true;
                continue;
            }
            bool ready = false;
            if constexpr (K == WaitKind::EndOfFrame) {
                ready = s->kind == WaitKind::EndOfFrame;
            } else if constexpr (K == WaitKind::FixedStep) {
                ready = s->kind == WaitKind::FixedStep && c.fixedStepCount > s->fixedStep;
            } else {
                if (s->frame >= frame) continue;
                switch (s->kind) {
                    case WaitKind::NextFrame:
                        ready = true;
                        break;
                    case WaitKind::Seconds:
                        ready = c.time + 1e-6 >= s->deadline;
                        break;
                    case WaitKind::Realtime:
                        ready = c.realTime + 1e-6 >= s->deadline;
                        break;
                    case WaitKind::Predicate:
                        Guarded(s->owner, [&] { ready = (*s->ready)(); });
                        // The predicate may have stopped it, or ended its owner.
                        ready = ready && !s->stopped;
                        // The function's captures go now, not at the next predicate wait.
                        if (ready) *s->ready = nullptr;
                        break;
                    default:
                        break;
                }
            }
            if (!ready) {
                if constexpr (K != WaitKind::None)
                    if (s->kind == K) ++*pending;
                continue;
            }
            s->kind = WaitKind::None;
            s->frame = frame;
            s->running = true;
            s->current.resume();
            s->running = false;
            NoteResumed(*s, routinesEnded_, endOfFrameWaits_, fixedStepWaits_);
        }
        resumeDepth_--;
    };
    switch (kind) {
        case WaitKind::EndOfFrame:
            pass(std::integral_constant<WaitKind, WaitKind::EndOfFrame>{});
            break;
        case WaitKind::FixedStep:
            pass(std::integral_constant<WaitKind, WaitKind::FixedStep>{});
            break;
        default:
            pass(std::integral_constant<WaitKind, WaitKind::None>{});
            break;
    }
}

void World::CleanRoutines() {
    if (resumeDepth_ > 0 || !routinesEnded_) return;
    routinesEnded_ = false;
    routines_.RemoveIf([](RoutineState& s) {
        if (!(s.done || s.stopped) || s.running) return false;
        if (s.ownerLife->object) s.owner->book().routineCount--;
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
