#pragma once
// A start-up failure the program cannot live with: say so and end at once, saving nothing.
[[noreturn]] void FailStartup(const char* text);
