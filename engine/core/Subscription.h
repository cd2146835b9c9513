#pragma once

#include <functional>
#include <utility>

namespace engine {

/// Ends a subscription (to an event or a signal) when destroyed or reset. Move-only; the
/// subscriber keeps it as a member so a destroyed subscriber is never called.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> end) : end_(std::move(end)) {}
    Subscription(Subscription&& other) noexcept : end_(std::exchange(other.end_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            end_ = std::exchange(other.end_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    bool IsActive() const { return end_ != nullptr; }
    void Reset() {
        if (auto end = std::exchange(end_, nullptr))
            end();
    }

private:
    std::function<void()> end_;
};

}  // namespace engine
