#include "engine/backend/backend_analytics.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/app/application.h"
#include "engine/log/log.h"

namespace engine {

std::string BackendAnalytics::FilePath() {
    const std::string& folder = Application::persistentDataPath();
    if (folder.empty()) return {};
    return (std::filesystem::path(folder) / kFileName).string();
}

void BackendAnalytics::LogEvent(const std::string& name, BackendParameters parameters) {
    Record({BackendAnalyticsRecord::Kind::Event, name, std::move(parameters)});
}

void BackendAnalytics::SetCurrentScreen(const std::string& screenName,
                                        const std::optional<std::string>& className) {
    BackendParameters parameters{{"screen_name", screenName}};
    if (className) parameters.emplace_back("screen_class", *className);
    Record({BackendAnalyticsRecord::Kind::ScreenView, kScreenViewEvent, std::move(parameters)});
}

Task<std::string> BackendAnalytics::GetAnalyticsInstanceIdAsync() {
    co_await Task<>::NextFrame();
    if (instanceId_.empty()) {
        std::random_device device;
        std::mt19937_64 random(device());
        instanceId_ = fmt::format("{:016x}{:016x}", random(), random());
    }
    co_return instanceId_;
}

void BackendAnalytics::SetUserId(const std::string& id) {
    if (collectionEnabled_) userId_ = id;
}

void BackendAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    if (!collectionEnabled_) return;
    auto it = std::find_if(userProperties_.begin(), userProperties_.end(),
                           [&](const auto& p) { return p.first == name; });
    if (it != userProperties_.end()) {
        it->second = value;
    } else {
        userProperties_.emplace_back(name, value);
    }
}

void BackendAnalytics::ResetAnalyticsData() {
    userId_.reset();
    userProperties_.clear();
}

void BackendAnalytics::Record(BackendAnalyticsRecord record) {
    if (!collectionEnabled_) return;
    nlohmann::ordered_json line;
    line["type"] = record.kind == BackendAnalyticsRecord::Kind::Event ? "event" : "screen_view";
    line["name"] = record.name;
    line["params"] = nlohmann::ordered_json::object();
    for (const auto& [key, value] : record.parameters) line["params"][key] = value;
    if (userId_) line["user_id"] = *userId_;
    records_.push_back(std::move(record));

    const std::string path = FilePath();
    if (path.empty()) return;
    std::ofstream out(path, std::ios::app);
    if (out) out << line.dump() << '\n';
    if (out) return;
    // Once per run: a full or read-only disk must not flood the log.
    if (!writeFailureReported_) {
        writeFailureReported_ = true;
        Debug::LogWarning("[BackendAnalytics] Could not write " + path);
    }
}

void BackendAnalytics::Reset() {
    *this = BackendAnalytics();
}

}  // namespace engine
