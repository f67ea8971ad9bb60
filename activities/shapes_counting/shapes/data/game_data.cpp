/*
 * Publishes the designer data for the current world and answers lookups in it by shape name. The
 * lookups return pointers into the component's own vectors, so they hold only while those vectors
 * are unchanged. The hero draw alone changes state: it keeps the bag and the last hero between
 * calls.
 */
#include "activities/shapes_counting/shapes/data/game_data.h"

#include "activities/shapes_counting/kit/extensions.h"
#include "activities/shapes_counting/kit/world_instance.h"
#include "engine/content/field_codec.h"

namespace Tamblin::Activities::Shapes::Scripts::Data {

using ShapesCounting::Kit::WorldInstance;

GameData* GameData::_pInstance() {
    return WorldInstance<GameData>::Get();
}

void GameData::Awake() {
    WorldInstance<GameData>::Publish(this);
}

void GameData::OnDestroy() {
    WorldInstance<GameData>::Withdraw(this);
}

const SymbolData* GameData::GetShapeSymbol(std::string_view shape) const {
    for (const auto& symbol : _shapeSymbols)
        if (symbol._symbolName == shape) return &symbol;
    return nullptr;
}

// The name compared belongs to the referenced picture template, not to the record itself.
const HiddenObjectData* GameData::GetHiddenObjectData(std::string_view shape) const {
    for (const auto& data : _hiddenObjectData)
        if (data._pSymbolName() == shape) return &data;
    return nullptr;
}

// The last hero starts as Zinni, so the first draw gives Bunjo or Pibbo. If it gives Bunjo, the
// bag keeps Zinni and Pibbo, and the next draw picks between those.
eVorbo GameData::GetRandomVorbo() {
    if (_randomVorbos.empty()) _randomVorbos.assign(std::begin(kAllVorbos), std::end(kAllVorbos));
    const eVorbo previous = _prevRandomVorbo;
    // Zinni is the fallback: with only the last hero left in the bag, the bag stays as it is.
    _prevRandomVorbo = ShapesCounting::Kit::Extensions::GetRandom<eVorbo>(
        &_randomVorbos, true, [previous](const eVorbo& hero) { return hero != previous; },
        eVorbo::Zinni);
    return _prevRandomVorbo;
}

}  // namespace Tamblin::Activities::Shapes::Scripts::Data

namespace sd = Tamblin::Activities::Shapes::Scripts::Data;
// The bag and the last hero are not registered: they are run-time state.
ENGINE_REGISTER(sd::GameData, engine::GameBehaviour,
                "Tamblin.Activities.Shapes.Scripts.Data.GameData",
                t.Field("_maxNumberofShapes", &sd::GameData::_maxNumberofShapes);
                t.Field("_shapeSymbols", &sd::GameData::_shapeSymbols);
                t.Field("_hiddenObjectData", &sd::GameData::_hiddenObjectData);
                t.Field("_inactivitySignalInterval", &sd::GameData::_inactivitySignalInterval))
