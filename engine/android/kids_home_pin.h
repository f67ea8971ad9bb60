#pragma once
// The device's kids-mode PIN plugin as a stand-in on the Java bridge. Its Java class,
// kKidsHomePinClass, has the static "getInstance" (the one plugin object) and the instance
// methods "showKidsHomePIN"(activity), which opens a PIN request, and "isKidsHome"(activity),
// the host-set answer (false by default). Both raise AndroidJavaException without an activity.
//
// The plugin answers each open request once, by the engine message kKidsHomePinMessage with a
// text, sent to the scene object named kKidsHomePinReceiver. The host (or a test) gives the
// answer: `Answer` for the oldest open request, or `SetAutoAnswer` for every later request on
// its own. Answers reach the main thread as the engine's messages do: at the next frame's input
// phase, in the order given; a receiver that is missing then is a warning and the answer is lost.
// The requests live on the simulated device, so AndroidDevice::Reset clears them.
#include <optional>
#include <string>

namespace engine {

inline constexpr const char* kKidsHomePinClass = "com.quillmoth.samsung.SamsungUtils";
inline constexpr const char* kKidsHomePinReceiver = "SamsungPinAgegate";
inline constexpr const char* kKidsHomePinMessage = "HandleData";

class KidsHomePin {
public:
    // Requests opened by "showKidsHomePIN" since the device's last reset, and those of them
    // not answered yet.
    static int requestCount();
    static int openRequests();

    // Answers the oldest open request with `text`; false (nothing sent) when none is open.
    static bool Answer(std::string text);
    // With a text, each request opened from now on is answered with it at the next frame; none
    // (the default) leaves requests open until `Answer`.
    static void SetAutoAnswer(std::optional<std::string> text);

    static bool kidsHome();
    static void SetKidsHome(bool value);
};

}  // namespace engine
