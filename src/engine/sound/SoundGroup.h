#pragma once
// A list of effects played one after the other, wrapping to the first after
// the last. Each play goes through the effect gate of Helper.

#include <memory>
#include <string>
#include <vector>

class SoundGroup {
public:
    static std::shared_ptr<SoundGroup> create(std::vector<std::string> sounds);
    explicit SoundGroup(std::vector<std::string> sounds) : sounds_(std::move(sounds)) {}

    // Plays the next effect of the list; returns its effect id (-1 when gated,
    // failed or the list is empty).
    int play();
    // Back to before the first effect.
    void reset() { index_ = 0; }

    const std::vector<std::string>& sounds() const { return sounds_; }
    // Position (from 1) of the effect last played; 0 before the first.
    std::size_t index() const { return index_; }

private:
    std::vector<std::string> sounds_;
    std::size_t index_ = 0;
};
