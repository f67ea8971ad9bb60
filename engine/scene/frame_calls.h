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

// An entry of the world's update list: what the frame passes ask before calling, so a pass reads
// only the behaviours that run. 16 bytes, so a pass over many reads as few lines as it can.
struct UpdateEntry {
    static constexpr std::uintptr_t kRunMask = 7;  // FrameCallback bits
    GameBehaviour* behaviour;                      // null once removed, until the next sort
    // How to call its type's callbacks (a FrameCalls, aligned past the mask), its low bits the
    // callbacks that run: those its type overrides, while it is started and enabled; else 0.
    std::uintptr_t callsAndRuns;
    const FrameCalls* calls() const {
        return reinterpret_cast<const FrameCalls*>(callsAndRuns & ~kRunMask);
    }
    std::uint8_t runs() const { return static_cast<std::uint8_t>(callsAndRuns & kRunMask); }
    std::uint8_t callbacks() const;  // the frame callbacks its type overrides
    void SetRuns(bool running);
};
using UpdateList = std::vector<UpdateEntry>;

// How the frame passes call a behaviour type's frame callbacks: the ones it overrides, and a
// function each that calls it on a run of behaviours of exactly that type. A call per run, not
// per behaviour, lets the type's callback be compiled into the loop: behaviours of one type made
// together sit together in the list.
struct FrameCalls {
    // Calls the callback on the entries from `i` on that share this table, each only if it still
    // runs, and leaves `i` at the first entry it did not take. `i` is the caller's, so after an
    // exception it names the entry that threw. The list is read through, since a callback that
    // adds a behaviour moves it.
    using Call = void (*)(const UpdateList& list, std::size_t& i, std::size_t end);
    std::uint8_t overridden;  // FrameCallback bits
    Call calls[3];            // FixedUpdate, Update, LateUpdate
};

inline std::uint8_t UpdateEntry::callbacks() const {
    return static_cast<std::uint8_t>(calls()->overridden & kRunMask);
}

inline void UpdateEntry::SetRuns(bool running) {
    static_assert(alignof(FrameCalls) > kRunMask);
    callsAndRuns = (callsAndRuns & ~kRunMask) | (running ? callbacks() : 0u);
}

// The loop of FrameCalls::Call, for the callback with bit 1 << Callback.
template <int Callback, class CallOne>
inline void CallWhileSameType(const UpdateList& list, std::size_t& i, std::size_t end,
                              CallOne callOne) {
    const std::uintptr_t table = list[i].callsAndRuns & ~UpdateEntry::kRunMask;
    for (; i < end; ++i) {
        const UpdateEntry& e = list[i];
        if ((e.callsAndRuns & ~UpdateEntry::kRunMask) != table) return;
        if (e.callsAndRuns & (1u << Callback)) callOne(e.behaviour);
    }
}

}  // namespace detail
}  // namespace engine
