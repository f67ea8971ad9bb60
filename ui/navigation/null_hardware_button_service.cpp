/*
 * Registers the do-nothing listener stack with the engine, naming its singleton base as parent.
 */
#include "ui/navigation/null_hardware_button_service.h"

namespace Tamblin::UI {

ENGINE_REGISTER(NullHardwareButtonService, Quillmoth::Core::Singleton<NullHardwareButtonService>,
                "Tamblin.UI.NullHardwareButtonService")

}  // namespace Tamblin::UI
