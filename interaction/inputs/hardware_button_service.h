#pragma once
// The back-key service with a stack of listeners: each frame the back key (Escape) goes down,
// the top listener's BackButton runs; it stays on the stack. A self-creating singleton kept
// across scenes. PopListener takes the top listener off; when that was not the given one it
// raises engine::InvalidOperationException with a view of the rest of the stack (the popped one
// stays removed); on an empty stack it raises too.
#include <vector>

#include "core/services/singleton.h"
#include "interaction/inputs/i_hardware_button_service.h"

namespace Quillmoth::Inputs {

class HardwareButtonService : public Core::Singleton<HardwareButtonService>,
                              public IHardwareButtonService {
    ENGINE_OBJECT(HardwareButtonService, Core::Singleton<HardwareButtonService>)
public:
    void PushListener(IHardwareButtonListener* listener) override;
    void PopListener(IHardwareButtonListener* listener) override;
    void ClearListeners() override { listeners.clear(); }
    std::size_t listenerCount() const { return listeners.size(); }

    void Update() override;

private:
    std::vector<IHardwareButtonListener*> listeners;  // bottom first
};

}  // namespace Quillmoth::Inputs
