#pragma once
// The app's modal dialogs: one service, registered in the ServiceContainer under IDialogService.
// App services ask for dialogs through it; the screens implement it.
#include <functional>
#include <string>

namespace Quillmoth::UI {

enum class DialogResult { Yes = 0, No = 1, Ok = 2, Cancel = 3 };

// NoYes holds the same two buttons as YesNo in swapped places; Ok is one centred button.
enum class DialogButtonOptions { YesNo = 0, NoYes = 1, OkCancel = 2, Ok = 3 };

// A dialog whose view cannot be made (its template is missing) is logged as an error naming the
// template and answered at once: Cancel where the callback takes a result.
class IDialogService {
public:
    virtual ~IDialogService() = default;

    // onClosed runs once, with the result of the pressed button (Cancel for the back key).
    virtual void ShowUserDialog(const std::string& content, DialogButtonOptions buttons,
                                std::function<void(DialogResult)> onClosed) = 0;
    virtual void ShowSuccessDialog(std::function<void(DialogResult)> onClosed) = 0;
    virtual void ShowInfo(const std::string& content, std::function<void()> onDismissed) = 0;
    // False when the dialog was not shown (the same error a moment ago); the callback then never
    // runs.
    virtual bool ShowError(const std::string& content, const std::string& errorCode,
                           std::function<void()> onDismissed) = 0;
    virtual void ShowGoToStoreReviewDialog(std::function<void()> onDismissed) = 0;
    virtual void ShowEmailSupportDialog(std::function<void()> onDismissed) = 0;
    virtual void ShowAdvertisementOverlay(std::function<void()> onComplete) = 0;
    virtual void ShowLoadingOverlay(const std::string& content) = 0;
    // Removes the overlay's own step wherever it lies on the navigation stack; a dialog opened
    // above the overlay stays.
    virtual void HideLoadingOverlay() = 0;
};

}  // namespace Quillmoth::UI
