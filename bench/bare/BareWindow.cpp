// The bare SDL program that bench_window_cost sets beside the game: it opens
// a 540 x 960 window and clears and presents it 60 times a second, nothing
// else. What it costs is the floor any windowed program pays on the machine.
//
// Usage: bench_bare_window [--renderer software|accelerated] [--seconds N]

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    std::string renderer = "software";
    double seconds = 1e9;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--renderer") == 0) {
            renderer = argv[i + 1];
        } else if (std::strcmp(argv[i], "--seconds") == 0) {
            seconds = std::atof(argv[i + 1]);
        }
    }
    const bool software = renderer == "software";
    if (software) {
        // The window's framebuffer presented as it is, as the game does.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          540, 960, SDL_WINDOW_SHOWN);
    SDL_Renderer* r =
        window ? SDL_CreateRenderer(window, -1,
                                    software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED)
               : nullptr;
    if (r == nullptr) {
        std::fprintf(stderr, "bare: %s\n", SDL_GetError());
        return 1;
    }
    const Uint64 start = SDL_GetTicks64();
    bool quit = false;
    for (Uint32 frame = 0; !quit && (SDL_GetTicks64() - start) < seconds * 1000; ++frame) {
        const Uint64 t0 = SDL_GetTicks64();
        SDL_Event e;
        while (SDL_PollEvent(&e) != 0) {
            quit = quit || e.type == SDL_QUIT;
        }
        SDL_SetRenderDrawColor(r, 40, 30, 70 + frame % 2, 255);
        SDL_RenderClear(r);
        SDL_RenderPresent(r);
        const Uint64 spent = SDL_GetTicks64() - t0;
        if (spent < 16) {
            SDL_Delay(static_cast<Uint32>(16 - spent));
        }
    }
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
