#include "engine/tween/tween_material.h"

#include <memory>

#include "engine/render/material.h"

namespace engine {

TweenerPtr<Color> TweenBlendableColor(Material* material, const Color& end, float duration) {
    Ref<Material> ref(material);
    const Color delta = end - material->color();
    auto applied = std::make_shared<Color>(Color::clear());
    auto t = Tween::To<Color>([applied] { return *applied; },
                              [ref, applied](Color v) {
                                  const Color step = v - *applied;
                                  *applied = v;
                                  ref->SetColor(ref->color() + step);
                              },
                              delta, duration);
    t->SetTarget(material);
    return t;
}

}  // namespace engine
