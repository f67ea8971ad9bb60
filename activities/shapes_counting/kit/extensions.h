#pragma once
// Helpers both canvas games use throughout: random picks from lists (the engine's shared
// generator, integer ranges with the maximum exclusive), an in-place Fisher-Yates shuffle, a
// delayed call that dies with its component, clip control by name, and rectangle sizing.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/random/random.h"

namespace engine {
class Animation;
class AnimationClip;
class GameBehaviour;
class PointerEventData;
class RectTransform;
}  // namespace engine

namespace Tamblin::Activities::ShapesCounting::Kit {

class Extensions {
public:
    // A random element, or `fallback` for a null or empty list (no number is drawn then).
    template <class T>
    static T GetRandom(const std::vector<T>* targ, T fallback = T{}) {
        if (!targ || targ->empty()) return fallback;
        return (*targ)[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(targ->size())))];
    }

    // A random element among those passing `predicate`, or `fallback`.
    template <class T, class Predicate>
    static T GetRandom(const std::vector<T>* targ, Predicate predicate, T fallback) {
        if (!targ || targ->empty()) return fallback;
        std::vector<T> passing;
        for (const T& e : *targ)
            if (predicate(e)) passing.push_back(e);
        return GetRandom(&passing, fallback);
    }

    // A random element (among those passing `predicate` when given), removed from the list when
    // `doRemove`; `fallback` when nothing qualifies, the list then unchanged.
    template <class T>
    static T GetRandom(std::vector<T>* targ, bool doRemove,
                       const std::function<bool(const T&)>& predicate, T fallback) {
        if (!targ || targ->empty()) return fallback;
        int chosen = 0;
        if (predicate) {
            std::vector<int> scratch;
            for (std::size_t i = 0; i < targ->size(); ++i)
                if (predicate((*targ)[i])) scratch.push_back(static_cast<int>(i));
            if (scratch.empty()) return fallback;
            chosen = scratch[static_cast<std::size_t>(
                engine::Random::Range(0, static_cast<int>(scratch.size())))];
        } else {
            chosen = engine::Random::Range(0, static_cast<int>(targ->size()));
        }
        T element = (*targ)[static_cast<std::size_t>(chosen)];
        if (doRemove) targ->erase(targ->begin() + chosen);
        return element;
    }

    // Fisher-Yates: each i from the end swaps with a k drawn from [0, i].
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (int i = static_cast<int>(list.size()) - 1; i >= 1; --i) {
            int k = engine::Random::Range(0, i + 1);
            std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(i)]);
        }
    }

    // Runs `action` after `delay` scaled seconds in a routine of `targ` (at once, inside the
    // call, for exactly 0); the wait dies with `targ`'s object, and the action with it.
    static void DoWithDelay(engine::GameBehaviour* targ, std::function<void()> action, float delay);

    // Clip control by clip name on one clip player.
    static void SetToFirstFrame(engine::Animation* anim, engine::AnimationClip* animClip = nullptr);
    static void Play(engine::Animation* anim, engine::AnimationClip* animClip);
    static bool IsPlaying(const engine::Animation* anim, const engine::AnimationClip* animClip);
    static void RewindAndPlay(engine::Animation* anim, engine::AnimationClip* clip);
    // With no name, the player's default clip.
    static void RewindAndPlay(engine::Animation* anim, std::string_view animName = {});

    // Width, then height, each keeping the current anchors.
    static void SetSizeWithCurrentAnchors(engine::RectTransform* targ, const engine::Vector2& size);
    // The event's screen position in `localTo`'s space, through the event's press camera;
    // (0, 0) when it does not convert.
    static engine::Vector2 GetLocalPos(const engine::PointerEventData& targ,
                                       const engine::RectTransform* localTo);
    // Gives `rt` exactly `targetSize` whatever its anchors.
    static void SetRectSize(engine::RectTransform* rt, const engine::Vector2& targetSize);
};

}  // namespace Tamblin::Activities::ShapesCounting::Kit
