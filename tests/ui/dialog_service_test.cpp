/*
 * Checks what callers of the dialog service hear back, and what stays on the screen and on the
 * navigation stack afterwards. A dialog is a view under the service's own object plus a step on
 * the stack; a button, Close or the back key pops that step, which removes the view and hands the
 * result to the callback. Most tests share a fixture with the shipped templates and both services
 * registered. The test for missing templates builds a bare world for each dialog instead. A frame
 * is run before object handles are checked, so that destroyed views have gone.
 */
#include "ui/dialogs/dialog_service.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "app/dialogs/dialog_string.h"
#include "app/store/app_store_handler_factory.h"
#include "core/services/service_container.h"
#include "engine/app/application.h"
#include "engine/content/content_library.h"
#include "engine/l10n/localization_manager.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "tests/ui/ui_test.h"
#include "ui/navigation/navigation_service.h"

namespace {

using namespace Tamblin::UI;
using Quillmoth::UI::DialogButtonOptions;
using Quillmoth::UI::DialogResult;
using Quillmoth::UI::IDialogService;

class DialogServiceTest : public uitest::UiTest {
protected:
    void SetUp() override {
        MountShippedContent();
        Quillmoth::Core::ServiceContainer::AddService<INavigationService>(
            NavigationService::Instance());
        Quillmoth::Core::ServiceContainer::AddService<IDialogService>(DialogService::Instance());
    }
    void TearDown() override {
        engine::LocalizationManager::Reset();
        uitest::UiTest::TearDown();
    }

    // Member initialisers run before SetUp, so both singletons exist before the content is mounted
    // and before a configuration can be registered. A test of something the service reads when it
    // starts has to destroy it and create it again.
    DialogService* dialogs = DialogService::Instance();
    NavigationService* nav = NavigationService::Instance();
    std::vector<DialogResult> results;

    // All recorders write to the same list, so a result that is reported twice, or by the wrong
    // dialog, shows up as an extra entry.
    std::function<void(DialogResult)> Record() {
        return [this](DialogResult r) { results.push_back(r); };
    }
};

// Each layout's buttons report their own results; the back key always reports Cancel.
TEST_F(DialogServiceTest, EachButtonAndTheBackKeyReportTheirResultOnceAndCloseTheDialog) {
    enum class Press { Positive, Negative, BackKey };
    struct Case {
        DialogButtonOptions layout;
        Press press;
        DialogResult expected;
    };
    // YesNo and NoYes expect the same result from the same button: the layouts differ in where the
    // buttons stand, not in what they mean. With OkCancel the negative button gives Cancel, the
    // same as the back key, so a caller can't tell the two apart.
    const Case cases[] = {
        {DialogButtonOptions::YesNo, Press::Positive, DialogResult::Yes},
        {DialogButtonOptions::YesNo, Press::Negative, DialogResult::No},
        {DialogButtonOptions::NoYes, Press::Positive, DialogResult::Yes},
        {DialogButtonOptions::NoYes, Press::Negative, DialogResult::No},
        {DialogButtonOptions::OkCancel, Press::Positive, DialogResult::Ok},
        {DialogButtonOptions::OkCancel, Press::Negative, DialogResult::Cancel},
        {DialogButtonOptions::Ok, Press::Positive, DialogResult::Ok},
        {DialogButtonOptions::Ok, Press::BackKey, DialogResult::Cancel},
        {DialogButtonOptions::YesNo, Press::BackKey, DialogResult::Cancel},
    };
    for (const auto& c : cases) {
        // The number joins both parts of the case: the last digit is the press (0 positive, 1
        // negative, 2 back key) and the digits before it are the layout's value.
        SCOPED_TRACE(static_cast<int>(c.layout) * 10 + static_cast<int>(c.press));
        results.clear();
        dialogs->ShowUserDialog("Question?", c.layout, Record());
        UserDialogView* view = dialogs->CurrentUserDialog();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->textComponent->text(), "Question?");
        // The handle turns false once the object is destroyed. It is taken before the press,
        // because the plain view pointer must not be used after the dialog has closed.
        engine::Ref<engine::SceneObject> object(view->sceneObject());
        switch (c.press) {
            case Press::Positive:
                view->OnPositiveButton();
                break;
            case Press::Negative:
                view->OnNegativeButton();
                break;
            case Press::BackKey:
                PressBack();
                break;
        }
        Frames(1);
        EXPECT_EQ(results, std::vector<DialogResult>{c.expected});
        EXPECT_FALSE(object);
        // A step left on the stack would swallow the next press of the back key, although no
        // dialog is on the screen.
        EXPECT_EQ(nav->Count(), 0u);
        EXPECT_EQ(dialogs->CurrentUserDialog(), nullptr);
    }
}

