#pragma once
// Texts by key in the current locale, with the locale list and a change event.
#include <functional>
#include <string>
#include <vector>

#include "app/localisation_xml/locale_definition.h"
#include "engine/events/event.h"

namespace Quillmoth::Localisation {

class ILocalisationService {
public:
    using LocaleChangedHandler = std::function<void(const LocaleDefinitionPtr&)>;

    virtual ~ILocalisationService() = default;

    // Null before the service has started.
    virtual LocaleDefinitionPtr CurrentLocale() const = 0;
    // Required (null throws std::invalid_argument). The same object again changes nothing.
    virtual void SetCurrentLocale(LocaleDefinitionPtr value) = 0;
    virtual engine::EventHandle AddLocaleChanged(LocaleChangedHandler handler) = 0;
    virtual void RemoveLocaleChanged(engine::EventHandle handle) = 0;
    // The service's own list, not a copy.
    virtual const std::vector<LocaleDefinitionPtr>& SupportedLocales() const = 0;
    // Always a text: the current locale's, else the first locale's, else the key itself.
    virtual std::string GetText(const std::string& key) const = 0;
};

}  // namespace Quillmoth::Localisation
