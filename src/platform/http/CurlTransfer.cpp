/*
 * Runs one HTTP exchange on a libcurl easy handle and turns its outcome into an HttpResponse.
 * prepare must succeed first; then either perform blocks until the end, or attach hands the handle
 * to a multi handle whose driver later calls finish. Meanwhile libcurl calls onWrite and
 * onProgress with this object's address. When onWrite stops a transfer it sets a flag, from which
 * finish takes the real reason. A download grows in a part file that gets its final name only on
 * success.
 */
#include "platform/http/CurlTransfer.h"

#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace platform {
namespace {

// Judges the transport only: a 404 reply arrives as CURLE_OK and so gives None, with the status
// left to tell the story.
HttpFailure classify(CURLcode code) {
    switch (code) {
        case CURLE_OK:
            return HttpFailure::None;
        case CURLE_COULDNT_CONNECT:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return HttpFailure::ConnectFailed;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpFailure::TimedOut;
        case CURLE_GOT_NOTHING:
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
        case CURLE_PARTIAL_FILE:
            return HttpFailure::ConnectionLost;
        case CURLE_FILESIZE_EXCEEDED:
            return HttpFailure::TooLarge;
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT:
            return HttpFailure::UnsupportedUrl;
        default:
            return HttpFailure::Other;
    }
}

bool hasHeader(const std::vector<std::string>& lines, const char* name) {
    const size_t n = std::strlen(name);
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        // The character after the name must end it: for "Expect", the line "expect: x" matches,
        // but "Expectation: 1" has 'a' at index 6 and does not. A semicolon is libcurl's way to
        // write a header with no value.
        return line.size() >= n && strncasecmp(line.c_str(), name, n) == 0 &&
               (line.size() == n || line[n] == ':' || line[n] == ';');
    });
}

}  // namespace

CurlTransfer::CurlTransfer(HttpRequest request, const HttpLimits& limits, ProgressSink progress)
    : request_(std::move(request)), limits_(limits), progress_(std::move(progress)) {}

CurlTransfer::~CurlTransfer() {
    // The easy handle has to leave the multi handle before easy_ cleans it up, so the multi handle
    // must outlive this object. In blocking use multi_ stays null.
    if (multi_ != nullptr && easy_) {
        curl_multi_remove_handle(multi_, easy_.get());
    }
    removePartFile();
}

