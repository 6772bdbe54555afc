/*
 * Turns picture bytes or picture files into RGBA surfaces, either on worker threads or on the
 * thread that asks for the result. A submitted job waits in a queue until a worker decodes it with
 * the mutex released and lists it among the held pictures, from where take moves the pixels out.
 * Once a job is shared, its state changes only under the one mutex, and that state decides who
 * decodes it, so no two threads work on the same job. One condition variable tells workers about
 * work, room or a stop; the other tells take that a running job has ended.
 */
#include "platform/PictureDecoder.h"

#include <SDL_image.h>

#include <optional>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>

namespace platform {

namespace {

// Stops at the first pixel that is not fully opaque, so atlases cost little.
bool allOpaque(const SDL_Surface& rgba) {
    for (int y = 0; y < rgba.h; ++y) {
        // Rows are found by pitch, not by width times four, because a surface may pad its rows.
        const auto* row =
            static_cast<const uint8_t*>(rgba.pixels) + static_cast<size_t>(y) * rgba.pitch;
        for (int x = 0; x < rgba.w; ++x) {
            // RGBA32 means byte order R, G, B, A on any machine, so byte 3 of a pixel is its
            // alpha.
            if (row[x * 4 + 3] != 0xFF) {
                return false;
            }
        }
    }
    return true;
}

// Two workers at most: the machine's other cores belong to the players'
// other programs, and start-up needs only the first screen's pictures soon.
unsigned workerCount() {
    // hardware_concurrency may return 0 when it cannot tell. 0, 1 or 2 cores give one worker; 3 or
    // more give two.
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 2u);
}

// Both sides must reach this: a 64x64 picture is halved to 32x32, a 64x63 one keeps its size.
constexpr int kSmallestHalved = 64;

// Decoded pictures nobody has taken yet, beyond which the workers wait: a
// screen's pictures fit, pictures loaded for later screens do not pile up.
constexpr size_t kLookAheadBytes = 8u << 20;
// Larger picture files are refused unread.
constexpr std::streamoff kMaxFileBytes = 64 << 20;

// Gives nullopt when the file cannot be opened, is over the limit or reads short. An empty file is
// not a failure here: it gives an empty string, which decodePicture then has to refuse.
std::optional<std::string> readPictureFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        return std::nullopt;
    }
    const std::streamoff size = in.tellg();
    if (size < 0 || size > kMaxFileBytes) {
        return std::nullopt;
    }
    std::string bytes(static_cast<size_t>(size), '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), size)) {
        return std::nullopt;
    }
    return bytes;
}

// The job's bytes, or its file's, decoded.
DecodedPicture decodeSource(const std::string& bytes, const std::string& path, int maxSide,
                            bool halve) {
    // Bytes win over a path. With neither, the empty bytes still go to decodePicture, so the
    // caller gets its error text.
    if (!bytes.empty() || path.empty()) {
        return decodePicture(bytes, maxSide, halve);
    }
    const std::optional<std::string> file = readPictureFile(path);
    if (!file) {
        DecodedPicture failed;
        failed.error = "cannot read " + path;
        return failed;
    }
    return decodePicture(*file, maxSide, halve);
}

// A failed picture counts as 0 bytes, so holding its error uses none of the look-ahead budget.
size_t pixelBytes(const DecodedPicture& p) {
    return p.rgba ? static_cast<size_t>(p.rgba->pitch) * static_cast<size_t>(p.rgba->h) : 0;
}

// Gives the strings' memory back, not only their contents.
void release(std::string& s) {
    // clear() would keep the capacity; swapping with a temporary frees it at once.
    std::string().swap(s);
}

// Odd sides round up: 65 pixels become 33, the last column being made from one source column.
// Returns null when no surface can be made, and the caller then keeps the full-size picture.
SurfacePtr halved(const SDL_Surface& rgba) {
    const int w = rgba.w, h = rgba.h;
    SurfacePtr out(
        SDL_CreateRGBSurfaceWithFormat(0, (w + 1) / 2, (h + 1) / 2, 32, SDL_PIXELFORMAT_RGBA32));
    if (!out) {
        return nullptr;
    }
    for (int y = 0; y < out->h; ++y) {
        auto* dst = static_cast<uint8_t*>(out->pixels) + static_cast<size_t>(y) * out->pitch;
        for (int x = 0; x < out->w; ++x) {
            uint32_t rgb[3] = {0, 0, 0};
            uint32_t alpha = 0, count = 0;
            // The bounds tests drop the missing neighbours at an odd right or bottom edge, so
            // count ends as 4, 2 or 1 and never 0.
            for (int dy = 0; dy < 2 && 2 * y + dy < h; ++dy) {
                const auto* row = static_cast<const uint8_t*>(rgba.pixels) +
                                  static_cast<size_t>(2 * y + dy) * rgba.pitch;
                for (int dx = 0; dx < 2 && 2 * x + dx < w; ++dx) {
                    const uint8_t* p = row + (2 * x + dx) * 4;
                    // Weighted by alpha, so clear pixels lend no colour to the edges.
                    for (int c = 0; c < 3; ++c) {
                        rgb[c] += p[c] * p[3];
                    }
                    alpha += p[3];
                    ++count;
                }
            }
            uint8_t* q = dst + x * 4;
            for (int c = 0; c < 3; ++c) {
                // Adding half the divisor rounds to nearest. One opaque pixel with red 200 beside
                // three clear ones sums to 51000 over alpha 255, which gives red 200 again, while
                // the alpha becomes (255 + 2) / 4 = 64.
                q[c] = static_cast<uint8_t>(alpha > 0 ? (rgb[c] + alpha / 2) / alpha : 0);
            }
            q[3] = static_cast<uint8_t>((alpha + count / 2) / count);
        }
    }
    return out;
}

}  // namespace

