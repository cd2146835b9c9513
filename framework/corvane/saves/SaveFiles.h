#pragma once

#include <filesystem>

namespace corvane::saves {

/// Where the saves module keeps its files.
struct SaveFiles {
    /// The persistent data folder; empty when the saves live in memory only (no extra files).
    std::filesystem::path folder;
    /// Development builds write readable JSON copies of the loaded and of every packed save.
    bool writeReadableCopies = false;

    std::filesystem::path SaveFile() const { return folder / "save.dat"; }
    /// A save file that did not load cleanly, kept before the first save replaces it.
    std::filesystem::path KeptFile() const { return folder / "save.dat.partial"; }
    std::filesystem::path LoadedCopy() const { return folder / "savefile.loaded.json"; }
    std::filesystem::path UnpackedCopy() const { return folder / "savefile.unpacked.json"; }
};

}  // namespace corvane::saves
