#pragma once
// The label that shows a change of the shot count over the launcher
// ("changeBulletLabel"): "+3" when three shots are given, "-3" when three are
// taken. No flow of the game creates or shows it.

#include <memory>
#include <string>

#include "platform/Node.h"

class ChangeBulletCount {
public:
    using Ptr = std::shared_ptr<ChangeBulletCount>;
    static constexpr const char* kElementName = "changeBulletLabel";

    // Over the layout's label: remembers its scale and hides it. Null
    // (logged) when the layout has no such label.
    static Ptr create();

    // A change of the count the way the board passes it (shots taken
    // positive): "+" and the magnitude for a negative change, the negated
    // number otherwise.
    static std::string textFor(int changeCount);

    // Shows the change: the label grows to twice its scale in 0.3 s, stays
    // 0.9 s, then hides at its own scale again.
    void show(int changeCount);

    const platform::Node::Ptr& node() const { return label_; }

private:
    platform::Node::Ptr label_;
    double scaleX_ = 1, scaleY_ = 1;
};
