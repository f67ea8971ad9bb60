#pragma once
// How the frame passes find and call behaviours: the world's update list and each type's table
// of frame calls. Below both the components that fill the tables and the world that runs them.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class GameBehaviour;

namespace detail {
struct FrameCalls;

// An entry of the world's update list: the behaviour and what the frame passes ask before calling
// it, in one word, so a pass over many reads as few lines as it can.
struct UpdateEntry {
    static constexpr std::uintptr_t kRunMask = 7;  // FrameCallback bits
    // The behaviour (aligned past the mask; null once removed, until the next sort), its low bits
    // the callbacks that run: those its type overrides, while it is started and enabled; else 0.
    std::uintptr_t behaviourAndRuns = 0;
    GameBehaviour* behaviour() const {
        return reinterpret_cast<GameBehaviour*>(behaviourAndRuns & ~kRunMask);
    }
    std::uint8_t runs() const { return static_cast<std::uint8_t>(behaviourAndRuns & kRunMask); }
};

// A stretch of the update list whose behaviours share one type's FrameCalls.
struct UpdateRun {
    std::uint32_t begin, end;
    const FrameCalls* calls;
};

// What the list's order and runs read of an entry, kept beside the entries: a sort reads these
// in order, not each behaviour, and a pass never reads them.
struct UpdateKey {
    const FrameCalls* calls;
    std::uint64_t sequence;  // the behaviour's creation order
    std::int32_t order;      // its type's execution order, read as it joins the list
    friend bool operator<(const UpdateKey& a, const UpdateKey& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    }
};

// The world's update list: the entries, each one's key at the same index, and the runs of one
// table over them, so a pass makes one call per run.
struct UpdateList {
    std::vector<UpdateEntry> entries;
    std::vector<UpdateKey> keys;
    std::vector<UpdateRun> runs;  // over the entries before `runsEnd`
    std::size_t runsEnd = 0;

    std::size_t size() const { return entries.size(); }
    GameBehaviour* behaviour(std::size_t i) const { return entries[i].behaviour(); }
    std::uint8_t callbacks(std::size_t i) const;  // the frame callbacks its type overrides
    void SetRuns(std::size_t i, bool running);
    // The runs end where the entries from `from` on moved; they are made again from there on
    // the next ExtendRuns.
    void CutRuns(std::size_t from);
    // Runs over the entries added since the last call.
    void ExtendRuns();
};

// How the frame passes call a behaviour type's frame callbacks: the ones it overrides, and a
// function each that calls it on a run of behaviours of exactly that type. A call per run, not
// per behaviour, lets the type's callback be compiled into the loop: behaviours of one type made
// together sit together in the list.
struct FrameCalls {
    // Calls the callback on the entries from `i` to `end` (a run of this table), each only if it
    // still runs, and leaves `i` at `end`. `i` is the caller's, so after an exception it names the
    // entry that threw. The entries are read through, since a callback that adds a behaviour
    // moves them.
    using Call = void (*)(const std::vector<UpdateEntry>& entries, std::size_t& i, std::size_t end);
    std::uint8_t overridden;  // FrameCallback bits
    Call calls[3];            // FixedUpdate, Update, LateUpdate
};

inline std::uint8_t UpdateList::callbacks(std::size_t i) const {
    return static_cast<std::uint8_t>(keys[i].calls->overridden & UpdateEntry::kRunMask);
}

inline void UpdateList::SetRuns(std::size_t i, bool running) {
    auto& e = entries[i].behaviourAndRuns;
    e = (e & ~UpdateEntry::kRunMask) | (running ? callbacks(i) : 0u);
}

inline void UpdateList::CutRuns(std::size_t from) {
    if (from >= runsEnd) return;
    while (!runs.empty() && runs.back().begin >= from) runs.pop_back();
    if (!runs.empty() && runs.back().end > from) runs.back().end = static_cast<std::uint32_t>(from);
    runsEnd = from;
}

inline void UpdateList::ExtendRuns() {
    for (std::size_t i = runsEnd; i < entries.size(); ++i) {
        if (!runs.empty() && runs.back().end == i && runs.back().calls == keys[i].calls)
            runs.back().end++;
        else
            runs.push_back(
                {static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(i + 1), keys[i].calls});
    }
    runsEnd = entries.size();
}

// The loop of FrameCalls::Call, for the callback with bit 1 << Callback.
template <int Callback, class CallOne>
inline void CallRun(const std::vector<UpdateEntry>& entries, std::size_t& i, std::size_t end,
                    CallOne callOne) {
    for (; i < end; ++i) {
        const std::uintptr_t e = entries[i].behaviourAndRuns;
        if (e & (1u << Callback))
            callOne(reinterpret_cast<GameBehaviour*>(e & ~UpdateEntry::kRunMask));
    }
}

}  // namespace detail
}  // namespace engine
