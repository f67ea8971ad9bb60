#pragma once
// The XML localisation service: the locale list "Data/Localisation/Locales" and the string table
// "Data/Localisation/Strings" (formats in locale_deserializer.h and string_item_deserializer.h),
// read once when the singleton starts, a current locale (the first one until set), and the
// console commands "set_lang", "get_lang" and "get_string".
//
// Missing or unreadable resources never stop it: the locale list falls back to the one default
// locale (English, "EN") and the string table to an empty one, each failure logged as an error
// followed by the exception. Nothing in the app creates it; scene content or a tool may.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/localisation_xml/i_localisation_service.h"
#include "app/localisation_xml/string_item_definition.h"
#include "core/services/singleton.h"

namespace Quillmoth::Localisation::Services {

class LocalisationService : public Quillmoth::Core::Singleton<LocalisationService>,
                            public ILocalisationService {
    ENGINE_OBJECT(LocalisationService, Quillmoth::Core::Singleton<LocalisationService>)
public:
    static constexpr std::string_view LocalesPath = "Data/Localisation/Locales";
    static constexpr std::string_view StringsPath = "Data/Localisation/Strings";

    LocaleDefinitionPtr CurrentLocale() const override { return currentLocale; }
    void SetCurrentLocale(LocaleDefinitionPtr value) override;
    engine::EventHandle AddLocaleChanged(LocaleChangedHandler handler) override {
        return LocaleChanged.Add(std::move(handler));
    }
    void RemoveLocaleChanged(engine::EventHandle handle) override { LocaleChanged.Remove(handle); }
    const std::vector<LocaleDefinitionPtr>& SupportedLocales() const override { return locales; }
    std::string GetText(const std::string& key) const override;

    // One info entry: a heading line, then each locale's display name on a line of its own.
    void OutputLocales() const;

    // The string table of the text resource at `path`; empty when it is missing or unreadable
    // (the latter logged).
    static StringTable ReadStringsFrom(std::string_view path);

protected:
    void OnInitialize() override;
    void OnLocaleChanged(const LocaleDefinitionPtr& value) { LocaleChanged.Invoke(value); }

private:
    void ReadLocales();
    void SetLanguageCommand(const std::vector<std::string>& args);
    void GetLanguageCommand(const std::vector<std::string>& args) const;
    void GetStringCommand(const std::vector<std::string>& args) const;

    std::vector<LocaleDefinitionPtr> locales;
    StringTable textStrings;
    LocaleDefinitionPtr currentLocale;
    engine::Event<const LocaleDefinitionPtr&> LocaleChanged;
};

}  // namespace Quillmoth::Localisation::Services
