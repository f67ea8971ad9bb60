/*
 * Ties party membership to the enabled state: enabling registers the hero and disabling
 * unregisters that same one.
 */
#include "levels/heroes/party/party_member.h"

#include "engine/di/di_container.h"
#include "levels/heroes/character_component.h"

namespace Game::Levels::Internal::Systems::Characters {

void PartyMember::OnEnable() {
    // An injected hero wins. The result is kept, and a failed lookup is tried again at the next
    // enable.
    if (!_character)
        _character = GetComponent<Interfaces::ICharacterPartySystem::CharacterComponent>();
    if (auto* character = _character.get(); character && _characterPartySystem)
        _characterPartySystem->Register(character);
}

void PartyMember::OnDisable() {
    if (auto* character = _character.get(); character && _characterPartySystem)
        _characterPartySystem->Unregister(character);
}

// The hero is optional because OnEnable can find it; the party has no such fallback.
ENGINE_REGISTER(PartyMember, QXVCore::Harrowfen::Components::ComponentBase,
                "Game.Levels.Internal.Systems.Characters.PartyMember",
                t.InjectOptional("_character", &PartyMember::_character);
                t.Inject("_characterPartySystem", &PartyMember::_characterPartySystem))

}  // namespace Game::Levels::Internal::Systems::Characters
