#pragma once
// A reflection probe: a place whose surroundings reflective materials show. Headless, it is its
// transform; renderers sample it through their probe anchor.
#include "engine/scene/component.h"

namespace engine {

class ReflectionProbe : public Behaviour {
    ENGINE_OBJECT(ReflectionProbe, Behaviour)
};

}  // namespace engine
