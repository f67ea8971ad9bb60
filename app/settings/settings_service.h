#pragma once
// The user settings of the app's screens and audio, handed out as boxed values. Known keys and
// their value types are the implementation's (see TamblinSettingsService).
#include <any>
#include <string>

#include "core/events/delegate_list.h"

namespace Tamblin::Settings {

// Callbacks with no arguments. A plain value, not an event: a listener reads the list, adds (or
// removes) itself and writes it back. Calls run on a snapshot, so a listener added during a
// call waits for the next round.
using SettingsChangedCallbacks = Quillmoth::Core::DelegateList<>;

class SettingsService {
public:
    virtual ~SettingsService() = default;
    // Throws std::bad_any_cast, storing nothing, when a known key gets a value of another type.
    virtual void StoreSetting(const std::string& key, const std::any& value) = 0;
    virtual std::any GetSetting(const std::string& key) = 0;
    virtual SettingsChangedCallbacks OnSettingsChanged() const = 0;
    virtual void SetOnSettingsChanged(SettingsChangedCallbacks callbacks) = 0;
};

}  // namespace Tamblin::Settings
