#pragma once
// Interval actions that change one property of the target over time: moves
// (straight and along a curve), scales, rotations, fades, tints and waits.
// "To" kinds read the start value when they start; "By" kinds add to it.

#include <cstdint>
#include <memory>

#include "platform/Action.h"
#include "platform/Geometry.h"

namespace platform {

// Moves by an offset. Stacks with other moves running at the same time: what
// they move the node meanwhile is kept.
class MoveBy : public ActionInterval {
public:
    static std::shared_ptr<MoveBy> create(double duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(double t) override;
    Action::Ptr clone() const override { return create(getDuration(), delta_); }
    bool changesOnlyItsTarget() const override { return true; }
    Action::Ptr reverse() const override { return create(getDuration(), delta_ * -1); }

    explicit MoveBy(double duration, const Vec2& delta) : ActionInterval(duration), delta_(delta) {}

protected:
    Vec2 delta_;
    Vec2 start_;
    Vec2 previous_;
};

// Moves to a position; ends exactly on it.
class MoveTo : public ActionInterval {
public:
    static std::shared_ptr<MoveTo> create(double duration, const Vec2& end);
    void startWithTarget(Node* target) override;
    void update(double t) override;
    Action::Ptr clone() const override { return create(getDuration(), end_); }
    bool changesOnlyItsTarget() const override { return true; }

    explicit MoveTo(double duration, const Vec2& end) : ActionInterval(duration), end_(end) {}

private:
    Vec2 end_;
    Vec2 start_;
};

// Moves along the quadratic curve from a start through one control point to
// an end: B(t) = (1-t)^2 start + 2(1-t)t control + t^2 end. Without a start,
// the curve begins where the node is when the action starts.
class QuadBezierTo : public ActionInterval {
public:
    static std::shared_ptr<QuadBezierTo> create(double duration, const Vec2& start,
                                                const Vec2& control, const Vec2& end);
    static std::shared_ptr<QuadBezierTo> create(double duration, const Vec2& control,
                                                const Vec2& end);
    static Vec2 pointAt(const Vec2& start, const Vec2& control, const Vec2& end, double t);
    void startWithTarget(Node* target) override;
    void update(double t) override;
    Action::Ptr clone() const override;
    bool changesOnlyItsTarget() const override { return true; }

    QuadBezierTo(double duration, bool hasStart, const Vec2& start, const Vec2& control,
                 const Vec2& end)
        : ActionInterval(duration),
          hasStart_(hasStart),
          givenStart_(start),
          control_(control),
          end_(end) {}

private:
    bool hasStart_;
    Vec2 givenStart_, control_, end_;
    Vec2 start_;
};

class ScaleTo : public ActionInterval {
public:
    static std::shared_ptr<ScaleTo> create(double duration, double scale);
    static std::shared_ptr<ScaleTo> create(double duration, double scaleX, double scaleY);
    void startWithTarget(Node* target) override;
    void update(double t) override;
    Action::Ptr clone() const override { return create(getDuration(), endX_, endY_); }
    bool changesOnlyItsTarget() const override { return true; }

    ScaleTo(double duration, double sx, double sy)
        : ActionInterval(duration), endX_(sx), endY_(sy) {}

protected:
    double endX_, endY_;
    double startX_ = 1, startY_ = 1;
};

// Multiplies the scale by the factors.
class ScaleBy : public ScaleTo {
public:
    static std::shared_ptr<ScaleBy> create(double duration, double factor);
    static std::shared_ptr<ScaleBy> create(double duration, double factorX, double factorY);
    void startWithTarget(Node* target) override;
    Action::Ptr clone() const override { return create(getDuration(), byX_, byY_); }
    Action::Ptr reverse() const override;

