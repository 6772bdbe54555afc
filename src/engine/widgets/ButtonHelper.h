#pragma once
// Switches every named button off and back on (tutorials, dialogs). The
// buttons it switched off are remembered weakly: a button freed meanwhile is
// skipped.

#include <memory>
#include <string>
#include <vector>

class Button;

class ButtonHelper {
public:
    // Every enabled Button of the named registry is disabled and remembered.
    static void disableAllButton();
    // The remembered buttons are enabled again and forgotten.
    static void enableAllDisabledButton();
    // The button entered under `name` is enabled (nothing for another node).
    static void enableButtonByName(const std::string& name);
    // How many remembered buttons are still alive.
    static std::size_t disabledCount();
    // Forgets the remembered buttons without enabling them (tests).
    static void clear();

private:
    static std::vector<std::weak_ptr<Button>>& disabled();
};
