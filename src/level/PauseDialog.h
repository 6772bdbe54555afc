#pragma once
// The pause dialog of the level scene, in its least form: shown or not. Its
// layout and its resume, replay and map buttons come with it later.

#include <memory>

class PauseDialog {
public:
    using Ptr = std::shared_ptr<PauseDialog>;
    static Ptr create() { return std::make_shared<PauseDialog>(); }

    void show() { shown_ = true; }
    void moveOut() { shown_ = false; }
    void hide() { shown_ = false; }
    bool isShow() const { return shown_; }

private:
    bool shown_ = false;
};
