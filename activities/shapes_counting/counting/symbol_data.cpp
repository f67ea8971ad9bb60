/*
 * Makes the picture records known to the engine's content system and gives the eVorbo values their
 * text names.
 */
#include "activities/shapes_counting/counting/symbol_data.h"

#include "activities/shapes_counting/counting/e_vorbo.h"
#include "engine/content/field_codec.h"

namespace cs = Tamblin::Activities::Counting::Scripts;

// The table is a function-local static, built on the first call, so the returned reference stays
// valid for later callers.
const std::vector<std::pair<cs::eVorbo, const char*>>& engine::EnumNames<cs::eVorbo>::Get() {
    static const std::vector<std::pair<cs::eVorbo, const char*>> names = {
        {cs::eVorbo::Zinni, "Zinni"}, {cs::eVorbo::Bunjo, "Bunjo"}, {cs::eVorbo::Pibbo, "Pibbo"}};
    return names;
}

ENGINE_REGISTER(cs::SymbolData, void, "Tamblin.Activities.Counting.Scripts.SymbolData",
                t.Field("_symbol", &cs::SymbolData::_symbol);
                t.Field("_silhouette", &cs::SymbolData::_silhouette))

ENGINE_REGISTER(cs::SymbolDataGroup, void, "Tamblin.Activities.Counting.Scripts.SymbolDataGroup",
                t.Field("_name", &cs::SymbolDataGroup::_name);
                t.Field("_symbols", &cs::SymbolDataGroup::_symbols))
