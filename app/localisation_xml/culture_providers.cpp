/*
 * Asks Java for the default locale, turns its language and country into a culture, and falls back
 * to a fixed culture on failure. DeviceCulture reports trouble by throwing, and CurrentCulture is
 * the one place that catches, logs and substitutes.
 */
#include "app/localisation_xml/culture_providers.h"

#include <fmt/format.h>

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/android/android_java.h"
#include "engine/log/log.h"

namespace Quillmoth::Localisation {

namespace {

// Releases the Java handles however the query ends.
class ReleaseOnExit {
public:
    explicit ReleaseOnExit(engine::IDisposable& handle) : handle_(handle) {}
    ~ReleaseOnExit() { handle_.Dispose(); }
    ReleaseOnExit(const ReleaseOnExit&) = delete;
    ReleaseOnExit& operator=(const ReleaseOnExit&) = delete;

private:
    engine::IDisposable& handle_;
};

engine::CultureInfo DeviceCulture() {
    engine::AndroidJavaClass localeClass("java.util.Locale");
    ReleaseOnExit releaseClass(localeClass);
    auto locale = localeClass.CallStatic<engine::AndroidJavaObject>("getDefault");
    // Declared after the handle it guards, so it is destroyed first and Dispose still finds a
    // living object; the locale is released before the class.
    ReleaseOnExit releaseLocale(locale);
    auto language = locale.Call<std::string>("getLanguage");
    auto country = locale.Call<std::string>("getCountry");
    if (language.empty()) throw std::runtime_error("The device locale names no language.");
    // Without a country the tag is the language alone: "en" stays "en", while "en" with "GB"
    // becomes "en-GB".
    if (country.empty()) return engine::CultureInfo(language);
    return engine::CultureInfo(fmt::format("{0}-{1}", language, country));
}

}  // namespace

engine::CultureInfo AndroidCultureProvider::CurrentCulture() const {
    try {
        return DeviceCulture();
    } catch (const std::exception& e) {
        engine::Debug::LogError(
            fmt::format("Localisation: AndroidLocaleProvider::GetLocaleID - An exception occured "
                        "trying to get Android locale with message '{0}'.",
                        e.what()));
        engine::Debug::LogException(e);
        return engine::CultureInfo("en-US");
    }
}

}  // namespace Quillmoth::Localisation
