/*
 * Queues HTTP requests from the owning thread to one worker and brings the results back as events.
 * send stores the callbacks under a new id and queues a job; the worker drives the transfers and
 * queues events, which pump matches to the callbacks by id. An event whose id has no entry is
 * ignored, which is how cancel silences results already queued. queueMutex_ guards what both
 * threads touch, callbackMutex_ the callbacks and limits, and no code here holds both at once.
 * Callbacks run with neither held, so they may call send or cancel.
 */
#include "platform/http/HttpClient.h"

#include <atomic>
#include <cstdio>
#include <utility>

#include "platform/Fault.h"
#include "platform/LogSink.h"
#include "platform/http/CurlTransfer.h"

namespace platform {
namespace {

std::mutex& instanceMutex() {
    static std::mutex m;
    return m;
}

// Atomic because the worker reads it while another thread may be setting it.
std::atomic<void (*)()>& eventWaker() {
    static std::atomic<void (*)()> waker{nullptr};
    return waker;
}

std::unique_ptr<HttpClient>& instanceSlot() {
    static std::unique_ptr<HttpClient> slot;
    return slot;
}

const char* methodName(const HttpRequest& r) {
    return r.method == HttpMethod::Post ? "POST" : "GET";
}

// Transport failures only: a reply with an HTTP error status has failure None and is not logged.
void logFailure(const HttpRequest& request, const HttpResponse& response) {
    if (response.failure != HttpFailure::None) {
        platform::logFormat("HttpClient: %s %s failed (%s): %s", methodName(request),
                            request.url.c_str(), httpFailureName(response.failure),
                            response.error.c_str());
    }
}

}  // namespace

HttpClient& HttpClient::getInstance() {
    std::lock_guard<std::mutex> lock(instanceMutex());
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<HttpClient>();
    }
    return *slot;
}

void HttpClient::purge() {
    std::unique_ptr<HttpClient> old;
    {
        std::lock_guard<std::mutex> lock(instanceMutex());
        // Emptying the slot under the lock means a later getInstance builds a fresh client.
        old = std::move(instanceSlot());
    }
    // Destroyed outside the lock: shutting down joins the worker.
}

size_t HttpClient::pumpShared() {
    HttpClient* client = nullptr;
    {
        std::lock_guard<std::mutex> lock(instanceMutex());
        client = instanceSlot().get();
    }
    // Pumped after the lock is released: a callback may call getInstance, which takes the same
    // non-recursive mutex and would deadlock.
    return client != nullptr ? client->pump() : 0;
}

HttpClient::HttpClient(const HttpLimits& limits) : limits_(limits) {
    ensureCurlGlobalInit();
    multi_.reset(curl_multi_init());
    if (!multi_) {
        platform::logFormat("HttpClient: curl_multi_init failed; requests will fail");
        return;
    }
    // Started last, when every member is built, because the worker uses the queues and mutexes at
    // once. Without a multi handle there is no worker, and send reports the failure itself.
    worker_ = std::thread([this] { workerMain(); });
}

HttpClient::~HttpClient() {
    shutdown();
}

void HttpClient::setLimits(const HttpLimits& limits) {
    std::lock_guard<std::mutex> lock(callbackMutex_);
    // Requests already sent keep the copy in their Job, so the worker never reads limits_.
    limits_ = limits;
}

HttpLimits HttpClient::limits() const {
    std::lock_guard<std::mutex> lock(callbackMutex_);
    return limits_;
}

HttpClient::RequestId HttpClient::send(HttpRequest request, CompletionCallback onComplete,
                                       ProgressCallback onProgress) {
    if (stopping_) {
        platform::logFormat("HttpClient: %s %s refused: the client is shut down",
                            methodName(request), request.url.c_str());
        return 0;
    }
    const bool reportProgress = static_cast<bool>(onProgress);
    RequestId id = 0;
    HttpLimits limits;
    {
        std::lock_guard<std::mutex> lock(callbackMutex_);
        id = nextId_++;
        // Stored before the job is queued, since pump discards an event whose id has no entry.
        callbacks_[id] = Callbacks{std::move(onComplete), std::move(onProgress)};
        limits = limits_;
    }
    if (!multi_) {
        HttpResponse r;
        r.failure = HttpFailure::Other;
        r.error = "the HTTP client could not start";
        // Queued rather than called directly, so that even here onComplete runs from pump and
        // never inside send.
        pushEvent(Event::completion(id, std::move(r)));
        return id;
    }
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        incoming_.push_back(Job{id, std::move(request), limits, reportProgress});
    }
    wakeWorker();
    return id;
}

HttpClient::RequestId HttpClient::post(const std::string& url, std::string body,
                                       const std::vector<std::string>& headerLines,
                                       CompletionCallback onComplete) {
    HttpRequest r = HttpRequest::post(url, std::move(body));
    r.headerLines = headerLines;
    return send(std::move(r), std::move(onComplete));
}