TEST_F(DialogServiceTest, NoYesSwapsTheButtonsAndOkCentresItsOnlyButton) {
    // The exclamation marks and "Okay" make these labels easy to tell from plain defaults, so a
    // match shows that they were read from the UI terms.
    ASSERT_TRUE(engine::LocalizationManager::LoadTerms(
        R"({"languages": ["English"], "terms": {"UI/ui_yes": {"English": "Yes!"}, "UI/ui_no": {"English": "No!"},
            "UI/ui_ok": {"English": "Okay"}}})"));
    dialogs->ShowUserDialog("a", DialogButtonOptions::YesNo, nullptr);
    auto* yesNo = dialogs->CurrentUserDialog();
    EXPECT_EQ(UserDialogView::LabelOf(yesNo->positiveButton)->text(), "Yes!");
    EXPECT_EQ(UserDialogView::LabelOf(yesNo->negativeButton)->text(), "No!");
    // Copies of the positions, which stay valid after this dialog has been closed and the next one
    // opened.
    auto yesNoPositive = yesNo->positiveButton->transform()->localPosition();
    auto yesNoNegative = yesNo->negativeButton->transform()->localPosition();
    dialogs->Close(DialogResult::No);

    dialogs->ShowUserDialog("b", DialogButtonOptions::NoYes, nullptr);
    auto* noYes = dialogs->CurrentUserDialog();
    EXPECT_EQ(noYes->positiveButton->transform()->localPosition(), yesNoNegative);
    EXPECT_EQ(noYes->negativeButton->transform()->localPosition(), yesNoPositive);
    dialogs->Close(DialogResult::No);

    dialogs->ShowUserDialog("c", DialogButtonOptions::Ok, Record());
    auto* ok = dialogs->CurrentUserDialog();
    EXPECT_EQ(UserDialogView::LabelOf(ok->positiveButton)->text(), "Okay");
    // The expected place is worked out from the YesNo layout as the midpoint of its two buttons,
    // so the check still holds when the template moves both of them.
    EXPECT_EQ(ok->positiveButton->transform()->localPosition(),
              (yesNoPositive + yesNoNegative) * 0.5f);
    EXPECT_FALSE(ok->negativeButton->activeSelf());
    ok->OnNegativeButton();  // hidden: no effect
    EXPECT_TRUE(results.empty());
}

TEST_F(DialogServiceTest, CloseAnswersTheNewestOpenQuestion) {
    std::vector<int> order;
    dialogs->ShowUserDialog("first", DialogButtonOptions::YesNo, [&](DialogResult r) {
        order.push_back(1);
        EXPECT_EQ(r, DialogResult::No);
    });
    dialogs->ShowUserDialog("second", DialogButtonOptions::YesNo, [&](DialogResult r) {
        order.push_back(2);
        EXPECT_EQ(r, DialogResult::Yes);
    });
    dialogs->Close(DialogResult::Yes);
    dialogs->Close(DialogResult::No);
    dialogs->Close(DialogResult::No);  // none open: nothing
    // The checks inside the callbacks would pass unnoticed if a callback never ran; this list
    // shows that each ran once, the newest dialog first.
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
}

