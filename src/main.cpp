/*
 * Parses the command line, fills in an assets folder if none was given, and runs the game; bad
 * options exit with 2.
 */
#include <iostream>

#include "GameStartup.h"
#include "platform/app/App.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = gunline::parseOptions(argc, argv, error);
    if (!options) {
        std::cerr << "gunline: " << error << "\n";
        return 2;
    }
    if (options->assets.empty()) options->assets = gunline::findAssetsDir(*options, argv[0]);
    return gunline::runGame(*options);
}
