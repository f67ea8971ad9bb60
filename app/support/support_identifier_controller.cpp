#include "app/support/support_identifier_controller.h"

#include "engine/scene/game_object.h"
#include "engine/ui/text.h"

namespace Quillmoth::Core {

ENGINE_REGISTER(SupportIdentifierController, engine::MonoBehaviour,
                "Quillmoth.Core.SupportIdentifierController")

void SupportIdentifierController::Start() {
    auto* label = GetComponent<engine::Text>();
    if (!label) return;
    label->SetText("");
    if (HasUUID()) label->SetText(mUUID);
}

}  // namespace Quillmoth::Core
