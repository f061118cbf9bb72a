#pragma once
#include <string>

// A second start hands its whole command line to the running instance, one
// character per broadcast message, then an empty one to finish.
void ForwardCommandLine(const std::string& commandLine);
