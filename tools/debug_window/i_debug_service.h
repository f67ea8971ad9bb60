#pragma once
// The developer debug window's entry point: one service per run (per world) handing out the
// overlay and the captured log history.
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/type_info.h"
#include "engine/events/event.h"
#include "engine/log/log.h"

namespace engine {
class Canvas;
}

namespace Quillmoth::DebugWindow {

class IDataProvider;
namespace UI {
class IEngineMemberViewFactory;
}

// Where the overlay's icon sits; there is no middle-centre place.
enum class IconAlignment {
    UpperLeft = 0,
    UpperCentre = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleRight = 4,
    LowerLeft = 5,
    LowerCentre = 6,
    LowerRight = 7,
};

struct LogMessage {
    std::string Message;
    std::string Trace;
    engine::LogType Level = engine::LogType::Log;

    bool IsErrorType() const {
        return Level == engine::LogType::Error || Level == engine::LogType::Assert ||
               Level == engine::LogType::Exception;
    }
    // The level's name, the message, an empty line and the trace.
    std::string ToString() const {
        return std::string(engine::LogTypeName(Level)) + ": " + Message + "\n\n" + Trace;
    }
};

class IDebugAttributeMapping;

class IDebugOverlay {
public:
    virtual ~IDebugOverlay() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void SetIconAlignment(IconAlignment alignment) = 0;
    // A tab listing every member of `instance` as T declares them; it appears at the next
    // showing. Throws std::invalid_argument when the object is no T.
    template <class T>
    void AddObjectInstanceAsTab(T* instance, const std::string& title) {
        if constexpr (std::is_base_of_v<engine::Object, T>)
            AddObjectInstanceAsTab(instance, &engine::TypeOf<T>(), title);
        else
            AddPlainInstanceAsTab(instance, engine::TypeOf<T>(), title);
    }
    virtual void AddObjectInstanceAsTab(engine::Object* instance, const engine::TypeInfo* typeMask,
                                        const std::string& title) = 0;
    virtual void AddPlainInstanceAsTab(void* instance, const engine::TypeInfo& type,
                                       const std::string& title) = 0;
    // The first instance tab of that very object; none: nothing changes.
    virtual void RemoveObjectInstanceTab(const void* instance) = 0;
    virtual void AddViewForDataProvider(std::shared_ptr<IDataProvider> provider) = 0;
    virtual void RemoveViewForDataProvider(const std::shared_ptr<IDataProvider>& provider) = 0;
    // The factory must be an engine object (a configuration asset); it is held by handle.
    virtual void AddViewFactory(UI::IEngineMemberViewFactory* factory) = 0;
    virtual engine::Canvas* GetRootDebugCanvas() = 0;
    virtual void DestroyDebugOverlay() = 0;
};

class ILogHistory {
public:
    virtual ~ILogHistory() = default;
    virtual std::size_t Count() const = 0;
    // Oldest first.
    virtual std::vector<LogMessage> Messages() const = 0;
    virtual engine::Event<const LogMessage&>& LogReceived() = 0;
    virtual void Dispose() = 0;
};

class IDebugService {
public:
    virtual ~IDebugService() = default;
    virtual IDebugOverlay& DebugOverlay() = 0;
    virtual ILogHistory& LogHistory() = 0;
    // False, and a null mapping, when the service has none.
    virtual bool TryGetAttributeMapping(std::shared_ptr<IDebugAttributeMapping>& mapping) = 0;
    virtual void Dispose() = 0;
};

}  // namespace Quillmoth::DebugWindow
