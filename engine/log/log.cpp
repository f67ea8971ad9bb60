/*
 * Builds a log entry from a message and hands it to the registered listeners, on the thread that
 * logged it. The level functions all end in Write, which shares one locked listener list with
 * AddListener and RemoveListener.
 */
#include "engine/log/log.h"

#include <cxxabi.h>

#include <typeinfo>

#include "engine/core/object.h"
#include "engine/loop/time.h"
#include "engine/threading/main_thread.h"

namespace engine {

namespace {
struct Listeners {
    // Recursive because Write calls listeners while holding it, and a listener may itself log or
    // change the list on that thread. A plain mutex would deadlock there.
    std::recursive_mutex mutex;
    std::vector<std::pair<int, LogListener>> list;
    int nextId = 1;
};
Listeners& listeners() {
    static Listeners l;
    return l;
}
}  // namespace

std::string_view LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Warning:
            return "Warning";
        case LogType::Log:
            return "Log";
        case LogType::Exception:
            return "Exception";
    }
    // Reached only by a value outside the named cases.
    return "Log";
}

// typeid on the reference gives the thrown type, not std::exception: a std::runtime_error("x")
// becomes "std::runtime_error: x".
std::string DescribeException(const std::exception& e) {
    int status = 0;
    const char* mangled = typeid(e).name();
    // __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter. If it fails, the
    // raw type name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string type = status == 0 && demangled ? demangled.get() : mangled;
    return type + ": " + e.what();
}

void Debug::Write(LogType type, std::string_view message, const Object* context,
                  std::string_view stackTrace) {
    LogEntry entry;
    entry.type = type;
    entry.message = std::string(message);
    entry.stackTrace = std::string(stackTrace);
    if (context) entry.contextName = context->name();
    // Other threads log too; only the main thread may read the world's clock.
    entry.frame = MainThread::IsMainThread() ? Time::frameCount() : -1;
    auto& l = listeners();
    std::lock_guard lock(l.mutex);
    // A listener may add or remove listeners; call the ones present when the message arrived.
    auto snapshot = l.list;
    // Runs under the lock, so entries from several threads arrive one at a time and a slow
    // listener holds up the others. A listener removed during this loop still gets the current
    // entry.
    for (auto& [id, fn] : snapshot) fn(entry);
}

void Debug::Log(std::string_view message, const Object* context) {
    Write(LogType::Log, message, context);
}
void Debug::LogWarning(std::string_view message, const Object* context) {
    Write(LogType::Warning, message, context);
}
void Debug::LogError(std::string_view message, const Object* context) {
    Write(LogType::Error, message, context);
}
void Debug::LogAssertion(std::string_view message, const Object* context) {
    Write(LogType::Assert, message, context);
}
void Debug::LogException(const std::exception& e, const Object* context) {
    Write(LogType::Exception, DescribeException(e), context);
}

int Debug::AddListener(LogListener listener) {
    auto& l = listeners();
    std::lock_guard lock(l.mutex);
    // Ids start at 1 and are not reused, so an old id cannot remove a newer listener.
    int id = l.nextId++;
    l.list.emplace_back(id, std::move(listener));
    return id;
}

// An unknown id changes nothing. From another thread this waits for a running Write, so the
// listener is not called after it returns.
void Debug::RemoveListener(int id) {
    auto& l = listeners();
    std::lock_guard lock(l.mutex);
    std::erase_if(l.list, [id](auto& p) { return p.first == id; });
}

}  // namespace engine
