#pragma once
// Whether anything visible changed since the last drawn frame. The director
// draws and presents a frame only when it did, so a still screen costs no
// drawing at all.
//
// Nodes mark it through Node::markChanged (their setters do); the director
// marks it on a scene switch, a window expose or resize and a new clear
// colour, and takes it once a frame. Main thread only, like the scene graph.

namespace platform {

class SceneChanges {
public:
    static void mark() { changed_ = true; }
    static bool pending() { return changed_; }
    // True when something changed since the last call; clears the mark.
    static bool take() {
        const bool was = changed_;
        changed_ = false;
        return was;
    }

private:
    // A fresh process has never drawn, so its first frame is drawn.
    static inline bool changed_ = true;
};

}  // namespace platform