std::optional<HttpResponse> CurlTransfer::prepare() {
    auto failed = [](HttpFailure failure, std::string error) {
        HttpResponse r;
        r.failure = failure;
        r.error = std::move(error);
        return r;
    };

    ensureCurlGlobalInit();
    easy_.reset(curl_easy_init());
    if (!easy_) {
        return failed(HttpFailure::Other, "curl_easy_init failed");
    }
    CURL* h = easy_.get();
    const bool download = request_.isDownload();

    CURLcode rc = CURLE_OK;
    // The first error sticks in rc and turns the later calls into no-ops, so one check after the
    // last option covers them all.
    auto set = [&](CURLoption option, auto value) {
        if (rc == CURLE_OK) {
            rc = curl_easy_setopt(h, option, value);
        }
    };
    set(CURLOPT_ERRORBUFFER, errorText_);
    set(CURLOPT_URL, request_.url.c_str());
    // Signals are not safe in a worker thread; libcurl then relies on the
    // threaded resolver for its time-outs.
    set(CURLOPT_NOSIGNAL, 1L);
#if LIBCURL_VERSION_NUM >= 0x075500
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
    set(CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
    set(CURLOPT_REDIR_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
    // A POST never follows a redirect: a 307 or 308 would send the body (a
    // report with the install's id) to whatever host the reply names. Its
    // 3xx is the answer.
    set(CURLOPT_FOLLOWLOCATION, request_.method == HttpMethod::Post ? 0L : 1L);
    set(CURLOPT_MAXREDIRS, limits_.maxRedirects);
    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits_.connectTimeout.count()));
    const auto total = download ? limits_.downloadTimeout : limits_.requestTimeout;
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(total.count()));
    if (download) {
        set(CURLOPT_LOW_SPEED_LIMIT, limits_.lowSpeedBytes);
        set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits_.lowSpeedTime.count()));
        // Zero means no cap for files; onWrite applies the same rule.
        if (limits_.maxFileBytes > 0) {
            set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.maxFileBytes));
        }
    } else {
        set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.maxBodyBytes));
    }

    // libcurl does not copy the POSTFIELDS data, so request_.body must stay unchanged until the
    // transfer ends. The explicit size lets the body contain zero bytes.
    if (request_.method == HttpMethod::Post) {
        set(CURLOPT_POST, 1L);
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
        set(CURLOPT_POSTFIELDS, request_.body.data());
    } else {
        set(CURLOPT_HTTPGET, 1L);
    }

    bool headersOk = true;
    for (const std::string& line : request_.headerLines) {
        headersOk = headersOk && headers_.append(line);
    }
    // An empty "Expect:" stops libcurl from waiting for "100 Continue" on
    // larger bodies.
    if (!hasHeader(request_.headerLines, "Expect")) {
        headersOk = headersOk && headers_.append("Expect:");
    }
    if (!headersOk) {
        return failed(HttpFailure::Other, "out of memory building the request headers");
    }
    set(CURLOPT_HTTPHEADER, headers_.get());

    set(CURLOPT_WRITEFUNCTION, &CurlTransfer::onWrite);
    set(CURLOPT_WRITEDATA, static_cast<void*>(this));
    set(CURLOPT_XFERINFOFUNCTION, &CurlTransfer::onProgress);
    set(CURLOPT_XFERINFODATA, static_cast<void*>(this));
    set(CURLOPT_NOPROGRESS, 0L);

    // Checked before the part file is opened, so a failed set-up leaves nothing on disk.
    if (rc != CURLE_OK) {
        return failed(
            rc == CURLE_UNSUPPORTED_PROTOCOL ? HttpFailure::UnsupportedUrl : HttpFailure::Other,
            std::string("request set-up failed: ") + curl_easy_strerror(rc));
    }

    if (download) {
        // "wb" empties a part file left by an earlier run: downloads start over and do not resume.
        file_.reset(std::fopen(partPath().c_str(), "wb"));
        if (!file_) {
            return failed(HttpFailure::FileError,
                          "cannot create " + partPath() + ": " + std::strerror(errno));
        }
        // Set only once the open succeeded, so that removePartFile never deletes a file this
        // transfer did not open.
        partCreated_ = true;
    }
    return std::nullopt;
}

bool CurlTransfer::attach(CURLM* multi) {
    if (curl_multi_add_handle(multi, easy_.get()) != CURLM_OK) {
        return false;
    }
    // Recorded only after a successful add, because the destructor takes a non-null multi_ to mean
    // the handle is attached.
    multi_ = multi;
    return true;
}

HttpResponse CurlTransfer::perform() {
    return finish(curl_easy_perform(easy_.get()));
}

// Returning anything but n makes libcurl abort with a write error, which classify would report as
// Other; the flags keep the actual cause for finish.
size_t CurlTransfer::onWrite(char* data, size_t size, size_t count, void* self) {
    auto* t = static_cast<CurlTransfer*>(self);
    const size_t n = size * count;
    if (t->file_) {
        // Tested before writing: with a limit of 100 and 90 received, a chunk of 20 would make
        // 110, so none of it is written.
        if (t->limits_.maxFileBytes > 0 && t->received_ + n > t->limits_.maxFileBytes) {
            t->tooLarge_ = true;
            return 0;
        }
        if (std::fwrite(data, 1, n, t->file_.get()) != n) {
            t->writeFailed_ = true;
            return 0;
        }
    } else {
        // A reply without Content-Length is only caught here.
        if (t->body_.size() + n > t->limits_.maxBodyBytes) {
            t->tooLarge_ = true;
            return 0;
        }
        t->body_.append(data, n);
    }
    t->received_ += n;
    return n;
}

