#pragma once
// Decodes pictures (PNG, JPEG) to 32-bit RGBA on worker threads, so start-up
// does not wait for pictures the first screen does not show. A job is taken
// by whoever needs it first: a worker that reaches it, or the main thread at
// the picture's first draw, which decodes it at once when no worker has
// started it and otherwise waits for that worker.
//
// Decoded pixels are held only for pictures about to be drawn: the workers
// take the newest pictures first (a screen loads its pictures just before
// drawing them), stop while the decoded pictures nobody has taken yet pass a
// budget, and let go of one nobody took within a few seconds (its first
// draw decodes it then). Pictures from files are read when decoded, so a
// waiting picture holds only its name.
//
// Only decoding runs on the workers; textures are made on the main thread,
// like everything else of the scene graph.

#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct DecodedPicture {
    SurfacePtr rgba;  // null on failure
    bool opaque = false;
    std::string error;  // why it failed
};

// Decodes on the calling thread: any format SDL_image reads, converted to
// RGBA32; refuses pictures larger than maxSide on either axis. With `halve`,
// a picture of 64 pixels or more on both sides is kept at half its width and
// height (each pixel the alpha-weighted mean of the four it covers): for
// small windows, whose pictures have no half-size copy of their own.
DecodedPicture decodePicture(const std::string& bytes, int maxSide, bool halve = false);

// One picture's decoding, shared by the decoder and the texture waiting for it.
class PictureJob;

class PictureDecoder {
public:
    using Job = PictureJob;

    static PictureDecoder& shared();
    ~PictureDecoder();

    // Queues the bytes for decoding; the workers start on first use.
    std::shared_ptr<Job> submit(std::string bytes, int maxSide, bool halve = false);
    // Queues the picture file at `path`, read when it is decoded.
    std::shared_ptr<Job> submitFile(std::string path, int maxSide, bool halve = false);
    // The picture file at `path`, left for take to decode when it is wanted
    // again: no worker starts on it.
    std::shared_ptr<Job> parkFile(std::string path, int maxSide, bool halve = false);
    // The decoded picture, once: decoded here if no worker took the job yet.
    DecodedPicture take(const std::shared_ptr<Job>& job);
    // The picture is no longer wanted: a queued job is dropped.
    void abandon(const std::shared_ptr<Job>& job);
    // Drops the queue and stops the workers (they finish the picture in
    // hand); jobs left are decoded by take. The next submit starts them again.
    void shutdown();

    // Decoded pixels held for pictures nobody has taken yet (tests).
    size_t heldBytes();
    // How long a decoded picture waits to be taken (tests shorten it).
    void setHoldTime(std::chrono::milliseconds t);

private:
    using Clock = std::chrono::steady_clock;

    PictureDecoder() = default;
    std::shared_ptr<Job> enqueue(std::string bytes, std::string path, int maxSide, bool halve);
    void workerMain();
    void startWorkers();
    // Lets go of decoded pictures nobody took in time; they are decoded
    // again by take. Called with the lock held.
    void dropStale(Clock::time_point now);
    void forget(const std::shared_ptr<Job>& job);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<std::shared_ptr<Job>> queue_;
    std::vector<std::shared_ptr<Job>> held_;  // decoded, not taken yet
    size_t heldBytes_ = 0;
    // A decoded picture not taken by then is let go.
    std::chrono::milliseconds holdFor_{3000};
    std::vector<std::thread> workers_;
    bool stopping_ = false;
};

class PictureJob {
    friend class PictureDecoder;
    // Parked: its pixels were let go; take decodes it again.
    enum class State { Queued, Running, Done, Parked, Taken };
    std::string bytes;
    std::string path;  // read when decoded, when there are no bytes
    int maxSide = 0;
    bool halve = false;
    State state = State::Queued;
    DecodedPicture result;
    size_t resultBytes = 0;
    std::chrono::steady_clock::time_point doneAt;
};

}  // namespace platform
