/*
 * Registers the callback component with the engine under its full dotted name.
 */
#include "app/backend/ios/ios_fiam_notification_wrapper.h"

namespace Firebase::Quillmoth::iOS {

ENGINE_REGISTER(iOSFIAMNotificationWrapper, engine::GameBehaviour,
                "Firebase.Quillmoth.iOS.iOSFIAMNotificationWrapper")

}  // namespace Firebase::Quillmoth::iOS
