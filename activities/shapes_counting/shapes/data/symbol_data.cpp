/*
 * Registers the shape and hidden-object records with the picture base component, and resolves a
 * hidden-object record's shape name through its picture. The name is stored only on the picture,
 * so the two cannot disagree.
 */
#include "activities/shapes_counting/shapes/data/symbol_data.h"

#include "engine/content/field_codec.h"

namespace Tamblin::Activities::Shapes::Scripts::Data {

const std::string& HiddenObjectData::_pSymbolName() const {
    // The method returns a reference, so the empty result must outlive the call; a static gives it
    // that lifetime, where a local would leave the caller a dangling reference.
    static const std::string none;
    return _picture ? _picture->_pSymbol() : none;
}

}  // namespace Tamblin::Activities::Shapes::Scripts::Data

namespace sd = Tamblin::Activities::Shapes::Scripts::Data;
namespace ho = Tamblin::Activities::Shapes::Scripts::Screens::HiddenObjectScreen;
ENGINE_REGISTER(ho::HiddenObjectPictureBase, engine::GameBehaviour,
                "Tamblin.Activities.Shapes.Scripts.Screens.HiddenObjectScreen."
                "HiddenObjectPictureBase",
                t.Field("_symbol", &ho::HiddenObjectPictureBase::_symbol))
ENGINE_REGISTER(sd::SymbolData, void, "Tamblin.Activities.Shapes.Scripts.Data.SymbolData",
                t.Field("_symbol", &sd::SymbolData::_symbol);
                t.Field("_silhouette", &sd::SymbolData::_silhouette);
                t.Field("_symbolName", &sd::SymbolData::_symbolName);
                t.Field("_tangrams", &sd::SymbolData::_tangrams))
ENGINE_REGISTER(sd::HiddenObjectData, void,
                "Tamblin.Activities.Shapes.Scripts.Data.HiddenObjectData",
                t.Field("_picture", &sd::HiddenObjectData::_picture);
                t.Field("_hint", &sd::HiddenObjectData::_hint))
