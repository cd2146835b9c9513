/*
 * Chooses one of two save readings by a chain of tests in which the first match decides. Unusable
 * readings are sorted out first, then metadata is compared, and timestamps count only between
 * saves with equal metadata. Both pointers are dereferenced at once, so neither may be null.
 */
#include "framework/corvane/saves/AutoConflictSolver.h"

namespace corvane::saves {

ConflictSolveResult AutoConflictSolver::Solve(std::shared_ptr<const SaveData> local,
                                              std::shared_ptr<const SaveData> remote) {
    using Status = ConflictSolveStatus;
    if (local->HasErrors && remote->HasErrors)
        return {Status::BothCorrupted, nullptr};
    if (local->IsEmpty() && remote->IsEmpty())
        return {Status::BothEmpty, nullptr};
    // From here on at most one side is empty, and the other one wins without any comparison.
    if (local->IsEmpty())
        return {Status::Solved, remote};
    if (remote->IsEmpty())
        return {Status::Solved, local};
    const SaveModel& localModel = *local->Result;
    const SaveModel& remoteModel = *remote->Result;
    // On equal timestamps the local save is taken.
    auto newer =
        localModel.Header.SaveTimestamp >= remoteModel.Header.SaveTimestamp ? local : remote;
    if (localModel.Meta == nullptr || remoteModel.Meta == nullptr)
        return {Status::Solved, remote};
    if (localModel.Meta->IsEqualTo(*remoteModel.Meta))
        return {Status::Solved, newer};
    // An empty comparison result falls through to the remote save, while a tie keeps the local
    // one.
    std::optional<CompareResult> compared = localModel.Meta->CompareTo(*remoteModel.Meta);
    if (compared && (compared->AreEqual || compared->BestOne == localModel.Meta))
        return {Status::Solved, local};
    return {Status::Solved, remote};
}

}  // namespace corvane::saves
