#pragma once
// The operating system sending the app to the background and bringing it back, and the app
// losing and regaining the input focus (a system dialog on top, the notification shade). The
// host reports them; inside the call every GameBehaviour on an active object (enabled or not, as
// with SendMessage) gets OnApplicationPause(paused), respectively OnApplicationFocus(focused), in
// the frame loop's order: execution order, then creation. Only changes are delivered: reporting
// the state the app is already in does nothing. A run (world) starts unpaused and focused. An
// exception from one callback is logged with the component as context and the others still
// run. Main thread, between frames.
namespace engine {

class ApplicationPause {
public:
    static void SetPaused(bool paused);
    static bool isPaused();
};

class ApplicationFocus {
public:
    static void SetFocused(bool focused);
    static bool isFocused();
};

}  // namespace engine
