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

/// Runs the real `bowhold` with `args` (shell words) and no sound device, and waits for it.
inline ProgramRun RunBowhold(const std::string& args) {
    std::string command = "SDL_AUDIODRIVER=dummy " BOWHOLD_EXECUTABLE " " + args + " 2>&1";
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

}  // namespace gametest
