/*
 * Records which level failed and logs it, drawing nothing.
 */
#include "level/OverDialog.h"

#include <iostream>

void OverDialog::show(platform::Node* parent, int l) {
    (void)parent;
    level = l;
    shown_ = true;
    std::cout << "OverDialog: level " << l << " failed" << std::endl;
}