int CurlTransfer::onProgress(void* self, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t,
                             curl_off_t) {
    auto* t = static_cast<CurlTransfer*>(self);
    if (!t->progress_) {
        return 0;
    }
    // Clamped before the cast, since a negative count would turn into a huge unsigned one.
    const auto done = static_cast<uint64_t>(std::max<curl_off_t>(dlNow, 0));
    // Both remembered values start at 0, so a first report of 0 of 0 is swallowed too.
    const auto total = static_cast<uint64_t>(std::max<curl_off_t>(dlTotal, 0));
    // libcurl calls this about once a second even when nothing moved.
    if (done == t->lastDone_ && total == t->lastTotal_) {
        return 0;
    }
    t->lastDone_ = done;
    t->lastTotal_ = total;
    // A non-zero result tells libcurl to abort the transfer.
    return t->progress_(done, total) ? 0 : 1;
}

bool CurlTransfer::closePartFile() {
    if (!file_) {
        return true;
    }
    // Ownership leaves file_ here, so the deleter cannot close the file a second time. A repeated
    // call finds file_ empty and returns true.
    std::FILE* f = file_.release();
    bool ok = std::fflush(f) == 0;
    // Flushed and synced before finish renames the file, so the final name is not given to data
    // still waiting in buffers.
    ok = ok && ::fsync(fileno(f)) == 0;
    // fclose stands on the left of && so that it runs even after a failed flush or sync.
    ok = (std::fclose(f) == 0) && ok;
    return ok;
}

void CurlTransfer::removePartFile() {
    // Closes the file before deleting it. After a successful rename partCreated_ is false and
    // nothing is removed; errors go to ec because the destructor also comes through here.
    file_.reset();
    if (partCreated_) {
        std::error_code ec;
        std::filesystem::remove(partPath(), ec);
        partCreated_ = false;
    }
}

HttpResponse CurlTransfer::finish(CURLcode code) {
    HttpResponse r;
    long status = 0;
    if (curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status) == CURLE_OK) {
        r.status = status;
    }
    r.failure = classify(code);
    // The flags override the libcurl code, which says only that the write callback refused data. A
    // size limit that libcurl detects itself arrives through classify instead.
    if (tooLarge_) {
        r.failure = HttpFailure::TooLarge;
    } else if (writeFailed_) {
        r.failure = HttpFailure::FileError;
    }
    if (r.failure != HttpFailure::None) {
        if (tooLarge_) {
            r.error = "reply body over the size limit";
        } else if (writeFailed_) {
            r.error = "cannot write " + partPath();
        } else {
            // libcurl does not fill the error buffer for every failure, hence the generic text as
            // fallback.
            r.error = errorText_[0] != '\0' ? errorText_ : curl_easy_strerror(code);
        }
    }

    if (request_.isDownload()) {
        const bool closed = closePartFile();
        // A close error counts only if the transfer itself went well; otherwise the first failure
        // stays the reported one.
        if (r.failure == HttpFailure::None && !closed) {
            r.failure = HttpFailure::FileError;
            r.error = "cannot finish writing " + partPath();
        }
        if (r.ok()) {
            std::error_code ec;
            std::filesystem::rename(partPath(), request_.saveToFile, ec);
            if (ec) {
                r.failure = HttpFailure::FileError;
                r.error = "cannot rename " + partPath() + ": " + ec.message();
            } else {
                // The part file now bears its final name, so the removePartFile call below must
                // have nothing to delete.
                partCreated_ = false;
                r.savedFile = request_.saveToFile;
            }
        }
        removePartFile();
    } else if (r.failure == HttpFailure::None) {
        // A body cut short by a failure is dropped, while a complete error page, such as that of a
        // 404, is passed on.
        r.body = std::move(body_);
    }
    body_.clear();
    return r;
}

}  // namespace platform
