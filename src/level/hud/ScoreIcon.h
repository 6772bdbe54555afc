#pragma once
// The score bar's progress strip: a horizontal ProgressBar over the layout
// element "proBar", inside "ScoreContainer".

#include <memory>

#include "engine/widgets/ProgressBar.h"
#include "platform/Node.h"

class ScoreIcon {
public:
    using Ptr = std::shared_ptr<ScoreIcon>;

    // Looks up "ScoreContainer" and "proBar"; null (logged) when either is
    // missing or "proBar" is no sprite. The strip starts empty.
    static Ptr create();

    // Back to 0 percent.
    void reset() { setProgress(0); }
    void setProgress(double percent);
    double getProgress() const { return percent_; }

    // "ScoreContainer", whose displayed width the star marks are spread over.
    const platform::Node::Ptr& container() const { return container_; }

private:
    platform::Node::Ptr container_;
    ProgressBar::Ptr progress_;
    double percent_ = 0;
};
