#pragma once
// The shapes game's designer data on one scene component: the shapes in menu and progress
// order, the hidden-object pictures, the idle interval of the dispensers, and the hero pick that
// decides whose voice speaks (a bag of the three heroes, never the same one twice in a row).
#include <string>
#include <string_view>
#include <vector>

#include "activities/shapes_counting/shapes/data/e_vorbo.h"
#include "activities/shapes_counting/shapes/data/symbol_data.h"
#include "engine/scene/component.h"

namespace Tamblin::Activities::Shapes::Scripts::Data {

class GameData : public engine::GameBehaviour {
    ENGINE_OBJECT(GameData, engine::GameBehaviour)
public:
    // The live instance of the current world, or null.
    static GameData* _pInstance();

    void Awake() override;
    void OnDestroy() override;

    int _pMaxNumberofShapes() const { return _maxNumberofShapes; }
    const std::vector<SymbolData>& _pShapeSymbols() const { return _shapeSymbols; }
    float _pInactivitySignalInterval() const { return _inactivitySignalInterval; }
    const std::vector<HiddenObjectData>& _pHiddenObjectData() const { return _hiddenObjectData; }

    // The first shape of that exact name; null when none has it.
    const SymbolData* GetShapeSymbol(std::string_view shape) const;
    // The first picture whose shape name is that exact name; null when none is.
    const HiddenObjectData* GetHiddenObjectData(std::string_view shape) const;
    // A hero other than the last one drawn, taken out of the bag (refilled with all three when
    // empty); Zinni, bag untouched, when the bag holds only the last one.
    eVorbo GetRandomVorbo();

    int _maxNumberofShapes = 0;
    std::vector<SymbolData> _shapeSymbols;
    std::vector<HiddenObjectData> _hiddenObjectData;
    float _inactivitySignalInterval = 0;
    // The name the canvas kit reads it by.
    const float& inactivitySignalInterval = _inactivitySignalInterval;
    std::vector<eVorbo> _randomVorbos;
    eVorbo _prevRandomVorbo = eVorbo::Zinni;
};

}  // namespace Tamblin::Activities::Shapes::Scripts::Data
