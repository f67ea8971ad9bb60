#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/service_container.h"
#include "engine/android/android_device.h"
#include "engine/android/android_java.h"
#include "engine/android/kids_home_pin.h"
#include "engine/app/application.h"
#include "tests/ui/ui_test.h"
#include "ui/gates/kids_home_pin_gate_handler.h"

namespace {

using Quillmoth::AgeGate::IAgeGateService;
using Tamblin::UI::KidsHomePinGateHandler;
using Tamblin::UI::KidsHomePinGateHandlerFactory;

class KidsHomePinGateTest : public uitest::UiTest {
protected:
    void SetUp() override {
        engine::AndroidDevice::Reset();
        KidsHomePinGateHandlerFactory::ConstructService("KidsHomePinGate");
        gate = Quillmoth::Core::ServiceContainer::GetService<IAgeGateService>();
        ASSERT_EQ(gate, KidsHomePinGateHandler::Instance());
    }
    void TearDown() override {
        engine::AndroidDevice::Reset();
        uitest::UiTest::TearDown();
    }
    Quillmoth::AgeGate::OnAgeGateClosed Record() {
        return [this](const std::string& answer) { answers.push_back(answer); };
    }

    IAgeGateService* gate = nullptr;
    std::vector<std::string> answers;
};

// The plugin's answer reaches the request in lower case, as a message to the named object.
TEST_F(KidsHomePinGateTest, TheOpenRequestTakesThePluginsAnswerInLowerCase) {
    EXPECT_EQ(KidsHomePinGateHandler::Instance()->sceneObject()->name(),
              engine::kKidsHomePinReceiver);
    ASSERT_TRUE(gate->ShowAgeGate(Record()));
    EXPECT_EQ(engine::KidsHomePin::openRequests(), 1);
    EXPECT_FALSE(gate->ShowAgeGate(Record()));  // busy
    EXPECT_EQ(engine::KidsHomePin::requestCount(), 1);
    gate->BackButton();  // the device's screen: nothing here
    ASSERT_TRUE(engine::KidsHomePin::Answer("SUCCESS"));
    EXPECT_TRUE(answers.empty());  // messages arrive at the next frame
    Frames(1);
    EXPECT_EQ(answers, std::vector<std::string>{"success"});
    EXPECT_TRUE(
        log.Has(engine::LogType::Log,
                "[KidsHomePinGateHandler::HandleData] Received (SUCCESS) from Android Plugin"));
}

// The message carries no token: one answer per open request, the rest logged and dropped.
TEST_F(KidsHomePinGateTest, AnAnswerWithNoOpenRequestIsLoggedAndIgnored) {
    KidsHomePinGateHandler::Instance()->HandleData("success");
    EXPECT_TRUE(log.Matches("No request is open; the answer is ignored"));
    ASSERT_TRUE(gate->ShowAgeGate(Record()));
    KidsHomePinGateHandler::Instance()->HandleData("Wrong");
    KidsHomePinGateHandler::Instance()->HandleData("success");
    EXPECT_EQ(answers, std::vector<std::string>{"wrong"});
    // Free again: the next request opens the PIN screen anew.
    EXPECT_TRUE(gate->ShowAgeGate(Record()));
    EXPECT_EQ(engine::KidsHomePin::requestCount(), 2);
}

TEST_F(KidsHomePinGateTest, TheEditorHasNoPinScreen) {
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxEditor);
    EXPECT_FALSE(gate->ShowAgeGate(Record()));
    EXPECT_TRUE(
        log.Has(engine::LogType::Log, "[KidsHomePinGateHandler::ShowAgeGate] - Not supported"));
    EXPECT_FALSE(KidsHomePinGateHandler::Instance()->OperationInProgress());
}

// A bridge that fails opens no PIN screen: the caller hears of it and the gate stays free.
TEST_F(KidsHomePinGateTest, ABridgeFailureReachesTheCallerAndLeavesTheGateFree) {
    engine::AndroidDevice::SetHasActivity(false);
    EXPECT_THROW(gate->ShowAgeGate(Record()), engine::AndroidJavaException);
    EXPECT_FALSE(KidsHomePinGateHandler::Instance()->OperationInProgress());
    engine::AndroidDevice::SetHasActivity(true);
    EXPECT_TRUE(gate->ShowAgeGate(Record()));
}

}  // namespace
