#pragma once
// The game's HTTP client: requests run on libcurl's multi interface in one
// worker thread; their progress and completions are queued there and handed
// to the callbacks only when the owning (main) thread calls pump(), which the
// director does at the start of every frame (installHttpFrameHook).
//
// send, cancel, pump and shutdown belong to the owning thread. Callbacks run
// through guardCall: an exception they throw goes to the fault handler. After
// shutdown no callback runs again.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/http/CurlHandles.h"
#include "platform/http/HttpLimits.h"
#include "platform/http/HttpRequest.h"
#include "platform/http/HttpResponse.h"

namespace platform {

class HttpClient {
public:
    using RequestId = uint64_t;  // 0 is never a request
    using CompletionCallback = std::function<void(const HttpResponse&)>;
    using ProgressCallback = std::function<void(uint64_t done, uint64_t total)>;

    static HttpClient& getInstance();
    // Shuts the shared instance down and destroys it (tests; the end of main).
    static void purge();
    // Pumps the shared instance if one exists; never creates it (the frame hook).
    static size_t pumpShared();
    // Called on the worker thread whenever a completion or progress report is
    // queued, so a main loop sleeping on its event queue wakes to pump it.
    // Must be safe to call from any thread.
    static void setEventWaker(void (*waker)());

    explicit HttpClient(const HttpLimits& limits = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Applies to requests sent from now on.
    void setLimits(const HttpLimits& limits);
    HttpLimits limits() const;

    // Starts the request and returns at once. onComplete runs exactly once from
    // a later pump() unless the request is cancelled or the client shut down;
    // onProgress may run before it. Returns 0 (and calls nothing) after shutdown.
    RequestId send(HttpRequest request, CompletionCallback onComplete,
                   ProgressCallback onProgress = {});
    RequestId post(const std::string& url, std::string body,
                   const std::vector<std::string>& headerLines, CompletionCallback onComplete);
    RequestId get(const std::string& url, CompletionCallback onComplete);
    RequestId download(const std::string& url, const std::string& file,
                       CompletionCallback onComplete, ProgressCallback onProgress = {});

    // Drops the request: none of its callbacks will run; a download's part
    // file is removed.
    void cancel(RequestId id);

    // Delivers queued progress reports and completions on the calling thread.
    // Returns the number of completions delivered. A nested call does nothing.
    size_t pump();
    // Requests whose completion has not been delivered yet.
    size_t pendingCount() const;

    // Stops the worker and abandons every pending request without calling
    // back. Idempotent; the destructor calls it.
    void shutdown();
    bool isShutDown() const { return stopping_; }

    // A POST that runs on the calling thread and returns the reply (the
    // desktop's blocking form; it does not need the worker).
    HttpResponse postBlocking(const std::string& url, const std::string& body,
                              const std::vector<std::string>& headerLines = {});
    HttpResponse performBlocking(const HttpRequest& request);

private:
    struct Job {
        RequestId id;
        HttpRequest request;
        HttpLimits limits;
        bool reportProgress;
    };
    struct Event {
        RequestId id = 0;
        bool isCompletion = false;
        uint64_t done = 0, total = 0;
        HttpResponse response;

        static Event completion(RequestId id, HttpResponse response) {
            Event e;
            e.id = id;
            e.isCompletion = true;
            e.response = std::move(response);
            return e;
        }
        static Event progress(RequestId id, uint64_t done, uint64_t total) {
            Event e;
            e.id = id;
            e.done = done;
            e.total = total;
            return e;
        }
    };
    struct Callbacks {
        CompletionCallback onComplete;
        ProgressCallback onProgress;
    };

    void workerMain();
    void pushEvent(Event event);
    void pushProgress(RequestId id, uint64_t done, uint64_t total);
    void wakeWorker();

    CurlMulti multi_;
    std::thread worker_;
    std::atomic<bool> stopping_{false};

    // Shared with the worker.
    mutable std::mutex queueMutex_;
    std::vector<Job> incoming_;
    std::vector<RequestId> cancelled_;
    std::vector<Event> events_;
    // Index into events_ of a queued progress report, so a burst of reports
    // for one request is folded into the latest.
    std::unordered_map<RequestId, size_t> queuedProgress_;

    // Owning thread only (guarded all the same, since callbacks may send).
    mutable std::mutex callbackMutex_;
    std::unordered_map<RequestId, Callbacks> callbacks_;
    RequestId nextId_ = 1;
    HttpLimits limits_;
    bool pumping_ = false;
};

}  // namespace platform
