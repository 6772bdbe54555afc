#pragma once
// A dialog of the map that lists people in a scroll view: the mail and the
// send-life dialogs, made by the online screens above this layer. The map
// shows one with its buttons off and its list taking no touches; when it has
// moved in, the dialog notes where its list lies, its buttons come back and
// its list takes touches again (MapScene::showMailDialog).

#include "level/dialogs/GameDialog.h"

class MapListDialog : public GameDialog {
public:
    using Ptr = std::shared_ptr<MapListDialog>;
    using GameDialog::GameDialog;

    // Every button of the dialog stops or starts taking touches.
    virtual void setButtonDisable() = 0;
    virtual void setButtonEnable() = 0;
    // Notes the list's place on screen (its buttons take only touches there).
    virtual void getScollViewPosition() = 0;
    // The list leaves the touch dispatcher; or takes touches again at minus
    // its inherited z-order, swallowing them.
    virtual void removeScrollViewTouch() = 0;
    virtual void registerScrollViewTouch() = 0;
};
