#pragma once
// The app's answer to the cross-promotion views' gate request: every store link they open goes
// through the main menu's parental gate. A scene component the views reference, not a service.
#include <functional>

#include "engine/scene/component.h"
#include "ui/crosspromo/i_host_app_services.h"

namespace Tamblin::CrossPromo {

class HostService : public engine::GameBehaviour, public Quillmoth::CrossPromoUI::IHostAppServices {
    ENGINE_OBJECT(HostService, engine::GameBehaviour)
public:
    // Returns at once; callback gets true once the gate is passed, false when it fails, and no
    // answer when asked while a gate is open.
    void ShowAgeGate(std::function<void(bool)> callback) override;
};

}  // namespace Tamblin::CrossPromo