// Without a navigation stack a dialog could never be closed: its own close reports directly.
TEST_F(DialogServiceTest, ADialogStillClosesWhenNoNavigationServiceIsRegistered) {
    // Undoes the registration made in SetUp. With no stack to pop, the button has to close the
    // dialog and report by itself.
    Quillmoth::Core::ServiceContainer::RemoveService<INavigationService>();
    dialogs->ShowUserDialog("q", DialogButtonOptions::YesNo, Record());
    auto* view = dialogs->CurrentUserDialog();
    view->OnPositiveButton();
    view->OnPositiveButton();  // a second press is not a second report
    EXPECT_EQ(results, std::vector<DialogResult>{DialogResult::Yes});
}

TEST_F(DialogServiceTest, TheSameErrorWithinASecondIsShownOnce) {
    int dismissed = 0;
    EXPECT_TRUE(dialogs->ShowError("Broken", "E1", [&] { ++dismissed; }));
    Seconds(0.5);
    // The refused error's callback is dropped and not kept for later. Adding 100 makes a wrong
    // call visible: the final count would be 101 and not 1.
    EXPECT_FALSE(dialogs->ShowError("Broken", "E1", [&] { dismissed += 100; }));
    EXPECT_TRUE(dialogs->ShowError("Other", "E2", nullptr));
    Seconds(1.0);
    // This is 1.5 s after the first showing, so the error is accepted again. With "Other" that
    // makes three steps on the stack, and the refused one added none.
    EXPECT_TRUE(dialogs->ShowError("Broken", "E1", nullptr));
    EXPECT_EQ(nav->Count(), 3u);
    nav->PopNavigationCommand();
    nav->PopNavigationCommand();
    nav->PopNavigationCommand();
    EXPECT_EQ(dismissed, 1);
}

TEST_F(DialogServiceTest, TheLoadingOverlayIgnoresTheBackKeyAndGoesOnlyWhenHidden) {
    dialogs->ShowLoadingOverlay("");
    ASSERT_NE(dialogs->LoadingOverlay(), nullptr);
    // The text chooses the view: an empty one gives a bare blocker, any other a dialog that shows
    // the text, as the end of this test checks.
    EXPECT_NE(dynamic_cast<EmptyBlockerView*>(dialogs->LoadingOverlay()), nullptr);
    engine::Ref<engine::SceneObject> blocker(dialogs->LoadingOverlay()->sceneObject());
    dialogs->ShowLoadingOverlay("Loading");  // one at a time
    EXPECT_EQ(nav->Count(), 1u);

    // The back key must neither remove the overlay nor pop its step; otherwise the user could get
    // at the screen while work is still going on.
    PressBack();
    EXPECT_TRUE(blocker);
    EXPECT_EQ(nav->Count(), 1u);

    dialogs->HideLoadingOverlay();
    dialogs->HideLoadingOverlay();  // none shown: nothing
    Frames(1);
    EXPECT_FALSE(blocker);
    EXPECT_EQ(nav->Count(), 0u);

    dialogs->ShowLoadingOverlay("Saving");
    EXPECT_NE(dynamic_cast<LoadingDialogView*>(dialogs->LoadingOverlay()), nullptr);
    EXPECT_EQ(dialogs->LoadingOverlay()->textComponent->text(), "Saving");
}

// The overlay's own step goes, wherever it lies: the question opened above it stays open.
TEST_F(DialogServiceTest, HidingTheLoadingOverlayUnderADialogLeavesTheDialogOpen) {
    dialogs->ShowLoadingOverlay("Loading");
    engine::Ref<engine::SceneObject> overlay(dialogs->LoadingOverlay()->sceneObject());
    dialogs->ShowUserDialog("Use mobile data?", DialogButtonOptions::YesNo, Record());
    // The overlay's step lies below the question's, so popping the top of the stack would close
    // the wrong view. The step is taken out from underneath and the count goes from two to one.
    dialogs->HideLoadingOverlay();
    Frames(1);
    EXPECT_FALSE(overlay);
    ASSERT_NE(dialogs->CurrentUserDialog(), nullptr);
    EXPECT_EQ(nav->Count(), 1u);
    EXPECT_TRUE(results.empty());
    PressBack();
    EXPECT_EQ(results, std::vector<DialogResult>{DialogResult::Cancel});
}

