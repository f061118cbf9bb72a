/*
 * Maps each of the four remapper grids to its heading, its offset into the live table and its row
 * count, and reads and writes target bytes through that offset. SelectCharacterTop places the
 * chooser window vertically.
 */
#include "dialogs/remapper_model.h"

RemapGridInfo GridInfo(RemapGrid grid) {
    switch (grid) {
        case RemapGrid::Upper: return {"Upper Case", kUpperTargetsAt, 26};
        case RemapGrid::Lower: return {"Lower Case", kLowerTargetsAt, 26};
        case RemapGrid::Punct: return {"Punctuation", kPunctTargetsAt, 31};
        case RemapGrid::Num: break;
    }
    // Num and any value outside the enum end here; the row counts 26 + 26 + 31 + 10 add up to the
    // 93 table bytes.
    return {"Numeric", kDigitTargetsAt, 10};
}

std::size_t RemapperModel::Index(RemapGrid grid, int row) const {
    return GridInfo(grid).tableAt + static_cast<std::size_t>(row);
}

std::uint8_t RemapperModel::TableCharacterAt(RemapGrid grid, int row) const { return TableCharacter(Index(grid, row)); }

std::uint8_t RemapperModel::TargetAt(RemapGrid grid, int row) const { return tables_[Index(grid, row)]; }

std::string RemapperModel::TargetText(RemapGrid grid, int row) const {
    const std::uint8_t target = TargetAt(grid, row);
    return target == 0 ? std::string("none") : std::string(1, static_cast<char>(target));
}

int RemapperModel::StartCell(RemapGrid grid, int row) const { return CellOfCode(TargetAt(grid, row)); }

void RemapperModel::SetTarget(RemapGrid grid, int row, std::uint8_t code) {
    // The write goes straight into the live table, so there is nothing to undo later.
    if (row < 0 || row >= GridInfo(grid).rows) return;
    tables_[Index(grid, row)] = code;
    changed_ = true;
}

int SelectCharacterTop(int y, int height, int screenHeight) {
    const int centred = (screenHeight - height) / 2;
    // Above when the room below is less than the room above minus 50: y 600, height 200 and screen
    // 768 give top 600 - 200 - 50 = 350.
    if (screenHeight - y < y - 50) {
        const int top = y - height - 50;
        return top < 0 ? centred : top;
    }
    return y + height > screenHeight + 40 ? centred : y;
}
