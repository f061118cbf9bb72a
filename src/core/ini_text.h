#pragma once
// The configuration file's text as a whole, so that it can be written in one
// replacement instead of one system call (and one rewrite of the file) per key.
#include <string>
#include <string_view>
#include <vector>

struct ProfileValue {
    std::string section;
    std::string key;
    std::string value;
};

// `existing` with every value of `values` set: a key already there keeps its place,
// a new key goes at the end of its section, a new section at the end of the text.
// Lines the values do not touch (other sections, comments, unknown keys) stay as
// they were. Section and key names compare without regard to case, as the system's
// profile calls do. Lines end in CR LF.
std::string MergeProfileText(std::string_view existing, const std::vector<ProfileValue>& values);
