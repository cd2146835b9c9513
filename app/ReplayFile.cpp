#include "app/ReplayFile.h"

#include <algorithm>
#include <fstream>
#include <istream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace app {
namespace {

using Json = nlohmann::ordered_json;
using engine::InputEvent;

// The position of a word is the number of its `InputEvent::Kind`, for writing and for reading, so
// the order must follow the enum. The words are also the file format: renaming one makes existing
// recordings unreadable.
constexpr const char* kReplayKinds[] = {"move", "button", "touch", "key"};
// Indexed by `engine::MouseButton` in the same way: value 2 is written as "middle".
constexpr const char* kReplayButtons[] = {"left", "right", "middle"};

// Indent -1 keeps the object on one line, and line breaks inside strings are escaped, so even the
// text of a whole saved file fits the format of one object per line. Bytes that are not UTF-8
// become the replacement character instead of making `dump` throw.
std::string ReplayLine(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

// Taking the array by reference lets the compiler deduce its length, so a word added to a table is
// found without changing a count. The match is exact, including case.
template <size_t N>
size_t ReplayIndexOf(const char* const (&names)[N], const std::string& name, const char* what) {
    for (size_t i = 0; i < N; ++i) {
        if (name == names[i])
            return i;
    }
    throw ReplayError("unknown " + std::string(what) + " '" + name + "'");
}

// Writes just the fields that the kind uses. A left press at (10, 20) becomes
// {"in":"button","x":10.0,"y":20.0,"button":"left","down":true}.
Json ReplayEventJson(const InputEvent& e) {
    Json json;
    json["in"] = kReplayKinds[static_cast<int>(e.kind)];
    if (e.kind == InputEvent::Kind::Key) {
        json["key"] = std::string(engine::KeyName(e.key));
    } else {
        json["x"] = e.position.x;
        json["y"] = e.position.y;
    }
    if (e.kind == InputEvent::Kind::PointerMove && e.source == engine::PointerSource::Touch)
        json["src"] = "touch";
    if (e.kind == InputEvent::Kind::MouseButton)
        json["button"] = kReplayButtons[static_cast<int>(e.button)];
    // A move has no pressed state; the reader leaves `down` at its default for it.
    if (e.kind != InputEvent::Kind::PointerMove)
        json["down"] = e.down;
    return json;
}

// Must stay the mirror of `ReplayEventJson`. A missing field or one of the wrong type makes `at`
// or `get` throw a `Json::exception`, which `ParseReplay` reports with the line.
InputEvent ReplayEventOf(const Json& json) {
    InputEvent e;
    e.kind = static_cast<InputEvent::Kind>(
        ReplayIndexOf(kReplayKinds, json.at("in").get<std::string>(), "input"));
    if (e.kind == InputEvent::Kind::Key) {
        std::optional<engine::Key> key = engine::KeyFromName(json.at("key").get<std::string>());
        // `None` is refused as well as an unknown name, so a key event that was read names a real
        // key.
        if (!key || *key == engine::Key::None)
            throw ReplayError("unknown key '" + json.at("key").get<std::string>() + "'");
        e.key = *key;
    } else {
        e.position = {json.at("x").get<float>(), json.at("y").get<float>()};
    }
    if (json.value("src", "mouse") == "touch")
        e.source = engine::PointerSource::Touch;
    if (e.kind == InputEvent::Kind::MouseButton)
        e.button = static_cast<engine::MouseButton>(
            ReplayIndexOf(kReplayButtons, json.at("button").get<std::string>(), "button"));
    if (e.kind != InputEvent::Kind::PointerMove)
        e.down = json.at("down").get<bool>();
    return e;
}

ReplayHeader ReplayHeaderOf(const Json& json) {
    ReplayHeader header;
    // The format is tested before the other fields are read, so a recording of another layout is
    // refused by its number and not by whichever field happens to be missing.
    header.format = json.at("replay").get<int>();
    if (header.format != kReplayFormat)
        throw ReplayError("the recording is of format " + std::to_string(header.format) +
                          "; this build reads format " + std::to_string(kReplayFormat));
    header.seed = json.at("seed").get<uint32_t>();
    header.build = json.at("build").get<std::string>();
    header.level = json.at("level").get<int>();
    header.screenWidth = json.at("screen").at(0).get<int>();
    header.screenHeight = json.at("screen").at(1).get<int>();
    header.configs = json.at("configs").get<std::map<std::string, std::string>>();
    header.files = json.at("files").get<std::map<std::string, std::string>>();
    header.options = json.at("options").get<std::map<std::string, std::string>>();
    return header;
}

/// Reads one body line into `replay`; true for the outcome, which ends the recording.
bool ReplayReadBody(const Json& json, Replay& replay) {
    const int64_t frame = json.at("f").get<int64_t>();
    // The key present tells the kind of line: "in", then "state", and otherwise "end", whose `at`
    // throws when the line has none of the three.
    if (json.contains("in")) {
        ReplayInput input{frame, ReplayStage::Device, ReplayEventOf(json)};
        if (json.value("at", "device") == "bot")
            input.stage = ReplayStage::Bot;
        if (!replay.inputs.empty()) {
            const ReplayInput& last = replay.inputs.back();
            // Order is by frame, then device before bot within a frame. After a bot input of frame
            // 12, a device input of frame 12 is refused, while another bot input of frame 12 or a
            // device input of frame 13 is accepted.
            if (frame < last.frame || (frame == last.frame && input.stage < last.stage))
                throw ReplayError("an input out of frame order");
        }
        replay.inputs.push_back(input);
        return false;
    }
    if (json.contains("state")) {
        ReplayDigest digest{frame, {}};
        // `ordered_json` keeps the order of the file, so the figures come back as they were
        // written and `ReplayDifference` reports the earliest one.
        for (const auto& [name, value] : json.at("state").items())
            digest.figures.emplace_back(name, value.get<std::string>());
        replay.digests.push_back(std::move(digest));
        return false;
    }
    const Json& end = json.at("end");
    replay.outcome = {end.at("result").get<std::string>(), end.at("coins").get<int64_t>(),
                      end.at("enemies").get<int>(), frame};
    return true;
}

// Both the result of a failed lookup and the word shown in messages. No real figure may have this
// value, or it would count as missing.
constexpr const char* kReplayNoFigure = "(none)";

std::string ReplayFigure(const ReplayDigest& digest, const std::string& name) {
    for (const auto& figure : digest.figures) {
        if (figure.first == name)
            return figure.second;
    }
    return kReplayNoFigure;
}

}  // namespace

std::string ReplayHeaderLine(const ReplayHeader& header) {
    Json json;
    // The constant is written, not `header.format`, so a header whose format was left at 0 still
    // gives a readable file.
    json["replay"] = kReplayFormat;
    json["seed"] = header.seed;
    json["build"] = header.build;
    json["level"] = header.level;
    json["screen"] = {header.screenWidth, header.screenHeight};
    json["options"] = header.options;
    json["configs"] = header.configs;
    json["files"] = header.files;
    return ReplayLine(json);
}

std::string ReplayInputLine(const ReplayInput& input) {
    Json json;
    json["f"] = input.frame;
    if (input.stage == ReplayStage::Bot)
        json["at"] = "bot";
    // Appends the event's fields after the frame and stage, as in
    // {"f":12,"at":"bot","in":"move","x":3.0,"y":4.0}. A device input has no "at", which the
    // reader takes as the default.
    json.update(ReplayEventJson(input.event));
    return ReplayLine(json);
}

std::string ReplayDigestLine(const ReplayDigest& digest) {
    // A default `Json` is null; starting from an object writes a digest without figures as {}.
    Json state = Json::object();
    for (const auto& [name, value] : digest.figures)
        state[name] = value;
    return ReplayLine(Json{{"f", digest.frame}, {"state", state}});
}

std::string ReplayOutcomeLine(const ReplayOutcome& outcome) {
    Json end{{"result", outcome.result}, {"coins", outcome.coins}, {"enemies", outcome.enemies}};
    return ReplayLine(Json{{"f", outcome.frame}, {"end", end}});
}

Replay ParseReplay(std::istream& in) {
    Replay replay;
    std::string line;
    int number = 0;
    bool ended = false;
    while (std::getline(in, line)) {
        // Empty lines are counted before they are skipped, so the numbers in messages match those
        // of a text editor.
        ++number;
        if (line.empty())
            continue;
        // Only empty lines may follow the outcome.
        if (ended)
            throw ReplayError("line " + std::to_string(number) + ": text after the outcome");
        try {
            const Json json = Json::parse(line);
            if (number == 1)
                replay.header = ReplayHeaderOf(json);
            else
                ended = ReplayReadBody(json, replay);
        } catch (const Json::exception& e) {
            const std::string what = number == 1 ? " (not a recording?)" : "";
            throw ReplayError("line " + std::to_string(number) + " cannot be read" + what + ": " +
                              e.what());
        } catch (const ReplayError& e) {
            throw ReplayError("line " + std::to_string(number) + ": " + e.what());
        }
    }
    if (number == 0)
        throw ReplayError("the recording is empty");
    // The outcome is the one sign of a complete recording: a file cut cleanly between two lines
    // parses without any other error.
    if (!ended)
        throw ReplayError("the recording ends at line " + std::to_string(number) +
                          " without its outcome: it was cut short");
    return replay;
}

Replay ReadReplay(const std::string& path) {
    // Binary mode keeps the platform from translating line ends.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw ReplayError("cannot open the recording " + path);
    try {
        return ParseReplay(in);
    } catch (const ReplayError& e) {
        throw ReplayError(path + ": " + e.what());
    }
}

// Values are compared as text, and the frame numbers not at all, so the caller has to pair digests
// of the same frame. The first loop finds changed and vanished figures, such as "castle (none),
// recorded 80"; the second finds those that only `now` has.
std::optional<std::string> ReplayDifference(const ReplayDigest& recorded, const ReplayDigest& now) {
    for (const auto& figure : recorded.figures) {
        const std::string current = ReplayFigure(now, figure.first);
        if (current != figure.second)
            return figure.first + " " + current + ", recorded " + figure.second;
    }
    for (const auto& figure : now.figures) {
        if (ReplayFigure(recorded, figure.first) == kReplayNoFigure)
            return figure.first + " " + figure.second + ", recorded " + kReplayNoFigure;
    }
    return std::nullopt;
}

std::optional<std::string> ReplayRefusal(const ReplayHeader& recorded, const ReplayHeader& now) {
    if (recorded.build != now.build)
        return "it was recorded by build " + recorded.build + ", this is " + now.build;
    // This loop finds configs that are gone or changed, the next one those that were added; both
    // are needed to show that the sets are equal.
    for (const auto& [name, digest] : recorded.configs) {
        auto found = now.configs.find(name);
        if (found == now.configs.end())
            return "config " + name + " was shipped with the recording's build, not with this one";
        // The whole digests are compared; 12 characters are just enough to tell them apart in a
        // message.
        if (found->second != digest)
            return "config " + name + " differs from the recording's (digest " +
                   digest.substr(0, 12) + ", here " + found->second.substr(0, 12) + ")";
    }
    for (const auto& [name, digest] : now.configs) {
        if (!recorded.configs.contains(name))
            return "config " + name + " is shipped with this build, not with the recording's";
    }
    if (recorded.screenWidth != now.screenWidth || recorded.screenHeight != now.screenHeight)
        return "it was recorded on a " + std::to_string(recorded.screenWidth) + " x " +
               std::to_string(recorded.screenHeight) + " screen, this one is " +
               std::to_string(now.screenWidth) + " x " + std::to_string(now.screenHeight);
    return std::nullopt;
}

std::string DescribeOutcome(const ReplayOutcome& outcome) {
    return outcome.result + ", " + std::to_string(outcome.coins) + " coins, " +
           std::to_string(outcome.enemies) + " enemies, frame " + std::to_string(outcome.frame);
}

}  // namespace app
