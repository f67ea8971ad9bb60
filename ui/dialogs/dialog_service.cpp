/*
 * Opens dialogs by copying a template under the service's own object and handing the content and
 * the callback to the view on the copy. From then on the view's back step carries the outcome, and
 * the service only keeps what later calls need: the question dialogs in opening order, the one
 * loading overlay, and the last error's text and time. If a view cannot be made, the callback
 * given for that dialog is answered at once, so a flow waiting on it still continues.
 */
#include "ui/dialogs/dialog_service.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

#include "app/config/configuration_service.h"
#include "app/localization/terms/script_localization.h"
#include "app/store/i_app_store_handler.h"
#include "core/services/service_container.h"
#include "engine/content/instantiate.h"
#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/loop/time.h"
#include "engine/scene/transform.h"
#include "ui/dialogs/advertisement_overlay_view.h"
#include "ui/dialogs/bug_report_dialog_view.h"

namespace Tamblin::UI {

// Loads the template, copies it under the service and returns the T found on the copy. The result
// is null in two cases, a template that does not load and a copy without a T, so callers test it
// before they move their callback into the view.
template <class T>
T* DialogService::CreateView(const char* path) {
    auto* original = engine::Resources::Load<engine::SceneObject>(path);
    if (!original) {
        engine::Debug::LogError(
            fmt::format("[DialogService] The dialog template \"{0}\" is missing", path));
        return nullptr;
    }
    auto* copy = engine::Instantiate(original, transform());
    if (auto* view = copy->GetComponent<T>()) return view;
    engine::Debug::LogError(
        fmt::format("[DialogService] The dialog template \"{0}\" carries no {1}", path,
                    T::StaticType().fullName));
    // The copy already hangs under the service at this point; without this it would stay there
    // with no view to close it.
    engine::Object::Destroy(copy);
    return nullptr;
}

void DialogService::OnInitialize() {
    // The address is a setting of the build; without one the feedback dialog links nowhere.
    auto* configuration = Quillmoth::Core::ServiceContainer::GetService<
        Quillmoth::Configuration::Local::IConfigurationService>();
    // Read into a local first, so supportEmailAddress changes only when the key was found.
    std::string address;
    if (configuration && configuration->TryGetValue(SupportEmailKey, address))
        supportEmailAddress = address;
}

namespace {

// A dialog that cannot be shown still answers its caller, at once.
void AnswerCancel(const std::function<void(Quillmoth::UI::DialogResult)>& onClosed) {
    if (onClosed) onClosed(Quillmoth::UI::DialogResult::Cancel);
}
void AnswerDismissed(const std::function<void()>& onDismissed) {
    if (onDismissed) onDismissed();
}

}  // namespace

// The callback is moved only after the null check, which leaves it intact for AnswerCancel. The
// view joins userDialogs when it opens, so the end of the list is the newest dialog, the order
// CurrentUserDialog relies on.
void DialogService::ShowUserDialog(const std::string& content, DialogButtonOptions buttons,
                                   std::function<void(DialogResult)> onClosed) {
    auto* view = CreateView<UserDialogView>(UserDialogViewPath);
    if (!view) return AnswerCancel(onClosed);
    userDialogs.emplace_back(view);
    view->InitializeView(content, buttons, std::move(onClosed));
}

void DialogService::ShowSuccessDialog(std::function<void(DialogResult)> onClosed) {
    auto* view = CreateView<UserDialogView>(SuccessDialogView);
    if (!view) return AnswerCancel(onClosed);
    userDialogs.emplace_back(view);
    view->InitializeView({}, DialogButtonOptions::Ok, std::move(onClosed));
}

void DialogService::ShowInfo(const std::string& content, std::function<void()> onDismissed) {
    auto* view = CreateView<DialogView>(InfoDialogViewPath);
    if (!view) return AnswerDismissed(onDismissed);
    view->InitializeView(content, std::move(onDismissed));
}

// Returns false when the error is dropped as a repeat, in which case onDismissed is not called. It
// returns true otherwise, even if the template is missing, since the callback has then been
// answered.
bool DialogService::ShowError(const std::string& content, const std::string& errorCode,
                              std::function<void()> onDismissed) {
    double now = engine::Time::timeAsDouble();
    // Only the text is compared, not the error code. With the same text at 10.0, 10.6 and 11.1
    // seconds, the second is dropped (0.6 < 1.0) but does not move lastErrorTime, so the third is
    // 1.1 seconds from the first and is shown. hasShownError keeps the initial time of 0 from
    // counting as an earlier error.
    if (hasShownError && content == lastErrorText && now - lastErrorTime < 1.0) return false;
    hasShownError = true;
    lastErrorText = content;
    lastErrorTime = now;
    auto* view = CreateView<ErrorDialogView>(ErrorDialogViewPath);
    if (!view) {
        AnswerDismissed(onDismissed);
        return true;
    }
    view->InitializeView(content, errorCode, std::move(onDismissed));
    return true;
}

// Asks up to two questions in a chain: the first answer leads either to the feedback text or to a
// second question, and a Yes there opens the store. The loading overlay is taken down first so
// that it does not cover the question.
void DialogService::ShowGoToStoreReviewDialog(std::function<void()>) {
    HideLoadingOverlay();
    // The answers arrive later, when the service may be gone; the lambdas hold this reference and
    // test it instead of using a bare this.
    engine::Ref<DialogService> self(this);
    ShowUserDialog(ScriptLocalization::UI::app_rating_message(), DialogButtonOptions::NoYes,
                   [self](DialogResult liked) {
                       if (!self) return;
                       // Cancel counts as a no here: closing the question with the back key, or
                       // failing to create it, also leads to the feedback text.
                       if (liked != DialogResult::Yes) {
                           self->ShowLinkedTextDialogView(
                               ScriptLocalization::UI::app_rating_message_no(), nullptr,
                               self->supportEmailAddress, FeedbackEmailSubject, true);
                           return;
                       }
                       self->ShowUserDialog(ScriptLocalization::UI::app_rating_message_yes(),
                                            DialogButtonOptions::NoYes, [self](DialogResult rate) {
                                                if (self && rate == DialogResult::Yes)
                                                    self->OpenStoreReviewPage();
                                            });
                   });
}

// Looks up the store id and passes it to the store handler. A missing configuration service or a
// missing or empty id is logged and ends the call; a missing store handler ends it silently.
void DialogService::OpenStoreReviewPage() {
    auto* configuration = Quillmoth::Core::ServiceContainer::GetService<
        Quillmoth::Configuration::Local::IConfigurationService>();
    if (!configuration) {
        engine::Debug::LogError(
            "DialogService::ShowGoToStoreReviewDialog - IConfigurationService is NULL!");
        return;
    }
    std::string appStorePath;
    if (!configuration->TryGetValue(StoreAppIdKey, appStorePath) || appStorePath.empty()) {
        engine::Debug::LogError(
            "DialogService::ShowGoToStoreReviewDialog - Invalid or missing appStorePath!");
        return;
    }
    // The parent asked for it twice already: no gate in front of the store here.
    if (auto* store =
            Quillmoth::Core::ServiceContainer::GetService<Quillmoth::AppStore::IAppStoreHandler>())
        store->OnOpenAppInStore(appStorePath, true);
}

void DialogService::ShowEmailSupportDialog(std::function<void()>) {
    throw std::logic_error("DialogService::ShowEmailSupportDialog is not implemented");
}

void DialogService::ShowAdvertisementOverlay(std::function<void()> onComplete) {
    auto* view = CreateView<AdvertisementOverlayView>(AdvertisementOverlayPath);
    if (!view) return AnswerDismissed(onComplete);
    view->SetCompleteAction(std::move(onComplete));
}

// At most one overlay exists at a time. While one is up, a further call does nothing, so its text
// is not updated either.
void DialogService::ShowLoadingOverlay(const std::string& content) {
    if (loadingOverlay) return;
    // Empty content selects the blocker, other content the loading text. The cast gives both
    // branches one type, as the two view classes are related only through DialogView.
    DialogView* view =
        content.empty()
            ? static_cast<DialogView*>(CreateView<EmptyBlockerView>(BlockingOverlayPath))
            : CreateView<LoadingDialogView>(LoadingDialogViewPath);
    if (!view) return;
    loadingOverlay = view;
    view->InitializeView(content, nullptr);
}

void DialogService::HideLoadingOverlay() {
    if (!loadingOverlay) return;
    auto overlay = loadingOverlay;
    // Cleared before the close because a destroyed view lasts until the end of the frame; a
    // ShowLoadingOverlay later in the same frame would otherwise take the old overlay for a live
    // one and return.
    loadingOverlay = nullptr;
    // Its own step, wherever it lies: a dialog opened above the overlay stays open.
    overlay->CloseOwnStep();
}

void DialogService::ShowBugReportView(std::function<void(DialogResult)> onClosed) {
    auto* view = CreateView<BugReportDialogView>(BugReportView);
    if (!view) return AnswerCancel(onClosed);
    view->InitializeView(ScriptLocalization::UI::bug_report_description(), std::move(onClosed));
}

void DialogService::ShowLinkedTextDialogView(const std::string& content,
                                             std::function<void()> onDismissed,
                                             const std::string& link,
                                             const std::string& emailSubject, bool isEmail) {
    auto* view = CreateView<LinkTextDialogView>(LinkedTextDialogViewPath);
    if (!view) return AnswerDismissed(onDismissed);
    view->InitializeLinkDialog(content, std::move(onDismissed), link, emailSubject, isEmail);
}

void DialogService::ShowPushNotificationsExplanationDialog(
    std::function<void(DialogResult)> onClosed) {
    auto* view = CreateView<UserDialogView>(UserDialogViewPath);
    if (!view) return AnswerCancel(onClosed);
    userDialogs.emplace_back(view);
    view->InitializeView(ScriptLocalization::UI::RemoteNotification_PopUp_UserNotice(),
                         AdditionalDialogButtonOptions::MaybelaterYes, std::move(onClosed));
}

// Views removed here do not report by themselves: their back steps stay stacked, and each one
// still calls its callback when it is popped later.
void DialogService::DestroyAllDialogs() {
    std::vector<engine::Transform*> children;
    // The children are collected first, because detaching them inside this loop would shift the
    // indexes and skip some.
    for (std::size_t i = 0; i < transform()->childCount(); ++i)
        children.push_back(transform()->GetChild(i));
    for (auto* child : children) {
        // Detached at once, since destruction only completes at the end of the frame and the view
        // would be counted as a child of the service until then.
        child->SetParent(nullptr);
        engine::Object::Destroy(child->sceneObject());
    }
}

// Walks the list from its end, so the latest opened dialog wins. With A, B and C opened in that
// order and C already closing, the result is B.
UserDialogView* DialogService::CurrentUserDialog() const {
    for (auto it = userDialogs.rbegin(); it != userDialogs.rend(); ++it) {
        // A view being destroyed at the end of this frame is already closed.
        if (*it && !(*it)->sceneObject()->destroyRequested()) return it->get();
    }
    return nullptr;
}

void DialogService::Close(DialogResult result) {
    // Dialogs closed by their own buttons leave dead references in the list; this is where they
    // are dropped.
    std::erase_if(userDialogs, [](const engine::Ref<UserDialogView>& view) { return !view; });
    if (auto* view = CurrentUserDialog()) view->Close(result);
}

ENGINE_REGISTER(DialogService, Quillmoth::Core::Singleton<DialogService>,
                "Tamblin.UI.DialogService")

}  // namespace Tamblin::UI
