/*
 * Helpers that write the raw bytes of a save to a path and read them back, so a test can put any
 * content on disk.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "TempFolder.h"
#include "framework/corvane/saves/SaveIo.h"

namespace savestest {

using testsupport::TempFolder;

inline void WriteBytes(const std::filesystem::path& path, const corvane::saves::Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

inline std::optional<corvane::saves::Bytes> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives nullopt, while an existing empty file gives an empty byte
    // vector.
    if (!in)
        return std::nullopt;
    return corvane::saves::Bytes(std::istreambuf_iterator<char>(in), {});
}

}  // namespace savestest
