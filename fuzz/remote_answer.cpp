// The body of the remote config service's answer, and the same bytes as the answer kept
// between runs ("remote_configs.json"), which the service reads when it starts.
#include "framework/corvane/configs/RemoteConfigService.h"
#include "fuzz/FuzzSupport.h"

using corvane::configs::RemoteConfigError;
using corvane::configs::RemoteConfigOptions;
using corvane::configs::RemoteConfigService;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    fuzz::Parses<RemoteConfigError>(
        [&] { (void)RemoteConfigService::ParseAnswer(fuzz::Text(data, size)); });
    RemoteConfigOptions options;
    options.url = "http://127.0.0.1:9/configs";
    options.cacheFile = fuzz::WriteScratch("remote_configs.json", {data, size}).string();
    // An unreadable kept answer is logged and forgotten: nothing may escape.
    fuzz::Parses<>([&] {
        RemoteConfigService service(options);
        (void)service.Activate();
    });
    return 0;
}
