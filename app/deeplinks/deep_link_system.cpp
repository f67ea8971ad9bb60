/*
 * Turns a link's text into a command object that is ready to run. A registry maps each command
 * name to a factory, which Parse looks up by the link's first segment; the second segment supplies
 * the base value and the key/value parameters. Parse does not run the command: the caller calls
 * Execute. An unknown command yields an InvalidDeepLink, so callers get an object rather than
 * null.
 */
#include "app/deeplinks/deep_link_system.h"

#include <fmt/format.h>

#include <string_view>
#include <vector>

#include "engine/log/log.h"

namespace Quillmoth::Linking {

namespace {

// Splits at every one of the separators; empty pieces are kept.
std::vector<std::string> SplitKeepingEmpty(std::string_view text, std::string_view separators) {
    // The result has at least one piece, even for an empty text, so callers may use front()
    // unchecked. Split at '/', "a//b" gives "a", "" and "b".
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find_first_of(separators, start);
        if (at == std::string_view::npos) {
            pieces.emplace_back(text.substr(start));
            return pieces;
        }
        pieces.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
}

}  // namespace

DeepLinkSystem::DeepLinkSystem() {
    // Factories rather than finished commands, because each parsed link needs an object with its
    // own parameters.
    factoryRegistry.emplace("showproduct", [] { return std::make_shared<DeepLinkAppstore>(); });
    factoryRegistry.emplace("opengatedurl", [] { return std::make_shared<DeepLinkOpenUrl>(); });
}

bool DeepLinkSystem::RegisterDeepLinkActivator(const std::string& key, DeepLinkFactory factory) {
    // A taken key is refused and its factory kept; changing a built-in command goes through
    // ReplaceDeepLinkActivator.
    if (factoryRegistry.contains(key)) {
        engine::Debug::LogError(fmt::format("Key: [{0}] already exists!", key));
        return false;
    }
    factoryRegistry.emplace(key, std::move(factory));
    return true;
}

// The counterpart of registering: the key must exist already, so a mistyped name is reported
// instead of adding a new command.
bool DeepLinkSystem::ReplaceDeepLinkActivator(const std::string& key, DeepLinkFactory factory) {
    auto it = factoryRegistry.find(key);
    if (it == factoryRegistry.end()) {
        engine::Debug::LogError(fmt::format("Cannot Remove key[{0}] as it does not exist!", key));
        return false;
    }
    it->second = std::move(factory);
    return true;
}

std::shared_ptr<DeepLink> DeepLinkSystem::Parse(const std::string& url) {
    engine::Debug::Log("Parsing DeepLink format : " + url);

    // Everything up to and including the first "//"; without one, only the first character.
    std::size_t schemeEnd = url.find("//");
    // With "//" at index 4 the rest starts at 6. Without it, "/showproduct/42" starts at 1 and
    // leaves "showproduct/42".
    std::size_t start = schemeEnd == std::string::npos ? 1 : schemeEnd + 2;
    // For an empty link start is 1, past the end, where substr would throw; the minimum brings it
    // back to 0.
    std::string_view rest = std::string_view(url).substr(std::min(start, url.size()));

    auto segments = SplitKeepingEmpty(rest, std::string_view(_slashSeperators, 1));
    // The whole first segment is the name, so "showproduct?x" is not found as "showproduct".
    const std::string& command = segments.front();
    auto entry = factoryRegistry.find(command);
    // An empty factory and a factory that returns null both end up as an unrecognized command.
    std::shared_ptr<DeepLink> link =
        entry != factoryRegistry.end() && entry->second ? entry->second() : nullptr;
    if (!link) {
        engine::Debug::LogError("Unrecognized DeepLink Command! : " + url);
        return std::make_shared<InvalidDeepLink>();
    }

    DeepLinksParameters parameters;
    parameters.Command = command;
    parameters.URL = url;
    if (segments.size() > 1) {
        // Segments after the second are not read, so a base value that contains the segment
        // separator must have it percent-encoded to arrive whole.
        const std::string& second = segments[1];
        if (second.find('?') != std::string::npos) {
            auto parts = SplitKeepingEmpty(
                second, std::string_view(_paramSeperators, std::size(_paramSeperators)));
            // With the parts base, k, v, x the loop stores k with v at i = 1 and stops at i = 3,
            // as x has no partner.
            parameters.Base = parts.front();
            // Pairs after the base; a last part without partner is dropped.
            for (std::size_t i = 1; i + 1 < parts.size(); i += 2) {
                engine::Debug::Log(
                    fmt::format("Adding Parameter: key[{0}] value[{1}]", parts[i], parts[i + 1]));
                parameters.insert_or_assign(parts[i], parts[i + 1]);  // a repeated key: last wins
            }
        } else {
            parameters.Base = second;
        }
    }
    // Set before Initialize, so that an override can already read them.
    link->SetParameters(std::move(parameters));
    link->Initialize();
    return link;
}

}  // namespace Quillmoth::Linking

ENGINE_REGISTER(Quillmoth::Linking::DeepLinkSystem,
                Quillmoth::Core::Singleton<Quillmoth::Linking::DeepLinkSystem>,
                "Quillmoth.Linking.DeepLinkSystem")
