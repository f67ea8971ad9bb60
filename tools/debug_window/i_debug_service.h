#pragma once
// The developer debug window's entry point: one service per run (per world) handing out the
// overlay and the captured log history.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/event.h"
#include "engine/log/log.h"

namespace engine {
class Canvas;
}

namespace Quillmoth::DebugWindow {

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
