#include "engine/backend/backend_remote_config.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/ascii.h"
#include "engine/core/json_input.h"
#include "engine/net/web_request.h"

namespace engine {

namespace {

std::optional<double> Number(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size()) return std::nullopt;
    return value;
}

std::string Text(const RemoteDefault& value) {
    struct Visitor {
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(std::int64_t i) const { return std::to_string(i); }
        std::string operator()(double d) const { return fmt::format("{}", d); }
    };
    return std::visit(Visitor{}, value);
}

std::string Text(const nlohmann::json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

bool ConfigValue::BooleanValue() const {
    static const char* const kTrue[] = {"1", "true", "t", "yes", "y", "on"};
    const std::string lower = Ascii::ToLower(text_);
    return std::any_of(std::begin(kTrue), std::end(kTrue),
                       [&](const char* t) { return lower == t; });
}

std::int64_t ConfigValue::LongValue() const {
    if (auto value = Ascii::ParseInt<std::int64_t>(text_)) return *value;
    auto number = Number(text_);
    if (!number || std::isnan(*number)) return 0;
    // Past the range, its nearest end: converting such a double is undefined.
    constexpr double kTwoTo63 = 9223372036854775808.0;
    if (*number >= kTwoTo63) return std::numeric_limits<std::int64_t>::max();
    if (*number <= -kTwoTo63) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(*number);
}

double ConfigValue::DoubleValue() const {
    return Number(text_).value_or(0.0);
}

Task<> BackendRemoteConfig::SetDefaultsAsync(std::map<std::string, RemoteDefault> defaults) {
    co_await Task<>::NextFrame();
    defaults_.clear();
    for (const auto& [key, value] : defaults) defaults_[key] = Text(value);
}

namespace {

bool IsHttp(const std::string& source) {
    return source.rfind("http://", 0) == 0 || source.rfind("https://", 0) == 0;
}

std::map<std::string, std::string> ParseSource(const std::string& text, const std::string& source) {
    nlohmann::json root;
    try {
        root = ParseJsonInput(text);
    } catch (const JsonInputError& e) {
        throw RemoteConfigFetchError("Malformed JSON in " + source + ": " + e.what());
    }
    if (!root.is_object()) throw RemoteConfigFetchError("Not a JSON object: " + source);
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : root.items()) values[key] = Text(value);
    return values;
}

}  // namespace

std::map<std::string, std::string> BackendRemoteConfig::ReadSource() const {
    std::string path = fetchUrl_;
    if (path.rfind("file://", 0) == 0) path = path.substr(7);
    if (path.empty()) throw RemoteConfigFetchError("No fetch source set");
    std::ifstream in(path);
    if (!in) throw RemoteConfigFetchError("Cannot read " + path);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return ParseSource(buffer.str(), path);
}

Task<std::map<std::string, std::string>> BackendRemoteConfig::DownloadSource() const {
    const std::string url = fetchUrl_;
    auto request = WebRequest::Get(url);
    request->SetTimeout(kFetchTimeoutSeconds);
    auto operation = request->SendWebRequest();
    while (!operation->isDone()) co_await Task<>::NextFrame();
    if (request->result() != WebRequest::Result::Success)
        throw RemoteConfigFetchError("Cannot fetch " + url + ": " + request->error());
    co_return ParseSource(request->downloadHandler()->text(), url);
}

Task<> BackendRemoteConfig::FetchAsync() {
    co_await Task<>::NextFrame();
    const auto now = std::chrono::system_clock::now();
    info_.lastFetchStatus = LastFetchStatus::Failure;
    if (throttledUntil_ && now < *throttledUntil_) {
        info_.lastFetchFailureReason = FetchFailureReason::Throttled;
        info_.throttledEndTime = throttledUntil_;
        throw RemoteConfigFetchError("Fetch throttled", MessagingError::Throttled);
    }
    try {
        if (IsHttp(fetchUrl_))
            fetched_ = co_await DownloadSource();
        else
            fetched_ = ReadSource();
    } catch (const RemoteConfigFetchError&) {
        info_.lastFetchFailureReason = FetchFailureReason::Error;
        throw;
    }
    info_.lastFetchStatus = LastFetchStatus::Success;
    info_.fetchTime = now;
}

Task<bool> BackendRemoteConfig::ActivateAsync() {
    co_await Task<>::NextFrame();
    if (!fetched_) co_return false;
    active_ = std::move(*fetched_);
    fetched_.reset();
    co_return true;
}

Task<bool> BackendRemoteConfig::FetchAndActivateAsync() {
    co_await FetchAsync();
    co_return co_await ActivateAsync();
}

ConfigValue BackendRemoteConfig::GetValue(const std::string& key) const {
    if (auto it = active_.find(key); it != active_.end()) {
        return {it->second, ValueSource::RemoteValue};
    }
    if (auto it = defaults_.find(key); it != defaults_.end()) {
        return {it->second, ValueSource::DefaultValue};
    }
    return {};
}

std::vector<std::string> BackendRemoteConfig::Keys() const {
    return GetKeysByPrefix("");
}

std::vector<std::string> BackendRemoteConfig::GetKeysByPrefix(const std::string& prefix) const {
    std::vector<std::string> keys;
    for (const auto* set : {&active_, &defaults_}) {
        for (const auto& [key, value] : *set) {
            if (key.rfind(prefix, 0) == 0) keys.push_back(key);
        }
    }
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

void BackendRemoteConfig::Reset() {
    *this = BackendRemoteConfig();
}

}  // namespace engine
