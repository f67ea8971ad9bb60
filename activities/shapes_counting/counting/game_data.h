#pragma once
// The counting game's designer data: the number range, the unlock threshold, minigame 2's
// rounds and choices, the idle interval, the object groups and the numerals; and the draws
// without repeat of object groups and voice heroes. The live one of the world is `_pInstance`.
#include <optional>
#include <vector>

#include "activities/shapes_counting/counting/e_vorbo.h"
#include "activities/shapes_counting/counting/symbol_data.h"
#include "engine/scene/component.h"

namespace Tamblin::Activities::Counting::Scripts {

class GameData : public engine::GameBehaviour {
    ENGINE_OBJECT(GameData, engine::GameBehaviour)
public:
    static GameData* _pInstance();

    void Awake() override;
    void OnDestroy() override;

    int _pMinNumberToShow() const { return _minNumberToShow; }
    int _pMaxNumberToShow() const { return _maxNumberToShow; }
    int _pNumMinigame1RoundsToCompleteToUnlockMinigame2() const {
        return _numMinigame1RoundsToCompleteToUnlockMinigame2;
    }
    int _pMinigame2NumRounds() const { return _minigame2NumRounds; }
    int _pMinigame2NumDispenserItems() const { return _minigame2NumDispenserItems; }
    float _pInactivitySignalInterval() const { return _inactivitySignalInterval; }

    // A picture of a group not picked yet in this pass, never the group picked last; null when
    // the group has no pictures or there are no groups.
    const SymbolData* GetRandomObjectSymbol();
    // Each hero once per pass, never the one picked last.
    eVorbo GetRandomVorbo();
    // Numeral n is entry n - 1; any other number is an error naming it, and null.
    const SymbolData* GetNumberSymbol(int number) const;

    int _minNumberToShow = 0;
    int _maxNumberToShow = 0;
    int _numMinigame1RoundsToCompleteToUnlockMinigame2 = 0;
    int _minigame2NumRounds = 0;
    int _minigame2NumDispenserItems = 0;
    float _inactivitySignalInterval = 0;
    // The name the canvas kit's dispenser reads it by.
    const float& inactivitySignalInterval = _inactivitySignalInterval;
    std::vector<SymbolDataGroup> _objectSymbols;
    std::vector<SymbolData> _numberSymbols;

private:
    const SymbolDataGroup* _prevRandomObjectSymbol = nullptr;
    std::vector<const SymbolDataGroup*> _randomObjectSymbols;
    eVorbo _prevRandomVorbo = eVorbo::Zinni;
    std::vector<eVorbo> _randomVorbos;
};

}  // namespace Tamblin::Activities::Counting::Scripts
