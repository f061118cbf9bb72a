#pragma once
// "Keyboard Remapper" and "Select Character": the four lists over the live tables,
// what a double click may do, and where the character grid goes.
#include <cstdint>
#include <string>

#include "storage/remap_layout.h"

enum class RemapGrid : std::uint8_t { Upper, Lower, Punct, Num };

struct RemapGridInfo {
    const char* heading;
    std::size_t tableAt;
    int rows;
};
RemapGridInfo GridInfo(RemapGrid grid);

class RemapperModel {
public:
    // `tables`: the 93 live bytes, written at once (the hook reads them directly).
    RemapperModel(std::uint8_t* tables, bool browseMode) : tables_(tables), browseMode_(browseMode) {}

    std::uint8_t TableCharacterAt(RemapGrid grid, int row) const;
    std::uint8_t TargetAt(RemapGrid grid, int row) const;
    // What column 1 shows: the target character, or "none" for byte 0.
    std::string TargetText(RemapGrid grid, int row) const;
    // A double click opens the character grid only on column 1 and outside browse mode.
    bool MayEdit(int column) const { return column == 1 && !browseMode_; }
    // The "Select Character" cell that starts selected for the row.
    int StartCell(RemapGrid grid, int row) const;
    void SetTarget(RemapGrid grid, int row, std::uint8_t code);
    bool Changed() const { return changed_; }

private:
    std::size_t Index(RemapGrid grid, int row) const;

    std::uint8_t* tables_;
    bool browseMode_;
    bool changed_ = false;
};

// The character grid: 28 columns x 8 rows of the codes 32..255.
constexpr int kCharColumns = 28;
constexpr int kCharRows = 8;
constexpr int CellCode(int column, int row) { return row * kCharColumns + column + 32; }
constexpr int CellOfCode(int code) { return code < 32 ? 0 : code - 32; }

// The window's top: below the double-clicked cell's bottom `y` when it fits, above
// it when there is more room there, centred when neither works.
int SelectCharacterTop(int y, int height, int screenHeight);
