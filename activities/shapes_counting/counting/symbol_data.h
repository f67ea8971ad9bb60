#pragma once
// The counting game's pictures: an object or a numeral with its silhouette, and a group of
// variants of one kind of object. A draggable fits a drop target when both hold the same
// record (compared by address), so records stay where the content put them.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace Tamblin::Activities::Counting::Scripts {

struct SymbolData {
    ENGINE_STRUCT(SymbolData)
public:
    engine::Sprite* _pSymbol() const { return _symbol.get(); }
    engine::Sprite* _pSilhouette() const { return _silhouette.get(); }

    engine::Ref<engine::Sprite> _symbol;
    engine::Ref<engine::Sprite> _silhouette;
};

struct SymbolDataGroup {
    ENGINE_STRUCT(SymbolDataGroup)
public:
    const std::string& _pName() const { return _name; }
    const std::vector<SymbolData>& _pSymbols() const { return _symbols; }

    std::string _name;
    std::vector<SymbolData> _symbols;
};

}  // namespace Tamblin::Activities::Counting::Scripts
