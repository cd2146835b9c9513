/*
 * Runs one blocking libcurl transfer per call and turns its outcome into a returned value. The
 * caller's limit and cancel flag travel in a small state struct that both callbacks receive as
 * their user pointer. The data callback grows the answer while the transfer runs, and either
 * callback can end it early. The error code and HTTP status are filled in afterwards.
 */
#include "framework/corvane/configs/HttpTransfer.h"

#include <memory>
#include <mutex>

#include <curl/curl.h>

namespace corvane::configs {
namespace {

struct HttpTransferState {
    HttpAnswer* answer = nullptr;
    size_t limit = 0;
    const std::atomic<bool>* cancel = nullptr;
};

size_t HttpTransferOnData(char* data, size_t size, size_t count, void* user) {
    auto* state = static_cast<HttpTransferState*>(user);
    size_t bytes = size * count;
    // Checked before appending, so the body never exceeds the limit: with a limit of 100 and 90
    // bytes held, a chunk of 10 fits and one of 11 is refused whole.
    if (state->answer->body.size() + bytes > state->limit) {
        state->answer->tooLarge = true;
        // A count other than the chunk's size makes libcurl stop with a write error, so
        // `transferCode` is set too.
        return 0;
    }
    state->answer->body.append(data, bytes);
    return bytes;
}

int HttpTransferOnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* state = static_cast<HttpTransferState*>(user);
    // Nonzero aborts the transfer.
    return state->cancel != nullptr && state->cancel->load() ? 1 : 0;
}

}  // namespace

HttpAnswer PerformHttp(const HttpRequest& request) {
    static std::once_flag curlReady;
    std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    HttpAnswer answer;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) {
        answer.transferCode = CURLE_FAILED_INIT;
        answer.transferError = "could not create a transfer";
        return answer;
    }
    HttpTransferState state{&answer, request.maxAnswerBytes, request.cancel};
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, request.timeoutMs);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, request.connectTimeoutMs);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &HttpTransferOnData);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &state);
    // libcurl calls the progress callback only with this switched off; cancelling depends on it.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &HttpTransferOnProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &state);
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(nullptr,
                                                                        &curl_slist_free_all);
    if (!request.contentType.empty()) {
        headers.reset(curl_slist_append(nullptr, ("Content-Type: " + request.contentType).c_str()));
        curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
        // libcurl keeps this pointer without copying. The explicit size lets the body contain zero
        // bytes.
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request.body.size()));
    }
    CURLcode result = curl_easy_perform(c);
    if (result != CURLE_OK) {
        answer.transferCode = result;
        answer.transferError = curl_easy_strerror(result);
    }
    // An HTTP error such as 404 still counts as a completed transfer; only `status` shows it.
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &answer.status);
    return answer;
}

}  // namespace corvane::configs
