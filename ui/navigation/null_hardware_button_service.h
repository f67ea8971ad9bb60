#pragma once
// The listener stack the app registers: it ignores every call, so the back key reaches screens
// only through the navigation service and the main menu.
#include "core/services/singleton.h"
#include "interaction/inputs/i_hardware_button_service.h"

namespace Tamblin::UI {

class NullHardwareButtonService : public Quillmoth::Core::Singleton<NullHardwareButtonService>,
                                  public Quillmoth::Inputs::IHardwareButtonService {
    ENGINE_OBJECT(NullHardwareButtonService, Quillmoth::Core::Singleton<NullHardwareButtonService>)
public:
    void PushListener(Quillmoth::Inputs::IHardwareButtonListener*) override {}
    void PopListener(Quillmoth::Inputs::IHardwareButtonListener*) override {}
    void ClearListeners() override {}
};

}  // namespace Tamblin::UI
