#pragma once
// A node that lines its children up as they are pushed: a row from left to
// right, or a column from bottom to top. Its content size grows with every
// child; earlier children are not moved again when a later one is taller
// (row) or wider (column). The layout kind "XLineNode" makes one.

#include <memory>

#include "engine/layout/LayoutTargets.h"
#include "platform/Node.h"

class LineNode : public platform::Node, public LayoutLineTarget {
public:
    using Ptr = std::shared_ptr<LineNode>;
    static constexpr double kDefaultGap = 2;

    static Ptr create(bool horizontal);

    // Adds `node` as the next element, `gap` points after it (row) or
    // around it (column). A null node or one that already has a parent is
    // refused (logged) and changes nothing.
    void push(const platform::Node::Ptr& node, double gap = kDefaultGap);

    // The layout's line commands.
    void pushLayoutChild(const platform::Node::Ptr& child, double gap) override {
        push(child, gap);
    }
    void setLayoutHorizontal(bool horizontal) override { isH = horizontal; }

    // Makes "XLineNode" layout records LineNodes.
    static void registerLayoutKind();

    bool isH = false;
};
