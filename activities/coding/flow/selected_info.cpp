/*
 * Supplies the parts of the shared selection that need more than a header: the onboarding query,
 * the hero names and the container registration. The holder is registered under a reading and a
 * writing interface, so users can ask for just one side.
 */
#include "activities/coding/flow/selected_info.h"

#include "activities/coding/progress/progress.h"
#include "engine/di/di_container.h"

namespace Game::Levels::Activities::VorboCoding {

// `saves` is an optional injection. The temporary used without it reads the same stored
// preference, so both branches agree.
bool SelectedInfoHolder::FirstPlayTime() const {
    return saves ? saves->FirstPlayTime() : VorboCodingSaves().FirstPlayTime();
}

}  // namespace Game::Levels::Activities::VorboCoding

const std::vector<std::pair<Game::Levels::Activities::VorboCoding::CharacterType, const char*>>&
engine::EnumNames<Game::Levels::Activities::VorboCoding::CharacterType>::Get() {
    using T = Game::Levels::Activities::VorboCoding::CharacterType;
    // Built once on first use; a new hero needs an entry here as well as in the enum.
    static const std::vector<std::pair<T, const char*>> names = {
        {T::Bunjo, "Bunjo"}, {T::Pibbo, "Pibbo"}, {T::Zinni, "Zinni"}};
    return names;
}

ENGINE_REGISTER(Game::Levels::Activities::VorboCoding::SelectedInfoHolder, void,
                "Game.Levels.Activities.VorboCoding.SelectedInfoHolder",
                t.Interface<Game::Levels::Activities::VorboCoding::ISelectedInfoProvider>();
                t.Interface<Game::Levels::Activities::VorboCoding::ISelectedInfoSetter>();
                t.InjectOptional("saves",
                                 &Game::Levels::Activities::VorboCoding::SelectedInfoHolder::saves))
