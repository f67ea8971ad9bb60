#pragma once
// Chains a set-up onto a construction: `auto* x = With(Make(), [](auto* x) { ... });`.
#include <utility>

namespace Tamblin {

class FunctionalExtensions {
public:
    // Calls the action with the object, then hands the same object back.
    template <class T, class Action>
    static T With(T object, Action&& action) {
        std::forward<Action>(action)(object);
        return object;
    }
};

}  // namespace Tamblin
