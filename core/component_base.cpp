#include "core/component_base.h"

namespace QXVCore::Harrowfen::Components {

void ComponentBase::OnDestroy() {
    _onDestroyCancelTokenSource.Cancel();
}

ENGINE_REGISTER(ComponentBase, engine::MonoBehaviour, "QXVCore.Harrowfen.Components.ComponentBase")

}  // namespace QXVCore::Harrowfen::Components
