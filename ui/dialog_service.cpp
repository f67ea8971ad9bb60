/*
 * Creates dialogs and overlays as children of this service's transform. The user, success and push
 * notification dialogs are also listed in userDialogs in the order they were opened, so that Close
 * can answer the newest one still open; the other views are not in that list and Close does not
 * reach them. The loading overlay has a single slot of its own, filled by ShowLoadingOverlay and
 * emptied by HideLoadingOverlay. DestroyAllDialogs works on the children and so covers listed and
 * unlisted views alike.
 */
#include "ui/dialog_service.h"

#include <stdexcept>
#include <string_view>

#include "app/config/configuration_service.h"
#include "app/localization/terms/script_localization.h"
#include "core/services/service_container.h"
#include "engine/content/instantiate.h"
#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/loop/time.h"
#include "engine/scene/transform.h"
#include "ui/advertisement_overlay_view.h"
#include "ui/bug_report_dialog_view.h"

namespace Tamblin::UI {

// Prefers a copy of the resource at path; if it does not load or its copy has no T, a bare object
// with a T component takes its place.
template <class T>
T* DialogService::CreateView(const char* path) {
    if (auto* original = engine::Resources::Load<engine::SceneObject>(path)) {
        auto* copy = engine::Instantiate(original, transform());
        if (auto* view = copy->GetComponent<T>()) return view;
        // Without T the copy cannot be driven, and it would stay behind as a stray child next to
        // the fallback object.
        engine::Object::Destroy(copy);
    }
    std::string_view name(path);
    // Names the object after the last part of the path: in "UI/Dialogs/Info" rfind gives 10, and
    // the name is "Info". Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole
    // path is used.
    auto* go = engine::SceneObject::Create(std::string(name.substr(name.rfind('/') + 1)));
    go->transform()->SetParent(transform(), false);
    return go->AddComponent<T>();
}

void DialogService::ShowUserDialog(const std::string& content, DialogButtonOptions buttons,
                                   std::function<void(DialogResult)> onClosed) {
    auto* view = CreateView<UserDialogView>(UserDialogViewPath);
    userDialogs.emplace_back(view);
    view->InitializeView(content, buttons, std::move(onClosed));
}

void DialogService::ShowSuccessDialog(std::function<void(DialogResult)> onClosed) {
    auto* view = CreateView<UserDialogView>(SuccessDialogView);
    // Listed like the user dialogs although it comes from another resource, so Close answers it as
    // well.
    userDialogs.emplace_back(view);
    view->InitializeView({}, DialogButtonOptions::Ok, std::move(onClosed));
}

void DialogService::ShowInfo(const std::string& content, std::function<void()> onDismissed) {
    CreateView<DialogView>(InfoDialogViewPath)->InitializeView(content, std::move(onDismissed));
}

bool DialogService::ShowError(const std::string& content, const std::string& errorCode,
                              std::function<void()> onDismissed) {
    double now = engine::Time::timeAsDouble();
    // Drops a repeat of the last text within one second, and onDismissed is then not called. An
    // error shown at 10.0 is dropped at 10.9 and shown again at 11.0. A dropped call leaves
    // lastErrorTime alone, so a steady stream of repeats still shows a dialog about once a second.
    // hasShownError covers the first call, when there is no earlier error to compare with.
    if (hasShownError && content == lastErrorText && now - lastErrorTime < 1.0) return false;
    hasShownError = true;
    lastErrorText = content;
    lastErrorTime = now;
    CreateView<ErrorDialogView>(ErrorDialogViewPath)
        ->InitializeView(content, errorCode, std::move(onDismissed));
    return true;
}

// Asks up to two questions in a row. Any answer but Yes to the first leads to the linked text with
// the support address; Yes leads to the second question, and only another Yes there reaches
// OpenStoreReviewPage.
void DialogService::ShowGoToStoreReviewDialog(std::function<void()>) {
    HideLoadingOverlay();
    // The answers come after this method has returned, when the service may be gone. The Ref then
    // tests false, where a captured this would dangle.
    engine::Ref<DialogService> self(this);
    ShowUserDialog(ScriptLocalization::UI::app_rating_message(), DialogButtonOptions::NoYes,
                   [self](DialogResult liked) {
                       if (!self) return;
                       if (liked != DialogResult::Yes) {
                           // The link is an email address here, hence the subject and the final
                           // true for isEmail.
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

void DialogService::OpenStoreReviewPage() {
    auto* configuration = Quillmoth::Core::ServiceContainer::GetService<
        Quillmoth::Configuration::Local::IConfigurationService>();
    if (!configuration) {
        engine::Debug::LogError(
            "DialogService::ShowGoToStoreReviewDialog - IConfigurationService is NULL!");
        return;
    }
    std::string appStorePath;
    if (!configuration->TryGetValue("AppsFlyer.ProdAppKey", appStorePath) || appStorePath.empty()) {
        engine::Debug::LogError(
            "DialogService::ShowGoToStoreReviewDialog - Invalid or missing appStorePath!");
        return;
    }
    // The store page itself opens through the app-store handler once it is registered here.
}

void DialogService::ShowEmailSupportDialog(std::function<void()>) {
    throw std::logic_error("DialogService::ShowEmailSupportDialog is not implemented");
}

// No reference is kept: the overlay destroys itself some time after calling onComplete.
void DialogService::ShowAdvertisementOverlay(std::function<void()> onComplete) {
    CreateView<AdvertisementOverlayView>(AdvertisementOverlayPath)
        ->SetCompleteAction(std::move(onComplete));
}

void DialogService::ShowLoadingOverlay(const std::string& content) {
    // Calls are not counted. While an overlay is up a further call is ignored along with its
    // content, and a single HideLoadingOverlay ends it however many calls came before.
    if (loadingOverlay) return;
    // The cast gives both branches one type, since pointers to two different view classes do not
    // convert to each other.
    DialogView* view =
        content.empty()
            ? static_cast<DialogView*>(CreateView<EmptyBlockerView>(BlockingOverlayPath))
            : CreateView<LoadingDialogView>(LoadingDialogViewPath);
    loadingOverlay = view;
    view->InitializeView(content, nullptr);
}

void DialogService::HideLoadingOverlay() {
    if (!loadingOverlay) return;
    auto overlay = loadingOverlay;
    // Emptied before CloseDialog, so that code run by the closing finds the slot free and can show
    // a new overlay.
    loadingOverlay = nullptr;
    overlay->CloseDialog();
}

// Not added to userDialogs, so its answer comes from the view itself and not through Close.
void DialogService::ShowBugReportView(std::function<void(DialogResult)> onClosed) {
    CreateView<BugReportDialogView>(BugReportView)
        ->InitializeView(ScriptLocalization::UI::bug_report_description(), std::move(onClosed));
}

void DialogService::ShowLinkedTextDialogView(const std::string& content,
                                             std::function<void()> onDismissed,
                                             const std::string& link,
                                             const std::string& emailSubject, bool isEmail) {
    auto* view = CreateView<LinkTextDialogView>(LinkedTextDialogViewPath);
    // The link fields are filled in first, so they are in place when InitializeView runs.
    view->isEmail = isEmail;
    view->emailSubject = emailSubject;
    view->link = link;
    view->InitializeView(content, std::move(onDismissed));
}

void DialogService::ShowPushNotificationsExplanationDialog(
    std::function<void(DialogResult)> onClosed) {
    auto* view = CreateView<UserDialogView>(UserDialogViewPath);
    userDialogs.emplace_back(view);
    view->InitializeView(ScriptLocalization::UI::RemoteNotification_PopUp_UserNotice(),
                         AdditionalDialogButtonOptions::MaybelaterYes, std::move(onClosed));
}

void DialogService::DestroyAllDialogs() {
    // The children are collected first because SetParent(nullptr) takes each one off the
    // transform. In a loop by index over three children, removing the first would move the second
    // to index 0, and it would be skipped.
    std::vector<engine::Transform*> children;
    for (std::size_t i = 0; i < transform()->childCount(); ++i)
        children.push_back(transform()->GetChild(i));
    for (auto* child : children) {
        // Destroy takes effect at the end of the frame; detaching removes the child from the
        // service at once, so dialogs opened in the same frame do not share the parent with old
        // ones.
        child->SetParent(nullptr);
        engine::Object::Destroy(child->sceneObject());
    }
}

UserDialogView* DialogService::CurrentUserDialog() const {
    // Searched from the back, because new dialogs are appended and the newest is the one to
    // answer.
    for (auto it = userDialogs.rbegin(); it != userDialogs.rend(); ++it) {
        // A view being destroyed at the end of this frame is already closed.
        if (*it && !(*it)->sceneObject()->destroyRequested()) return it->get();
    }
    return nullptr;
}

void DialogService::Close(DialogResult result) {
    // CurrentUserDialog is const and only skips dead entries, so they are removed here to keep the
    // list from growing.
    std::erase_if(userDialogs, [](const engine::Ref<UserDialogView>& view) { return !view; });
    // With two dialogs open the later one gets the result; the earlier one is next in turn once
    // the later is gone or marked for destruction. With none open nothing happens.
    if (auto* view = CurrentUserDialog()) view->Close(result);
}

ENGINE_REGISTER(DialogService, Quillmoth::Core::Singleton<DialogService>,
                "Tamblin.UI.DialogService")

}  // namespace Tamblin::UI
