/*
 * Registers the tangram board component and its slot record, so that a board's list of slots and
 * each slot's two backgrounds and drop target are bound by name; it has no behaviour of its own.
 */
#include "activities/shapes_counting/shapes/data/tangram_data.h"

#include "engine/content/field_codec.h"

namespace sd = Tamblin::Activities::Shapes::Scripts::Data;
using Slot = sd::TangramData::TangramItem;
ENGINE_REGISTER(Slot, void, "Tamblin.Activities.Shapes.Scripts.Data.TangramData.TangramItem",
                t.Field("_tangramCompleteBackground", &Slot::_tangramCompleteBackground);
                t.Field("_tangramIncompleteBackground", &Slot::_tangramIncompleteBackground);
                t.Field("target", &Slot::target))
ENGINE_REGISTER(sd::TangramData, engine::GameBehaviour,
                "Tamblin.Activities.Shapes.Scripts.Data.TangramData",
                t.Field("Items", &sd::TangramData::Items))