// A scene step cleared the overlay's step: hiding it must still take it off the screen.
TEST_F(DialogServiceTest, AnOverlayWhoseStepWasClearedStillGoesWhenHidden) {
    dialogs->ShowLoadingOverlay("");
    engine::Ref<engine::SceneObject> overlay(dialogs->LoadingOverlay()->sceneObject());
    // The scene step removes what lies beneath it on the stack, so the later hide finds no step of
    // the overlay to pop and has to deal with the view itself.
    nav->PushNavigationCommand(std::make_shared<SceneNavigationCommand>([] {}));
    dialogs->HideLoadingOverlay();
    Frames(1);
    EXPECT_FALSE(overlay);
    EXPECT_EQ(nav->Count(), 1u);  // the scene step stays
}

// The templates' buttons call the views: a press goes through the same pop as the back key.
TEST_F(DialogServiceTest, TheTemplateButtonsAnswerThroughTheirClicks) {
    dialogs->ShowUserDialog("q", DialogButtonOptions::OkCancel, Record());
    // Goes through the button's click event and not through OnNegativeButton, so it also covers
    // the wiring inside the template, which the direct calls in the other tests pass by.
    dialogs->CurrentUserDialog()
        ->negativeButton->GetComponent<engine::Button>()
        ->onClick()
        .Invoke();
    int dismissed = 0;
    dialogs->ShowInfo("note", [&] { ++dismissed; });
    auto* info = dialogs->GetComponentInChildren<DialogView>();
    ASSERT_NE(info, nullptr);
    engine::SceneObject::Find("CloseButton")->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_EQ(results, std::vector<DialogResult>{DialogResult::Cancel});
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(nav->Count(), 0u);
}

TEST_F(DialogServiceTest, AnOpenDialogSurvivesASceneLoadUntilDestroyAllDialogs) {
    dialogs->ShowUserDialog("q", DialogButtonOptions::YesNo, Record());
    engine::Ref<engine::SceneObject> object(dialogs->CurrentUserDialog()->sceneObject());
    LoadEmptyScene("Elsewhere");
    EXPECT_TRUE(object);
    // Only the views are removed here. The caller is still owed its answer and gets it when the
    // step is popped.
    dialogs->DestroyAllDialogs();
    Frames(1);
    EXPECT_FALSE(object);
    // Its step is still stacked; popping it reports without a view to destroy.
    nav->PopNavigationCommand();
    EXPECT_EQ(results, std::vector<DialogResult>{DialogResult::Cancel});
}

TEST_F(DialogServiceTest,
       TheAdvertisementOverlayReportsAfterItsDisplayTimeEvenWhenTheReportThrows) {
    int reported = 0;
    dialogs->ShowAdvertisementOverlay([&] {
        ++reported;
        // A failing callback must not keep the overlay on the screen: the exception is logged once
        // and the overlay still closes.
        throw std::runtime_error("ad failed");
    });
    Seconds(0.9);
    EXPECT_EQ(reported, 0);
    Seconds(0.2);
    EXPECT_EQ(reported, 1);
    EXPECT_EQ(log.Count(engine::LogType::Exception), 1);
    // The report is due between 0.9 and 1.1 s after opening. By 1.7 s the view and its step must
    // be gone too, so closing may take a little longer than reporting.
    Seconds(0.6);
    EXPECT_EQ(dialogs->transform()->childCount(), 0u);
    EXPECT_EQ(nav->Count(), 0u);
}

