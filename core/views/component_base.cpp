/*
 * Cancels the component's token source on destruction, which signals whoever holds a token from
 * it.
 */
#include "core/views/component_base.h"

namespace QXVCore::Harrowfen::Components {

void ComponentBase::OnDestroy() {
    _onDestroyCancelTokenSource.Cancel();
}

ENGINE_REGISTER(ComponentBase, engine::GameBehaviour, "QXVCore.Harrowfen.Components.ComponentBase")

}  // namespace QXVCore::Harrowfen::Components
