#pragma once

#include <memory>
#include <string>

namespace engine {
class FileSink;
}

namespace app {

/// Where a run keeps its progress and its log.
struct DataFolder {
    /// Empty when progress cannot be kept: the run goes on without saving.
    std::string path;
    /// "bowhold.log" in the folder, already added to the log; null without a folder.
    std::shared_ptr<engine::FileSink> logFile;
};

/// Opens the data folder `dataDir` (empty: the default one): creates it and proves that it takes
/// a file of one block. When it does not (cannot be created, read-only, full), logs once
/// "Progress will not be kept: <reason>" and returns no folder.
DataFolder OpenDataFolder(const std::string& dataDir);

}  // namespace app
