#pragma once
// The one form of a blendable colour tween: the tween runs a private value from clear to the
// difference between the end and the colour at the call, and adds each step's increment to the
// live colour, so several of them on one owner add up and a colour set between steps is kept.
#include <memory>

#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace engine::detail {

template <class Owner, class GetColor, class SetColor>
TweenerPtr<Color> BlendableColorTween(Owner* owner, GetColor get, SetColor set, const Color& end,
                                      float duration) {
    Ref<Owner> ref(owner);
    const Color delta = end - get(*owner);
    auto applied = std::make_shared<Color>(Color::clear());
    auto t = Tween::To<Color>([applied] { return *applied; },
                              [ref, applied, get, set](Color v) {
                                  const Color step = v - *applied;
                                  *applied = v;
                                  Owner& o = *ref;
                                  set(o, get(o) + step);
                              },
                              delta, duration);
    t->SetTarget(owner);
    return t;
}

}  // namespace engine::detail
