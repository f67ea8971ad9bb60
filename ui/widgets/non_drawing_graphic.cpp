/*
 * Registers the graphic under its content name, without fields of its own.
 */
#include "ui/widgets/non_drawing_graphic.h"

#include "engine/content/field_codec.h"

ENGINE_REGISTER(Tamblin::UI::NonDrawingGraphic, engine::Graphic, "Tamblin.UI.NonDrawingGraphic")
