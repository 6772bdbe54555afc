#pragma once
// Decodes pictures (PNG, JPEG) to 32-bit RGBA on worker threads, so start-up
// does not wait for pictures the first screen does not show. A job is taken
// by whoever needs it first: a worker that reaches it, or the main thread at
// the picture's first draw, which decodes it at once when no worker has
// started it and otherwise waits for that worker.
//
// Only decoding runs on the workers; files are read and textures made on the
// main thread, like everything else of the scene graph.

#include <SDL.h>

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
    // The decoded picture, once: decoded here if no worker took the job yet.
    DecodedPicture take(const std::shared_ptr<Job>& job);
    // The picture is no longer wanted: a queued job is dropped.
    void abandon(const std::shared_ptr<Job>& job);
    // Drops the queue and stops the workers (they finish the picture in
    // hand); jobs left are decoded by take. The next submit starts them again.
    void shutdown();

private:
    PictureDecoder() = default;
    void workerMain();
    void startWorkers();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<std::shared_ptr<Job>> queue_;
    std::vector<std::thread> workers_;
    bool stopping_ = false;
};

class PictureJob {
    friend class PictureDecoder;
    enum class State { Queued, Running, Done, Taken };
    std::string bytes;
    int maxSide = 0;
    bool halve = false;
    State state = State::Queued;
    DecodedPicture result;
};

}  // namespace platform
