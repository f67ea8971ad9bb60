#pragma once
// The settings section: its title follows a language change at once.
#include "ui/parent_centre/base_section.h"

namespace Tamblin::UI {

class SettingsSection : public BaseSection {
    ENGINE_OBJECT(SettingsSection, BaseSection)
public:
    void OnEnable() override;
    void OnLocalize() override;
};

}  // namespace Tamblin::UI
