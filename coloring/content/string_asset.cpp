/*
 * Binds the asset's one string to the key "_stringData" under its registered type name.
 */
#include "coloring/content/string_asset.h"

#include "engine/content/field_codec.h"

namespace Tamblin::Coloring {

ENGINE_REGISTER(StringAsset, Core::Config::ConfigBase, "Tamblin.Coloring.StringAsset",
                t.Field("_stringData", &StringAsset::_stringData))

}  // namespace Tamblin::Coloring
