#pragma once
// Puts its hero into the party while the component is enabled: the hero its context binds, else
// the hero component on its own object.
#include <memory>

#include "core/views/component_base.h"
#include "engine/core/object.h"
#include "levels/contracts/i_character_party_system.h"

namespace Game::Levels::Internal::Systems::Characters {

class PartyMember : public QXVCore::Harrowfen::Components::ComponentBase {
    ENGINE_OBJECT(PartyMember, QXVCore::Harrowfen::Components::ComponentBase)
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<Interfaces::ICharacterPartySystem::CharacterComponent> _character;
    std::shared_ptr<Interfaces::ICharacterPartySystem> _characterPartySystem;
};

}  // namespace Game::Levels::Internal::Systems::Characters
