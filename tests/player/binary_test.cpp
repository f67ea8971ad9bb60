// The real player binary in a child process: what its exit status, its streams and its data
// folder show when input, outputs or signals go wrong.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/kit/temp_path.h"

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

const std::string kSessions = std::string(TAMBLIN_SOURCE_DIR) + "/tests/player/sessions/";

// The player with `args`, stdout and stderr on the given descriptors and TMPDIR at `tmp`.
pid_t Spawn(const std::vector<std::string>& args, int out, int err, const fs::path& tmp) {
    pid_t pid = fork();
    if (pid != 0) return pid;
    setenv("TMPDIR", tmp.c_str(), 1);
    dup2(out, STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    signal(SIGPIPE, SIG_DFL);
    std::vector<char*> argv{const_cast<char*>(TAMBLIN_PLAYER_BINARY)};
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(TAMBLIN_PLAYER_BINARY, argv.data());
    _exit(127);
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Outcome {
    int status = 0;
    std::string out, err;
    bool exited(int code) const { return WIFEXITED(status) && WEXITSTATUS(status) == code; }
};

class PlayerBinaryTest : public ::testing::Test {
protected:
    struct Folder {
        fs::path root = testkit::TestTempPath("player_binary_");
        const fs::path& path() const { return root; }
    } dir;
    fs::path tmp = dir.path() / "tmp";

    void SetUp() override {
        fs::remove_all(dir.path());
        fs::create_directories(tmp);
    }
    void TearDown() override { fs::remove_all(dir.path()); }

    // Runs to the end; stdout goes to `stdoutPath` when given, else to a file read back.
    Outcome Run(const std::vector<std::string>& args, const char* stdoutPath = nullptr) {
        fs::path outFile = dir.path() / "out.txt", errFile = dir.path() / "err.txt";
        int out =
            open(stdoutPath ? stdoutPath : outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = Spawn(args, out, err, tmp);
        close(out);
        close(err);
        Outcome o;
        waitpid(pid, &o.status, 0);
        if (!stdoutPath) o.out = ReadAll(outFile);
        o.err = ReadAll(errFile);
        return o;
    }
    bool TemporaryFoldersLeft() const { return !fs::is_empty(tmp); }
};

}  // namespace

TEST_F(PlayerBinaryTest, ASessionThatIsNotAReadableFileIsAnErrorWithTheSystemsReason) {
    Outcome folder = Run({"--session", kSessions});
    EXPECT_TRUE(folder.exited(2)) << folder.status;
    EXPECT_THAT(folder.err, HasSubstr(": Is a directory"));
    EXPECT_THAT(folder.err, Not(HasSubstr("malformed")));
    EXPECT_THAT(folder.out, Not(HasSubstr("PASSED")));

    Outcome missing = Run({"--session", (dir.path() / "none.session").string()});
    EXPECT_TRUE(missing.exited(2));
    EXPECT_THAT(missing.err, HasSubstr(": No such file or directory"));
}

TEST_F(PlayerBinaryTest, OutputsThatCannotBeWrittenFailTheRun) {
    Outcome fullStdout = Run({"--seconds", "0.1"}, "/dev/full");
    EXPECT_TRUE(fullStdout.exited(2)) << fullStdout.status << fullStdout.err;
    EXPECT_THAT(fullStdout.err,
                HasSubstr("cannot write the log to stdout: No space left on device"));

    Outcome fullLog = Run({"--seconds", "0.1", "--log", "/dev/full"});
    EXPECT_TRUE(fullLog.exited(2)) << fullLog.status << fullLog.err;
    EXPECT_THAT(fullLog.err,
                HasSubstr("cannot write the log to /dev/full: No space left on device"));
    EXPECT_THAT(fullLog.out, HasSubstr("PASSED"));  // stdout itself was fine
}

// Both a folder that cannot be made and one that exists but takes no files stop the run.
TEST_F(PlayerBinaryTest, ADataFolderThatCannotBeWrittenIsAnError) {
    fs::path blocked = dir.path() / "file";
    std::ofstream(blocked) << "x";
    Outcome uncreatable = Run({"--seconds", "0", "--data-dir", (blocked / "data").string()});
    EXPECT_TRUE(uncreatable.exited(2)) << uncreatable.err;
    EXPECT_THAT(uncreatable.err, HasSubstr("cannot create the data folder"));

    // Permissions do not bind root, but /sys takes no new files from anyone.
    fs::path readOnly = dir.path() / "read-only";
    if (geteuid() == 0) {
        readOnly = "/sys";
    } else {
        fs::create_directories(readOnly);
        fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
    }
    Outcome unwritable = Run({"--seconds", "0", "--data-dir", readOnly.string()});
    if (readOnly != "/sys") fs::permissions(readOnly, fs::perms::owner_all);
    EXPECT_TRUE(unwritable.exited(2)) << unwritable.err;
    EXPECT_THAT(unwritable.err, HasSubstr("cannot write in the data folder " + readOnly.string() +
                                          ": Permission denied"));
}

// Interrupted, terminated or cut off from its reader, the player stops at the next frame,
// removes its temporary data folder and then ends by the same signal.
TEST_F(PlayerBinaryTest, SignalsStopTheRunAndTheTemporaryFolderGoes) {
    for (int signal : {SIGINT, SIGTERM}) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        int err = open((dir.path() / "err.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = Spawn({"--session", kSessions + "long.session"}, pipeFds[1], err, tmp);
        close(pipeFds[1]);
        close(err);
        // The first line of the log: the world, and so the data folder, exists.
        char c = 0;
        while (read(pipeFds[0], &c, 1) == 1 && c != '\n') {
        }
        EXPECT_TRUE(TemporaryFoldersLeft());
        kill(pid, signal);
        char buffer[4096];
        while (read(pipeFds[0], buffer, sizeof buffer) > 0) {
        }
        close(pipeFds[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal << ": " << status;
        EXPECT_FALSE(TemporaryFoldersLeft()) << signal;
        EXPECT_THAT(ReadAll(dir.path() / "err.txt"), HasSubstr("stopped by signal"));
    }

    // A reader gone before the first line: the first write raises SIGPIPE.
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    close(pipeFds[0]);
    int err = open((dir.path() / "err.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = Spawn({"--session", kSessions + "long.session"}, pipeFds[1], err, tmp);
    close(pipeFds[1]);
    close(err);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGPIPE) << status;
    EXPECT_FALSE(TemporaryFoldersLeft());
}

// A frame that never ends (here the remote configuration is a named pipe nobody writes): the
// stop signal alone cannot wait for it. Once the frame has hung past the grace of a few seconds,
// or at a second signal, the player removes its temporary folder and ends by the signal.
TEST_F(PlayerBinaryTest, AHungFrameStopsAtASecondSignalOrAfterAFewSecondsAndTheFolderGoes) {
    const fs::path pipePath = dir.path() / "remote_config.json";
    ASSERT_EQ(mkfifo(pipePath.c_str(), 0600), 0);
    for (int signals : {2, 1}) {
        SCOPED_TRACE(signals);
        const fs::path errPath = dir.path() / "err.txt";
        int out = open((dir.path() / "out.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = Spawn({"--remote-config", pipePath.string(), "--seconds", "60"}, out, err, tmp);
        close(out);
        close(err);
        // Bounded waits on the real process: its main thread blocked opening the pipe (openat),
        // then its end.
        auto poll = [](auto done) {
            for (int i = 0; i < 2000; ++i, usleep(10000))
                if (done()) return true;
            return false;
        };
        const std::string syscall = "/proc/" + std::to_string(pid) + "/syscall";
        ASSERT_TRUE(poll([&] { return ReadAll(syscall).starts_with("257 "); })) << ReadAll(syscall);
        EXPECT_TRUE(TemporaryFoldersLeft());
        for (int i = 0; i < signals; ++i) kill(pid, SIGTERM);
        int status = 0;
        const bool ended = poll([&] { return waitpid(pid, &status, WNOHANG) == pid; });
        if (!ended) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
        EXPECT_TRUE(ended) << "still running";
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
        EXPECT_FALSE(TemporaryFoldersLeft());
        EXPECT_THAT(ReadAll(errPath),
                    HasSubstr("stopped by signal 15 (Terminated) in a frame that did not end"));
    }
}
