#pragma once
// A node that plays a group of effects a number of times at a fixed pace (the
// bubble removal sound). Add it to a scene: it paces itself from the frame
// loop while it is running.

#include <memory>
#include <string>
#include <vector>

#include "engine/devtools/FPS.h"
#include "engine/sound/SoundGroup.h"
#include "platform/Node.h"

class MultiSound : public platform::Node {
public:
    using Ptr = std::shared_ptr<MultiSound>;
    static Ptr create();

    // Replaces any series in progress: plays the first effect of `sounds` at
    // once and the following ones every `delay` seconds, `times` plays in all.
    void playSound(const std::vector<std::string>& sounds, double delay, int times);

    void onEnter() override;
    void update(double dt) override;

    // Plays still due, and the group in progress (null when none).
    int times() const { return times_; }
    const std::shared_ptr<SoundGroup>& group() const { return group_; }
    const FPS::Controller& fps() const { return fps_; }

private:
    FPS::Controller fps_ = FPS::create();
    std::shared_ptr<SoundGroup> group_;
    int times_ = 0;
};
