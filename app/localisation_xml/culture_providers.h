#pragma once
// Who reports the device's current culture to the localisation code.
#include <memory>

#include "engine/globalization/culture_info.h"

namespace Quillmoth::Localisation {

class ICultureProvider {
public:
    virtual ~ICultureProvider() = default;
    virtual engine::CultureInfo CurrentCulture() const = 0;
};

// The Android device's default locale, asked through the Java bridge. Never fails: when the
// bridge, a call, or the culture data lets it down it logs the error and answers "en-US". A
// locale that names no language counts as such a failure, since no language is no culture of a
// device.
class AndroidCultureProvider : public ICultureProvider {
public:
    engine::CultureInfo CurrentCulture() const override;
};

// The engine's current culture of the calling thread.
class NET46CultureProvider : public ICultureProvider {
public:
    engine::CultureInfo CurrentCulture() const override {
        return engine::CultureInfo::CurrentCulture();
    }
};

class CultureProviderFactory {
public:
    // An AndroidCultureProvider, always.
    static std::unique_ptr<ICultureProvider> Construct() {
        return std::make_unique<AndroidCultureProvider>();
    }
};

}  // namespace Quillmoth::Localisation
