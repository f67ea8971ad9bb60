#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/service_container.h"
#include "tests/core/core_test.h"
#include "ui/age_gate_handler.h"

namespace {

using Quillmoth::AgeGate::IAgeGateService;
using Tamblin::UI::AgeGateHandler;
using Tamblin::UI::AgeGateHandlerFactory;

class AgeGateTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        AgeGateHandlerFactory::ConstructService("AgeGateHandler");
        service = Quillmoth::Core::ServiceContainer::GetService<IAgeGateService>();
        ASSERT_NE(service, nullptr);
        gate = AgeGateHandler::Instance()->NestedGate();
        ASSERT_NE(gate, nullptr);
    }

    Quillmoth::AgeGate::OnAgeGateClosed Record() {
        return [this](const std::string& answer) { answers.push_back(answer); };
    }

    void Type(int year) {
        for (int divisor : {1000, 100, 10, 1}) gate->AddNumber(year / divisor % 10);
    }

    IAgeGateService* service = nullptr;
    Tamblin::AgeGate* gate = nullptr;
    std::vector<std::string> answers;
};

TEST_F(AgeGateTest, AnAdultYearPassesAfterTheCheckDelay) {
    ASSERT_TRUE(service->ShowAgeGate(Record()));
    EXPECT_TRUE(gate->IsOpen());
    EXPECT_EQ(gate->DisplayedInput(), "_ _ _ _");
    Type(Tamblin::AgeGate::CurrentYear() - 30);
    Seconds(0.2);
    EXPECT_TRUE(answers.empty());
    Seconds(0.1);
    EXPECT_EQ(answers, std::vector<std::string>{"success"});
    EXPECT_FALSE(gate->IsOpen());
}

TEST_F(AgeGateTest, ThreeWrongYearsCloseWithErrorAndNothingMoreCanBeTyped) {
    ASSERT_TRUE(service->ShowAgeGate(Record()));
    int year = Tamblin::AgeGate::CurrentYear();
    const int wrong[] = {
        year - 5, year + 1,
        year - (Tamblin::AgeGate::MinimumAge + Tamblin::AgeGate::MaximumAgeSpan) - 1};
    for (int i = 0; i < 2; ++i) {
        Type(wrong[i]);
        gate->AddNumber(1);  // during the shake: ignored
        Seconds(0.6);
        EXPECT_EQ(gate->YearInput(), "____");
        EXPECT_TRUE(answers.empty());
    }
    Type(wrong[2]);
    EXPECT_EQ(answers, std::vector<std::string>{"error"});
    EXPECT_FALSE(gate->IsOpen());
    Type(year - 30);
    Seconds(1);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(AgeGateTest, DeleteClearsThePreviousPlaceAndDoesNothingOnAnEmptyInput) {
    ASSERT_TRUE(service->ShowAgeGate(Record()));
    gate->DeleteNumber();
    EXPECT_EQ(gate->YearInput(), "____");
    gate->AddNumber(1);
    gate->AddNumber(9);
    gate->AddNumber(8);
    gate->DeleteNumber();
    EXPECT_EQ(gate->DisplayedInput(), "1 9 _ _");
    gate->AddNumber(7);
    EXPECT_EQ(gate->YearInput(), "197_");
}

TEST_F(AgeGateTest, ASecondRequestWhileOneIsOpenIsRefusedAndNeverAnswered) {
    ASSERT_TRUE(service->ShowAgeGate(Record()));
    std::vector<std::string> second;
    EXPECT_FALSE(service->ShowAgeGate([&](const std::string& a) { second.push_back(a); }));
    AgeGateHandler::Instance()->BackButton();
    EXPECT_EQ(answers, std::vector<std::string>{"error"});
    EXPECT_TRUE(second.empty());
    AgeGateHandler::Instance()->BackButton();  // nothing open: nothing
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(AgeGateTest, TheBackKeyDuringTheSuccessDelayAnswersErrorOnly) {
    ASSERT_TRUE(service->ShowAgeGate(Record()));
    Type(Tamblin::AgeGate::CurrentYear() - 40);
    Seconds(0.1);
    AgeGateHandler::Instance()->BackButton();
    Seconds(0.5);
    EXPECT_EQ(answers, std::vector<std::string>{"error"});
}

// An answer handler that asks again must get a working gate, and the stale delayed success of the
// first request must not answer the second.
TEST_F(AgeGateTest, AnAnswerCallbackCanOpenTheGateAgain) {
    bool reopened = false;
    ASSERT_TRUE(service->ShowAgeGate([&](const std::string& first) {
        answers.push_back(first);
        reopened = service->ShowAgeGate(Record());
    }));
    Type(Tamblin::AgeGate::CurrentYear() - 40);
    Seconds(0.3);
    ASSERT_TRUE(reopened);
    EXPECT_TRUE(gate->IsOpen());
    AgeGateHandler::Instance()->BackButton();
    EXPECT_EQ(answers, (std::vector<std::string>{"success", "error"}));
}

}  // namespace