DecodedPicture decodePicture(const std::string& bytes, int maxSide, bool halve) {
    DecodedPicture out;
    // The stream reads the caller's bytes in place, without a copy; it is used up before this
    // function returns.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (rw == nullptr) {
        out.error = SDL_GetError();
        return out;
    }
    // The 1 makes SDL_image close the stream, on failure too, so no path below has to free it.
    SurfacePtr decoded(IMG_Load_RW(rw, 1));
    if (!decoded) {
        out.error = std::string("cannot decode: ") + IMG_GetError();
        return out;
    }
    // The limit applies to the full size, before halving: with maxSide 2048, a picture 3000 wide
    // is refused although its half would fit.
    if (decoded->w <= 0 || decoded->h <= 0 || decoded->w > maxSide || decoded->h > maxSide) {
        out.error =
            "unacceptable size " + std::to_string(decoded->w) + "x" + std::to_string(decoded->h);
        return out;
    }
    if (decoded->format->format == SDL_PIXELFORMAT_RGBA32) {
        out.rgba = std::move(decoded);
    } else {
        out.rgba.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!out.rgba) {
            out.error = std::string("cannot convert: ") + SDL_GetError();
            return out;
        }
    }
    // Halving comes after the conversion because halved reads four bytes per pixel in RGBA order.
    if (halve && out.rgba->w >= kSmallestHalved && out.rgba->h >= kSmallestHalved) {
        if (SurfacePtr small = halved(*out.rgba)) {
            out.rgba = std::move(small);
        }
    }
    out.opaque = allOpaque(*out.rgba);
    return out;
}

PictureDecoder& PictureDecoder::shared() {
    static PictureDecoder decoder;
    return decoder;
}

// Destroying a std::thread that is still joinable ends the program, so the workers are joined
// first.
PictureDecoder::~PictureDecoder() {
    shutdown();
}

// Called with the mutex held. New threads block on it at the top of workerMain until enqueue lets
// go, by which time the job is in the queue.
void PictureDecoder::startWorkers() {
    // Clears what an earlier shutdown left set; otherwise the new workers would return at once.
    stopping_ = false;
    for (unsigned i = workers_.size(); i < workerCount(); ++i) {
        workers_.emplace_back([this] { workerMain(); });
    }
}

std::shared_ptr<PictureDecoder::Job> PictureDecoder::submit(std::string bytes, int maxSide,
                                                            bool halve) {
    return enqueue(std::move(bytes), {}, maxSide, halve);
}

std::shared_ptr<PictureDecoder::Job> PictureDecoder::submitFile(std::string path, int maxSide,
                                                                bool halve) {
    return enqueue({}, std::move(path), maxSide, halve);
}

// Needs no lock: the job is not in the queue and no other thread has it yet.
std::shared_ptr<PictureDecoder::Job> PictureDecoder::parkFile(std::string path, int maxSide,
                                                              bool halve) {
    auto job = std::make_shared<Job>();
    job->path = std::move(path);
    job->maxSide = maxSide;
    job->halve = halve;
    job->state = Job::State::Parked;
    return job;
}

std::shared_ptr<PictureDecoder::Job> PictureDecoder::enqueue(std::string bytes, std::string path,
                                                             int maxSide, bool halve) {
    auto job = std::make_shared<Job>();
    job->bytes = std::move(bytes);
    job->path = std::move(path);
    job->maxSide = maxSide;
    job->halve = halve;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (workers_.empty()) {
            startWorkers();
        }
        queue_.push_back(job);
    }
    wake_.notify_one();
    return job;
}

// Called with the mutex held, and before resultBytes is cleared, since that is the amount to
// subtract. A job that is not held is left alone, so abandon may pass one in any state.
void PictureDecoder::forget(const std::shared_ptr<Job>& job) {
    if (auto it = std::find(held_.begin(), held_.end(), job); it != held_.end()) {
        held_.erase(it);
        heldBytes_ -= job->resultBytes;
        // Room for the workers again.
        wake_.notify_all();
    }
}