HttpClient::RequestId HttpClient::get(const std::string& url, CompletionCallback onComplete) {
    return send(HttpRequest::get(url), std::move(onComplete));
}

HttpClient::RequestId HttpClient::download(const std::string& url, const std::string& file,
                                           CompletionCallback onComplete,
                                           ProgressCallback onProgress) {
    return send(HttpRequest::download(url, file), std::move(onComplete), std::move(onProgress));
}

void HttpClient::cancel(RequestId id) {
    // Declared outside both blocks so that the callbacks, and whatever they captured, are
    // destroyed after the locks are released; a destructor among them may call the client.
    Callbacks dropped;
    {
        std::lock_guard<std::mutex> lock(callbackMutex_);
        auto it = callbacks_.find(id);
        if (it == callbacks_.end()) {
            return;
        }
        dropped = std::move(it->second);
        callbacks_.erase(it);
    }
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        std::erase_if(incoming_, [id](const Job& j) { return j.id == id; });
        // Needed when the worker has already taken the job: it looks for this id among its running
        // transfers on its next pass. An id that matches nothing there is harmless.
        cancelled_.push_back(id);
    }
    wakeWorker();
}

size_t HttpClient::pump() {
    if (pumping_ || stopping_) {
        return 0;
    }
    // Cleared by the destructor, so that no way out of pump leaves the flag set and blocks later
    // calls.
    struct PumpingFlag {
        bool& flag;
        explicit PumpingFlag(bool& f) : flag(f) { flag = true; }
        ~PumpingFlag() { flag = false; }
    } pumping(pumping_);

    std::vector<Event> events;
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        events.swap(events_);
        // The indexes refer to the vector just swapped out. If an index of 3 stayed behind, the
        // next report for that id would write to events_[3] of an empty vector.
        queuedProgress_.clear();
    }
    size_t delivered = 0;
    for (Event& e : events) {
        // A callback may have shut the client down: nothing more runs then.
        if (stopping_) {
            break;
        }
        Callbacks cb;
        {
            std::lock_guard<std::mutex> lock(callbackMutex_);
            auto it = callbacks_.find(e.id);
            if (it == callbacks_.end()) {
                continue;  // cancelled
            }
            if (e.isCompletion) {
                // Moved out and erased before the call, so onComplete already sees pendingCount
                // without this request, and cancelling its own id does nothing.
                cb = std::move(it->second);
                callbacks_.erase(it);
            } else {
                // Copied, because later reports still need the stored one, and a callback that
                // cancels its own request must not destroy the function being run.
                cb.onProgress = it->second.onProgress;
            }
        }
        if (e.isCompletion) {
            // Counted even when the request has no onComplete.
            ++delivered;
            if (cb.onComplete) {
                guardCall([&] { cb.onComplete(e.response); });
            }
        } else if (cb.onProgress) {
            guardCall([&] { cb.onProgress(e.done, e.total); });
        }
    }
    return delivered;
}

size_t HttpClient::pendingCount() const {
    std::lock_guard<std::mutex> lock(callbackMutex_);
    return callbacks_.size();
}

void HttpClient::shutdown() {
    // Only the first caller gets past this, so the join happens once. The flag also makes send
    // refuse, pump stop and the worker leave its loop.
    if (stopping_.exchange(true)) {
        return;
    }
    wakeWorker();
    if (worker_.joinable()) {
        // Joined before the queues are cleared, as a running worker could still add events
        // afterwards.
        worker_.join();
    }
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        incoming_.clear();
        cancelled_.clear();
        events_.clear();
        queuedProgress_.clear();
    }
    // The callbacks (and what they hold) are released here, on the owning
    // thread, outside the lock.
    std::unordered_map<RequestId, Callbacks> dropped;
    {
        std::lock_guard<std::mutex> lock(callbackMutex_);
        dropped.swap(callbacks_);
    }
}

HttpResponse HttpClient::postBlocking(const std::string& url, const std::string& body,
                                      const std::vector<std::string>& headerLines) {
    HttpRequest r = HttpRequest::post(url, body);
    r.headerLines = headerLines;
    return performBlocking(r);
}

HttpResponse HttpClient::performBlocking(const HttpRequest& request) {
    // Has its own easy handle and passes no progress sink, so it works without the worker and even
    // after shutdown. The limits are those in force at the call.
    CurlTransfer transfer(request, limits());
    HttpResponse r;
    if (auto failed = transfer.prepare()) {
        r = std::move(*failed);
    } else {
        r = transfer.perform();
    }
    logFailure(request, r);
    return r;
}

