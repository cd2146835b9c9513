#pragma once

#include <atomic>
#include <cstddef>
#include <string>

namespace corvane::configs {

/// One blocking HTTP exchange over libcurl, shared by the remote-config fetch and the analytics
/// collector: http and https only, no proxy, no redirects, no signals.
struct HttpRequest {
    std::string url;
    /// Empty: GET. Otherwise POST of `body` with this content type.
    std::string contentType;
    std::string body;
    long timeoutMs = 15000;
    long connectTimeoutMs = 5000;
    /// Largest accepted answer body, bytes.
    size_t maxAnswerBytes = 1u << 20;
    /// Set from another thread to abort a transfer in flight; may be null.
    const std::atomic<bool>* cancel = nullptr;
};

struct HttpAnswer {
    /// The transfer's own error code (0: the exchange completed).
    int transferCode = 0;
    /// The transfer's error in words; empty when it completed.
    std::string transferError;
    /// The answer passed `maxAnswerBytes` and was cut off.
    bool tooLarge = false;
    long status = 0;
    std::string body;

    bool Completed() const { return transferCode == 0 && !tooLarge; }
};

/// Never throws for network faults: they come back in the answer.
HttpAnswer PerformHttp(const HttpRequest& request);

}  // namespace corvane::configs
