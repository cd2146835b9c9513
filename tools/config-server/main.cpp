// bowhold-config-server --dir DIR --port N [--events-file PATH]: a local remote configuration
// service for the game, and a collector for its usage record (POST /events).
#include <httplib.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

struct Arguments {
    fs::path dir;
    int port = 8099;
    fs::path eventsFile = "events.jsonl";
};

/// Largest accepted POST /events body.
constexpr size_t kMaxEventsBody = 1u << 20;

// Global because a signal handler is a plain function and cannot capture the server. `main` sets
// it before installing the handlers, which use it unchecked.
httplib::Server* running = nullptr;

/// Exits with the usage for --help, or with the library's message and code 2 for a line that
/// cannot be used.
Arguments Parse(int argc, char** argv) {
    Arguments args;
    CLI::App app(
        "Serves the config texts of a folder (one <key>.json or <key>.txt per key) on\n"
        "127.0.0.1 as GET / -> {\"<key>\": \"<text>\", ...}. The folder is read on every\n"
        "request, so edited texts are served at once.\n"
        "POST /events takes newline-delimited JSON objects and appends them to the events\n"
        "file: a body with a line that is not a JSON object is refused whole (400), one over\n"
        "1 MiB too (413).",
        "bowhold-config-server");
    app.set_help_flag("-h,--help", "print this text and exit");
    // The empty validator descriptions here and at `--port` keep the library's wording out of the
    // help text; the checks still run.
    app.add_option("--dir", args.dir, "the folder of config texts")
        ->type_name("DIR")
        ->required()
        ->check(CLI::Validator(CLI::ExistingDirectory).description(""));
    app.add_option("--port", args.port, "port to listen on; 0 picks a free one (default 8099)")
        ->type_name("N")
        ->check(CLI::Range(0, 65535).description(""));
    app.add_option("--events-file", args.eventsFile,
                   "where POST /events appends its lines (default events.jsonl here)")
        ->type_name("PATH");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // `--help` also arrives as a `ParseError`. `app.exit` prints the fitting text and returns
        // 0 for help; its other codes all become 2.
        std::exit(app.exit(e) == 0 ? 0 : 2);
    }
    return args;
}

// Builds the reply from the folder's own regular files, without going into subfolders. A `.json`
// file is not parsed: its text becomes a JSON string like that of a `.txt`. An empty folder gives
// `{}`.
std::string Body(const fs::path& dir) {
    std::map<std::string, std::string> texts;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const fs::path& path = entry.path();
        if (!entry.is_regular_file() || (path.extension() != ".json" && path.extension() != ".txt"))
            continue;
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // The key is the name without its extension, so `shop.json` and `shop.txt` share the key
        // `shop` and the one read later replaces the other.
        texts[path.stem().string()] = text.str();
    }
    // `dump` throws on text that is not valid UTF-8, which the GET handler turns into a 500.
    return nlohmann::json(texts).dump();
}

/// The body's lines, each checked to be a JSON object; throws naming the first that is not.
/// Empty lines (and a final line break) are skipped.
std::string EventLines(const std::string& body) {
    std::string out;
    std::istringstream in(body);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Lets bodies with CRLF line breaks through; the stored lines end in LF alone.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        // With `false` a syntax error gives a discarded value instead of an exception, so bad
        // syntax and non-objects such as `[1]` share one message.
        nlohmann::json json = nlohmann::json::parse(line, nullptr, false);
        if (json.is_discarded() || !json.is_object())
            throw std::invalid_argument("line " + std::to_string(number) +
                                        " is not a JSON object; nothing was stored\n");
        // Keeps the sender's text as it came, not a re-serialized form. Nothing reaches the file
        // until the whole body has passed.
        out += line + "\n";
    }
    return out;
}

void AppendEvents(const fs::path& file, const std::string& lines) {
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << lines;
    // Flushed before the check, so that a failed write shows in the stream's state here and not
    // unnoticed when it is destroyed.
    out.flush();
    if (!out)
        throw std::runtime_error("cannot append to " + file.string() + "\n");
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
    // The server handles requests on several threads; the lock keeps one body's lines together in
    // the file. Checking the lines needs no lock, as it touches only the request.
    std::mutex eventsLock;
    server.Post("/events", [&](const httplib::Request& request, httplib::Response& response) {
        if (request.body.size() > kMaxEventsBody) {
            response.status = 413;
            response.set_content("the body is over 1 MiB; nothing was stored\n", "text/plain");
            return;
        }
        std::string lines;
        try {
            lines = EventLines(request.body);
        } catch (const std::exception& e) {
            response.status = 400;
            response.set_content(e.what(), "text/plain");
            return;
        }
        // The body has passed its checks by now, so a failure here is answered with 500 and not
        // 400. A body of empty lines only adds nothing and still gets 204.
        try {
            std::lock_guard lock(eventsLock);
            AppendEvents(args.eventsFile, lines);
        } catch (const std::exception& e) {
            response.status = 500;
            response.set_content(e.what(), "text/plain");
            return;
        }
        response.status = 204;
    });
    // Binding is separate from listening, so a taken port is reported before the address is
    // printed, and for port 0 the number picked is known in time to print it.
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
    // Standard output may be buffered when it is not a terminal; without the flush, a program
    // waiting for this line might not see it while the next call blocks.
    std::fflush(stdout);
    // Blocks until a signal handler calls `stop`, after which the program ends with 0.
    server.listen_after_bind();
    return 0;
}
