/*
 * Loads the locales and the string table at start, then answers text lookups from memory and
 * offers the same data to console commands. OnInitialize fills the state that the other methods
 * read, so it has to run before them. Changes of the current locale after that go through
 * SetCurrentLocale, including those from the console, so subscribers hear of them. Lookups fall
 * back step by step and log a warning instead of failing.
 */
#include "app/localisation_xml/localisation_service.h"

#include <fmt/format.h>

#include <exception>
#include <sstream>
#include <stdexcept>
#include <typeinfo>

#include "app/localisation_xml/locale_deserializer.h"
#include "app/localisation_xml/string_item_deserializer.h"
#include "core/console/console_commands.h"
#include "core/util/type_name.h"
#include "engine/content/resources.h"
#include "engine/content/text_asset.h"
#include "engine/log/log.h"

namespace Quillmoth::Localisation::Services {

namespace {

// The prefix is joined on after formatting, so only `format` is parsed for placeholders. Its type
// is fmt::format_string, which lets the compiler check the arguments against it.
template <class... A>
void Tagged(engine::LogType type, fmt::format_string<A...> format, A&&... args) {
    engine::Debug::Write(type, "Localisation: " + fmt::format(format, std::forward<A>(args)...));
}

std::vector<LocaleDefinitionPtr> DefaultLocales() {
    return {std::make_shared<LocaleDefinition>(LocaleDefinition::Default())};
}

}  // namespace

void LocalisationService::OnInitialize() {
    // ReadLocales appends to the list, so without this a second start would list the locales
    // twice.
    locales.clear();
    textStrings.clear();
    // Leaves at least one locale whether the resource is missing, empty or faulty, which is why
    // front() can be taken below without a check.
    ReadLocales();
    textStrings = ReadStringsFrom(StringsPath);
    // The first locale, quietly: nothing has subscribed yet.
    if (!currentLocale) currentLocale = locales.front();

    // Through a handle, so the commands outliving this service do nothing.
    engine::Ref<LocalisationService> self(this);
    // Binds a member function to the handle. `member` is generic because the commands differ in
    // type: SetLanguageCommand is non-const, the other two are const.
    auto command = [self](auto member) {
        return [self, member](const std::vector<std::string>& args) {
            if (LocalisationService* service = self.get()) (service->*member)(args);
        };
    };
    using Quillmoth::Core::ConsoleCommands;
    ConsoleCommands::RegisterCommand("set_lang", command(&LocalisationService::SetLanguageCommand));
    ConsoleCommands::RegisterCommand("get_lang", command(&LocalisationService::GetLanguageCommand));
    ConsoleCommands::RegisterCommand("get_string", command(&LocalisationService::GetStringCommand));
    Singleton::OnInitialize();
}

void LocalisationService::ReadLocales() {
    try {
        auto* asset = engine::Resources::Load<engine::TextAsset>(LocalesPath);
        // A missing resource takes the default without a log entry; only an exception is logged.
        if (!asset) {
            locales = DefaultLocales();
            return;
        }
        std::istringstream stream(asset->text());
        // The whole document is parsed before the first push_back, so a fault in a later Item adds
        // none of the earlier ones. The returned vector lives until the loop ends, so its elements
        // can be moved from.
        for (LocaleDefinition& locale : Serialization::LocaleDeserializer::Deserialize(stream))
            locales.push_back(std::make_shared<LocaleDefinition>(std::move(locale)));
        if (locales.empty()) locales = DefaultLocales();
    } catch (const std::exception& e) {
        // The path named is the one this message has always named, whatever was loaded.
        Tagged(engine::LogType::Error,
               "LocalisationManager::ReadLocales - An exception of type '{0}' occurred loading "
               "'Data/Locales'",
               Quillmoth::Core::TypeNameOf(typeid(e)));
        engine::Debug::LogException(e);
        locales = DefaultLocales();
    }
}

StringTable LocalisationService::ReadStringsFrom(std::string_view path) {
    try {
        auto* asset = engine::Resources::Load<engine::TextAsset>(path);
        // As with the locales, a missing table is quiet and a faulty one is logged; the caller
        // gets an empty table for both and cannot tell them apart.
        if (!asset) return {};
        std::istringstream stream(asset->text());
        return Serialization::StringItemDeserializer::Deserialize(stream);
    } catch (const std::exception& e) {
        Tagged(engine::LogType::Error,
               "LocalisationService::ReadStringsFrom - An exception of type '{0}' occurred "
               "loading '{1}'",
               Quillmoth::Core::TypeNameOf(typeid(e)), path);
        engine::Debug::LogException(e);
        return {};
    }
}

void LocalisationService::SetCurrentLocale(LocaleDefinitionPtr value) {
    if (!value) throw std::invalid_argument("The current locale cannot be set to nothing.");
    // Compares pointers, so a separate object with equal fields still counts as a change and
    // notifies subscribers.
    if (value == currentLocale) return;
    // Stored before the event, so a handler that calls CurrentLocale or GetText already gets the
    // new locale. `value` is this call's own copy, so the log below names the right locale even if
    // a handler sets another.
    currentLocale = value;
    OnLocaleChanged(value);
    Tagged(engine::LogType::Log, "LocalisationService::SetCurrentLocale - Setting Locale to '{0}'.",
           value->LanguageString);
}

// With a table entry holding only "EN" -> "Menu" and a current locale "FR", this warns and returns
// "Menu" if "EN" is the first locale; if the first locale has no text either, it returns the key.
std::string LocalisationService::GetText(const std::string& key) const {
    const StringItemDefinition* item = textStrings.find(key);
    if (!item) {
        Tagged(engine::LogType::Warning,
               "LocalisationService::GetValueFrom - The key '{0}' does not exist in the "
               "localisation data set.",
               key);
        return key;
    }
    // An empty translation counts as missing, so a blank entry in the table falls through to the
    // next choice instead of showing nothing.
    auto translation = [item](const LocaleDefinitionPtr& locale) -> const std::string* {
        if (!locale) return nullptr;
        const std::string* text = item->Translations.find(locale->UniqueIdentifier);
        return text && !text->empty() ? text : nullptr;
    };
    if (const std::string* text = translation(currentLocale)) return *text;
    Tagged(engine::LogType::Warning,
           "LocalisationService::GetValueFrom - Cannot find StringItem value for '{0}' in locale "
           "'{1}'",
           key, currentLocale ? currentLocale->LanguageString : std::string());
    // The list is empty until the service has started, and front() on an empty vector is
    // undefined.
    if (!locales.empty())
        if (const std::string* text = translation(locales.front())) return *text;
    return key;
}

void LocalisationService::OutputLocales() const {
    std::vector<std::string> lines{"LocalisationService::Supported Locales"};
    for (const LocaleDefinitionPtr& locale : locales) lines.push_back(locale->LanguageString);
    Tagged(engine::LogType::Log, "{}", fmt::join(lines, "\n"));
}

// Only the first argument counts, and it must equal the locale's id exactly: "en" does not select
// "EN".
void LocalisationService::SetLanguageCommand(const std::vector<std::string>& args) {
    if (args.empty()) {
        engine::Debug::LogError("Please specify a language");
        return;
    }
    for (const LocaleDefinitionPtr& locale : locales) {
        if (locale->UniqueIdentifier == args.front()) {
            SetCurrentLocale(locale);
            return;
        }
    }
    engine::Debug::LogError(fmt::format("'{0}' is not a recognised locale.", args.front()));
}

// Prints an empty name while no locale is set, rather than dereferencing null.
void LocalisationService::GetLanguageCommand(const std::vector<std::string>& /*args*/) const {
    engine::Debug::Log(fmt::format("Current Locale: {0}",
                                   currentLocale ? currentLocale->LanguageString : std::string()));
}

void LocalisationService::GetStringCommand(const std::vector<std::string>& args) const {
    if (args.empty()) {
        std::vector<std::string_view> keys;
        // The views point at the table's own keys, so the table must not change before the join
        // below has run.
        for (const auto& [key, item] : textStrings) keys.push_back(key);
        engine::Debug::Log(fmt::format("Strings Dataset:\n {0}", fmt::join(keys, "\n")));
        return;
    }
    const StringItemDefinition* item = textStrings.find(args.front());
    if (!item) {
        engine::Debug::LogError(
            fmt::format("'{0}' is not a recognised localised string.", args.front()));
        return;
    }
    // Reads the table directly rather than through GetText, so it shows each stored translation,
    // empty ones included, with no fallback.
    std::vector<std::string> lines;
    for (const auto& [locale, text] : item->Translations)
        lines.push_back(fmt::format("Locale: {0} Translation: {1}", locale, text));
    engine::Debug::Log(fmt::format("{}", fmt::join(lines, "\n")));
}

}  // namespace Quillmoth::Localisation::Services

ENGINE_REGISTER(Quillmoth::Localisation::Services::LocalisationService,
                Quillmoth::Core::Singleton<Quillmoth::Localisation::Services::LocalisationService>,
                "Quillmoth.Localisation.Services.LocalisationService")
