#include "platform/PictureDecoder.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdint>

namespace platform {

namespace {

// Stops at the first pixel that is not fully opaque, so atlases cost little.
bool allOpaque(const SDL_Surface& rgba) {
    for (int y = 0; y < rgba.h; ++y) {
        const auto* row =
            static_cast<const uint8_t*>(rgba.pixels) + static_cast<size_t>(y) * rgba.pitch;
        for (int x = 0; x < rgba.w; ++x) {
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
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 2u);
}

constexpr int kSmallestHalved = 64;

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
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (rw == nullptr) {
        out.error = SDL_GetError();
        return out;
    }
    SurfacePtr decoded(IMG_Load_RW(rw, 1));
    if (!decoded) {
        out.error = std::string("cannot decode: ") + IMG_GetError();
        return out;
    }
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

PictureDecoder::~PictureDecoder() {
    shutdown();
}

void PictureDecoder::startWorkers() {
    stopping_ = false;
    for (unsigned i = workers_.size(); i < workerCount(); ++i) {
        workers_.emplace_back([this] { workerMain(); });
    }
}

std::shared_ptr<PictureDecoder::Job> PictureDecoder::submit(std::string bytes, int maxSide,
                                                            bool halve) {
    auto job = std::make_shared<Job>();
    job->bytes = std::move(bytes);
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

DecodedPicture PictureDecoder::take(const std::shared_ptr<Job>& job) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (job->state == Job::State::Queued) {
        // Nobody has started it: decoding it here is quicker than waiting.
        std::erase(queue_, job);
        job->state = Job::State::Running;
        lock.unlock();
        DecodedPicture result = decodePicture(job->bytes, job->maxSide, job->halve);
        lock.lock();
        job->bytes.clear();
        job->state = Job::State::Taken;
        return result;
    }
    done_.wait(lock, [&] { return job->state == Job::State::Done; });
    job->state = Job::State::Taken;
    return std::move(job->result);
}

void PictureDecoder::abandon(const std::shared_ptr<Job>& job) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (job->state == Job::State::Queued) {
        std::erase(queue_, job);
        job->state = Job::State::Taken;
        job->bytes.clear();
    }
}

void PictureDecoder::workerMain() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (stopping_) {
            return;
        }
        std::shared_ptr<Job> job = queue_.front();
        queue_.pop_front();
        job->state = Job::State::Running;
        lock.unlock();
        DecodedPicture result = decodePicture(job->bytes, job->maxSide, job->halve);
        lock.lock();
        job->bytes.clear();
        job->result = std::move(result);
        job->state = Job::State::Done;
        done_.notify_all();
    }
}

void PictureDecoder::shutdown() {
    std::vector<std::thread> workers;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        // Jobs still queued stay Queued: take decodes them on the spot.
        queue_.clear();
        workers.swap(workers_);
    }
    wake_.notify_all();
    for (std::thread& t : workers) {
        t.join();
    }
}

}  // namespace platform
