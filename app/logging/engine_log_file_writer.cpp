/*
 * Engine log messages from any thread are gathered in one static buffer, and a coroutine empties
 * that buffer once per frame into a compact and a full stream. EarlyInit subscribes the collector
 * and Begin opens the streams, so whatever is logged between the two waits in the buffer and goes
 * out with the first pass. The coroutine shares ownership of State with the component; OnDestroy
 * only ends the subscription and sets a flag, and the coroutine releases the streams when it sees
 * it. Three locks keep separate things apart: the subscription, the message buffer and the stream
 * pointers.
 */
#include "app/logging/engine_log_file_writer.h"

#include <fmt/format.h>

#include "app/files/persistent_data_utilities.h"
#include "app/logging/engine_logger.h"
#include "engine/app/application.h"
#include "engine/app/screen.h"
#include "engine/app/system_info.h"
#include "engine/loop/time.h"
#include "engine/tasks/task.h"

namespace Quillmoth::LogUtilities {

using FileUtilities::IFileStreamService;
using FileUtilities::PersistantDataUtilities;
using FileUtilities::SharedStream;

namespace {

// The headless engine reports no build number or graphics interface of its own.
constexpr const char* kEngineVersion = "headless";
constexpr const char* kGraphicsInterface = "Null";

// The collector's subscription. Its own lock, never taken inside the collector: the engine log
// calls listeners under its lock, so holding LogLock while (un)subscribing could deadlock.
std::mutex& ListenerLock() {
    static std::mutex lock;
    return lock;
}
// -1 means not subscribed; EarlyInit and OnDestroy read and change it under ListenerLock.
int& ListenerId() {
    static int id = -1;
    return id;
}

}  // namespace

struct EngineLogFileWriter::State {
    std::atomic<bool> isDestroyed{false};
    std::shared_ptr<IFileStreamService> fileStreamService;
    std::shared_ptr<SharedStream> fullLogsStream;
    std::shared_ptr<SharedStream> compactLogsStream;
    mutable std::mutex releaseLock;

