/*
 * Maps each failure kind to a fixed English phrase held in static storage, so the caller never
 * frees it.
 */
#include "platform/http/HttpResponse.h"

namespace platform {

const char* httpFailureName(HttpFailure failure) {
    // Without a default label a compiler can warn about a newly added value; until handled, it
    // would return "other".
    switch (failure) {
        case HttpFailure::None:
            return "none";
        case HttpFailure::ConnectFailed:
            return "connect failed";
        case HttpFailure::TimedOut:
            return "timed out";
        case HttpFailure::ConnectionLost:
            return "connection lost";
        case HttpFailure::TooLarge:
            return "reply too large";
        case HttpFailure::UnsupportedUrl:
            return "unsupported url";
        case HttpFailure::FileError:
            return "file error";
        case HttpFailure::Other:
            break;
    }
    return "other";
}

}  // namespace platform
