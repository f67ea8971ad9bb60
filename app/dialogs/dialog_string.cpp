/*
 * Turns a dialog message kind into its localisation term with a switch, then asks the localisation
 * manager for the text of that term. Nothing is cached here, so each call looks the text up again.
 */
#include "app/dialogs/dialog_string.h"

#include "engine/l10n/localization_manager.h"

namespace Quillmoth::UI {

std::string_view DialogStringExtensions::GetLocalisedKey(DialogString value) {
    // There is no default label, so a compiler that checks enum switches can report a new
    // enumerator without a term. The return after the switch serves numbers cast to the enum that
    // have no enumerator, such as 12, which the numbering skips.
    switch (value) {
        case DialogString::InfoProcessing:
            return "Messages/ms_info_processing";
        case DialogString::ErrorDownloading:
            return "Messages/ms_error_downloading";
        case DialogString::ErrorUnspecified:
            return "Messages/ms_error_unspecified";
        case DialogString::ErrorNoInternetConnection:
            return "Messages/ms_error_no_internet_connection";
        case DialogString::ErrorNoWifi:
            return "Messages/ms_error_no_wifi";
        case DialogString::ErrorInsufficientDiskSpace_Download:
            return "Messages/ms_error_insufficient_disk_space_download";
        case DialogString::ErrorInsufficientDiskSpace_Save:
            return "Messages/ms_error_insufficient_disk_space_save";
        case DialogString::ErrorConnectionTimeout:
            return "Messages/ms_error_connection_timeout";
        case DialogString::ErrorGenericDownload:
            return "Messages/ms_error_generic_download";
        case DialogString::ErrorParentsOnly:
            return "Messages/ms_error_parents_only";
        // The term carries an error prefix although the enumerator does not; it is a lookup key
        // and must match the localisation data exactly.
        case DialogString::WifiWarning:
            return "Messages/ms_error_wifi_warning";
        case DialogString::AreYouEnjoyingThisApp:
            return "Messages/ms_are_you_enjoying_this_app";
        // This term shares no wording with its enumerator, so terms cannot be built from
        // enumerator names.
        case DialogString::RequestUserDownloadPermission:
            return "Messages/ms_arcade_download_confirmation";
        case DialogString::WarningAppOutOfDate:
            return "Messages/ms_warning_app_out_of_date";
        case DialogString::Yes:
            return "Messages/ms_yes";
        case DialogString::No:
            return "Messages/ms_no";
        case DialogString::WritePermissionRequired:
            return "Messages/ms_write_permission_required";
        case DialogString::PleaseEmailSupport:
            return "Messages/ms_please_email_support";
        // The address is itself a localised term, so it can differ between languages.
        case DialogString::SupportEmailAddress:
            return "Messages/ms_support_email_address";
    }
    return "Messages/ms_error_unspecified";
}

std::string DialogStringExtensions::GetLocalisedString(DialogString value) {
    return engine::LocalizationManager::GetTranslation(GetLocalisedKey(value));
}

}  // namespace Quillmoth::UI
