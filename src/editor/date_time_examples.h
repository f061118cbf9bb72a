#pragma once
// The sample the date and time lists show beside each format name: the format applied to
// Monday 30 March 1998, 15:04:23 (dates with leading zeros, 12-hour times without).
#include <string>
#include <vector>

// `format` is 1-based into the date or the time table; empty outside it.
std::string DateExample(int format);
std::string TimeExample(int format);

// A format list's rows, in table order: each format's name and its sample. The date and time
// dialog and the quick wizard's format pages show the same.
struct FormatSample {
    std::string name;
    std::string example;
};
std::vector<FormatSample> DateFormatSamples();
std::vector<FormatSample> TimeFormatSamples();
