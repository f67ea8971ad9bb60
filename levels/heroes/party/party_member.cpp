#include "levels/heroes/party/party_member.h"

#include "engine/di/di_container.h"
#include "interaction/actors/i_actor.h"

namespace Game::Levels::Internal::Systems::Characters {

void PartyMember::OnEnable() {
    auto* actor = sceneObject()->GetComponent<Interaction::Actors::IActor>();
    if (!actor || !_characterPartySystem) return;
    _characterPartySystem->Register(actor);
    registered_ = actor;
}

void PartyMember::OnDisable() {
    if (registered_ && _characterPartySystem) _characterPartySystem->Unregister(registered_);
    registered_ = nullptr;
}

ENGINE_REGISTER(PartyMember, QXVCore::Harrowfen::Components::ComponentBase,
                "Game.Levels.Internal.Systems.Characters.PartyMember",
                t.Inject("_characterPartySystem", &PartyMember::_characterPartySystem))

}  // namespace Game::Levels::Internal::Systems::Characters
