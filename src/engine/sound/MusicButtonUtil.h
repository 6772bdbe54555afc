#pragma once
// The on/off buttons for music and sound of the start scene and the pause
// dialog: a touch flips the switch (reset*) and then shows the matching
// button and applies the switch (set*Enable).

#include <string>

#include "platform/Node.h"

namespace MusicButtonUtil {

// Flip the saved switch in memory; it is written with the next flush.
void resetMusic();
void resetSound();

// Music on: resumes the music when some is loaded (playing or paused), else
// starts `musicFile`; shows `onButton` and hides `offButton`. Music off: pauses
// the music and shows `offButton` instead.
void setMusicButtonEnable(const platform::Node::Ptr& onButton, const platform::Node::Ptr& offButton,
                          const std::string& musicFile);
// Shows `onButton` while effects are on, else `offButton`.
void setSoundButtonEnable(const platform::Node::Ptr& onButton,
                          const platform::Node::Ptr& offButton);

}  // namespace MusicButtonUtil
