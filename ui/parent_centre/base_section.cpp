/*
 * Subscribes to the language-change event in Awake and drops the subscription in OnDestroy, so a
 * disabled section still gets OnLocalize. The virtual call takes the event to the subclass.
 */
#include "ui/parent_centre/base_section.h"

#include "engine/content/field_codec.h"
#include "engine/l10n/localization_manager.h"

namespace Tamblin::UI {

void BaseSection::Awake() {
    engine::Ref<BaseSection> self = this;
    localizeSubscription_ = engine::LocalizationManager::OnLocalizeEvent().Subscribe([self] {
        if (self) self->OnLocalize();
    });
}

void BaseSection::OnDestroy() {
    localizeSubscription_.Reset();
}

void BaseSection::SetTitle(const std::string& title) {
    // Without a title text the call does nothing.
    if (titleField) titleField->SetText(title);
}

}  // namespace Tamblin::UI

ENGINE_REGISTER(Tamblin::UI::BaseSection, engine::GameBehaviour, "Tamblin.UI.BaseSection",
                t.Field("titleField", &Tamblin::UI::BaseSection::titleField))
