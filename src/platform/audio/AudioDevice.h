#pragma once
// The audio output, opened on first need. When it cannot be opened (no sound
// device, no driver) that is logged once and the device stays closed: the
// audio engine then runs silent instead of retrying on every call.

namespace platform {

class AudioDevice {
public:
    static constexpr int kChannels = 32;  // effects that can sound at once

    AudioDevice() = default;
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Opens the device unless it is open or opening already failed; true when open.
    bool ensureOpen();
    bool isOpen() const { return open_; }
    // Closes it (every sound must be freed first) and forgets a failed attempt.
    void close();

private:
    bool open_ = false;
    bool failed_ = false;
    bool mixInit_ = false;
};

}  // namespace platform
