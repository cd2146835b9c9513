#pragma once

#include <cstdint>
#include <memory>

#include "framework/corvane/saves/SaveModel.h"

namespace corvane::saves {

enum class ConflictSolveStatus : int32_t {
    Solved = 0,
    Forced = 1,
    NotSolved = 2,
    BothCorrupted = 3,
    BothEmpty = 4
};

struct ConflictSolveResult {
    ConflictSolveStatus Status = ConflictSolveStatus::NotSolved;
    /// Absent for `BothCorrupted` and `BothEmpty`.
    std::shared_ptr<const SaveData> Result;
};

class IAutoConflictSolver {
public:
    virtual ~IAutoConflictSolver() = default;
    virtual ConflictSolveResult Solve(std::shared_ptr<const SaveData> local,
                                      std::shared_ptr<const SaveData> remote) = 0;
};

/// Picks between the local and the remote reading; a corrupted reading counts as empty once
/// both are not corrupted.
class AutoConflictSolver : public IAutoConflictSolver {
public:
    ConflictSolveResult Solve(std::shared_ptr<const SaveData> local,
                              std::shared_ptr<const SaveData> remote) override;
};

/// Always the local save.
class LocalOnlyConflictSolver : public IAutoConflictSolver {
public:
    ConflictSolveResult Solve(std::shared_ptr<const SaveData> local,
                              std::shared_ptr<const SaveData>) override {
        return {ConflictSolveStatus::Forced, std::move(local)};
    }
};

/// Always the remote save.
class RemoteOnlyConflictSolver : public IAutoConflictSolver {
public:
    ConflictSolveResult Solve(std::shared_ptr<const SaveData>,
                              std::shared_ptr<const SaveData> remote) override {
        return {ConflictSolveStatus::Forced, std::move(remote)};
    }
};

}  // namespace corvane::saves
