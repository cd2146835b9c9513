#pragma once

#include <stdexcept>
#include <string>

namespace corvane::configs {

/// A config key that no provider holds.
class ConfigKeyNotFoundError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A config text that does not parse into its property's type or fails its checks.
class ConfigParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Misuse of a configs API (a fetcher started twice, read too early, a null argument).
class ConfigUsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A property that could not be filled; `Inner()` is the underlying error's text.
class ConfigFillError : public std::runtime_error {
public:
    ConfigFillError(const std::string& message, std::string inner)
        : std::runtime_error(message), inner_(std::move(inner)) {}
    const std::string& Inner() const { return inner_; }

private:
    std::string inner_;
};

}  // namespace corvane::configs
