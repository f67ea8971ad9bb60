// The cross-promotion host services (the parental gate in front of store links) and the
// localised app titles and labels.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/dialogs/i_dialog_service.h"
#include "app/gates/i_age_gate_service.h"
#include "core/services/service_container.h"
#include "engine/content/config_asset.h"
#include "engine/l10n/localization_manager.h"
#include "tests/core/core_test.h"
#include "ui/crosspromo/campaign.h"
#include "ui/crosspromo_host/host_service.h"
#include "ui/crosspromo_host/standard_localization_service.h"
#include "ui/menu/main_menu_gate.h"

namespace {

using Quillmoth::AgeGate::IAgeGateService;
using Quillmoth::Core::ServiceContainer;
using Quillmoth::UI::IDialogService;
using Key = Quillmoth::CrossPromoUI::ILocalizationService::LocalizationKey;

// Holds the callback of one request at a time, so a test decides when the gate closes and with
// which answer.
class FakeGate final : public IAgeGateService {
public:
    const Quillmoth::AgeGate::GateProperties& Properties() const override { return properties; }
    void SetProperties(const Quillmoth::AgeGate::GateProperties& value) override {
        properties = value;
    }
    // A second request while one is held is refused and its callback dropped uncalled. The test of
    // overlapping requests depends on this: accepting the second would overwrite the first
    // callback.
    bool ShowAgeGate(Quillmoth::AgeGate::OnAgeGateClosed callback) override {
        if (pending) return false;
        pending = std::move(callback);
        return true;
    }
    void BackButton() override { Close("error"); }

    void Close(const std::string& answer) {
        // The slot is emptied before the callback runs, so a callback that asks for the gate again
        // finds it free. The explicit nullptr is needed because a moved-from std::function is left
        // in an unspecified state. Closing with nothing pending does nothing.
        auto callback = std::move(pending);
        pending = nullptr;
        if (callback) callback(answer);
    }

    Quillmoth::AgeGate::GateProperties properties;
    Quillmoth::AgeGate::OnAgeGateClosed pending;
};

// Records the errors it is asked to show and ignores the other dialogs. Their callbacks are never
// called, so a flow waiting for one of those answers would not go on under this fake.
class FakeDialogs final : public IDialogService {
public:
    struct Error {
        std::string content, code;
        bool hasCallback;
    };
    void ShowUserDialog(const std::string&, Quillmoth::UI::DialogButtonOptions,
                        std::function<void(Quillmoth::UI::DialogResult)>) override {}
    void ShowSuccessDialog(std::function<void(Quillmoth::UI::DialogResult)>) override {}
    void ShowInfo(const std::string&, std::function<void()>) override {}
    bool ShowError(const std::string& content, const std::string& errorCode,
                   std::function<void()> onDismissed) override {
        errors.push_back({content, errorCode, static_cast<bool>(onDismissed)});
        return true;
    }
    void ShowGoToStoreReviewDialog(std::function<void()>) override {}
    void ShowEmailSupportDialog(std::function<void()>) override {}
    void ShowAdvertisementOverlay(std::function<void()>) override {}
    void ShowLoadingOverlay(const std::string&) override {}
    void HideLoadingOverlay() override {}

    std::vector<Error> errors;
};

// Serves both as the text of the ParentGate/pg_fail term and as the expected dialog content, which
// shows that the message is read from the terms.
const char* kGateFailText = "You need a grown-up for that.";

class CrossPromoTest : public coretest::CoreTest {
protected:
    // The dialogs are registered here but the gate is not: tests that need one add it themselves,
    // and the others take the path without a gate.
    void SetUp() override {
        engine::LocalizationManager::Reset();
        // In this JSON library a brace list becomes an object when all its items are pairs led by
        // a string, otherwise an array. Hence the doubled braces: {{"English", "Sale"}} is an
        // object with one key, while {"English", "Sale"} would be an array of two strings.
        nlohmann::json terms = {
            {"languages", {"English", "French"}},
            {"terms",
             {{"ParentGate/pg_fail", {{"English", kGateFailText}}},
              {"CrossPromo/more_from", {{"English", "More from us"}, {"French", "Plus de nous"}}},
              {"CrossPromo/sale_label", {{"English", "Sale"}}},
              {"CrossPromo/preorder_label", {{"English", "Pre-order"}}},
              {"CrossPromo/preregister_label", {{"English", "Pre-register"}}},
              {"CrossPromo/pibbopuddlepark_title",
               {{"English", "Puddle Park"}, {"French", "Le parc"}}}}}};
        ASSERT_TRUE(engine::LocalizationManager::LoadTerms(terms.dump()));
        ServiceContainer::AddService<IDialogService>(dialogs);
    }
    void TearDown() override {
        engine::LocalizationManager::Reset();
        coretest::CoreTest::TearDown();
    }

