/*
 * Ties the two hand references to the content names LeftHand and RightHand, so a designer can fill
 * them without going through the setters.
 */
#include "levels/heroes/bones_provider_component.h"

#include "engine/content/field_codec.h"
#include "engine/scene/transform.h"

namespace Tamblin::Levels::Characters {

ENGINE_REGISTER(BonesProviderComponent, QXVCore::Harrowfen::Components::ComponentBase,
                "Tamblin.Levels.Characters.BonesProviderComponent",
                t.Field("LeftHand", &BonesProviderComponent::_leftHand);
                t.Field("RightHand", &BonesProviderComponent::_rightHand))

}  // namespace Tamblin::Levels::Characters
