#pragma once
// The kinds of dialog message and the localisation term of each.
#include <string>
#include <string_view>

namespace Quillmoth::UI {

enum class DialogString {
    InfoProcessing = 0,
    ErrorDownloading = 3,
    ErrorUnspecified = 4,
    ErrorNoInternetConnection = 5,
    ErrorNoWifi = 6,
    ErrorInsufficientDiskSpace_Download = 7,
    ErrorInsufficientDiskSpace_Save = 8,
    ErrorConnectionTimeout = 9,
    ErrorGenericDownload = 10,
    ErrorParentsOnly = 11,
    WifiWarning = 13,
    AreYouEnjoyingThisApp = 14,
    RequestUserDownloadPermission = 15,
    WarningAppOutOfDate = 16,
    Yes = 17,
    No = 18,
    WritePermissionRequired = 19,
    PleaseEmailSupport = 20,
    SupportEmailAddress = 21,
};

class DialogStringExtensions {
public:
    // A value outside the table gives the term of ErrorUnspecified.
    static std::string_view GetLocalisedKey(DialogString value);
    // The term's text in the current language.
    static std::string GetLocalisedString(DialogString value);
};

}  // namespace Quillmoth::UI
