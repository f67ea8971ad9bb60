#pragma once
// Scripted sessions: a text file of commands, one per line, parsed whole before anything runs and
// then played against a world frame by frame. Independent of the player's main so tests drive it.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "player/pattern.h"

namespace engine {
class World;
}

namespace player {

class LogRecord;

// The player's exit codes; a game that quits brings its own.
inline constexpr int kExitPassed = 0;
inline constexpr int kExitFailed = 1;     // an expectation did not hold, or a TARGET failed
inline constexpr int kExitMalformed = 2;  // bad options, session or content; unwritable output

// The longest one `wait` (and --seconds, and a drag) may take, and the most frames one `frames`
// may run: an hour of simulated time, so a slip of the keyboard cannot make a run last for days.
inline constexpr double kMaxSeconds = 3600;
inline constexpr long long kMaxFrames = 216000;  // an hour at 60 frames a second

// The input commands' finger: one at a time, always the screen's finger 0.
inline constexpr int kSessionFinger = 0;
// A tap's release comes this many frames after its press, the finger unmoved.
inline constexpr int kTapFrames = 3;
// How long a drag takes when its SECONDS are not given.
inline constexpr double kDefaultDragSeconds = 0.5;
// How long wait-log and wait-scene wait when their SECONDS are not given.
inline constexpr double kDefaultWaitSeconds = 30;

// How a content error shows in the run's messages.
std::string ContentErrorMessage(std::string_view error);

// The built-in tour, played when the player gets neither a session nor --seconds.
extern const std::string_view kTourSession;
inline constexpr std::string_view kTourFile = "<tour>";

// Where a pointer command acts: a scene object (path or name), or a screen point in pixels, or in
// percent of the screen's width (x) and height (y) where marked so ("50%").
struct ScreenTarget {
    std::string object;
    double x = 0, y = 0;
    bool xPercent = false, yPercent = false;
    bool IsPoint() const { return object.empty(); }
};

// A command of the session language and what it does, as `--help` lists them.
struct CommandHelp {
    std::string_view usage;
    std::string_view help;  // lines separated by '\n'
};
std::vector<CommandHelp> SessionCommandsHelp();

struct CommandDef;

struct Command {
    const CommandDef* def = nullptr;
    int line = 0;
    std::string text;                   // as written, for messages
    std::string argument;               // pattern, scene name, deep-link URL, list-targets TARGET
    double number = 0;                  // wait, wait-log and wait-scene seconds, frames count
    std::optional<double> duration;     // drag seconds, when given
    std::vector<ScreenTarget> targets;  // tap, tap-at: one; drag: from and to
    std::optional<Pattern> pattern;     // expect-log, expect-no-log, wait-log

    std::string_view name() const;
};

struct Session {
    std::string file;  // as named to the user, for messages
    std::vector<Command> commands;
};

struct ParsedSession {
    Session session;
    std::vector<std::string> errors;  // "<file>:<line>: <why>", every bad line
    // Why the file could not be read, with the system's reason; then there are no errors.
    std::string readError;
    bool ok() const { return errors.empty() && readError.empty(); }
};

// A UTF-8 byte-order mark before the first line is skipped. A session without a command (empty,
// or only comments) is an error.
ParsedSession ParseSession(std::string_view text, std::string file);
// Reads and parses a session file, which must be a readable regular file.
ParsedSession LoadSession(const std::filesystem::path& path);

struct SessionResult {
    int exitCode = kExitPassed;
    std::vector<std::string> messages;  // why the run failed or stopped, one line each
    long long frames = 0;
    bool gameQuit = false;  // the game asked to quit; exitCode is its code
    bool stopped = false;   // the run ended before the session's end (quit, failure, error)
    // Where the game quit with code 0, a passed run: "<file>:<line>: <command>".
    std::string quitAt;
};

// Asked after every frame: a message when the run must stop now (the player's signals), else
// nothing.
using StopCheck = std::function<std::optional<std::string>()>;

// Runs one frame of the world. The default steps 1/60 s of simulated time; the player's
// real-time mode paces frames against the clock instead.
using FrameStep = std::function<void(engine::World&)>;

class SessionRunner {
public:
    // The log holds what the expectations search; list-targets writes to its outputs.
    SessionRunner(engine::World& world, LogRecord& log, FrameStep step = {});

    // A stop the check asks for ends the run with `exitCode` and the check's message.
    void SetStopCheck(StopCheck check, int exitCode) {
        stopCheck_ = std::move(check);
        stopExitCode_ = exitCode;
    }

    // One frame, then the checks every frame gets: content errors the world reported stop the
    // run with kExitMalformed, a quit request from the game stops it with the game's code, and
    // so does the stop check.
    // False once the run has stopped.
    bool Frame();

    // Plays the commands in order until the end, `quit`, the first failed command (an
    // expectation, or a TARGET that cannot be touched), or a stop. Does nothing when the run has
    // already stopped.
    const SessionResult& Run(const Session& session);

    const SessionResult& result() const { return result_; }
    engine::World& world() { return world_; }
    LogRecord& log() { return log_; }

private:
    void Stop(int exitCode, std::string message);

    engine::World& world_;
    LogRecord& log_;
    FrameStep step_;
    StopCheck stopCheck_;
    int stopExitCode_ = kExitFailed;
    std::size_t contentErrorsSeen_ = 0;
    SessionResult result_;
};

}  // namespace player