    // Hands out a copy of the pointer, so a caller keeps the stream object alive even if Release
    // empties the member meanwhile.
    std::shared_ptr<SharedStream> Full() const {
        std::lock_guard lock(releaseLock);
        return fullLogsStream;
    }
    std::shared_ptr<SharedStream> Compact() const {
        std::lock_guard lock(releaseLock);
        return compactLogsStream;
    }
    // Compact first, then full; each once.
    void Release() {
        std::shared_ptr<SharedStream> compact, full;
        {
            // Taking both pointers out under the lock makes a second call find null and do
            // nothing, as when the destructor runs after the routine has already released. The
            // service is then called without the lock held.
            std::lock_guard lock(releaseLock);
            compact = std::exchange(compactLogsStream, nullptr);
            full = std::exchange(fullLogsStream, nullptr);
        }
        if (!fileStreamService) return;
        if (compact) fileStreamService->ReleaseFileStream(compact);
        if (full) fileStreamService->ReleaseFileStream(full);
    }
    ~State() {
        // An exception leaving a destructor would terminate the program. This path also cleans up
        // after a Begin that got only one of its streams.
        try {
            Release();
        } catch (...) {
            // The service went first; its own destructor closed the files.
        }
    }
};

std::mutex& EngineLogFileWriter::LogLock() {
    static std::mutex lock;
    return lock;
}

std::vector<LogMessage>& EngineLogFileWriter::MessageBuffer() {
    static std::vector<LogMessage> buffer;
    return buffer;
}

void EngineLogFileWriter::EarlyInit() {
    std::lock_guard lock(ListenerLock());
    if (ListenerId() >= 0) return;
    ListenerId() = engine::Debug::AddListener([](const engine::LogEntry& entry) {
        LogMessageReceived(entry.message, entry.stackTrace, entry.type);
    });
}

void EngineLogFileWriter::LogMessageReceived(const std::string& message,
                                             const std::string& stackTrace, engine::LogType type) {
    // The time is taken here, when the message is logged, not when it is written. Building the
    // entry before locking keeps the copies and the conversion out of the critical section.
    LogMessage m{message, stackTrace, EngineLogUtilities::GetQuillmothLogType(type),
                 LocalDateTime::Now()};
    std::lock_guard lock(LogLock());
    MessageBuffer().push_back(std::move(m));
}

std::vector<LogMessage> EngineLogFileWriter::BufferedMessages() {
    std::lock_guard lock(LogLock());
    return MessageBuffer();
}

std::unique_ptr<IEngineLogFileWriter> EngineLogFileWriter::Init(
    std::shared_ptr<IFileStreamService>) {
    return std::make_unique<NullFileLogger>();
}

void EngineLogFileWriter::SetFileStreamService(std::shared_ptr<IFileStreamService> service) {
    fileStreamService = std::move(service);
}

std::shared_ptr<SharedStream> EngineLogFileWriter::FullLogsStream() const {
    // Null until Begin has succeeded, and null again once the routine has released the streams.
    return state_ ? state_->Full() : nullptr;
}
std::shared_ptr<SharedStream> EngineLogFileWriter::CompactLogsStream() const {
    return state_ ? state_->Compact() : nullptr;
}

std::string EngineLogFileWriter::Header() {
    const std::string rule(74, '-');
    const auto resolution = engine::Screen::currentResolution();
    // Argument 0, the line of 74 dashes, is used twice and frames the block. The memory size is
    // divided by 1024.0 to keep the fraction: 8192 prints as 8.00GB.
    return fmt::format(
        "{0}\n{1}\nApp Version: {2}\nEngine Version: {3}\nDevice: {4} ({5}) \nDisplay: {6} x {7} @ "
        "{8}Hz\n"
        "CPU: {9}\nGPU: {10} ({11})\nMemory: {12:.2f}GB\n{0}\n",
        rule, engine::Application::identifier(), engine::Application::version(), kEngineVersion,
        engine::SystemInfo::deviceModel(), engine::SystemInfo::deviceName(), resolution.width,
        resolution.height, resolution.refreshRateRatio.value(), engine::SystemInfo::processorType(),
        engine::SystemInfo::graphicsDeviceName(), kGraphicsInterface,
        engine::SystemInfo::systemMemorySize() / 1024.0);
}

namespace {

// Writes the messages of one pass; the line buffer is reused for every message.
void WritePass(const std::vector<LogMessage>& messages, int frame, SharedStream& compact,
               SharedStream& full, StringBuilder& buffer) {
    // One buffer serves both files: preamble and message go to the compact stream, then the stack
    // trace is appended and the longer text goes to the full one. A line starts like "Warning
    // [09:05:07:042 Frame:12] ". The time is the message's own, while the frame is that of the
    // pass, the same for every message in it.
    for (const auto& m : messages) {
        buffer.Clear();
        LogUtilities::AppendPreamble(buffer, m.LogType, m.Time, frame, " Frame:");
        buffer.AppendLine(m.Message);
        compact.Write(buffer);
        buffer.AppendLine(m.StackTrace);
        full.Write(buffer);
    }
}

}  // namespace

// The state is taken by value because the coroutine outlives the call in Begin; a reference
// parameter would dangle after the first suspension.
engine::Task<> EngineLogFileWriter::UpdateRoutine(std::shared_ptr<State> state) {
    StringBuilder buffer;
    std::vector<LogMessage> pass;
    try {
        // The flag is read only between passes, so a pass under way when the component is
        // destroyed still runs to its end.
        while (!state->isDestroyed.load()) {
            co_await engine::Task<>::SwitchToMainThread();
            // Read on the main thread, before the wait for the end of the frame and the move to a
            // worker.
            const int frame = engine::Time::frameCount();
            co_await engine::Task<>::WaitForEndOfFrame();
            co_await engine::Task<>::SwitchToThreadPool();
            // Taken as a whole under the lock, so loggers wait only for the swap, and a message
            // logged during this pass goes to the next one.
            pass.clear();
            {
                std::lock_guard lock(LogLock());
                // The cleared vector keeps its capacity, so the swap gives the loggers storage to
                // refill and the two allocations take turns.
                pass.swap(MessageBuffer());
            }
            auto compact = state->Compact();
            auto full = state->Full();
            if (compact && full) WritePass(pass, frame, *compact, *full, buffer);
        }
    } catch (...) {
        // A failure ends the writing; the streams are still released below.
    }
    // Releasing here, after the loop, means that no pass of this routine can lose its streams
    // halfway.
    state->Release();
}

void EngineLogFileWriter::Begin() {
    auto service = fileStreamService ? fileStreamService
                                     : PersistantDataUtilities::PersistentDataFileStreamService();
    // The old files have to be moved before the streams are requested below, since those use the
    // same paths.
    PersistantDataUtilities::Move(FullLogsPath, FullLogsBackupPath, true);
    PersistantDataUtilities::Move(CompactLogsPath, CompactLogsBackupPath, true);
    auto state = std::make_shared<State>();
    state->fileStreamService = service;
    bool ok = false;
    if (service) {
        try {
            // The streams land directly in the state. If the full one is refused, the compact one
            // is not requested; if only the compact one fails, the state's destructor gives the
            // full one back.
            ok = service->TryGetFileStream(FullLogsPath, state->fullLogsStream) &&
                 service->TryGetFileStream(CompactLogsPath, state->compactLogsStream);
        } catch (const std::exception&) {
            ok = false;
        }
    }
    if (!ok) {
        engine::Debug::LogError("Could not get file streams for logs!");
        return;  // the state releases whatever it got
    }
    // Written before the routine starts, so the header precedes every message, including those
    // already buffered.
    const std::string header = Header();
    state->fullLogsStream->WriteLine(header);
    state->compactLogsStream->WriteLine(header);
    // Set only now, so after a failed Begin this member is unchanged and no routine runs.
    state_ = state;
    UpdateRoutine(state).Forget();
    // With the collector subscribed, this line is itself buffered and ends up in both files.
    engine::Debug::Log(std::string("EngineLogFileWriter started, output directory: ") + OutputRoot);
}

void EngineLogFileWriter::OnDestroy() {
    {
        // The subscription is static, not per component. Resetting the id to -1 lets a later
        // EarlyInit subscribe again.
        std::lock_guard lock(ListenerLock());
        if (ListenerId() >= 0) engine::Debug::RemoveListener(ListenerId());
        ListenerId() = -1;
    }
    if (state_) state_->isDestroyed.store(true);
}

}  // namespace Quillmoth::LogUtilities

ENGINE_REGISTER(Quillmoth::LogUtilities::EngineLogFileWriter, engine::GameBehaviour,
                "Quillmoth.LogUtilities.EngineLogFileWriter")
