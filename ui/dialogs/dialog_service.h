#pragma once
// The modal-dialog service. Views are made from their templates under the service's own object,
// which outlives scene loads, so an open dialog survives a scene change.
#include <functional>
#include <string>
#include <vector>

#include "app/dialogs/i_dialog_service.h"
#include "core/services/singleton.h"
#include "engine/scene/scene_object.h"
#include "ui/dialogs/dialog_view.h"
#include "ui/dialogs/user_dialog_view.h"

namespace Tamblin::UI {

class DialogService : public Quillmoth::Core::Singleton<DialogService>,
                      public Quillmoth::UI::IDialogService {
    ENGINE_OBJECT(DialogService, Quillmoth::Core::Singleton<DialogService>)
public:
    using DialogResult = Quillmoth::UI::DialogResult;
    using DialogButtonOptions = Quillmoth::UI::DialogButtonOptions;

    static constexpr const char* UserDialogViewPath = "UI/Dialogs/UserDialogView";
    static constexpr const char* InfoDialogViewPath = "UI/Dialogs/InfoDialogView";
    static constexpr const char* ErrorDialogViewPath = "UI/Dialogs/ErrorDialogView";
    static constexpr const char* LoadingDialogViewPath = "UI/Dialogs/LoadingDialogView";
    static constexpr const char* AdvertisementOverlayPath = "UI/Dialogs/AdvertisementOverlayView";
    static constexpr const char* BlockingOverlayPath = "UI/Dialogs/EmptyBlocker";
    static constexpr const char* SuccessDialogView = "UI/Dialogs/SuccessDialogView";
    static constexpr const char* BugReportView = "UI/Dialogs/BugReportDialogView";
    static constexpr const char* LinkedTextDialogViewPath = "UI/LinkTextDialogView";
    static constexpr const char* FeedbackEmailSubject =
        "Tamblin Vorbo Duravar Feedback from Android In-App Review";

    // The local configuration key of the app's id in the store, which the store review opens.
    static constexpr const char* StoreAppIdKey = "AppsFlyer.ProdAppKey";
    // The local configuration key of the support address.
    static constexpr const char* SupportEmailKey = "Support.EmailAddress";

    // Where the store review's "no" answer sends its feedback: the configuration's
    // SupportEmailKey, read when the service starts.
    std::string supportEmailAddress;

    void ShowUserDialog(const std::string& content, DialogButtonOptions buttons,
                        std::function<void(DialogResult)> onClosed) override;
    void ShowSuccessDialog(std::function<void(DialogResult)> onClosed) override;
    void ShowInfo(const std::string& content, std::function<void()> onDismissed) override;
    bool ShowError(const std::string& content, const std::string& errorCode,
                   std::function<void()> onDismissed) override;
    void ShowGoToStoreReviewDialog(std::function<void()> onDismissed) override;
    void ShowEmailSupportDialog(std::function<void()> onDismissed) override;
    void ShowAdvertisementOverlay(std::function<void()> onComplete) override;
    void ShowLoadingOverlay(const std::string& content) override;
    void HideLoadingOverlay() override;

    void ShowBugReportView(std::function<void(DialogResult)> onClosed);
    void ShowLinkedTextDialogView(const std::string& content, std::function<void()> onDismissed,
                                  const std::string& link, const std::string& emailSubject,
                                  bool isEmail);
    void ShowPushNotificationsExplanationDialog(std::function<void(DialogResult)> onClosed);
    // Destroys every view under the service; the navigation stack is left as it is.
    void DestroyAllDialogs();

    // The newest question dialog still open, or null.
    UserDialogView* CurrentUserDialog() const;
    // Closes the newest question dialog with `result`, as a press of the button reporting it
    // would; nothing when none is open.
    void Close(DialogResult result);
    DialogView* LoadingOverlay() const { return loadingOverlay.get(); }

protected:
    void OnInitialize() override;

private:
    void OpenStoreReviewPage();
    // A copy of the template at `path` under the service; null, with an error naming the path,
    // when the template is missing or carries no T (the caller then answers at once).
    template <class T>
    T* CreateView(const char* path);

    std::string lastErrorText;
    double lastErrorTime = 0;
    bool hasShownError = false;
    engine::Ref<DialogView> loadingOverlay;
    std::vector<engine::Ref<UserDialogView>> userDialogs;
};

}  // namespace Tamblin::UI
