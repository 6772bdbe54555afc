/*
 * Grows libcurl header lists without losing them on failure, and initialises libcurl once however
 * many threads ask.
 */
#include "platform/http/CurlHandles.h"

#include <cstdio>
#include <mutex>

#include "platform/LogSink.h"

namespace platform {

bool CurlHeaderList::append(const std::string& line) {
    // Null leaves the old list intact, so list_ must keep its pointer until the append has
    // succeeded.
    curl_slist* grown = curl_slist_append(list_, line.c_str());
    if (grown == nullptr) {
        return false;
    }
    list_ = grown;
    return true;
}

void ensureCurlGlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] {
        const CURLcode rc = curl_global_init(CURL_GLOBAL_DEFAULT);
        if (rc != CURLE_OK) {
            platform::logFormat("HttpClient: curl_global_init failed: %s", curl_easy_strerror(rc));
        }
    });
}

}  // namespace platform
