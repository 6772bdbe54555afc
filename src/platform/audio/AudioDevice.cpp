/*
 * Opens and closes SDL audio and its mixer as one unit, remembering success or failure so that
 * repeated ensureOpen() calls return at once. close() clears both states, so a later ensureOpen()
 * tries again.
 */
#include "platform/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>

#include "platform/LogSink.h"

namespace platform {

AudioDevice::~AudioDevice() {
    close();
}

bool AudioDevice::ensureOpen() {
    if (open_ || failed_) {
        return open_;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        platform::logFormat("AudioEngine: no audio (%s); running silent", SDL_GetError());
        failed_ = true;
        return false;
    }
    // The music is Ogg Vorbis; WAV needs no decoder library.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
        platform::logFormat("AudioEngine: no Ogg support (%s)", Mix_GetError());
    } else {
        // Recorded so that Mix_Quit() runs only after a successful Mix_Init(); without Ogg the
        // device still opens.
        mixInit_ = true;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        platform::logFormat("AudioEngine: cannot open the audio device (%s); running silent",
                            Mix_GetError());
        // Undoes the earlier steps in reverse, because close() skips its teardown while `open_` is
        // false.
        if (mixInit_) {
            Mix_Quit();
            mixInit_ = false;
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        failed_ = true;
        return false;
    }
    Mix_AllocateChannels(kChannels);
    open_ = true;
    return true;
}

void AudioDevice::close() {
    if (open_) {
        // Channel -1 means all channels; playback stops before the device closes.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_CloseAudio();
        if (mixInit_) {
            Mix_Quit();
            mixInit_ = false;
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        open_ = false;
    }
    failed_ = false;
}

}  // namespace platform
