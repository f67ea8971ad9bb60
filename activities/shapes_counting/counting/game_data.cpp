/*
 * Serves the designer's data and draws object groups and heroes at random in passes. Each draw has
 * a pool that is refilled when empty and loses what is picked, plus a memory of the last pick that
 * keeps two passes from meeting on the same choice. Awake publishes the component as the world's
 * instance and OnDestroy withdraws it, so callers reach it through _pInstance and have to handle
 * null.
 */
#include "activities/shapes_counting/counting/game_data.h"

#include <string>

#include "activities/shapes_counting/kit/extensions.h"
#include "activities/shapes_counting/kit/world_instance.h"
#include "engine/content/field_codec.h"
#include "engine/log/log.h"

namespace Tamblin::Activities::Counting::Scripts {

namespace Kit = Tamblin::Activities::ShapesCounting::Kit;

GameData* GameData::_pInstance() {
    return Kit::WorldInstance<GameData>::Get();
}

void GameData::Awake() {
    Kit::WorldInstance<GameData>::Publish(this);
}

void GameData::OnDestroy() {
    Kit::WorldInstance<GameData>::Withdraw(this);
}

const SymbolData* GameData::GetRandomObjectSymbol() {
    // An empty pool starts a new pass. It holds pointers into _objectSymbols, as does the
    // remembered last group, so that vector must not be resized or reordered once drawing has
    // begun.
    if (_randomObjectSymbols.empty())
        for (const SymbolDataGroup& group : _objectSymbols) _randomObjectSymbols.push_back(&group);
    const SymbolDataGroup* previous = _prevRandomObjectSymbol;
    // The filter matters just after a refill, because within a pass the last group is already out
    // of the pool. With groups A, B and C and a pass ending on B, the next pass opens with A or C.
    const SymbolDataGroup* group = Kit::Extensions::GetRandom<const SymbolDataGroup*>(
        &_randomObjectSymbols, true,
        [previous](const SymbolDataGroup* const& candidate) { return candidate != previous; },
        nullptr);
    // The only group left is the one picked last (one group, or a pass ending on it): it comes
    // again rather than leaving the round without a picture.
    if (!group)
        group = Kit::Extensions::GetRandom<const SymbolDataGroup*>(&_randomObjectSymbols, true, {},
                                                                   nullptr);
    if (!group) return nullptr;
    _prevRandomObjectSymbol = group;
    // The group is what must not repeat; the picture inside it is drawn afresh from the whole
    // group, with no memory of earlier pictures.
    std::vector<const SymbolData*> symbols;
    for (const SymbolData& symbol : group->_pSymbols()) symbols.push_back(&symbol);
    return Kit::Extensions::GetRandom<const SymbolData*>(&symbols, nullptr);
}

// The remembered hero starts as Zinni, so the very first draw gives Bunjo or Pibbo, and Zinni can
// come from the second draw on.
eVorbo GameData::GetRandomVorbo() {
    if (_randomVorbos.empty()) _randomVorbos = {eVorbo::Zinni, eVorbo::Bunjo, eVorbo::Pibbo};
    const eVorbo previous = _prevRandomVorbo;
    const eVorbo vorbo = Kit::Extensions::GetRandom<eVorbo>(
        &_randomVorbos, true, [previous](const eVorbo& candidate) { return candidate != previous; },
        eVorbo::Zinni);
    _prevRandomVorbo = vorbo;
    return vorbo;
}

// Numerals count from 1 and entries from 0: number 3 reads entry 2. Number 0 is rejected even when
// the range to show includes it.
const SymbolData* GameData::GetNumberSymbol(int number) const {
    if (number >= 1 && number <= static_cast<int>(_numberSymbols.size()))
        return &_numberSymbols[static_cast<std::size_t>(number - 1)];
    engine::Debug::LogError("No number set up for number " + std::to_string(number), this);
    return nullptr;
}

}  // namespace Tamblin::Activities::Counting::Scripts

namespace cs = Tamblin::Activities::Counting::Scripts;
ENGINE_REGISTER(cs::GameData, engine::GameBehaviour, "Tamblin.Activities.Counting.Scripts.GameData",
                t.Field("_minNumberToShow", &cs::GameData::_minNumberToShow);
                t.Field("_maxNumberToShow", &cs::GameData::_maxNumberToShow);
                t.Field("_numMinigame1RoundsToCompleteToUnlockMinigame2",
                        &cs::GameData::_numMinigame1RoundsToCompleteToUnlockMinigame2);
                t.Field("_minigame2NumRounds", &cs::GameData::_minigame2NumRounds);
                t.Field("_minigame2NumDispenserItems", &cs::GameData::_minigame2NumDispenserItems);
                t.Field("_inactivitySignalInterval", &cs::GameData::_inactivitySignalInterval);
                t.Field("_objectSymbols", &cs::GameData::_objectSymbols);
                t.Field("_numberSymbols", &cs::GameData::_numberSymbols))
