#pragma once
// The whole run of the headless player: boot the world on a content folder, play a session,
// turn the outcome into an exit code.
#include "player/options.h"

namespace player {

// Prints the engine log to stdout (and to --log), the verdict after the world has shut down,
// and returns the exit code (see session.h; a game that quits brings its own).
int Run(const Options& options);

// The executable: parses the command line (exit 2 on a bad one), answers --help, runs.
int Main(int argc, char** argv);

}  // namespace player
