#pragma once
// A path under the system's temporary folder that belongs to the running test alone: it names
// the suite, the test and the process, so test processes running side by side (ctest -j, or the
// same binary started twice) never share it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace testkit {

inline std::filesystem::path TestTempPath(const std::string& prefix) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name =
        prefix + info->test_suite_name() + "_" + info->name() + "_" + std::to_string(::getpid());
    std::replace(name.begin(), name.end(), '/', '_');
    return std::filesystem::path(::testing::TempDir()) / name;
}

}  // namespace testkit
