#pragma once

namespace tavrin {

// Parses the command line, builds the scene and runs it; returns the process exit status.
int RunApp(int argc, char** argv);

}  // namespace tavrin
