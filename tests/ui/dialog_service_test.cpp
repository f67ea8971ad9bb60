#include "ui/dialog_service.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/services/service_container.h"
#include "engine/l10n/localization_manager.h"
#include "engine/scene/transform.h"
#include "tests/ui/ui_test.h"
#include "ui/navigation_service.h"

namespace {

using namespace Tamblin::UI;
using Quillmoth::UI::DialogButtonOptions;
using Quillmoth::UI::DialogResult;
using Quillmoth::UI::IDialogService;

class DialogServiceTest : public uitest::UiTest {
protected:
    void SetUp() override {
        Quillmoth::Core::ServiceContainer::AddService<INavigationService>(
            NavigationService::Instance());
        Quillmoth::Core::ServiceContainer::AddService<IDialogService>(DialogService::Instance());
    }
    void TearDown() override {
        engine::LocalizationManager::Reset();
        uitest::UiTest::TearDown();
    }

    DialogService* dialogs = DialogService::Instance();
    NavigationService* nav = NavigationService::Instance();
    std::vector<DialogResult> results;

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
        SCOPED_TRACE(static_cast<int>(c.layout) * 10 + static_cast<int>(c.press));
        results.clear();
        dialogs->ShowUserDialog("Question?", c.layout, Record());
        UserDialogView* view = dialogs->CurrentUserDialog();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->textComponent->text(), "Question?");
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
        EXPECT_EQ(nav->Count(), 0u);
        EXPECT_EQ(dialogs->CurrentUserDialog(), nullptr);
    }
}

TEST_F(DialogServiceTest, NoYesSwapsTheButtonsAndOkCentresItsOnlyButton) {
    ASSERT_TRUE(engine::LocalizationManager::LoadTerms(
        R"({"languages": ["English"], "terms": {"UI/ui_yes": {"English": "Yes!"}, "UI/ui_no": {"English": "No!"},
            "UI/ui_ok": {"English": "Okay"}}})"));
    dialogs->ShowUserDialog("a", DialogButtonOptions::YesNo, nullptr);
    auto* yesNo = dialogs->CurrentUserDialog();
    EXPECT_EQ(UserDialogView::LabelOf(yesNo->positiveButton)->text(), "Yes!");
    EXPECT_EQ(UserDialogView::LabelOf(yesNo->negativeButton)->text(), "No!");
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
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
}

// Without a navigation stack a dialog could never be closed: its own close reports directly.
TEST_F(DialogServiceTest, ADialogStillClosesWhenNoNavigationServiceIsRegistered) {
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
    EXPECT_FALSE(dialogs->ShowError("Broken", "E1", [&] { dismissed += 100; }));
    EXPECT_TRUE(dialogs->ShowError("Other", "E2", nullptr));
    Seconds(1.0);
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
    EXPECT_NE(dynamic_cast<EmptyBlockerView*>(dialogs->LoadingOverlay()), nullptr);
    engine::Ref<engine::SceneObject> blocker(dialogs->LoadingOverlay()->sceneObject());
    dialogs->ShowLoadingOverlay("Loading");  // one at a time
    EXPECT_EQ(nav->Count(), 1u);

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
    EXPECT_EQ(dialogs->LoadingOverlay()->textComponent,
              nullptr);  // no template: nothing to show it in
}

TEST_F(DialogServiceTest, AnOpenDialogSurvivesASceneLoadUntilDestroyAllDialogs) {
    dialogs->ShowUserDialog("q", DialogButtonOptions::YesNo, Record());
    engine::Ref<engine::SceneObject> object(dialogs->CurrentUserDialog()->sceneObject());
    LoadEmptyScene("Elsewhere");
    EXPECT_TRUE(object);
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
        throw std::runtime_error("ad failed");
    });
    Seconds(0.9);
    EXPECT_EQ(reported, 0);
    Seconds(0.2);
    EXPECT_EQ(reported, 1);
    EXPECT_EQ(log.Count(engine::LogType::Exception), 1);
    Seconds(0.6);
    EXPECT_EQ(dialogs->transform()->childCount(), 0u);
    EXPECT_EQ(nav->Count(), 0u);
}

TEST_F(DialogServiceTest, TheStoreReviewAsksTwiceAndSendsUnhappyParentsToFeedback) {
    dialogs->supportEmailAddress = "help@example.org";
    dialogs->ShowLoadingOverlay("busy");
    dialogs->ShowGoToStoreReviewDialog(nullptr);
    EXPECT_EQ(dialogs->LoadingOverlay(), nullptr);

    dialogs->Close(DialogResult::No);
    auto* feedback = dialogs->GetComponentInChildren<LinkTextDialogView>();
    ASSERT_NE(feedback, nullptr);
    EXPECT_EQ(feedback->link, "help@example.org");
    EXPECT_TRUE(feedback->isEmail);
    EXPECT_EQ(feedback->emailSubject, DialogService::FeedbackEmailSubject);
    feedback->CloseDialog();
    Frames(1);

    dialogs->ShowGoToStoreReviewDialog(nullptr);
    dialogs->Close(DialogResult::Yes);
    dialogs->Close(DialogResult::No);  // the second question: the flow ends
    EXPECT_EQ(dialogs->CurrentUserDialog(), nullptr);
    EXPECT_EQ(dialogs->GetComponentInChildren<LinkTextDialogView>(), nullptr);

    dialogs->ShowGoToStoreReviewDialog(nullptr);
    dialogs->Close(DialogResult::Yes);
    dialogs->Close(DialogResult::Yes);
    EXPECT_TRUE(
        log.Has(engine::LogType::Error,
                "DialogService::ShowGoToStoreReviewDialog - IConfigurationService is NULL!"));
    EXPECT_EQ(nav->Count(), 0u);
}

}  // namespace