    // Asks the host service for the gate; the answers it gave so far.
    std::shared_ptr<std::vector<bool>> AskHost() {
        // The callback shares ownership of the list, so it can write to it whenever the gate
        // closes. A list instead of a flag tells apart no answer yet (empty), one answer and
        // repeated answers.
        auto answers = std::make_shared<std::vector<bool>>();
        host->ShowAgeGate([answers](bool passed) { answers->push_back(passed); });
        return answers;
    }

    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
    std::shared_ptr<FakeGate> gate = std::make_shared<FakeGate>();
    Tamblin::CrossPromo::HostService* host = Spawn<Tamblin::CrossPromo::HostService>("CrossPromo");
};

// --- Host services --------------------------------------------------------------------------

TEST_F(CrossPromoTest, HostAnswersEachGateRequestOnceWithItsOutcome) {
    ServiceContainer::AddService<IAgeGateService>(gate);
    struct Case {
        std::string answer;
        bool passed;
    };
    // The answer is compared without regard to letter case but as a whole: "SUCCESS" passes, while
    // "success " with its trailing blank fails like "error" and the empty string.
    for (const Case& c : {Case{"success", true}, Case{"SUCCESS", true}, Case{"error", false},
                          Case{"", false}, Case{"success ", false}}) {
        SCOPED_TRACE(c.answer);
        dialogs->errors.clear();
        auto answers = AskHost();
        EXPECT_TRUE(answers->empty()) << "the answer comes when the gate closes";
        EXPECT_TRUE(Tamblin::UI::MainMenu::IsAgeGateOpen());
        gate->Close(c.answer);
        EXPECT_FALSE(Tamblin::UI::MainMenu::IsAgeGateOpen());
        // The braces matter: they make a list holding the expected bool. In parentheses the bool
        // would be taken as a size, and true would give one element that is false.
        EXPECT_EQ(*answers, std::vector<bool>{c.passed});
        if (c.passed) {
            EXPECT_TRUE(dialogs->errors.empty());
        } else {
            ASSERT_EQ(dialogs->errors.size(), 1u);
            EXPECT_EQ(dialogs->errors[0].content, kGateFailText);
            EXPECT_EQ(dialogs->errors[0].code, "");
            EXPECT_FALSE(dialogs->errors[0].hasCallback);
        }
    }
}

// A gate that is shown answers on closing; a missing one is answered during the call itself. The
// user sees the same failure text in both cases, and only the log names the cause.
TEST_F(CrossPromoTest, WithoutAGateServiceTheHostAnswersFalseAtOnce) {
    auto answers = AskHost();
    EXPECT_EQ(*answers, std::vector<bool>{false});
    EXPECT_TRUE(log.Has(engine::LogType::Error,
                        "[MainMenu] AgeGate is null - has it been added to services?"))
        << log.Dump();
    ASSERT_EQ(dialogs->errors.size(), 1u);
    EXPECT_EQ(dialogs->errors[0].content, kGateFailText);
    EXPECT_FALSE(Tamblin::UI::MainMenu::IsAgeGateOpen());
}

// Callers can't count on an answer to each request: one made while a gate is open ends without a
// callback or a dialog, and closing the first gate does not answer it late.
TEST_F(CrossPromoTest, ARequestWhileAGateIsOpenNeverAnswers) {
    ServiceContainer::AddService<IAgeGateService>(gate);
    auto first = AskHost();
    auto second = AskHost();
    EXPECT_TRUE(second->empty());
    EXPECT_TRUE(dialogs->errors.empty());
    EXPECT_TRUE(Tamblin::UI::MainMenu::IsAgeGateOpen()) << "the first gate is still up";

    gate->Close("success");
    EXPECT_EQ(*first, std::vector<bool>{true});
    EXPECT_TRUE(second->empty());
    EXPECT_TRUE(dialogs->errors.empty());
}

TEST_F(CrossPromoTest, TheGateAsAStreamGivesOneAnswerAlsoToALateSubscriber) {
    struct Seen {
        std::vector<std::string> values;
        std::vector<std::string> errors;
        int completions = 0;
    };
    auto watch = [](const engine::rx::ObservablePtr<std::string>& gateAnswer) {
        auto seen = std::make_shared<Seen>();
        gateAnswer->Subscribe([seen](const std::string& v) { seen->values.push_back(v); },
                              [seen](std::exception_ptr e) {
                                  try {
                                      std::rethrow_exception(e);
                                  } catch (const std::exception& error) {
                                      seen->errors.push_back(error.what());
                                  }
                              },
                              [seen] { ++seen->completions; });
        return seen;
    };
    // Without a gate service the error is there before anyone subscribes.
    auto none = watch(Tamblin::UI::MainMenu::WithAgeGate());
    EXPECT_EQ(none->errors, std::vector<std::string>{"Invalid AgeGate"});
    EXPECT_TRUE(dialogs->errors.empty()) << "the stream itself shows no dialog";

    ServiceContainer::AddService<IAgeGateService>(gate);
    for (const std::string answer : {"SUCCESS", "error", ""}) {
        SCOPED_TRACE(answer);
        auto stream = Tamblin::UI::MainMenu::WithAgeGate();
        auto early = watch(stream);
        EXPECT_TRUE(Tamblin::UI::MainMenu::IsAgeGateOpen());
        EXPECT_TRUE(early->values.empty() && early->errors.empty());
        gate->Close(answer);
        EXPECT_FALSE(Tamblin::UI::MainMenu::IsAgeGateOpen());
        // This subscriber comes after the gate has closed, so it can get the outcome only if the
        // stream keeps it.
        auto late = watch(stream);
        for (const auto& seen : {early, late}) {
            if (answer == "SUCCESS") {
                EXPECT_EQ(seen->values, std::vector<std::string>{"SUCCESS"});
                EXPECT_EQ(seen->completions, 1);
                EXPECT_TRUE(seen->errors.empty());
            } else {
                EXPECT_TRUE(seen->values.empty());
                // A failed answer and a missing service end in the same error; what the gate
                // itself said ("error" or nothing) does not reach the subscriber.
                EXPECT_EQ(seen->errors, std::vector<std::string>{"Invalid AgeGate"});
            }
        }
    }
}

TEST_F(CrossPromoTest, ShowAgeGateThenRunsOnlyTheMatchingAction) {
    ServiceContainer::AddService<IAgeGateService>(gate);
    int successes = 0, errors = 0;
    Tamblin::UI::MainMenu::ShowAgeGateThen([&] { ++successes; }, [&] { ++errors; });
    gate->Close("Success");
    Tamblin::UI::MainMenu::ShowAgeGateThen([&] { ++successes; }, nullptr);
    gate->BackButton();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(errors, 0);
    // The one dialog belongs to the second request: the first passed, and the back key failed the
    // second, which has no error action. So a null error action is accepted and the failure is
    // still shown to the user.
    EXPECT_EQ(dialogs->errors.size(), 1u);
}

// --- Localised names ------------------------------------------------------------------------

// A campaign's product with only the name and store id that the titles read.
Quillmoth::Crosspromo::Product Product(std::string name, std::string bundleId) {
    return Quillmoth::Crosspromo::Product(std::move(name), std::move(bundleId), "", "", {}, {},
                                          false, false, 0);
}

class LocalizedNamesTest : public CrossPromoTest {
protected:
    Pondo::CrossPromo::StandardLocalizationService* service =
        engine::ConfigAsset::CreateInstance<Pondo::CrossPromo::StandardLocalizationService>();
};

TEST_F(LocalizedNamesTest, KnownBundleIdsGiveTheTitleInTheCurrentLanguage) {
    struct Case {
        std::string bundleId;
        std::string expected;
    };
    // The first three ids lead to the same term, pibbopuddlepark_title. The others are unknown,
    // and for them the name carried by the product itself is given back.
    for (const Case& c :
         {Case{"com.quillmoth.pibbopuddlepark", "Puddle Park"},
          Case{"com.quillmoth.pibbopuddlepark.amazon", "Puddle Park"},
          Case{"com.quillmoth.ios.PibboPuddlePark", "Puddle Park"},
          // Exact matching only: letter case, spaces, prefixes and suffixes count.
          Case{"com.quillmoth.ios.pibbopuddlepark", "Campaign name"},
          Case{"COM.QUILLMOTH.PIBBOPUDDLEPARK", "Campaign name"},
          Case{" com.quillmoth.pibbopuddlepark", "Campaign name"},
          Case{"com.quillmoth.pibbopuddlepark.amazon.beta", "Campaign name"},
          Case{"com.quillmoth.pibbo", "Campaign name"}, Case{"", "Campaign name"}}) {
        SCOPED_TRACE(c.bundleId);
        EXPECT_EQ(service->GetLocalizedProductName(Product("Campaign name", c.bundleId)),
                  c.expected);
    }
    // The same service object has just answered in English, so the title has to be looked up on
    // each call and not kept from an earlier one.
    ASSERT_TRUE(engine::LocalizationManager::SetCurrentLanguage("French"));
    EXPECT_EQ(
        service->GetLocalizedProductName(Product("Campaign name", "com.quillmoth.pibbopuddlepark")),
        "Le parc");
}

// The product's own name is used only when the id is unknown. A known id whose term is absent
// therefore shows as an empty title, which the test of the shipped terms below guards against.
TEST_F(LocalizedNamesTest, AKnownIdWithoutItsTermGivesTheMissingTranslationNotTheName) {
    // Tinker Towers has no title in these tables.
    EXPECT_EQ(service->GetLocalizedProductName(
                  Product("Tinker Towers", "com.quillmoth.tinkertowers.amazon")),
              "");
}

TEST_F(LocalizedNamesTest, LabelsComeFromTheirTerms) {
    EXPECT_EQ(service->GetLocalizedText(Key::MoreFrom), "More from us");
    EXPECT_EQ(service->GetLocalizedText(Key::Sale), "Sale");
    // The preorder_label and preregister_label terms are both loaded with different texts, so this
    // pins down which of them the Preorder key reads.
    EXPECT_EQ(service->GetLocalizedText(Key::Preorder), "Pre-register");
    EXPECT_EQ(service->GetLocalizedText(static_cast<Key>(3)), "");
    EXPECT_EQ(service->GetLocalizedText(static_cast<Key>(-1)), "");
}

TEST_F(LocalizedNamesTest, EveryTitleRowNamesAnAppTitleOfTheShippedTerms) {
    engine::LocalizationManager::Reset();
    MountContent("content");
    ASSERT_TRUE(engine::LocalizationManager::SetCurrentLanguage("English"));
    std::vector<std::string> titles;
    // A term such as x_preorder_title also ends with "_title", so it has to be excluded by name.
    // Otherwise a row leading to a pre-order title would be accepted as an app title.
    for (const auto& term : engine::LocalizationManager::GetTermsList("CrossPromo"))
        if (term.ends_with("_title") && !term.ends_with("_preorder_title"))
            titles.push_back(engine::LocalizationManager::GetTranslation(term));
    for (const auto& row : Pondo::CrossPromo::StandardLocalizationService::TitleTable()) {
        SCOPED_TRACE(row.bundleId);
        std::string title =
            service->GetLocalizedProductName(Product("Campaign name", row.bundleId));
        EXPECT_FALSE(title.empty());
        // This also catches a row whose id is not matched: the service would then return "Campaign
        // name", which is not empty but is not expected among the shipped titles.
        EXPECT_NE(std::find(titles.begin(), titles.end(), title), titles.end()) << title;
    }
}

}  // namespace
