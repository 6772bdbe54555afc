#pragma once
// One installed set of hooks per hook type: the wiring (src/Composition.cpp)
// puts a whole set in, the layer below reads it. An unset hook is an empty
// function.

#include <utility>

template <class Hooks>
class HookSlot {
public:
    static void set(Hooks hooks) { slot() = std::move(hooks); }
    static const Hooks& get() { return slot(); }

private:
    static Hooks& slot() {
        static Hooks hooks;
        return hooks;
    }
};
