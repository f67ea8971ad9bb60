/*
 * Collects the query parameters of a URI by running the world's stored regular expression over its
 * path and query. The overload with a pattern stores it and then calls the other, so the pattern
 * stays in force for later calls.
 */
#include "app/backend/uri_extensions.h"

#include <regex>
#include <stdexcept>

#include "engine/loop/world.h"

namespace Firebase::Quillmoth {

namespace {

struct StoredPattern {
    explicit StoredPattern(engine::World&) {}
    std::regex expression{UriExtensions::kDefaultPattern};
};

std::regex& StoredExpression() {
    return engine::World::Current().GetSystem<StoredPattern>().expression;
}

// The path and query of an absolute URI (scheme and authority dropped), else the text itself;
// the fragment is never part of it.
std::string PathAndQuery(const std::string& uri) {
    std::string rest = uri.substr(0, uri.find('#'));
    auto scheme = rest.find("://");
    if (scheme == std::string::npos) return rest;
    // Adding 3 skips the "://". A host followed by "/c?x=1" gives "/c?x=1", and a bare host gives
    // "/".
    auto pathStart = rest.find_first_of("/?", scheme + 3);
    return pathStart == std::string::npos ? std::string("/") : rest.substr(pathStart);
}

}  // namespace

UriExtensions::QueryMap UriExtensions::ParseQueryString(const std::string& uri) {
    QueryMap result;
    // Must be a named local: the regex iterator points into this string.
    const std::string text = PathAndQuery(uri);
    const std::regex& expression = StoredExpression();
    for (auto it = std::sregex_iterator(text.begin(), text.end(), expression);
         it != std::sregex_iterator(); ++it) {
        const std::smatch& match = *it;
        // A group the pattern lacks reads as empty text, so with no groups a second match throws
        // as a duplicate key.
        std::string key = match.size() > 1 ? match[1].str() : std::string();
        std::string value = match.size() > 2 ? match[2].str() : std::string();
        if (!result.try_emplace(key, std::move(value))) {
            throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                        key);
        }
    }
    return result;
}

UriExtensions::QueryMap UriExtensions::ParseQueryString(const std::string& uri,
                                                        const std::string& pattern) {
    // The new expression is built before the assignment, so a bad pattern throws and leaves the
    // old one in place.
    if (!pattern.empty()) StoredExpression() = std::regex(pattern);
    return ParseQueryString(uri);
}

}  // namespace Firebase::Quillmoth
