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

}  // namespace

DecodedPicture decodePicture(const std::string& bytes, int maxSide) {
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

std::shared_ptr<PictureDecoder::Job> PictureDecoder::submit(std::string bytes, int maxSide) {
    auto job = std::make_shared<Job>();
    job->bytes = std::move(bytes);
    job->maxSide = maxSide;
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
        DecodedPicture result = decodePicture(job->bytes, job->maxSide);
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
        DecodedPicture result = decodePicture(job->bytes, job->maxSide);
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
