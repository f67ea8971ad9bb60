/*
 * Keeps the list of completed shapes in memory and mirrors it to the player preferences. Awake
 * loads the list, SetShapeComplete extends and stores it, and the queries compare it with the
 * shapes of the published GameData. Reads and writes go through List, which picks the instance
 * whose list counts.
 */
#include "activities/shapes_counting/shapes/data/save_data.h"

#include <algorithm>

#include "activities/shapes_counting/kit/world_instance.h"
#include "activities/shapes_counting/shapes/data/game_data.h"
#include "engine/content/field_codec.h"
#include "engine/prefs/player_prefs.h"

namespace Tamblin::Activities::Shapes::Scripts::Data {

using ShapesCounting::Kit::WorldInstance;

SaveData* SaveData::_pInstance() {
    return WorldInstance<SaveData>::Get();
}

void SaveData::Awake() {
    WorldInstance<SaveData>::Publish(this);
    _completedShapes =
        ParseCompletedShapes(engine::PlayerPrefs::GetString(SAVE_KEY__COMPLETED_SHAPES));
}

void SaveData::OnDestroy() {
    WorldInstance<SaveData>::Withdraw(this);
}

std::vector<std::string> SaveData::ParseCompletedShapes(std::string_view stored) {
    std::vector<std::string> names;
    std::size_t from = 0;
    // For "Circle,,Square" (14 characters) the pieces start at 0, 7 and 8; the one at 7 is empty
    // and dropped. The last piece has no comma and ends at 14, so `from` becomes 15 and the loop
    // stops.
    while (from <= stored.size()) {
        std::size_t comma = stored.find(',', from);
        if (comma == std::string_view::npos) comma = stored.size();
        if (comma > from) names.emplace_back(stored.substr(from, comma - from));
        from = comma + 1;
    }
    return names;
}

// Falls back to this instance's own list when none is published.
std::vector<std::string>& SaveData::List() {
    SaveData* published = _pInstance();
    return published ? published->_completedShapes : _completedShapes;
}

const std::vector<std::string>& SaveData::List() const {
    const SaveData* published = _pInstance();
    return published ? published->_completedShapes : _completedShapes;
}

const std::vector<std::string>& SaveData::_pCompletedShapes() const {
    return List();
}

bool SaveData::IsShapeComplete(std::string_view shape) const {
    const auto& list = List();
    return std::find(list.begin(), list.end(), shape) != list.end();
}

// The early return keeps names unique in the list. Names must contain no comma, since loading
// splits the text there.
void SaveData::SetShapeComplete(const std::string& shape) {
    if (IsShapeComplete(shape)) return;
    auto& list = List();
    list.push_back(shape);
    std::string joined;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) joined += ',';
        joined += list[i];
    }
    engine::PlayerPrefs::SetString(SAVE_KEY__COMPLETED_SHAPES, std::move(joined));
}

bool SaveData::_pAreAllShapesCompleted() const {
    const GameData* data = GameData::_pInstance();
    if (!data) return true;
    for (const auto& symbol : data->_pShapeSymbols())
        if (!IsShapeComplete(symbol._pSymbolName())) return false;
    return true;
}

// Follows the order of the game data, not that of completion; without game data there is no next
// shape.
std::optional<std::string> SaveData::GetNextUncompletedShape() const {
    if (const GameData* data = GameData::_pInstance())
        for (const auto& symbol : data->_pShapeSymbols())
            if (!IsShapeComplete(symbol._pSymbolName())) return symbol._pSymbolName();
    return std::nullopt;
}

}  // namespace Tamblin::Activities::Shapes::Scripts::Data

namespace sd = Tamblin::Activities::Shapes::Scripts::Data;
// No fields are registered, as the list comes from the preferences.
ENGINE_REGISTER(sd::SaveData, engine::GameBehaviour,
                "Tamblin.Activities.Shapes.Scripts.Data.SaveData")
