#pragma once
// Puts the wrapped lines of a text shown in Arabic back in reading order: right-to-left text
// prepared for display comes out with its lines upside down, so one frame after it starts (the
// layout has run) it reverses the lines the text laid out and joins them with line breaks. In
// any other language it does nothing.
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace Tamblin::UI {

class MultiLineArabicFixer : public engine::GameBehaviour {
    ENGINE_OBJECT(MultiLineArabicFixer, engine::GameBehaviour)
public:
    static constexpr const char* kArabic = "Arabic";

protected:
    void Start() override;

private:
    engine::Routine FixNextFrame();
};

}  // namespace Tamblin::UI
