#include "engine/widgets/ButtonHelper.h"

#include "engine/core/Common.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/widgets/Button.h"

std::vector<std::weak_ptr<Button>>& ButtonHelper::disabled() {
    static std::vector<std::weak_ptr<Button>> buttons;
    return buttons;
}

void ButtonHelper::disableAllButton() {
    for (const auto& [name, node] : ObjectCreator::namedNodes()) {
        auto button = std::dynamic_pointer_cast<Button>(node);
        // A button entered under two names is disabled (and remembered) once.
        if (button && button->isEnable()) {
            button->setEnable(false);
            disabled().push_back(button);
        }
    }
}

void ButtonHelper::enableAllDisabledButton() {
    std::vector<std::weak_ptr<Button>> buttons;
    buttons.swap(disabled());
    for (const auto& weak : buttons) {
        if (auto button = weak.lock()) {
            button->setEnable(true);
        }
    }
}

void ButtonHelper::enableButtonByName(const std::string& name) {
    auto button = std::dynamic_pointer_cast<Button>(ObjectCreator::getObjectByName(name));
    if (!button) {
        xlog("ButtonHelper.enableButtonByName: no button named " + name);
        return;
    }
    button->setEnable(true);
}

std::size_t ButtonHelper::disabledCount() {
    std::size_t n = 0;
    for (const auto& weak : disabled()) {
        n += weak.expired() ? 0 : 1;
    }
    return n;
}

void ButtonHelper::clear() {
    disabled().clear();
}
