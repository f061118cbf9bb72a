/*
 * Rewrites INI text with new values while keeping every other line in place, including comments,
 * unknown keys and repeated sections. The first pass replaces existing keys in the first section
 * of each name. The second pass adds the missing keys at the end of that section and appends
 * wholly new sections at the end. Section and key names match without regard to case, and the
 * result uses CRLF line endings.
 */
#include "core/ini_text.h"

#include <cstddef>

#include "core/text_case.h"

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

bool SameName(std::string_view a, std::string_view b) { return UpperCase(a) == UpperCase(b); }

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A final newline adds no empty line: "a\n" gives just "a", and empty text gives no lines.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // Both LF and CRLF endings are read; the CR is dropped.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

// The section a "[name]" line opens; nothing for any other line.
bool SectionName(std::string_view line, std::string_view& name) {
    const std::string_view t = Trim(line);
    if (t.size() < 2 || t.front() != '[') return false;
    const std::size_t close = t.find(']');
    if (close == std::string_view::npos) return false;
    // Anything after ']' is ignored, and the name is trimmed.
    name = Trim(t.substr(1, close - 1));
    return true;
}

bool KeyOf(std::string_view line, std::string_view& key) {
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return false;
    key = Trim(line.substr(0, eq));
    // Lines starting with ';' are comments, and a line like "=x" has no key.
    return !key.empty() && key.front() != ';';
}

}  // namespace

std::string MergeProfileText(std::string_view existing, const std::vector<ProfileValue>& values) {
    std::vector<std::string> lines = SplitLines(existing);
    std::vector<bool> placed(values.size(), false);

    // Known keys take their new values where they stand (the first occurrence in the
    // first section of that name, as the system reads them).
    std::string current;
    bool inSection = false;
    std::vector<std::string> seenSections;
    bool firstOfName = false;
    for (std::string& line : lines) {
        std::string_view name;
        if (SectionName(line, name)) {
            current = std::string(name);
            inSection = true;
            firstOfName = true;
            for (const std::string& seen : seenSections)
                if (SameName(seen, current)) firstOfName = false;
            seenSections.push_back(current);
            continue;
        }
        std::string_view key;
        // Lines before the first section header, and keys in a repeated section, are never
        // changed.
        if (!inSection || !firstOfName || !KeyOf(line, key)) continue;
        for (std::size_t i = 0; i < values.size(); ++i) {
            // Each value is placed at most once, so a key repeated in a section keeps its later
            // lines unchanged.
            if (placed[i] || !SameName(values[i].section, current) || !SameName(values[i].key, key)) continue;
            // The line is rewritten as key=value using the value's spelling, so spacing around '='
            // is not kept.
            line = values[i].key + "=" + values[i].value;
            placed[i] = true;
            break;
        }
    }

    // New keys at the end of their section's first occurrence; new sections at the end.
    std::vector<std::string> out;
    current.clear();
    inSection = false;
    seenSections.clear();
    auto flushNew = [&](const std::string& section) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (placed[i] || !SameName(values[i].section, section)) continue;
            out.push_back(values[i].key + "=" + values[i].value);
            placed[i] = true;
        }
    };
    for (const std::string& line : lines) {
        std::string_view name;
        if (SectionName(line, name)) {
            // Missing keys are written before the next header, after the previous section's last
            // line, blank lines included. Values placed in the first occurrence leave later
            // repeats of the section untouched.
            if (inSection) flushNew(current);
            current = std::string(name);
            inSection = true;
        }
        out.push_back(line);
    }
    if (inSection) flushNew(current);
    // Values for sections the text lacks: flushNew places all of a section's values at once, so
    // values {[A]x, [B]y, [A]z} give "[A]", "x=…", "z=…", then "[B]", "y=…".
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (placed[i]) continue;
        out.push_back("[" + values[i].section + "]");
        flushNew(values[i].section);
    }

    std::string text;
    // Every line, the last one included, ends with CRLF.
    for (const std::string& line : out) text += line + "\r\n";
    return text;
}
