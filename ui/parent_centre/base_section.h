#pragma once
// The base of the parent centre's sections: a title text, and a re-localise hook that the
// localisation package calls after every language change for as long as the section exists.
#include <string>

#include "engine/events/subscription.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace Tamblin::UI {

class BaseSection : public engine::GameBehaviour {
    ENGINE_OBJECT(BaseSection, engine::GameBehaviour)
public:
    // Subclasses overriding these call them.
    void Awake() override;
    void OnDestroy() override;

    virtual void SetTitle(const std::string& title);
    // Nothing in the base.
    virtual void OnLocalize() {}

    engine::Ref<engine::Text> titleField;

private:
    engine::Subscription localizeSubscription_;
};

}  // namespace Tamblin::UI
