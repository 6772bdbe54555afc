/*
 * Turns one JSON step of a sequence into a platform action. build looks up the step's type in a
 * table of builder functions, hands the matching one a StepReader, and returns an action, or null
 * for a step to leave out. Numbers are read first and checked afterwards: the reader remembers
 * that one was missing, and the action is then dropped. Timed kinds may be wrapped in an easing
 * curve. Base scales, home positions and off-screen points are worked out while the sequence is
 * built, not when the step's turn comes.
 */
#include "engine/actions/ActionStepBuilder.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "engine/core/Common.h"
#include "engine/core/DeviceScreen.h"
#include "engine/layout/LayoutInfo.h"
#include "engine/layout/LayoutRecord.h"
#include "engine/layout/LayoutScale.h"
#include "engine/layout/UiLayoutParser.h"
#include "platform/InstantActions.h"
#include "platform/IntervalActions.h"

namespace ActionStepBuilder {
namespace {

namespace R = LayoutRecord;
using nlohmann::json;
using platform::FiniteTimeAction;
using platform::Node;
using platform::Vec2;

// Reads the numbers a step needs; the first missing one is logged once.
class StepReader {
public:
    // Keeps references only, so the step, type and place text must outlive the reader; build uses
    // it within a single call.
    StepReader(const json& step, const std::string& type, const std::string& where)
        : step_(step), type_(type), where_(where) {}

