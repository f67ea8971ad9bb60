/*
 * Registers the endowment with the engine and binds three named action fields to its members. The
 * quoted names are plain strings, so renaming a member in C++ does not rename its field.
 */
#include "levels/heroes/addons/character_steal_addon_endowment.h"

#include "engine/content/field_codec.h"

namespace Tamblin::Levels::Characters::Addons {

ENGINE_REGISTER(CharacterStealAddonEndowment,
                ::Game::Interaction::Endowments::ActionPerformerAddonEndowment,
                "Tamblin.Levels.Characters.Addons.CharacterStealAddonEndowment",
                t.Field("GoToAction", &CharacterStealAddonEndowment::GoToAction);
                t.Field("OnTapAction", &CharacterStealAddonEndowment::OnTapAction);
                t.Field("OnDragAction", &CharacterStealAddonEndowment::OnDragAction))

}  // namespace Tamblin::Levels::Characters::Addons
