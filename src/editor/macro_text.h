#pragma once
// Macro files as readable text: every macro's fields and its script as the editor's lines, one
// command per line, stable and friendly to line-by-line comparison. Reading the text back gives
// the file byte for byte: bytes the readable fields cannot carry (padding, reserved areas, a
// damaged length) follow as "raw" lines, and a ragged end of the file as a "tail" line.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

std::string ExportMacroText(std::span<const std::uint8_t> file);

// The file's bytes from the text. On the first problem returns false with `error`
// naming the line ("line 12: ..."); `file` is then left empty.
bool ImportMacroText(std::string_view text, std::vector<std::uint8_t>& file, std::string& error);