    // A missing number gives 0 and clears ok_ for good. The 0 is only a filler that lets the
    // caller finish its reads; check ok() before using the result for anything lasting.
    double number(const char* key) {
        auto n = R::number(step_, key);
        if (!n) {
            if (ok_) {
                xlog("ActionOperator: step " + type_ + " of " + where_ + " lacks the number " +
                     key + "; step skipped");
            }
            ok_ = false;
            return 0;
        }
        return *n;
    }
    // Flags and texts are optional: an absent one reads as false or as an empty text and leaves
    // ok_ alone.
    bool flag(const char* key) const { return R::isTrue(step_, key); }
    std::string text(const char* key) const { return R::text(step_, key).value_or(""); }
    bool ok() const { return ok_; }

private:
    const json& step_;
    const std::string& type_;
    const std::string& where_;
    bool ok_ = true;
};

// Rounds, then clamps before the narrowing cast: 127.6 gives 128 and 300 gives 255, where a bare
// cast of 256 would wrap to 0.
uint8_t opacityOf(double value) {
    return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

// Tint changes may be negative, so the range is signed: -300 becomes -255.
int channelOf(double value) {
    return static_cast<int>(std::clamp(std::lround(value), -255L, 255L));
}

// Wraps a timed step in the curve its "Ease" names.
FiniteTimeAction::Ptr withEase(platform::ActionInterval::Ptr action, const json& step,
                               const std::string& where) {
    // Without an "Ease" the step is handed back as it is and runs linear.
    auto name = R::text(step, "Ease");
    if (!name || !action) {
        return action;
    }
    auto kind = easeKindOf(*name);
    if (!kind) {
        xlog("ActionOperator: unknown easing " + *name + " in " + where + "; played linear");
        return action;
    }
    // A given "EaseRate" is used whatever the kind. Without it In, Out and InOut get 2, the
    // elastic kinds get 0.3, and the rest are passed 0.
    double param = 0;
    if (auto rate = R::number(step, "EaseRate")) {
        param = *rate;
    } else if (*kind == platform::EaseKind::In || *kind == platform::EaseKind::Out ||
               *kind == platform::EaseKind::InOut) {
        param = 2;
    } else if (*kind == platform::EaseKind::ElasticIn || *kind == platform::EaseKind::ElasticOut ||
               *kind == platform::EaseKind::ElasticInOut) {
        param = 0.3;
    }
    return platform::ActionEase::create(*kind, std::move(action), param);
}

using Builder = std::function<FiniteTimeAction::Ptr(Node& node, StepReader& in, const json& step,
                                                    const std::string& where)>;

// Common end of the timed builders. The action arrives already made, perhaps from filler zeros,
// because its arguments are read before this body runs; only here is it known whether a number was
// missing, and then the action is thrown away.
template <class A>
FiniteTimeAction::Ptr timed(std::shared_ptr<A> action, StepReader& in, const json& step,
                            const std::string& where) {
    if (!in.ok()) {
        return nullptr;
    }
    return withEase(std::move(action), step, where);
}

// The same check for steps without a duration; an "Ease" on such a step has no effect.
template <class A>
FiniteTimeAction::Ptr instant(std::shared_ptr<A> action, StepReader& in) {
    return in.ok() ? std::move(action) : nullptr;
}

// Built on the first call and shared by later ones, so the entries must capture nothing from a
// particular node or step.
const std::map<std::string, Builder>& builders() {
    static const std::map<std::string, Builder> table = {
        {kRotateTo,
         [](Node&, StepReader& in, const json& step, const std::string& where) {
             // Read in its own statement because C++ leaves the order of function arguments open;
             // this way a missing time is the one logged, even when the angle is missing too.
             double time = in.number("time");
             return timed(platform::RotateTo::create(time, in.number("angle")), in, step, where);
         }},
        {kRotateBy,
         [](Node&, StepReader& in, const json& step, const std::string& where) {
             double time = in.number("time");
             return timed(platform::RotateBy::create(time, in.number("angle")), in, step, where);
         }},
        {kMoveTo,
         [](Node&, StepReader& in, const json& step, const std::string& where) {
             double time = in.number("time");
             // The target is taken from the data unscaled, unlike the distances of MoveBy below.
             Vec2 end(in.number("MoveToX"), in.number("MoveToY"));
             return timed(platform::MoveTo::create(time, end), in, step, where);
         }},
        {kMoveBy,
         [](Node&, StepReader& in, const json& step, const std::string& where) {
             double time = in.number("time");
             // Distances are multiplied by the layout's MinScale: with a value of 0.5, a MoveByX
             // of 100 moves the node 50.
             const double s = UiLayoutParser::MinScale;
             Vec2 delta(in.number("MoveByX") * s, in.number("MoveByY") * s);
             return timed(platform::MoveBy::create(time, delta), in, step, where);
         }},
        {kScaleTo,
         [](Node& node, StepReader& in, const json& step, const std::string& where) {
             double time = in.number("time");
             double fx = in.number("ScaleXTo");
             double fy = in.number("ScaleYTo");
             if (!in.ok()) {
                 // A typed null, since both returns of the lambda must have the same type for it
                 // to be deduced.
                 return FiniteTimeAction::Ptr();
             }
             // The factors in the data are relative to the node's layout scale: base 0.5 and
             // ScaleXTo 1.2 end at 0.6. The base is taken at build time, so earlier steps of the
             // same sequence do not change it.
             const LayoutScale::Factors base = LayoutScale::of(node);
             return timed(platform::ScaleTo::create(time, base.x * fx, base.y * fy), in, step,
                          where);
         }},
        {kScaleBy,
         [](Node&, StepReader& in, const json& step, const std::string& where) {
             double time = in.number("time");
             return timed(platform::ScaleBy::create(time, in.number("ScaleBy")), in, step, where);
         }},
        {kFadeIn,
         [](Node&, StepReader& in, const json& step, const std::string& where) {
             return timed(platform::FadeIn::create(in.number("time")), in, step, where);
         }},
        {kFadeOut,
         [](Node&, StepReader& in, const json& step, const std::string& where) {
             return timed(platform::FadeOut::create(in.number("time")), in, step, where);
         }},
        {kFadeTo,
         [](Node&, StepReader& in, const json& step, const std::string& where) {
             double time = in.number("time");
             return timed(platform::FadeTo::create(time, opacityOf(in.number("FadeTo"))), in, step,
                          where);
         }},
        {kDelayTime,
         [](Node&, StepReader& in, const json& step, const std::string& where) {
             return timed(platform::DelayTime::create(in.number("time")), in, step, where);
         }},
        {kTintTo,
         [](Node&, StepReader& in, const json& step, const std::string& where) {
             double time = in.number("time");
             // The colour does not go through the reader, so its absence leaves ok() true and
             // needs the check below. If the time is missing as well, only the time is logged.
             auto color = R::color(R::field(step, "TintTo"));
             if (in.ok() && !color) {
                 xlog("ActionOperator: step TintTo of " + where +
                      " lacks a colour 0xRRGGBB; step skipped");
                 return FiniteTimeAction::Ptr();
             }
             // The default colour merely fills the argument when the time was missing; timed then
             // drops the action.
             return timed(platform::TintTo::create(time, color.value_or(platform::Color3B{})), in,
                          step, where);
         }},
        {kTintBy,
         [](Node&, StepReader& in, const json& step, const std::string& where) {
             double time = in.number("time");
             int r = channelOf(in.number("TintByR"));
             int g = channelOf(in.number("TintByG"));
             int b = channelOf(in.number("TintByB"));
             return timed(platform::TintBy::create(time, r, g, b), in, step, where);
         }},
        {kFlipX,
         [](Node&, StepReader& in, const json&, const std::string&) {
             // The kind's own name doubles as the key of its flag; a step without it asks for no
             // flip.
             return instant(platform::FlipX::create(in.flag(kFlipX)), in);
         }},
        {kFlipY,
         [](Node&, StepReader& in, const json&, const std::string&) {
             return instant(platform::FlipY::create(in.flag(kFlipY)), in);
         }},
        {kPlace,
         [](Node&, StepReader& in, const json&, const std::string&) {
             Vec2 at(in.number("PlaceX"), in.number("PlaceY"));
             return instant(platform::Place::create(at), in);
         }},
        {kShow, [](Node&, StepReader& in, const json&,
                   const std::string&) { return instant(platform::Show::create(), in); }},
        {kHide, [](Node&, StepReader& in, const json&,
                   const std::string&) { return instant(platform::Hide::create(), in); }},
        {kToggleVisibility,
         [](Node&, StepReader& in, const json&, const std::string&) {
             return instant(platform::ToggleVisibility::create(), in);
         }},
        {kRemoveSelf,
         [](Node&, StepReader& in, const json&, const std::string&) {
             return instant(platform::RemoveSelf::create(in.flag("CleanUp")), in);
         }},
        {kMoveIn,
         [](Node& node, StepReader& in, const json& step, const std::string& where) {
             double time = in.number("MoveInTime");
             // Must come before the node is moved: a step skipped for lack of a time would
             // otherwise leave the node off screen with nothing to bring it back.
             if (!in.ok()) {
                 return FiniteTimeAction::Ptr();
             }
             // Taken before setPosition, because homeOf may fall back on the node's current
             // position.
             const Vec2 end = homeOf(node);
             // Off screen from the moment the sequence is built, also during a delay.
             node.setPosition(offScreenPoint(node, in.text("MoveInDirection"), end));
             auto move = platform::MoveTo::create(time, end);
             // This flag wins over "Ease", which is then not read.
             if (in.flag("UseBounceOut")) {
                 return FiniteTimeAction::Ptr(platform::EaseBounceOut::create(move));
             }
             return withEase(move, step, where);
         }},
        {kMoveOut,
         [](Node& node, StepReader& in, const json& step, const std::string& where) {
             double time = in.number("MoveOutTime");
             if (!in.ok()) {
                 return FiniteTimeAction::Ptr();
             }
             // The node itself is not moved here. The end lies straight out from its home, not
             // from wherever earlier steps will have taken it.
             const Vec2 end = offScreenPoint(node, in.text("MoveOutDirection"), homeOf(node));
             return withEase(platform::MoveTo::create(time, end), step, where);
         }},
    };
    return table;
}

}  // namespace

FiniteTimeAction::Ptr build(Node& node, const json& step, const std::string& where) {
    auto type = R::text(step, "type");
    if (!type) {
        xlog("ActionOperator: a step of " + where + " has no type; no step added");
        return nullptr;
    }
    const auto& table = builders();
    auto it = table.find(*type);
    if (it == table.end()) {
        xlog("ActionOperator: step kind " + *type + " of " + where + " is unknown; no step added");
        return nullptr;
    }
    // The reader refers to the local type text, so a builder must not keep it in the action it
    // returns.
    StepReader in(step, *type, where);
    return it->second(node, in, step, where);
}

// The position the layout recorded wins over the current one, so the answer holds while an action
// has the node elsewhere. Each axis falls back on its own: with only posX recorded, y is the
// node's present y.
Vec2 homeOf(Node& node) {
    Vec2 home = node.getPosition();
    if (const LayoutInfo* info = LayoutInfo::find(node)) {
        home.x = info->posX.value_or(home.x);
        home.y = info->posY.value_or(home.y);
    }
    return home;
}

// Finds the position at which the node's box just touches the screen edge from outside, changing
// one axis and keeping the other at home. With a screen height of 640, a node height of 100 and
// anchor 0.5, "up" gives y 690, so the lower edge is at 640; "down" gives -50, so the upper edge
// is at 0.
Vec2 offScreenPoint(const Node& node, const std::string& direction, const Vec2& home) {
    const platform::Size& size = node.getContentSize();
    // A mirrored node can have a negative scale; its box still has a positive size.
    const double w = size.width * std::fabs(node.getScaleX());
    const double h = size.height * std::fabs(node.getScaleY());
    // A node placed by its lower-left corner has its box above and right of
    // its position, whatever its anchor says.
    const Vec2 anchor = node.isIgnoreAnchorPointForPosition() ? Vec2(0, 0) : node.getAnchorPoint();
    const double W = DeviceScreen::width;
    const double H = DeviceScreen::height;
    Vec2 p = home;
    if (direction == "up") {
        p.y = H + h * anchor.y;
    } else if (direction == "down") {
        p.y = -h * (1 - anchor.y);
    } else if (direction == "left") {
        p.x = -w * (1 - anchor.x);
    } else if (direction == "right") {
        p.x = W + w * anchor.x;
    }
    // An empty or unknown direction leaves home unchanged, so a MoveIn or MoveOut with it ends
    // where it would begin if the node is at home.
    return p;
}

// Names must match exactly, including case. No value means an unknown name, which withEase logs
// and plays linear.
std::optional<platform::EaseKind> easeKindOf(const std::string& name) {
    using K = platform::EaseKind;
    static const std::map<std::string, K> kinds = {
        {"In", K::In},
        {"Out", K::Out},
        {"InOut", K::InOut},
        {"SineIn", K::SineIn},
        {"SineOut", K::SineOut},
        {"SineInOut", K::SineInOut},
        {"ExponentialIn", K::ExponentialIn},
        {"ExponentialOut", K::ExponentialOut},
        {"ExponentialInOut", K::ExponentialInOut},
        {"BackIn", K::BackIn},
        {"BackOut", K::BackOut},
        {"BackInOut", K::BackInOut},
        {"ElasticIn", K::ElasticIn},
        {"ElasticOut", K::ElasticOut},
        {"ElasticInOut", K::ElasticInOut},
        {"BounceIn", K::BounceIn},
        {"BounceOut", K::BounceOut},
        {"BounceInOut", K::BounceInOut},
    };
    auto it = kinds.find(name);
    if (it == kinds.end()) {
        return std::nullopt;
    }
    return it->second;
}

}  // namespace ActionStepBuilder
