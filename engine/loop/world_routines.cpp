// The world's frame-stepped routines and delayed invokes.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "engine/log/log.h"
#include "engine/loop/world.h"
#include "engine/loop/world_callbacks.h"
#include "engine/scene/scene_object.h"

namespace engine {

using detail::Guarded;

namespace {
// A state's wait with its done and stopped flags above it, read as one word: one load and one
// test for both flags, with the wait left in the low byte.
static_assert(offsetof(RoutineState, done) == offsetof(RoutineState, kind) + 1 &&
              offsetof(RoutineState, stopped) == offsetof(RoutineState, kind) + 2 &&
              offsetof(RoutineState, spare) == offsetof(RoutineState, kind) + 3);
static_assert(std::endian::native == std::endian::little);
constexpr std::uint32_t kEndedAbove = 0xff;  // a word above it: done or stopped
std::uint32_t WaitWord(const RoutineState& s) {
    std::uint32_t word;
    std::memcpy(&word, reinterpret_cast<const char*>(&s) + offsetof(RoutineState, kind),
                sizeof word);
    return word;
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
    auto& p = h.promise();
    RoutineState* s = &p.own;
    RoutineExtra& extra = p.Extra();
    p.state = s;
    s->current = h;
    extra.owner = owner;
    extra.ownerLife = owner->life();
    s->ownerLife = extra.ownerLife.get();
    s->frame = clock_.frameCount;
    // The handle shares the routine's identity, which goes with its frame.
    Coroutine handle(std::shared_ptr<RoutineState>(p.Identity(), s));
    routines_.push_back(h);
    owner->book().routineCount++;
    resumeDepth_++;
    h.resume();
    resumeDepth_--;
    return handle;
}

void World::StopRoutine(const Coroutine& c) {
    if (auto* s = c.state()) {
        s->stopped = true;
        routineNotes_.ended = true;
    }
}

void World::StopRoutine(const RoutineId& id) {
    auto token = id.token_.lock();
    if (!token) return;
    routines_.ForEach([&](RoutineState& s) {
        if (s.extra->identity == token) {
            s.stopped = true;
            routineNotes_.ended = true;
        }
    });
}

void World::StopRoutinesOf(const GameBehaviour* owner) {
    // Its count is its routines on the list, so the walk ends at the last of them.
    int left = owner->book().routineCount;
    if (left == 0) return;  // the common case on deactivation
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RoutineState* s = routines_[i];
        if (s->extra->owner == owner) {
            s->stopped = true;
            routineNotes_.ended = true;
            if (--left == 0) return;
        }
    }
}

void World::StopRoutinesOf(std::vector<const GameBehaviour*> owners) {
    if (owners.size() <= 2) {
        for (const auto* owner : owners) StopRoutinesOf(owner);
        return;
    }
    std::sort(owners.begin(), owners.end());
    routines_.ForEach([&](RoutineState& s) {
        if (std::binary_search(owners.begin(), owners.end(), s.extra->owner)) {
            s.stopped = true;
            routineNotes_.ended = true;
        }
    });
}

std::size_t World::liveRoutineCount() const {
    std::size_t n = 0;
    routines_.ForEach([&](const RoutineState& s) {
        if (!s.done && !s.stopped) n++;
    });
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
            pending = K == WaitKind::EndOfFrame ? &routineNotes_.endOfFrameWaits
                                                : &routineNotes_.fixedStepWaits;
            if (*pending == 0) return;
            *pending = 0;
        }
        const auto& c = clock_;
        const int frame = c.frameCount;
        const std::size_t n = routines_.size();
        resumeDepth_++;
        // Each routine's state is in its outermost frame, and frames sit in start order in their
        // store: the pass walks them forwards. Nothing leaves the list while routines resume (see
        // CleanRoutines), so the first n are there throughout; ones started meanwhile wait for
        // the next pass.
        // A running routine's wait is None, so no pass reached from inside it resumes it.
        auto ownerGone = [this](RoutineState& s) {
            if (s.ownerLife->object) return false;
            s.stopped = true;
            routineNotes_.ended = true;
            return true;
        };
        auto resume = [frame](RoutineState& s) {
            s.kind = WaitKind::None;
            s.frame = frame;
            s.current.resume();
        };
        for (std::size_t i = 0; i < n; ++i) {
            RoutineState* s = routines_[i];
            const std::uint32_t word = WaitWord(*s);
            if constexpr (K == WaitKind::None) {
                // Most routines, most frames: next frame, no flag. The same checks in the same
                // order as below, on a path of their own.
                if (word == static_cast<std::uint32_t>(WaitKind::NextFrame)) [[likely]] {
                    if (!ownerGone(*s) && s->frame < frame) resume(*s);
                    continue;
                }
            }
            if (word > kEndedAbove) continue;  // done or stopped
            if (ownerGone(*s)) continue;
            bool ready = false;
            if constexpr (K == WaitKind::EndOfFrame) {
                ready = s->kind == WaitKind::EndOfFrame;
            } else if constexpr (K == WaitKind::FixedStep) {
                ready = s->kind == WaitKind::FixedStep && c.fixedStepCount > s->fixedStep;
            } else {
                if (s->frame >= frame) continue;
                switch (static_cast<WaitKind>(word)) {
                    case WaitKind::Seconds:
                        ready = c.time + 1e-6 >= s->deadline;
                        break;
                    case WaitKind::Realtime:
                        ready = c.realTime + 1e-6 >= s->deadline;
                        break;
                    case WaitKind::Predicate:
                        Guarded(s->extra->owner, [&] { ready = s->extra->ready(); });
                        // The predicate may have stopped it, or ended its owner.
                        ready = ready && !s->stopped;
                        // The function's captures go now, not at the next predicate wait.
                        if (ready) s->extra->ready = nullptr;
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
            resume(*s);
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
    if (resumeDepth_ > 0 || !routineNotes_.ended) return;
    routineNotes_.ended = false;
    routines_.RemoveIf([](RoutineState& s) {
        // Nothing runs now (no pass or start is under way), so none of them is running.
        if (!(s.done || s.stopped)) return false;
        if (s.ownerLife->object) s.extra->owner->book().routineCount--;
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
