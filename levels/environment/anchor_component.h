#pragma once
// A named point of an activity: the name is its scene object's.
#include <string>

#include "core/views/component_base.h"
#include "levels/environment/i_anchor.h"

namespace Game::Levels::Internal::Systems::Anchors {

class AnchorComponent : public QXVCore::Harrowfen::Components::ComponentBase,
                        public Interfaces::IAnchor {
    ENGINE_OBJECT(AnchorComponent, QXVCore::Harrowfen::Components::ComponentBase)
public:
    const std::string& AnchorName() const;
    engine::Transform* Transform() const override { return transform(); }
};

}  // namespace Game::Levels::Internal::Systems::Anchors
