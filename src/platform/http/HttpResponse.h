#pragma once
// The outcome of one HTTP request.

#include <string>

namespace platform {

// Why a transfer did not complete. A reply with any HTTP status (404, 500 ...)
// is a completed transfer: failure stays None and status tells the rest.
enum class HttpFailure {
    None,
    ConnectFailed,   // no connection (refused, unresolved host)
    TimedOut,        // connect or total time-out, or the low-speed limit
    ConnectionLost,  // the server closed the connection or the reply was cut short
    TooLarge,        // the reply body exceeded the cap
    UnsupportedUrl,  // malformed URL or a scheme other than http and https
    FileError,       // the download file could not be written or renamed
    Other,
};

const char* httpFailureName(HttpFailure failure);

struct HttpResponse {
    // The HTTP status of the last reply received; 0 when none arrived. A
    // transfer cut short after the status line keeps the status it received,
    // with failure set.
    long status = 0;
    HttpFailure failure = HttpFailure::None;
    // The reply body (empty for a download to a file).
    std::string body;
    // What went wrong, readable; empty when the transfer completed.
    std::string error;
    // The file written by a download; empty unless it was saved.
    std::string savedFile;

    // The transfer completed and a reply (of any status) arrived.
    bool completed() const { return failure == HttpFailure::None && status != 0; }
    // Completed with a 2xx status.
    bool ok() const { return completed() && status >= 200 && status < 300; }
};

}  // namespace platform
