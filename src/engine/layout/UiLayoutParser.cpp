/*
 * Turns a decoded layout into a tree of nodes and works out the scale factors that layouts use.
 * parse and parseData both end in parseContent, which flattens the records into one list and runs
 * creation, placement and action start over it as separate passes. The scale factors are shared
 * static state, so setDesignResolutionSize should run before a layout is built, and after reset
 * they are 0.
 */
#include "engine/layout/UiLayoutParser.h"

#include <algorithm>
#include <exception>

#include "engine/core/Common.h"
#include "engine/core/DeviceScreen.h"
#include "engine/layout/LayoutInfo.h"
#include "engine/layout/ObjectCreator.h"

namespace {

using json = nlohmann::json;

// The records of the tree in walk order: each before its children, the
// children in array order. Stops (logged) at the record and depth caps.
class RecordWalk {
public:
    // The walk keeps pointers into `root`, so the JSON must outlive this object and stay
    // unmodified. The root counts as depth 1.
    RecordWalk(const json& root, const std::string& file) : file_(file) { visit(root, 1); }
    const std::vector<const json*>& records() const { return records_; }

private:
    void visit(const json& record, std::size_t depth) {
        if (!record.is_object()) {
            xlog("UiLayoutParser: " + file_ + ": skipped a record that is not an object");
            return;
        }
        // A record at exactly the maximum depth is kept and its children are skipped, which also
        // bounds the recursion.
        if (depth > UiLayoutParser::kMaxRecordDepth) {
            warnOnce(depthWarned_, "records nested deeper than " +
                                       std::to_string(UiLayoutParser::kMaxRecordDepth) +
                                       " skipped");
            return;
        }
        // The limit covers the whole tree. Once it is reached, each further visit returns here,
        // and warnOnce keeps that to one log line.
        if (records_.size() >= UiLayoutParser::kMaxRecords) {
            warnOnce(countWarned_, "more than " + std::to_string(UiLayoutParser::kMaxRecords) +
                                       " records; the rest skipped");
            return;
        }
        // Stored before the children are visited, which puts a parent ahead of them in every pass.
        records_.push_back(&record);
        auto it = record.find("children");
        if (it == record.end() || it->is_null()) {
            return;
        }
        if (!it->is_array()) {
            xlog("UiLayoutParser: " + file_ + ": children that are not a list skipped");
            return;
        }
        for (const json& child : *it) {
            visit(child, depth + 1);
        }
    }
    void warnOnce(bool& warned, const std::string& what) {
        if (!warned) {
            xlog("UiLayoutParser: " + file_ + ": " + what);
            warned = true;
        }
    }

    std::string file_;
    std::vector<const json*> records_;
    bool depthWarned_ = false, countWarned_ = false;
};

// One pass: a record that faults is logged and skipped.
template <class F>
void eachRecord(const RecordWalk& walk, const std::string& file, const char* pass, F&& f) {
    // The list is not changed by a failure, so a record whose creation failed is still offered to
    // the later passes.
    for (const json* record : walk.records()) {
        try {
            f(*record);
        } catch (const std::exception& e) {
            xlog("UiLayoutParser: " + file + ": " + pass + " of a record failed: " + e.what());
        }
    }
}

}  // namespace

void UiLayoutParser::setDesignResolutionSize(double width, double height, int policy) {
    ResolutionPolicy = policy;
    DesignResolutionWidth = width;
    DesignResolutionHeight = height;

    const double winW = DeviceScreen::width;
    const double winH = DeviceScreen::height;
    // For a 1000 by 500 design in a 1500 by 500 window, XScale is 1.5 and YScale is 1. No-border
    // then sets both to 1.5, and show-all sets both to 1.
    XScale = winW / width;
    YScale = winH / height;
    switch (policy) {
        case kResolutionNoBorder:
            XScale = YScale = std::max(XScale, YScale);
            break;
        case kResolutionShowAll:
            XScale = YScale = std::min(XScale, YScale);
            break;
        case kResolutionFixedHeight:
            XScale = YScale;
            break;
        case kResolutionFixedWidth:
            YScale = XScale;
            break;
        default:  // exact fit and unknown codes keep both
            break;
    }

    // Layouts scale uniformly by the width factor, unless the window is wider
    // in proportion than the design: then the height limits them.
    MinScale = XScale;
    RadioScale = (height / width) / (winH / winW);
    // In the same example under no-border, RadioScale is 0.5 / 0.333 = 1.5, so MinScale drops from
    // 1.5 to 1 and a 500 high layout just fits the window.
    if (RadioScale > 1) {
        MinScale = MinScale / RadioScale;
    }
    designSet_ = true;
}

void UiLayoutParser::reset() {
    ResolutionPolicy = kResolutionNoBorder;
    DesignResolutionWidth = DesignResolutionHeight = 0;
    XScale = YScale = MinScale = RadioScale = 0;
    designSet_ = false;
}

platform::Node::Ptr UiLayoutParser::parse(const std::string& file, NamedNodes* named) {
    auto content = Common::loadSceneFile(file);
    if (!content) {
        return nullptr;
    }
    return parseContent(*content, file, named);
}

platform::Node::Ptr UiLayoutParser::parseData(const std::string& data, const std::string& type,
                                              const std::string& debugName, NamedNodes* named) {
    auto content = Common::decodeSceneData(data, type, debugName);
    if (!content) {
        return nullptr;
    }
    return parseContent(*content, debugName, named);
}

platform::Node::Ptr UiLayoutParser::parseContent(const json& content, const std::string& debugName,
                                                 NamedNodes* named) {
    // Checked before the FileScope is opened, so content without a root object creates nothing.
    if (!content.is_object()) {
        xlog("UiLayoutParser: " + debugName + " holds no root record");
        return nullptr;
    }
    const RecordWalk walk(content, debugName);
    ObjectCreator::FileScope scope(debugName);
    // Creation finishes for the whole tree before placement starts, because a node may be placed
    // relative to one whose record comes later. Actions start last, when the nodes have their
    // positions.
    eachRecord(walk, debugName, "creation", [](const json& r) { ObjectCreator::create(r); });
    eachRecord(walk, debugName, "placement",
               [](const json& r) { ObjectCreator::setPositionProperties(r); });
    eachRecord(walk, debugName, "action start",
               [](const json& r) { ObjectCreator::setActionProerties(r); });

    platform::Node::Ptr root = scope.nodeFor(content);
    if (!root) {
        xlog("UiLayoutParser: " + debugName + " made no root");
    }
    // Also runs when there is no root, as do the report and the list of names, so a layout that
    // failed in part still accounts for what it made.
    scope.retainDetachedIn(root);
    scope.reportValuesLeftUnchanged();
    if (named) {
        *named = scope.namedNodes();
    }
    // Entries of nodes freed since the last parse go now.
    LayoutInfo::sweep();
    return root;
}
