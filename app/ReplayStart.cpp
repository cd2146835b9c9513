/*
 * Captures what a run starts from and puts it back for a replay. Config texts are reduced to
 * SHA-256 digests, while the data folder's files are kept whole as base64 so that
 * `PrepareReplayFolder` can write them again. The same `StartingFiles` listing serves both sides,
 * so a folder is compared with a recording by the very rules that filled it. `SavedLevel` goes
 * through the save tool's JSON dump instead of reading the save format itself.
 */
#include "app/ReplayStart.h"

#include <openssl/evp.h>

#include <filesystem>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/SaveTool.h"
#include "engine/io/Files.h"
#include "engine/resources/Resources.h"

namespace app {
namespace {

namespace fs = std::filesystem;

std::string ReplayBase64(const std::string& bytes) {
    // Every started group of 3 bytes gives 4 characters, and the encoder adds a closing zero byte,
    // hence the extra 1. For 4 bytes that is 4 * 2 + 1 = 9, of which the returned length keeps 8.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()));
    text.resize(size_t(length));
    return text;
}

std::string ReplayUnbase64(const std::string& name, const std::string& text) {
    std::string bytes(3 * (text.size() / 4) + 3, '\0');
    const int length =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
    if (length < 0 || text.size() % 4 != 0)
        throw ReplayError("the recording's starting file " + name + " is not base64");
    // The block decoder counts the padding as zero bytes.
    size_t padding = 0;
    // For "TWE=" the decoder reports 3 bytes; one '=' is counted, so 2 bytes remain. Base64 ends
    // in at most two such signs, which bounds the loop.
    for (size_t i = text.size(); i > 0 && text[i - 1] == '=' && padding < 2; --i)
        ++padding;
    bytes.resize(size_t(length) - padding);
    return bytes;
}

/// The log and the analytics records (with their rotated copies) tell of a run; they are not
/// what it starts from.
bool ReplayKeepsFile(const fs::directory_entry& entry) {
    const std::string name = entry.path().filename().string();
    // The endings are searched for anywhere in the name, since a rotated copy such as "run.log.1"
    // no longer has them last.
    return entry.is_regular_file() && !name.starts_with(".") &&
           name.find(".log") == std::string::npos && name.find(".jsonl") == std::string::npos;
}

// Searches an object's own keys before going deeper, then takes the first match depth first.
// Arrays are not entered. The result points into `json`, so it is valid only as long as that
// document lives.
const nlohmann::json* ReplayFindKey(const nlohmann::json& json, const std::string& key) {
    if (!json.is_object())
        return nullptr;
    if (auto found = json.find(key); found != json.end())
        return &*found;
    for (const auto& [name, value] : json.items()) {
        if (const nlohmann::json* deeper = ReplayFindKey(value, key))
            return deeper;
    }
    return nullptr;
}

}  // namespace

std::string ReplaySha256(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 is not available");
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        // The high half of the byte comes first: 0x4f becomes "4f".
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 15];
    }
    return hex;
}

std::map<std::string, std::string> ShippedConfigDigests() {
    std::map<std::string, std::string> digests;
    std::error_code error;
    // With an error code the iterator does not throw for a missing folder but starts at its end,
    // which leaves the map empty.
    for (const auto& entry :
         fs::directory_iterator(fs::path(engine::Resources::Root()) / "Configs", error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            digests[entry.path().filename().string()] =
                ReplaySha256(engine::ReadFile(entry.path().string()).value_or(""));
    }
    return digests;
}

std::map<std::string, std::string> StartingFiles(const std::string& folder) {
    std::map<std::string, std::string> files;
    std::error_code error;
    if (folder.empty())
        return files;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (ReplayKeepsFile(entry)) {
            std::optional<std::string> bytes = engine::ReadFile(entry.path().string());
            // A file left out silently would make the replay start from a different state, so
            // recording stops here.
            if (!bytes)
                throw ReplayError("cannot read " + entry.path().string() + " to record it");
            files[entry.path().filename().string()] = ReplayBase64(*bytes);
        }
    }
    return files;
}

int SavedLevel(const std::string& folder) {
    const fs::path save = fs::path(folder) / "save.dat";
    std::error_code error;
    if (folder.empty() || !fs::exists(save, error))
        return 1;
    std::ostringstream out, err;
    if (RunSaveTool({"dump", save.string()}, out, err) != 0)
        return 1;
    // Parsing without exceptions gives a discarded value for bad text. That is not an object, so
    // the search finds nothing and the level falls back to 1.
    const nlohmann::json json = nlohmann::json::parse(out.str(), nullptr, false);
    const nlohmann::json* levels = ReplayFindKey(json, "LevelSave");
    // `contains` has to come first: indexing a const object by a key it lacks is undefined.
    if (levels == nullptr || !levels->contains("Level") || !(*levels)["Level"].is_number())
        return 1;
    return (*levels)["Level"].get<int>();
}

void PrepareReplayFolder(const ReplayHeader& header, const std::string& folder) {
    const std::map<std::string, std::string> present = StartingFiles(folder);
    if (!present.empty()) {
        // Together the two loops demand equality: the first refuses files that are extra or
        // differ, the second refuses missing ones. Both sides are base64 text, so nothing needs
        // decoding to compare.
        for (const auto& [name, bytes] : present) {
            if (!header.files.contains(name) || header.files.at(name) != bytes)
                throw ReplayError("the data folder " + folder + " already holds " + name +
                                  ", and not the recording's: replay into a fresh --data-dir");
        }
        for (const auto& [name, bytes] : header.files) {
            if (!present.contains(name))
                throw ReplayError("the data folder " + folder + " lacks the recording's " + name +
                                  ": replay into a fresh --data-dir");
        }
        return;
    }
    if (!header.files.empty() && folder.empty())
        throw ReplayError("the recording starts from a save, and this run keeps no data folder");
    // Everything is decoded before the first write, so one bad entry cannot leave the folder half
    // filled.
    std::map<std::string, std::string> decoded;
    for (const auto& [name, text] : header.files) {
        // A name with a folder part, such as "a/b", differs from its own last part "b" and is
        // refused, which keeps the writes inside `folder`. Names with a leading dot are refused
        // too, as `StartingFiles` never collects them.
        if (fs::path(name).filename().string() != name || name.starts_with("."))
            throw ReplayError("the recording's starting file '" + name + "' is not a file name");
        decoded[name] = ReplayUnbase64(name, text);
    }
    for (const auto& [name, bytes] : decoded)
        engine::WriteFileAtomic(fs::path(folder) / name, bytes);
}

}  // namespace app
