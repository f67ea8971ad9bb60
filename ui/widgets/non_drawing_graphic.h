#pragma once
// An invisible touch area: a graphic that draws nothing (its geometry and material are never
// marked for a rebuild) but still takes part in the pointer hit tests.
#include "engine/ui/graphic.h"

namespace Tamblin::UI {

class NonDrawingGraphic : public engine::Graphic {
    ENGINE_OBJECT(NonDrawingGraphic, engine::Graphic)
public:
    void SetVerticesDirty() override {}
    void SetMaterialDirty() override {}
};

}  // namespace Tamblin::UI
