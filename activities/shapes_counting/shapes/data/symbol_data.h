#pragma once
// The shapes game's designer records: a shape (`SymbolData`: its picture variants, its outline,
// its name, which keys the whole game, and its tangram boards) and a hidden-object picture of a
// shape (`HiddenObjectData`).
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace Tamblin::Activities::Shapes::Scripts::Screens::HiddenObjectScreen {

// What the data reads of a hidden-object picture template: the shape it hides, the key of
// `GameData::GetHiddenObjectData`. The round-3 picture derives from it.
class HiddenObjectPictureBase : public engine::GameBehaviour {
    ENGINE_OBJECT(HiddenObjectPictureBase, engine::GameBehaviour)
public:
    const std::string& _pSymbol() const { return _symbol; }

    std::string _symbol;
};

}  // namespace Tamblin::Activities::Shapes::Scripts::Screens::HiddenObjectScreen

namespace Tamblin::Activities::Shapes::Scripts::Data {

struct SymbolData {
    ENGINE_STRUCT(SymbolData)
public:
    const std::vector<engine::Ref<engine::Sprite>>& _pSymbol() const { return _symbol; }
    engine::Sprite* _pSilhouette() const { return _silhouette.get(); }
    const std::string& _pSymbolName() const { return _symbolName; }
    // Board templates, each carrying a `TangramData`.
    const std::vector<engine::Ref<engine::SceneObject>>& _pTangrams() const { return _tangrams; }

    std::vector<engine::Ref<engine::Sprite>> _symbol;
    engine::Ref<engine::Sprite> _silhouette;
    std::string _symbolName;
    std::vector<engine::Ref<engine::SceneObject>> _tangrams;
};

struct HiddenObjectData {
    ENGINE_STRUCT(HiddenObjectData)
public:
    using Picture = Screens::HiddenObjectScreen::HiddenObjectPictureBase;

    Picture* _pPicture() const { return _picture.get(); }
    engine::Sprite* _pHint() const { return _hint.get(); }
    // The picture template's shape name; empty without a picture.
    const std::string& _pSymbolName() const;

    engine::Ref<Picture> _picture;
    engine::Ref<engine::Sprite> _hint;
};

}  // namespace Tamblin::Activities::Shapes::Scripts::Data
