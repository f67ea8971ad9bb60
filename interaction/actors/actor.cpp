#include "interaction/actors/actor.h"

#include <fmt/format.h>

#include "core/util/enum_name.h"
#include "engine/content/field_codec.h"

namespace Game::Interaction::Actors {

std::string IActor::ActionEvent::ToString() const {
    engine::Object* caller = Caller.get();
    return fmt::format("{0}:{1}, {2}:{3}, {4}:{5}", "Caller",
                       caller ? caller->GetType().name : std::string("null"), "ActionId", ActionId,
                       "Status", Quillmoth::Core::EnumName(Status));
}

void Actor::Awake() {
    _tagsHashSet = std::unordered_set<std::string>(_tags.begin(), _tags.end());
}

ENGINE_REGISTER(Actor, QXVCore::Harrowfen::Components::ComponentBase,
                "Game.Interaction.Actors.Actor", t.Field("_tags", &Actor::_tags);
                t.Field("Name", &Actor::_name); t.Interface<IActor>())

}  // namespace Game::Interaction::Actors
