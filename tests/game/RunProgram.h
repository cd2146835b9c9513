#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace gametest {

struct ProgramRun {
    int exitCode = -1;
    /// Standard output and error together.
    std::string output;
};

/// Runs a shell command line and waits for it.
inline ProgramRun RunCommand(const std::string& line) {
    std::string command = line + " 2>&1";
    ProgramRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return run;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.output.append(buffer, n);
    int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

/// Runs the real `bowhold` with `args` (shell words) and no sound device.
inline ProgramRun RunBowhold(const std::string& args) {
    return RunCommand("SDL_AUDIODRIVER=dummy " BOWHOLD_EXECUTABLE " " + args);
}

}  // namespace gametest
