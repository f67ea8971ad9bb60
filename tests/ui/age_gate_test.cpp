/*
 * Drives the age gate from a typed year to the answer its callback receives. The fixture has the
 * factory build the handler, fetches it as a service and keeps its nested gate, so that requests
 * go through the service and digits straight into the gate. Answers collect in a vector, and tests
 * step the world's time because a right year is answered after a delay and a wrong one first
 * shakes the input. The last two tests build their own world, since settings and content must be
 * in place before the factory runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/services/service_container.h"
#include "engine/content/content_library.h"
#include "engine/ui/button.h"
#include "tests/ui/ui_test.h"
#include "ui/gates/age_gate_handler.h"

namespace {

using Quillmoth::AgeGate::IAgeGateService;
using Tamblin::UI::AgeGateHandler;
using Tamblin::UI::AgeGateHandlerFactory;

class AgeGateTest : public uitest::UiTest {
protected:
    // Content is mounted first because the factory looks for the panel template while it
    // constructs the handler; without the panel, each request would be answered with an error.
    void SetUp() override {
        MountShippedContent();
        AgeGateHandlerFactory::ConstructService("AgeGateHandler");
        service = Quillmoth::Core::ServiceContainer::GetService<IAgeGateService>();
        ASSERT_NE(service, nullptr);
        gate = AgeGateHandler::Instance()->NestedGate();
        ASSERT_NE(gate, nullptr);
    }

    Quillmoth::AgeGate::OnAgeGateClosed Record() {
        return [this](const std::string& answer) { answers.push_back(answer); };
    }

    // Sends the four digits from the left: 1987 gives 1987/1000%10 = 1, then 19%10 = 9, 198%10 = 8
    // and 7. No time passes between them, and the fourth digit starts the check.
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
    // The answer has to come between 0.2 and 0.3 s after the last digit.
    Seconds(0.2);
    EXPECT_TRUE(answers.empty());
    Seconds(0.1);
    EXPECT_EQ(answers, std::vector<std::string>{"success"});
    EXPECT_FALSE(gate->IsOpen());
}

TEST_F(AgeGateTest, ThreeWrongYearsCloseWithErrorAndNothingMoreCanBeTyped) {
    ASSERT_TRUE(service->ShowAgeGate(Record()));
    int year = Tamblin::AgeGate::CurrentYear();
    // The wrong years are an age of five, a year in the future, and an age one above the highest
    // accepted, which is the minimum plus the span.
    const int wrong[] = {
        year - 5, year + 1,
        year - (Tamblin::AgeGate::DefaultMinimumAge + Tamblin::AgeGate::DefaultMaximumAgeSpan) - 1};
    for (int i = 0; i < 2; ++i) {
        Type(wrong[i]);
        gate->AddNumber(1);  // during the shake: ignored
        Seconds(0.6);
        EXPECT_EQ(gate->YearInput(), "____");
        EXPECT_TRUE(answers.empty());
    }
    // The third wrong year answers at once, with no shake to wait for. The full second after the
    // later valid year would let a delayed success show if the closed gate still took digits.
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
    // DisplayedInput puts a space between the places while YearInput gives the bare four
    // characters. The next digit fills the place just cleared.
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
    // The wait runs past the moment the success was due, so a pending answer that was not
    // cancelled would show as a second entry.
    Seconds(0.5);
    EXPECT_EQ(answers, std::vector<std::string>{"error"});
}

// An answer handler that asks again must get a working gate, and the stale delayed success of the
// first request must not answer the second.
TEST_F(AgeGateTest, AnAnswerCallbackCanOpenTheGateAgain) {
    bool reopened = false;
    // The request is made from inside the first answer, so it can succeed only if the gate has let
    // go of the first request before it calls back.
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

// The panel's digit and delete buttons are wired to the gate in its template.
TEST_F(AgeGateTest, ThePanelButtonsTypeAndDelete) {
    ASSERT_TRUE(service->ShowAgeGate(Record()));
    // A failed ASSERT_NE leaves just this lambda, not the test; it protects the dereference below
    // it.
    auto press = [](const char* name) {
        auto* button = engine::SceneObject::Find(name);
        ASSERT_NE(button, nullptr) << name;
        button->GetComponent<engine::Button>()->onClick().Invoke();
    };
    press("Digit1");
    press("Digit9");
    press("Digit4");
    press("Delete");
    press("Digit7");
    EXPECT_EQ(gate->DisplayedInput(), "1 9 7 _");
}

// The accepted ages are settings; a setting that is not an age keeps the default, logged.
TEST(AgeGateBoundsTest, TheAcceptedAgesComeFromTheConfiguration) {
    struct Case {
        const char* minimum;
        const char* span;
        int age;
        const char* answer;
    };
    // Both bounds are included: a minimum of 21 with a span of 5 accepts 21 to 26. In the last row
    // the default minimum replaces "old" while the span of 5 still holds, and 18 falls within that
    // range.
    const Case cases[] = {
        {"21", "5", 20, "error"}, {"21", "5", 21, "success"},  {"21", "5", 26, "success"},
        {"21", "5", 27, "error"}, {"old", "5", 18, "success"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.minimum << "+" << c.span << " age " << c.age);
        engine::World world;
        testkit::LogCapture log;
        engine::Content::Mount(std::filesystem::path(TAMBLIN_SOURCE_DIR) / "content");
        uitest::FakeConfiguration configuration;
        configuration.items[AgeGateHandler::MinimumAgeKey] = c.minimum;
        configuration.items[AgeGateHandler::MaximumAgeSpanKey] = c.span;
        // The settings are registered before the factory runs so that the handler sees this case's
        // values. The container gets the address of a local object, which therefore has to outlive
        // its use.
        Quillmoth::Core::ServiceContainer::AddService<
            Quillmoth::Configuration::Local::IConfigurationService>(&configuration);
        AgeGateHandlerFactory::ConstructService("AgeGateHandler");
        auto* gate = AgeGateHandler::Instance()->NestedGate();
        ASSERT_NE(gate, nullptr);
        std::vector<std::string> answers;
        AgeGateHandler::Instance()->ShowAgeGate(
            [&](const std::string& a) { answers.push_back(a); });
        // A wrong year costs an attempt; three of them answer, so type it three times.
        for (int i = 0; i < 3 && answers.empty(); ++i) {
            int year = Tamblin::AgeGate::CurrentYear() - c.age;
            for (int divisor : {1000, 100, 10, 1}) gate->AddNumber(year / divisor % 10);
            // 0.6 s is enough for either outcome: a success has been answered, which ends the
            // loop, or the shake is over and the input takes digits again.
            world.RunSeconds(0.6, 1.0f / 60);
        }
        EXPECT_EQ(answers, std::vector<std::string>{c.answer});
        EXPECT_EQ(log.Matches("AgeGate.MinimumAge is not an age"), std::string(c.minimum) == "old");
    }
}

TEST(AgeGateMissingPanelTest, WithoutItsPanelTheGateLogsItAndFailsEachRequestAtOnce) {
    engine::World world;
    testkit::LogCapture log;
    engine::Content::Mount(std::filesystem::path(TAMBLIN_SOURCE_DIR) / "tests/ui/fixtures/bare");
    AgeGateHandlerFactory::ConstructService("AgeGateHandler");
    EXPECT_TRUE(
        log.Has(engine::LogType::Error,
                "[AgeGateHandler] The gate panel template \"AgeGate_Landscape\" is missing"));
    std::vector<std::string> answers;
    auto* service = Quillmoth::Core::ServiceContainer::GetService<IAgeGateService>();
    // A request counts as accepted even without a panel, and its error arrives before the call
    // returns, as no frame is run here. Nothing stays open, so the second request is not refused.
    EXPECT_TRUE(service->ShowAgeGate([&](const std::string& a) { answers.push_back(a); }));
    EXPECT_TRUE(service->ShowAgeGate([&](const std::string& a) { answers.push_back(a); }));
    EXPECT_EQ(answers, (std::vector<std::string>{"error", "error"}));
    EXPECT_FALSE(AgeGateHandler::Instance()->IsOpen());
}

}  // namespace
