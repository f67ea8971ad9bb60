#pragma once
// A settings service of plain values, registered for the tests that read the audio switches.
#include <any>
#include <map>
#include <string>

#include "app/settings/settings_service.h"

namespace LevelsTests {

class FakeSettings : public Tamblin::Settings::SettingsService {
public:
    std::map<std::string, std::any> values;
    void StoreSetting(const std::string& key, const std::any& value) override {
        values[key] = value;
    }
    std::any GetSetting(const std::string& key) override { return values.at(key); }
    Tamblin::Settings::SettingsChangedCallbacks OnSettingsChanged() const override { return {}; }
    void SetOnSettingsChanged(Tamblin::Settings::SettingsChangedCallbacks) override {}
};

}  // namespace LevelsTests
