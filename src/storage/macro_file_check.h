#pragma once
// Validation of a macro file's bytes against the format, field by field. Used
// by the tpwfile tool and fuzzed; the loader itself is more forgiving.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct FormatProblem {
    int record = 0;     // 1-based; 0 for the file as a whole
    std::string field;  // the field's name, or "length"
    std::string message;
};

// Every problem found, up to maxProblems.
std::vector<FormatProblem> CheckMacroFile(std::span<const std::uint8_t> bytes, std::size_t maxProblems = 200);

// "record 3, field Kind: ..." or "file: ..."
std::string DescribeProblem(const FormatProblem& problem);
