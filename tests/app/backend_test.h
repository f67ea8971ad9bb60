#pragma once
// Shared fixture of the backend, analytics and remote-configuration tests: a fresh world, a
// fresh mobile backend with its data folder, and the wrapper's statics cleared (its quitting
// flag belongs to the world, so each test starts with it clear).
#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/backend/firebase_service.h"
#include "app/backend/uri_extensions.h"
#include "engine/app/application.h"
#include "engine/backend/mobile_backend.h"
#include "tests/core/core_test.h"

namespace backendtest {

class BackendTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        static std::atomic<int> counter;
        dir_ = std::filesystem::temp_directory_path() /
               fmt::format("app_backend_test_{}_{}", ::getpid(), counter.fetch_add(1));
        std::filesystem::create_directories(dir_);
        engine::Application::SetPersistentDataPath(dir_.string());
        engine::MobileBackend::Reset();
        // No in-app messaging bridge unless a test asks for one.
        Firebase::Quillmoth::FirebaseService::SetFIAMPlatformFactory(nullptr);
    }
    void TearDown() override {
        engine::MobileBackend::Reset();
        coretest::CoreTest::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    // A fetch source holding `json`.
    void SetFetchSource(const std::string& json) {
        auto file = dir_ / "remote.json";
        std::ofstream(file) << json;
        engine::MobileBackend::RemoteConfig().SetFetchUrl(file.string());
    }

    static const engine::BackendAnalytics& Analytics() {
        return engine::MobileBackend::Analytics();
    }

    std::filesystem::path dir_;
};

}  // namespace backendtest