TEST_F(DialogServiceTest, TheStoreReviewAsksTwiceAndSendsUnhappyParentsToFeedback) {
    dialogs->supportEmailAddress = "help@example.org";
    dialogs->ShowLoadingOverlay("busy");
    dialogs->ShowGoToStoreReviewDialog(nullptr);
    // Asking for a review takes down the loading overlay, which would otherwise lie in the way of
    // the question.
    EXPECT_EQ(dialogs->LoadingOverlay(), nullptr);

    dialogs->Close(DialogResult::No);
    auto* feedback = dialogs->GetComponentInChildren<LinkTextDialogView>();
    ASSERT_NE(feedback, nullptr);
    EXPECT_EQ(feedback->link, "help@example.org");
    EXPECT_TRUE(feedback->isEmail);
    EXPECT_EQ(feedback->emailSubject, DialogService::FeedbackEmailSubject);
    feedback->CloseDialog();
    // Lets the closed feedback dialog go, so that the search for such a view further down can't
    // find this old one.
    Frames(1);

    dialogs->ShowGoToStoreReviewDialog(nullptr);
    dialogs->Close(DialogResult::Yes);
    dialogs->Close(DialogResult::No);  // the second question: the flow ends
    EXPECT_EQ(dialogs->CurrentUserDialog(), nullptr);
    EXPECT_EQ(dialogs->GetComponentInChildren<LinkTextDialogView>(), nullptr);

    dialogs->ShowGoToStoreReviewDialog(nullptr);
    dialogs->Close(DialogResult::Yes);
    dialogs->Close(DialogResult::Yes);
    // Two positive answers lead to the store, and this needs the configuration for the app's id.
    // Without it the flow ends with a logged error and leaves no step on the stack.
    EXPECT_TRUE(
        log.Has(engine::LogType::Error,
                "DialogService::ShowGoToStoreReviewDialog - IConfigurationService is NULL!"));
    EXPECT_EQ(nav->Count(), 0u);
}

// A tap on the link opens it (a mail with its subject escaped, or a web address) and closes.
TEST_F(DialogServiceTest, TheLinkDialogOpensItsMailOrAddressAndCloses) {
    int dismissed = 0;
    // Looks the button up by its object name on each tap. That is why a frame is run between the
    // two dialogs: the first "Link" has to be gone before the second is searched for.
    auto tapLink = [] {
        engine::SceneObject::Find("Link")->GetComponent<engine::Button>()->onClick().Invoke();
    };
    dialogs->ShowLinkedTextDialogView(
        "Write to us", [&] { ++dismissed; }, "help@example.org", "Hello there", true);
    tapLink();
    Frames(1);
    dialogs->ShowLinkedTextDialogView("Read more", nullptr, "https://example.org/x", "", false);
    tapLink();
    // Only the mail gets a scheme and a subject, with the blank escaped as %20. The web address is
    // opened as it was given, and its empty subject adds nothing.
    EXPECT_EQ(engine::Application::openedUrls(),
              (std::vector<std::string>{"mailto:help@example.org?subject=Hello%20there",
                                        "https://example.org/x"}));
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(nav->Count(), 0u);
}

TEST_F(DialogServiceTest, YesThenYesOpensTheStorePageOfTheConfiguredId) {
    uitest::FakeConfiguration configuration;
    // The container is given the address of a local object, so the configuration has to stay in
    // scope for as long as the flow below looks it up.
    configuration.items[DialogService::StoreAppIdKey] = "com.example.kids";
    Quillmoth::Core::ServiceContainer::AddService<
        Quillmoth::Configuration::Local::IConfigurationService>(&configuration);
    // The store handler must exist before the second Yes, since that answer opens the store page
    // at once.
    Quillmoth::AppStore::AppStoreHandlerFactory::ConstructService("AppStoreHandler");
    dialogs->ShowGoToStoreReviewDialog(nullptr);
    dialogs->Close(DialogResult::Yes);
    dialogs->Close(DialogResult::Yes);
    EXPECT_EQ(engine::Application::openedUrls(),
              std::vector<std::string>{"market://details?id=com.example.kids"});
}

