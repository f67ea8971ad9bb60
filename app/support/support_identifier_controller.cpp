/*
 * Keeps the identifier in the current World and copies it into the text label beside the component
 * when that component starts. SetUUID has to come before Start for a label to show the id, since a
 * later call does not touch labels already started.
 */
#include "app/support/support_identifier_controller.h"

#include "engine/loop/world.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

namespace Quillmoth::Core {

ENGINE_REGISTER(SupportIdentifierController, engine::GameBehaviour,
                "Quillmoth.Core.SupportIdentifierController")

namespace {
struct ShownIdentifier {
    explicit ShownIdentifier(engine::World&) {}
    std::string mUUID;
};
}  // namespace

std::string& SupportIdentifierController::StoredUUID() {
    return engine::World::Current().GetSystem<ShownIdentifier>().mUUID;
}

void SupportIdentifierController::SetUUID(const std::string& uuid) {
    StoredUUID() = uuid;
}
bool SupportIdentifierController::HasUUID() {
    return !StoredUUID().empty();
}

void SupportIdentifierController::Start() {
    auto* label = GetComponent<engine::Text>();
    if (!label) return;
    // Cleared first, so text left in the label by its scene does not show when there is no id.
    label->SetText("");
    if (HasUUID()) label->SetText(StoredUUID());
}

}  // namespace Quillmoth::Core