void HttpClient::wakeWorker() {
    if (multi_) {
        // May be called from another thread than the polling one. A wake-up sent while the worker
        // is busy is not lost: the next curl_multi_poll returns at once.
        curl_multi_wakeup(multi_.get());
    }
}

void HttpClient::setEventWaker(void (*waker)()) {
    eventWaker().store(waker);
}

void HttpClient::pushEvent(Event event) {
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        if (event.isCompletion) {
            // Ends the folding for this request. A report already queued stays in front of the
            // completion and is delivered first.
            queuedProgress_.erase(event.id);
        }
        events_.push_back(std::move(event));
    }
    // Loaded once, so a waker reset to null between test and call does no harm, and called without
    // the lock.
    if (auto waker = eventWaker().load()) {
        waker();
    }
}

void HttpClient::pushProgress(RequestId id, uint64_t done, uint64_t total) {
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        auto it = queuedProgress_.find(id);
        if (it != queuedProgress_.end()) {
            // Overwrites the waiting report in place: 1000 of 5000 followed by 2000 of 5000 before
            // a pump gives one event, 2000 of 5000. The waker already ran when that event was
            // queued.
            events_[it->second].done = done;
            events_[it->second].total = total;
            return;
        }
        queuedProgress_[id] = events_.size();
        events_.push_back(Event::progress(id, done, total));
    }
    if (auto waker = eventWaker().load()) {
        waker();
    }
}

void HttpClient::workerMain() {
    // Keyed by easy handle in the map below, as that is what libcurl's messages identify a
    // transfer by.
    struct Active {
        RequestId id;
        std::unique_ptr<CurlTransfer> transfer;
    };
    // Declared after multi_ was created and cleared before this returns, so
    // every easy handle leaves the multi handle before it is cleaned up.
    std::unordered_map<CURL*, Active> active;

    auto complete = [this](RequestId id, const HttpRequest& request, HttpResponse response) {
        logFailure(request, response);
        pushEvent(Event::completion(id, std::move(response)));
    };

    while (!stopping_) {
        std::vector<Job> jobs;
        std::vector<RequestId> cancels;
        {
            std::lock_guard<std::mutex> lock(queueMutex_);
            jobs.swap(incoming_);
            cancels.swap(cancelled_);
        }
        for (RequestId id : cancels) {
            // Destroying the transfer detaches its handle and deletes its part file; no event is
            // queued.
            std::erase_if(active, [id](const auto& entry) { return entry.second.id == id; });
        }
        for (Job& job : jobs) {
            CurlTransfer::ProgressSink sink;
            if (job.reportProgress) {
                const RequestId id = job.id;
                sink = [this, id](uint64_t done, uint64_t total) {
                    pushProgress(id, done, total);
                    // False makes libcurl abort the transfer, so a shutdown need not wait for a
                    // long download.
                    return !stopping_;
                };
            }
            auto transfer =
                std::make_unique<CurlTransfer>(std::move(job.request), job.limits, std::move(sink));
            // A transfer that fails here or in attach never enters active; it is destroyed at the
            // end of this pass, after its failure has been queued.
            if (auto failed = transfer->prepare()) {
                complete(job.id, transfer->request(), std::move(*failed));
                continue;
            }
            if (!transfer->attach(multi_.get())) {
                HttpResponse r;
                r.failure = HttpFailure::Other;
                r.error = "curl_multi_add_handle failed";
                complete(job.id, transfer->request(), std::move(r));
                continue;
            }
            // Fetched first because the arguments of emplace have no fixed order: the move could
            // empty transfer before handle() is called.
            CURL* easy = transfer->handle();
            active.emplace(easy, Active{job.id, std::move(transfer)});
        }

        int running = 0;
        curl_multi_perform(multi_.get(), &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi_.get(), &left)) {
            if (msg->msg != CURLMSG_DONE) {
                continue;
            }
            // Read before the entry is erased, since removing the handle from the multi handle
            // invalidates msg.
            const CURLcode code = msg->data.result;
            auto it = active.find(msg->easy_handle);
            if (it == active.end()) {
                continue;
            }
            // Builds the response, and renames a finished download, before the event is queued, so
            // onComplete finds the file in place.
            HttpResponse r = it->second.transfer->finish(code);
            const RequestId id = it->second.id;
            logFailure(it->second.transfer->request(), r);
            // Frees the handle; the id was copied above because it lives in this entry.
            active.erase(it);
            pushEvent(Event::completion(id, std::move(r)));
        }
        if (stopping_) {
            break;
        }
        // Sleeps until a socket is ready, a time-out is due or send() wakes us.
        curl_multi_poll(multi_.get(), nullptr, 0, 1000, nullptr);
    }
    // Abandons what is still running; unfinished part files are removed.
    active.clear();
}

}  // namespace platform
