/*
 * Switches a hero's visible parts and its movement on or off together. Activate and Deactivate
 * both end in SetVisible, which works on the references set by SetParts or by content and
 * injection.
 */
#include "levels/heroes/character_deactivator_component.h"

#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/render/renderer.h"
#include "levels/heroes/movement/character_movement.h"
#include "levels/heroes/party/active_character_indicator.h"

namespace Tamblin::Levels::Characters {

void CharacterDeactivatorComponent::SetParts(
    std::vector<engine::Renderer*> renderers, engine::Renderer* blobShadow,
    Movement::CharacterMovement* movement,
    Game::Levels::Internal::Systems::Characters::ActiveCharacterIndicator* indicator) {
    // Replaces any earlier list and leaves the visibility of old and new renderers as it is.
    _renderers.assign(renderers.begin(), renderers.end());
    _blobShadow = blobShadow;
    _characterMovement = movement;
    _activeIndicator = indicator;
}

// Sets a state and counts nothing: after two calls to Deactivate one Activate shows the hero
// again. Missing parts are skipped.
void CharacterDeactivatorComponent::SetVisible(bool visible) {
    for (const auto& renderer : _renderers)
        if (auto* r = renderer.get()) r->SetEnabled(visible);
    if (auto* movement = _characterMovement.get()) movement->SetEnabled(visible);
    if (auto* shadow = _blobShadow.get()) shadow->SetEnabled(visible);
    if (auto* indicator = _activeIndicator.get()) indicator->SetVisualActive(visible);
}

// CharacterInstaller binds the movement and the marker that are injected here; renderers and
// shadow come from content.
ENGINE_REGISTER(
    CharacterDeactivatorComponent, QXVCore::Harrowfen::Components::ComponentBase,
    "Tamblin.Levels.Characters.CharacterDeactivatorComponent",
    t.Field("_renderers", &CharacterDeactivatorComponent::_renderers);
    t.Field("_blobShadow", &CharacterDeactivatorComponent::_blobShadow);
    t.Inject("_characterMovement", &CharacterDeactivatorComponent::_characterMovement);
    t.Inject("_activeIndicator", &CharacterDeactivatorComponent::_activeIndicator);
    t.Interface<Game::Levels::Internal::Systems::Cutscenes::Interfaces::IActorDeactivator>())

}  // namespace Tamblin::Levels::Characters
