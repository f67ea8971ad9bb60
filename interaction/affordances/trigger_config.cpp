/*
 * Extends the id comparison to engine objects and to pairs of possibly missing triggers.
 */
#include "interaction/affordances/trigger_config.h"

#include "engine/content/field_codec.h"

namespace Game::Interaction::Affordances {

bool TriggerConfig::Equals(const engine::Object* other) const {
    if (other == this) return true;
    // A missing object or one that is no trigger casts to null, which the ITrigger overload
    // answers with false.
    return Equals(dynamic_cast<const ITrigger*>(other));
}

bool TriggerConfig::AreEqual(const TriggerConfig* a, const TriggerConfig* b) {
    if (a == b) return true;
    if (!a || !b) return false;
    // The cast picks the overload: a TriggerConfig is both an engine::Object and an ITrigger, so
    // the plain pointer would be ambiguous.
    return a->Equals(static_cast<const ITrigger*>(b));
}

ENGINE_REGISTER(TriggerConfig, Core::Config::ConfigBase,
                "Game.Interaction.Affordances.TriggerConfig", t.Field("Id", &TriggerConfig::_id);
                t.Interface<ITrigger>();
                t.Interface<Core::Interfaces::IIdentifiable<std::string>>())

}  // namespace Game::Interaction::Affordances
