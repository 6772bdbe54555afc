#pragma once
// One transfer on a libcurl easy handle: sets the handle up from a request and
// the limits, collects the reply (in memory or in "<file>.part"), and turns
// the result into an HttpResponse. Used by the client's worker and by the
// blocking post alike.

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/http/CurlHandles.h"
#include "platform/http/HttpLimits.h"
#include "platform/http/HttpRequest.h"
#include "platform/http/HttpResponse.h"

namespace platform {

class CurlTransfer {
public:
    // Bytes received so far and the announced total (0 when unknown); returning
    // false aborts the transfer.
    using ProgressSink = std::function<bool(uint64_t done, uint64_t total)>;

    CurlTransfer(HttpRequest request, const HttpLimits& limits, ProgressSink progress = {});
    // Detaches from the multi handle and removes an unfinished "<file>.part".
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    // Builds the easy handle (and opens the part file). On failure returns the
    // response that reports it; the transfer must not be run then.
    std::optional<HttpResponse> prepare();
    // Adds the handle to `multi`; it is removed again on destruction.
    bool attach(CURLM* multi);
    CURL* handle() const { return easy_.get(); }
    const HttpRequest& request() const { return request_; }

    // Runs the transfer on the calling thread (blocking use).
    HttpResponse perform();
    // Builds the response once libcurl reported the transfer done with `code`.
    HttpResponse finish(CURLcode code);

private:
    struct FileCloser {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };

    static size_t onWrite(char* data, size_t size, size_t count, void* self);
    static int onProgress(void* self, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal,
                          curl_off_t ulNow);
    std::string partPath() const { return request_.saveToFile + ".part"; }
    bool closePartFile();
    void removePartFile();

    HttpRequest request_;
    HttpLimits limits_;
    ProgressSink progress_;
    CurlEasy easy_;
    CurlHeaderList headers_;
    CURLM* multi_ = nullptr;
    std::unique_ptr<std::FILE, FileCloser> file_;
    bool partCreated_ = false;
    std::string body_;
    uint64_t received_ = 0;
    uint64_t lastDone_ = 0, lastTotal_ = 0;
    bool tooLarge_ = false;
    bool writeFailed_ = false;
    char errorText_[CURL_ERROR_SIZE] = {};
};

}  // namespace platform
