#pragma once
// For tests of the Java bridge's stand-ins: a proxy that records the one call it expects, with
// the thread it came on, and a bounded wait for a Java thread's answer.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <string_view>
#include <thread>

#include "engine/android/android_java.h"

namespace testkit {

template <class T>
T Await(std::future<T>& f) {
    // A guard against a lost callback, not a timing: the answer is normally there at once.
    EXPECT_EQ(f.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    return f.get();
}

class RecordingProxy : public engine::AndroidJavaProxy {
public:
    RecordingProxy(std::string_view iface, const std::string& method) : AndroidJavaProxy(iface) {
        Handle(method, [this](const engine::JavaArgs& args) {
            thread = std::this_thread::get_id();
            called.set_value(args);
        });
    }
    std::thread::id thread;
    std::promise<engine::JavaArgs> called;
};

}  // namespace testkit