    ScaleBy(double duration, double fx, double fy) : ScaleTo(duration, 1, 1), byX_(fx), byY_(fy) {}

private:
    double byX_, byY_;
};

// Turns to an angle the short way round; ends exactly on the given angle.
class RotateTo : public ActionInterval {
public:
    static std::shared_ptr<RotateTo> create(double duration, double degrees);
    void startWithTarget(Node* target) override;
    void update(double t) override;
    Action::Ptr clone() const override { return create(getDuration(), end_); }
    bool changesOnlyItsTarget() const override { return true; }

    RotateTo(double duration, double degrees) : ActionInterval(duration), end_(degrees) {}

private:
    double end_;
    double start_ = 0, delta_ = 0;
};

class RotateBy : public ActionInterval {
public:
    static std::shared_ptr<RotateBy> create(double duration, double degrees);
    void startWithTarget(Node* target) override;
    void update(double t) override;
    Action::Ptr clone() const override { return create(getDuration(), delta_); }
    bool changesOnlyItsTarget() const override { return true; }
    Action::Ptr reverse() const override { return create(getDuration(), -delta_); }

    RotateBy(double duration, double degrees) : ActionInterval(duration), delta_(degrees) {}

private:
    double delta_;
    double start_ = 0;
};

// Fades to an opacity (0 to 255).
class FadeTo : public ActionInterval {
public:
    static std::shared_ptr<FadeTo> create(double duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(double t) override;
    Action::Ptr clone() const override { return create(getDuration(), end_); }
    bool changesOnlyItsTarget() const override { return true; }

    FadeTo(double duration, uint8_t opacity) : ActionInterval(duration), end_(opacity) {}

private:
    uint8_t end_;
    uint8_t start_ = 255;
};

// Fades to full opacity; reversed, a FadeOut.
class FadeIn : public FadeTo {
public:
    static std::shared_ptr<FadeIn> create(double duration);
    Action::Ptr clone() const override { return create(getDuration()); }
    Action::Ptr reverse() const override;
    explicit FadeIn(double duration) : FadeTo(duration, 255) {}
};

// Fades to none; reversed, a FadeIn.
class FadeOut : public FadeTo {
public:
    static std::shared_ptr<FadeOut> create(double duration);
    Action::Ptr clone() const override { return create(getDuration()); }
    Action::Ptr reverse() const override { return FadeIn::create(getDuration()); }
    explicit FadeOut(double duration) : FadeTo(duration, 0) {}
};

class TintTo : public ActionInterval {
public:
    static std::shared_ptr<TintTo> create(double duration, const Color3B& color);
    void startWithTarget(Node* target) override;
    void update(double t) override;
    Action::Ptr clone() const override { return create(getDuration(), end_); }
    bool changesOnlyItsTarget() const override { return true; }

    TintTo(double duration, const Color3B& color) : ActionInterval(duration), end_(color) {}

private:
    Color3B end_;
    Color3B start_;
};

// Adds signed amounts to the colour channels (each kept within 0 to 255).
class TintBy : public ActionInterval {
public:
    static std::shared_ptr<TintBy> create(double duration, int deltaR, int deltaG, int deltaB);
    void startWithTarget(Node* target) override;
    void update(double t) override;
    Action::Ptr clone() const override { return create(getDuration(), dr_, dg_, db_); }
    bool changesOnlyItsTarget() const override { return true; }
    Action::Ptr reverse() const override { return create(getDuration(), -dr_, -dg_, -db_); }

    TintBy(double duration, int dr, int dg, int db)
        : ActionInterval(duration), dr_(dr), dg_(dg), db_(db) {}

private:
    int dr_, dg_, db_;
    Color3B start_;
};

class DelayTime : public ActionInterval {
public:
    static std::shared_ptr<DelayTime> create(double duration);
    void update(double) override {}
    Action::Ptr clone() const override { return create(getDuration()); }
    bool changesOnlyItsTarget() const override { return true; }
    Action::Ptr reverse() const override { return create(getDuration()); }
    explicit DelayTime(double duration) : ActionInterval(duration) {}
};

}  // namespace platform
