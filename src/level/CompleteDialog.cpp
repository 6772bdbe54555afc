/*
 * Stores the results of the latest show in public fields, marks itself shown and prints one line;
 * the parent is ignored.
 */
#include "level/CompleteDialog.h"

#include <iostream>

void CompleteDialog::show(platform::Node* parent, int s, long long sc, long long c, int l) {
    (void)parent;
    star = s;
    score = sc;
    coin = c;
    level = l;
    shown_ = true;
    std::cout << "CompleteDialog: level " << l << ", " << s << " stars, score " << sc << ", coins "
              << c << std::endl;
}
