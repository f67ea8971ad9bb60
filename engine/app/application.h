#pragma once
// What the game knows of the application it runs in. The host sets it (folders, identity,
// platform, network, language, deep links); the game reads it and records its requests (quit,
// opened URLs) for the host to act on. Main thread only, like the rest of the frame loop.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/event.h"

namespace engine {

enum class RuntimePlatform {
    Android,
    IPhonePlayer,
    LinuxPlayer,
    LinuxEditor,
    WindowsPlayer,
    WindowsEditor,
    OSXPlayer,
    OSXEditor,
    WebGLPlayer,
};

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

// The numbers are fixed: content and saved data may hold them.
enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Hugarian = Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown,
};

// The member's name ("English"; "Hungarian" for the value the alias shares).
std::string_view SystemLanguageName(SystemLanguage language);
// The value a member name stands for, case-sensitive; the alias is accepted.
std::optional<SystemLanguage> SystemLanguageFromName(std::string_view name);

class Application {
public:
    // Defaults of a fresh run; the world calls it on creation. Listeners are dropped too.
    static void Reset() { state() = State(); }

    static const std::string& persistentDataPath() { return state().persistentDataPath; }
    static void SetPersistentDataPath(std::string path) {
        state().persistentDataPath = std::move(path);
    }
    static const std::string& temporaryCachePath() { return state().temporaryCachePath; }
    static void SetTemporaryCachePath(std::string path) {
        state().temporaryCachePath = std::move(path);
    }
    static const std::string& streamingAssetsPath() { return state().streamingAssetsPath; }
    static void SetStreamingAssetsPath(std::string path) {
        state().streamingAssetsPath = std::move(path);
    }
    static const std::string& dataPath() { return state().dataPath; }
    static void SetDataPath(std::string path) { state().dataPath = std::move(path); }

    static const std::string& version() { return state().version; }
    static void SetVersion(std::string version) { state().version = std::move(version); }
    static const std::string& identifier() { return state().identifier; }  // the bundle id
    static void SetIdentifier(std::string id) { state().identifier = std::move(id); }
    static const std::string& productName() { return state().productName; }
    static void SetProductName(std::string name) { state().productName = std::move(name); }
    static const std::string& companyName() { return state().companyName; }
    static void SetCompanyName(std::string name) { state().companyName = std::move(name); }

    // isEditor and isMobilePlatform follow from the platform.
    static RuntimePlatform platform() { return state().platform; }
    static void SetPlatform(RuntimePlatform platform) { state().platform = platform; }
    static bool isEditor();
    static bool isMobilePlatform();
    static bool isPlaying() { return state().isPlaying; }
    static void SetIsPlaying(bool playing) { state().isPlaying = playing; }

    static NetworkReachability internetReachability() { return state().reachability; }
    static void SetInternetReachability(NetworkReachability value) { state().reachability = value; }
    static SystemLanguage systemLanguage() { return state().language; }
    static void SetSystemLanguage(SystemLanguage language) { state().language = language; }

    // -1: the platform's default rate.
    static int targetFrameRate() { return state().targetFrameRate; }
    static void SetTargetFrameRate(int fps) { state().targetFrameRate = fps; }
    static bool runInBackground() { return state().runInBackground; }
    static void SetRunInBackground(bool run) { state().runInBackground = run; }

    // Records the request; the host ends the run when it sees it.
    static void Quit(int exitCode = 0) {
        state().quitRequested = true;
        state().exitCode = exitCode;
    }
    static bool quitRequested() { return state().quitRequested; }
    static int exitCode() { return state().exitCode; }

    // Records the URL, every call in order; nothing leaves the process.
    static void OpenURL(std::string url) { state().openedUrls.push_back(std::move(url)); }
    static const std::vector<std::string>& openedUrls() { return state().openedUrls; }

    // The deep link the app was opened with, empty without one.
    static const std::string& absoluteURL() { return state().absoluteURL; }
    static void SetAbsoluteURL(std::string url) { state().absoluteURL = std::move(url); }
    // A deep link arriving while the app runs: sets absoluteURL, then calls the listeners that
    // were subscribed when the raise began, in subscription order.
    static EventHandle AddDeepLinkActivated(std::function<void(const std::string&)> listener) {
        return state().deepLinkActivated.Add(std::move(listener));
    }
    static void RemoveDeepLinkActivated(EventHandle handle) {
        state().deepLinkActivated.Remove(handle);
    }
    static void RaiseDeepLinkActivated(const std::string& url);

    // Raised once when the run ends: after every OnApplicationQuit, before any object is
    // destroyed. The world raises it from Shutdown.
    static EventHandle AddQuitting(std::function<void()> listener) {
        return state().quitting.Add(std::move(listener));
    }
    static void RemoveQuitting(EventHandle handle) { state().quitting.Remove(handle); }
    static void RaiseQuitting() { state().quitting.Invoke(); }

private:
    struct State {
        std::string persistentDataPath;
        std::string temporaryCachePath;
        std::string streamingAssetsPath;
        std::string dataPath;
        std::string version = "1.0";
        std::string identifier;
        std::string productName;
        std::string companyName;
        RuntimePlatform platform = RuntimePlatform::Android;
        bool isPlaying = true;
        NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
        SystemLanguage language = SystemLanguage::English;
        int targetFrameRate = -1;
        bool runInBackground = false;
        bool quitRequested = false;
        int exitCode = 0;
        std::vector<std::string> openedUrls;
        std::string absoluteURL;
        Event<const std::string&> deepLinkActivated;
        Event<> quitting;
    };
    static State& state();
};

}  // namespace engine
