#pragma once

#include <map>
#include <string>

#include "app/ReplayFile.h"

namespace app {

/// SHA-256 of `bytes` as lower-case hex.
std::string ReplaySha256(const std::string& bytes);

/// The digests of the shipped config texts (the assets' Configs folder), by file name.
std::map<std::string, std::string> ShippedConfigDigests();

/// The files of the data folder `folder` that a run starts from, base64 by name: everything but
/// the log, the analytics records and folders. Empty for an empty or missing folder.
std::map<std::string, std::string> StartingFiles(const std::string& folder);

/// The level the save in `folder` stands at; 1 without a save (or one that cannot be read,
/// which the game itself then reports).
int SavedLevel(const std::string& folder);

/// Makes `folder` hold the recording's starting files: a folder with none of them gets them
/// written; a folder that already has starting files must hold exactly these. Throws
/// `ReplayError` naming the file that differs, and writes nothing then.
void PrepareReplayFolder(const ReplayHeader& header, const std::string& folder);

}  // namespace app
