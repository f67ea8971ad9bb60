#pragma once
// Puts the hero whose actor is on this object into the party while the component is enabled.
#include <memory>

#include "core/views/component_base.h"
#include "levels/heroes/party/i_character_party_system.h"

namespace Game::Levels::Internal::Systems::Characters {

class PartyMember : public QXVCore::Harrowfen::Components::ComponentBase {
    ENGINE_OBJECT(PartyMember, QXVCore::Harrowfen::Components::ComponentBase)
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Interfaces::ICharacterPartySystem> _characterPartySystem;
    Interfaces::ICharacterPartySystem::IActor* registered_ = nullptr;
};

}  // namespace Game::Levels::Internal::Systems::Characters
