// bowhold-config-server --dir DIR --port N: serves the config texts of DIR (one <key>.json or
// <key>.txt per key) on 127.0.0.1 as GET / → {"<key>": "<text>", ...}. The folder is read on
// every request, so edited texts are served at once.
#include <httplib.h>

#include <charconv>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

struct Arguments {
    fs::path dir;
    int port = 8099;
};

httplib::Server* running = nullptr;

[[noreturn]] void Usage(const std::string& problem) {
    std::fprintf(stderr,
                 "bowhold-config-server: %s\nUsage: bowhold-config-server --dir DIR --port N\n",
                 problem.c_str());
    std::exit(2);
}

Arguments Parse(int argc, char** argv) {
    Arguments args;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (i + 1 >= argc)
            Usage(arg + " expects a value");
        std::string value = argv[++i];
        if (arg == "--dir") {
            args.dir = value;
        } else if (arg == "--port") {
            auto [end, error] =
                std::from_chars(value.data(), value.data() + value.size(), args.port);
            if (error != std::errc() || end != value.data() + value.size() || args.port < 0 ||
                args.port > 65535)
                Usage("--port expects 0 to 65535, got '" + value + "'");
        } else {
            Usage("unknown option '" + arg + "'");
        }
    }
    if (args.dir.empty() || !fs::is_directory(args.dir))
        Usage("--dir must name a folder");
    return args;
}

std::string Body(const fs::path& dir) {
    std::map<std::string, std::string> texts;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const fs::path& path = entry.path();
        if (!entry.is_regular_file() || (path.extension() != ".json" && path.extension() != ".txt"))
            continue;
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        texts[path.stem().string()] = text.str();
    }
    return nlohmann::json(texts).dump();
}

}  // namespace

int main(int argc, char** argv) {
    Arguments args = Parse(argc, argv);
    httplib::Server server;
    server.Get("/", [&](const httplib::Request&, httplib::Response& response) {
        try {
            response.set_content(Body(args.dir), "application/json");
        } catch (const std::exception& e) {
            response.status = 500;
            response.set_content(e.what(), "text/plain");
        }
    });
    int port = args.port;
    if (port == 0) {
        port = server.bind_to_any_port("127.0.0.1");
    } else if (!server.bind_to_port("127.0.0.1", port)) {
        std::fprintf(stderr, "bowhold-config-server: cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    running = &server;
    std::signal(SIGINT, [](int) { running->stop(); });
    std::signal(SIGTERM, [](int) { running->stop(); });
    std::printf("Serving %s on http://127.0.0.1:%d/\n", args.dir.string().c_str(), port);
    std::fflush(stdout);
    server.listen_after_bind();
    return 0;
}