TEST_F(DialogServiceTest, TheSupportAddressIsASettingReadWhenTheServiceStarts) {
    // The fixture has already created the service without a configuration, so it is destroyed and
    // Instance() makes a new one that finds the setting. The dialogs member no longer points to a
    // live object after this line and is not used again.
    engine::Object::DestroyImmediate(dialogs->sceneObject());
    uitest::FakeConfiguration configuration;
    configuration.items[DialogService::SupportEmailKey] = "parents@example.org";
    Quillmoth::Core::ServiceContainer::AddService<
        Quillmoth::Configuration::Local::IConfigurationService>(&configuration);
    EXPECT_EQ(DialogService::Instance()->supportEmailAddress, "parents@example.org");
}

// Without a template no view can be made: the error names the template, the caller hears at once
// (Cancel where it takes a result) and nothing is left on the stack.
TEST(DialogServiceMissingTemplateTest, EachDialogIsAnsweredAtOnceWithAnErrorNamingItsTemplate) {
    using Result = std::optional<DialogResult>;
    // An empty result means that the callback was not called, which a plain DialogResult could not
    // tell from Cancel. Dialogs whose callback takes no result are counted in dismissals instead.
    struct Case {
        const char* name;
        const char* path;
        std::function<void(DialogService&, Result&, int&)> show;
        Result expected;
        int dismissals;
    };
    auto record = [](Result& r) { return [&r](DialogResult got) { r = got; }; };
    const Case cases[] = {
        {"question", DialogService::UserDialogViewPath,
         [&](DialogService& d, Result& r, int&) {
             d.ShowUserDialog("q", DialogButtonOptions::YesNo, record(r));
         },
         DialogResult::Cancel, 0},
        {"success", DialogService::SuccessDialogView,
         [&](DialogService& d, Result& r, int&) { d.ShowSuccessDialog(record(r)); },
         DialogResult::Cancel, 0},
        {"bug report", DialogService::BugReportView,
         [&](DialogService& d, Result& r, int&) { d.ShowBugReportView(record(r)); },
         DialogResult::Cancel, 0},
        {"info",
         DialogService::InfoDialogViewPath,
         [](DialogService& d, Result&, int& n) { d.ShowInfo("i", [&n] { ++n; }); },
         {},
         1},
        {"error",
         DialogService::ErrorDialogViewPath,
         [](DialogService& d, Result&, int& n) {
             // The call returns true although no view could be made: the caller has been answered
             // through its callback, so the error counts as handled and not as a repeat.
             EXPECT_TRUE(d.ShowError("e", "E1", [&n] { ++n; }));
         },
         {},
         1},
        {"link",
         DialogService::LinkedTextDialogViewPath,
         [](DialogService& d, Result&, int& n) {
             d.ShowLinkedTextDialogView(
                 "l", [&n] { ++n; }, "a@b.c", "s", true);
         },
         {},
         1},
        {"advertisement",
         DialogService::AdvertisementOverlayPath,
         [](DialogService& d, Result&, int& n) { d.ShowAdvertisementOverlay([&n] { ++n; }); },
         {},
         1},
        {"loading overlay",
         DialogService::LoadingDialogViewPath,
         [](DialogService& d, Result&, int&) { d.ShowLoadingOverlay("busy"); },
         {},
         0},
        {"blocker",
         DialogService::BlockingOverlayPath,
         [](DialogService& d, Result&, int&) { d.ShowLoadingOverlay(""); },
         {},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own world and log, so the stack, the services and the messages of one
        // dialog can't hide a fault in the next.
        engine::World world;
        testkit::LogCapture log;
        // This folder takes the place of the shipped content and holds none of the templates,
        // which puts each dialog on its failure path.
        engine::Content::Mount(std::filesystem::path(TAMBLIN_SOURCE_DIR) /
                               "tests/ui/fixtures/bare");
        Quillmoth::Core::ServiceContainer::AddService<INavigationService>(
            NavigationService::Instance());
        auto* dialogs = DialogService::Instance();
        Result result;
        int dismissals = 0;
        c.show(*dialogs, result, dismissals);
        EXPECT_EQ(result, c.expected);
        EXPECT_EQ(dismissals, c.dismissals);
        EXPECT_TRUE(log.Has(
            engine::LogType::Error,
            std::string("[DialogService] The dialog template \"") + c.path + "\" is missing"))
            << log.Dump();
        // A step without a view would be worse than no dialog: the next press of the back key
        // would be spent on something the user can't see.
        EXPECT_EQ(NavigationService::Instance()->Count(), 0u);
        EXPECT_EQ(dialogs->transform()->childCount(), 0u);
        EXPECT_EQ(dialogs->LoadingOverlay(), nullptr);
    }
}

TEST_F(DialogServiceTest, EveryDialogStringNamesItsMessageTermAndAnUnknownOneTheUnspecifiedError) {
    using Quillmoth::UI::DialogString;
    using Quillmoth::UI::DialogStringExtensions;
    // The values are written as numbers, so renumbering the enum breaks the test even if the names
    // still agree. The gaps at 1, 2 and 12 fall back to the unspecified error, like values past
    // either end.
    const std::pair<int, const char*> table[] = {
        {0, "Messages/ms_info_processing"},
        {3, "Messages/ms_error_downloading"},
        {4, "Messages/ms_error_unspecified"},
        {5, "Messages/ms_error_no_internet_connection"},
        {6, "Messages/ms_error_no_wifi"},
        {7, "Messages/ms_error_insufficient_disk_space_download"},
        {8, "Messages/ms_error_insufficient_disk_space_save"},
        {9, "Messages/ms_error_connection_timeout"},
        {10, "Messages/ms_error_generic_download"},
        {11, "Messages/ms_error_parents_only"},
        {13, "Messages/ms_error_wifi_warning"},
        {14, "Messages/ms_are_you_enjoying_this_app"},
        {15, "Messages/ms_arcade_download_confirmation"},
        {16, "Messages/ms_warning_app_out_of_date"},
        {17, "Messages/ms_yes"},
        {18, "Messages/ms_no"},
        {19, "Messages/ms_write_permission_required"},
        {20, "Messages/ms_please_email_support"},
        {21, "Messages/ms_support_email_address"},
        // Outside the table.
        {1, "Messages/ms_error_unspecified"},
        {12, "Messages/ms_error_unspecified"},
        {22, "Messages/ms_error_unspecified"},
        {-1, "Messages/ms_error_unspecified"},
    };
    for (const auto& [value, term] : table)
        EXPECT_EQ(DialogStringExtensions::GetLocalisedKey(static_cast<DialogString>(value)), term)
            << value;
    // Ties a name to the table: SupportEmailAddress is the last value, so an entry inserted before
    // it would move it away from 21.
    EXPECT_EQ(DialogStringExtensions::GetLocalisedKey(DialogString::SupportEmailAddress),
              "Messages/ms_support_email_address");

    ASSERT_TRUE(engine::LocalizationManager::LoadTerms(
        R"({"languages": ["English", "French"], "terms": {
            "Messages/ms_yes": {"English": "Yes", "French": "Oui"},
            "Messages/ms_error_unspecified": {"English": "Something went wrong"}}})"));
    ASSERT_TRUE(engine::LocalizationManager::SetCurrentLanguage("French"));
    EXPECT_EQ(DialogStringExtensions::GetLocalisedString(DialogString::Yes), "Oui");
    // Two fallbacks in a row: 2 is not in the table and gives the unspecified error's term, and as
    // that term has no French text the English one is returned.
    EXPECT_EQ(DialogStringExtensions::GetLocalisedString(static_cast<DialogString>(2)),
              "Something went wrong");
}

}  // namespace