void PictureDecoder::dropStale(Clock::time_point now) {
    // Held in the order they were decoded: the oldest first.
    while (!held_.empty() && held_.front()->doneAt + holdFor_ <= now) {
        // The copy keeps the job alive when the list's own reference goes.
        const std::shared_ptr<Job> job = held_.front();
        held_.erase(held_.begin());
        heldBytes_ -= job->resultBytes;
        job->result = DecodedPicture{};
        job->resultBytes = 0;
        job->state = Job::State::Parked;
    }
}

DecodedPicture PictureDecoder::take(const std::shared_ptr<Job>& job) {
    std::unique_lock<std::mutex> lock(mutex_);
    // Only a running job is waited for; every other state can be settled at once.
    done_.wait(lock, [&] { return job->state != Job::State::Running; });
    if (job->state == Job::State::Done) {
        forget(job);
        job->state = Job::State::Taken;
        release(job->bytes);
        release(job->path);
        return std::move(job->result);
    }
    if (job->state == Job::State::Taken) {
        DecodedPicture gone;
        gone.error = "taken already";
        return gone;
    }
    // Queued, or let go: decoding it here is quicker than waiting.
    std::erase(queue_, job);
    // Marked before unlocking, so that a second take waits and abandon keeps away while the
    // strings are read without the lock.
    job->state = Job::State::Running;
    lock.unlock();
    DecodedPicture result = decodeSource(job->bytes, job->path, job->maxSide, job->halve);
    lock.lock();
    release(job->bytes);
    release(job->path);
    job->state = Job::State::Taken;
    // Wakes any other take waiting on this job; it finds the job Taken and gets the error.
    done_.notify_all();
    return result;
}

void PictureDecoder::abandon(const std::shared_ptr<Job>& job) {
    std::lock_guard<std::mutex> lock(mutex_);
    // A running job's strings are in use by the thread decoding it. If that is a worker, the
    // result joins the held pictures and dropStale lets it go later.
    if (job->state == Job::State::Running || job->state == Job::State::Taken) {
        return;
    }
    std::erase(queue_, job);
    forget(job);
    job->result = DecodedPicture{};
    job->state = Job::State::Taken;
    release(job->bytes);
    release(job->path);
}

void PictureDecoder::setHoldTime(std::chrono::milliseconds t) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        holdFor_ = t;
    }
    // Sleeping workers worked out their deadline from the old time and must do so again.
    wake_.notify_all();
}

size_t PictureDecoder::heldBytes() {
    std::lock_guard<std::mutex> lock(mutex_);
    return heldBytes_;
}

// Holds the mutex except while decoding or sleeping. Each round frees stale pictures first, so
// that their room counts in the budget test below.
void PictureDecoder::workerMain() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        dropStale(Clock::now());
        if (stopping_) {
            return;
        }
        // The budget is tested before a job starts, not against its size. With 7 MiB held, a
        // 2048x2048 picture (16 MiB) is still decoded; the workers then pause at 23 MiB.
        if (!queue_.empty() && heldBytes_ < kLookAheadBytes) {
            // The newest first: a screen loads its pictures just before it
            // draws them.
            std::shared_ptr<Job> job = queue_.back();
            queue_.pop_back();
            job->state = Job::State::Running;
            lock.unlock();
            DecodedPicture result = decodeSource(job->bytes, job->path, job->maxSide, job->halve);
            lock.lock();
            // Measured before the move, which leaves result without its surface.
            job->resultBytes = pixelBytes(result);
            job->result = std::move(result);
            job->state = Job::State::Done;
            job->doneAt = Clock::now();
            held_.push_back(job);
            heldBytes_ += job->resultBytes;
            done_.notify_all();
            continue;
        }
        // With nothing held there is no deadline to keep; otherwise the worker wakes when the
        // oldest picture expires. An early wake-up does no harm, as the loop tests everything
        // again.
        if (held_.empty()) {
            wake_.wait(lock);
        } else {
            wake_.wait_until(lock, held_.front()->doneAt + holdFor_);
        }
    }
}

void PictureDecoder::shutdown() {
    std::vector<std::thread> workers;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the lock, so a worker cannot test the flag, miss the notification and then
        // sleep on.
        stopping_ = true;
        // Jobs still queued stay Queued: take decodes them on the spot.
        queue_.clear();
        // The threads are joined outside the lock, which they need in order to see the flag. The
        // emptied list also makes the next enqueue start new workers.
        workers.swap(workers_);
    }
    wake_.notify_all();
    for (std::thread& t : workers) {
        t.join();
    }
}

}  // namespace platform
