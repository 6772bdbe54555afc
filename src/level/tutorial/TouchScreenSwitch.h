#pragma once
// A working layer whose own touch handling the tutorials switch off and on
// (the level scene's aiming, the world map's scrolling and level buttons).

class TouchScreenSwitch {
public:
    virtual ~TouchScreenSwitch() = default;
    virtual void disableTouchScreen() = 0;
    virtual void enableTouchScreen() = 0;
};
