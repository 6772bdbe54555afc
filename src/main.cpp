// Desktop entry point of Hexpop.

#include <iostream>
#include <string>
#include <vector>

#include "DesktopOptions.h"
#include "Startup.h"

// Refused options print the error and the usage text and exit with 2; otherwise the exit code is
// whatever Startup::run returns.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = parseDesktopOptions(args, error);
    if (!options) {
        std::cerr << "hexpop: " << error << '\n' << desktopUsage();
        return 2;
    }
    return Startup::run(*options);
}
