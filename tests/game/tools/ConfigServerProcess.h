/*
 * Starts the server as a child process with its standard output on a pipe, and blocks in the
 * constructor until the first line arrives. Once constructed, the port is therefore known and Url
 * can be used. If the line holds no colon the port stays 0, which tests check while printing
 * FirstLine.
 */
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace gametest {

/// Runs the built bowhold-config-server with `args` (plus "--port 0" unless a port is given)
/// and reads the port it listens on from its first line. Stopped with SIGTERM at the end.
class ConfigServerProcess {
public:
    explicit ConfigServerProcess(std::vector<std::string> args) {
        bool hasPort = false;
        for (const std::string& arg : args)
            hasPort = hasPort || arg == "--port";
        if (!hasPort)
            args.insert(args.end(), {"--port", "0"});
        int out[2];
        if (pipe(out) != 0)
            throw std::runtime_error("pipe failed");
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            std::vector<char*> argv{const_cast<char*>(BOWHOLD_CONFIG_SERVER)};
            for (std::string& arg : args)
                argv.push_back(arg.data());
            // execv finds the end of the arguments by this null pointer.
            argv.push_back(nullptr);
            execv(BOWHOLD_CONFIG_SERVER, argv.data());
            // Reached only if execv fails. Unlike exit, it does not flush buffers or run handlers
            // copied from the parent.
            _exit(127);
        }
        // While the parent held this end open, fgets would not see the end of the output if the
        // child died early.
        close(out[1]);
        output_ = fdopen(out[0], "r");
        char line[512] = {};
        if (std::fgets(line, sizeof line, output_) != nullptr)
            firstLine_ = line;
        auto colon = firstLine_.rfind(':');
        // The text after the last colon is parsed, and stoi stops at the newline: "8099\n" gives
        // 8099.
        if (colon != std::string::npos)
            port_ = std::stoi(firstLine_.substr(colon + 1));
    }
    ~ConfigServerProcess() {
        kill(pid_, SIGTERM);
        int status = 0;
        // Waits until the child has ended, so what it wrote can be read afterwards and no zombie
        // remains.
        waitpid(pid_, &status, 0);
        if (output_ != nullptr)
            std::fclose(output_);
    }
    // A copy would signal the same process and close the same stream a second time.
    ConfigServerProcess(const ConfigServerProcess&) = delete;
    ConfigServerProcess& operator=(const ConfigServerProcess&) = delete;

    int Port() const { return port_; }
    const std::string& FirstLine() const { return firstLine_; }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    pid_t pid_ = -1;
    std::FILE* output_ = nullptr;
    std::string firstLine_;
    int port_ = 0;
};

}  // namespace gametest
