#pragma once
// Owning handles for SDL_mixer's loaded sounds. Freeing a chunk halts the
// channels still playing it; freeing music halts it if it is playing.

#include <SDL_mixer.h>

#include <memory>

namespace platform {

struct MusicDeleter {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

using MusicHandle = std::unique_ptr<Mix_Music, MusicDeleter>;
using ChunkHandle = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

}  // namespace platform
