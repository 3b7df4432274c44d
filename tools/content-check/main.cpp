/*
 * Hands the arguments, without the program name, to RunContentCheck and exits with the value it
 * returns.
 */
#include <iostream>
#include <string>
#include <vector>

#include "tools/content-check/ContentCheckCli.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    tavrin::content::CheckerSetup setup{TAVRIN_CONTENT_CHECK_DIR, "/usr/share/hunspell", "/usr/share/wordnet"};
    return tavrin::content::RunContentCheck(args, setup, std::cout, std::cerr);
}
