#pragma once

#include <cstdint>
#include <map>
#include <set>

#include "engine/async/Task.h"

namespace corvane::saves {

/// The process-wide lock around the write of the save file, main thread only. Writers take a
/// ticket when the save is requested and hold the lock in ticket order, so saves reach the
/// disk in request order even when their background packing finishes out of order.
class SaveWriteLock {
public:
    static SaveWriteLock& Process();

    uint64_t TakeTicket() { return next_++; }
    /// Completes once every earlier ticket was released.
    engine::Task<void> Acquire(uint64_t ticket);
    /// Ends the ticket, held or not (a writer that failed before acquiring releases too).
    void Release(uint64_t ticket);

private:
    uint64_t next_ = 0;
    uint64_t serving_ = 0;
    std::set<uint64_t> released_;
    std::map<uint64_t, engine::CompletionSource<void>> waiting_;
};

/// Takes a ticket on construction and releases it once, at the latest on destruction (also
/// when the coroutine holding it is destroyed at shutdown).
class SaveWriteTicket {
public:
    explicit SaveWriteTicket(SaveWriteLock& lock) : lock_(lock), ticket_(lock.TakeTicket()) {}
    ~SaveWriteTicket() { Release(); }
    SaveWriteTicket(const SaveWriteTicket&) = delete;
    SaveWriteTicket& operator=(const SaveWriteTicket&) = delete;

    engine::Task<void> Acquire() { return lock_.Acquire(ticket_); }
    void Release() {
        if (!released_) {
            released_ = true;
            lock_.Release(ticket_);
        }
    }

private:
    SaveWriteLock& lock_;
    uint64_t ticket_;
    bool released_ = false;
};

}  // namespace corvane::saves
