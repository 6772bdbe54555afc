#pragma once
// Instant actions: done in one step (or at their point in a sequence).

#include <functional>
#include <memory>

#include "platform/Action.h"
#include "platform/Geometry.h"

namespace platform {

class Show : public ActionInstant {
public:
    static std::shared_ptr<Show> create() { return std::make_shared<Show>(); }
    Action::Ptr clone() const override { return create(); }
    Action::Ptr reverse() const override;

protected:
    void execute() override;
};

class Hide : public ActionInstant {
public:
    static std::shared_ptr<Hide> create() { return std::make_shared<Hide>(); }
    Action::Ptr clone() const override { return create(); }
    Action::Ptr reverse() const override { return Show::create(); }

protected:
    void execute() override;
};

class ToggleVisibility : public ActionInstant {
public:
    static std::shared_ptr<ToggleVisibility> create() {
        return std::make_shared<ToggleVisibility>();
    }
    Action::Ptr clone() const override { return create(); }
    Action::Ptr reverse() const override { return create(); }

protected:
    void execute() override;
};

// Sets horizontal mirroring of a sprite target (other nodes are left alone).
class FlipX : public ActionInstant {
public:
    static std::shared_ptr<FlipX> create(bool flipped) { return std::make_shared<FlipX>(flipped); }
    Action::Ptr clone() const override { return create(flipped_); }
    bool changesOnlyItsTarget() const override { return true; }
    Action::Ptr reverse() const override { return create(!flipped_); }
    explicit FlipX(bool flipped) : flipped_(flipped) {}

protected:
    void execute() override;

private:
    bool flipped_;
};

// Sets vertical mirroring of a sprite target (other nodes are left alone).
class FlipY : public ActionInstant {
public:
    static std::shared_ptr<FlipY> create(bool flipped) { return std::make_shared<FlipY>(flipped); }
    Action::Ptr clone() const override { return create(flipped_); }
    bool changesOnlyItsTarget() const override { return true; }
    Action::Ptr reverse() const override { return create(!flipped_); }
    explicit FlipY(bool flipped) : flipped_(flipped) {}

protected:
    void execute() override;

private:
    bool flipped_;
};

class Place : public ActionInstant {
public:
    static std::shared_ptr<Place> create(const Vec2& position) {
        return std::make_shared<Place>(position);
    }
    Action::Ptr clone() const override { return create(position_); }
    bool changesOnlyItsTarget() const override { return true; }
    explicit Place(const Vec2& position) : position_(position) {}

protected:
    void execute() override;

private:
    Vec2 position_;
};

// Detaches the target from its parent; with cleanup its actions (this one
// included) and timers stop at once.
class RemoveSelf : public ActionInstant {
public:
    static std::shared_ptr<RemoveSelf> create(bool cleanup = true) {
        return std::make_shared<RemoveSelf>(cleanup);
    }
    Action::Ptr clone() const override { return create(cleanup_); }
    explicit RemoveSelf(bool cleanup) : cleanup_(cleanup) {}

protected:
    void execute() override;

private:
    bool cleanup_;
};

// Calls a function; a fault it raises goes to the fault handler and the
// action still counts as done.
class CallFunc : public ActionInstant {
public:
    static std::shared_ptr<CallFunc> create(std::function<void()> fn) {
        return std::make_shared<CallFunc>(std::move(fn));
    }
    Action::Ptr clone() const override { return create(fn_); }
    Action::Ptr reverse() const override { return create(fn_); }
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}

protected:
    void execute() override;

private:
    std::function<void()> fn_;
};

}  // namespace platform
