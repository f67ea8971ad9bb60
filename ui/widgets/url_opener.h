#pragma once
// Opens its address with the system (a button's click calls OpenURL by name). Ungated: content
// places it only behind the parental gate.
#include <string>

#include "engine/scene/component.h"

namespace Tamblin::UI {

class URLOpenener : public engine::GameBehaviour {
    ENGINE_OBJECT(URLOpenener, engine::GameBehaviour)
public:
    std::string url;

    void OpenURL();
};

}  // namespace Tamblin::UI
