/*
 * Parses a .BMP file in four stages (header, pixel format, colour table placement, pixel bits
 * placement) into a Layout, stopping at the first fault, and only then copies bytes into a packed
 * DIB. Fields guards every read, so short input yields zeroes instead of reading past the end. The
 * later stages compare the table and pixel ranges with the pixel offset and the file length before
 * anything is copied. The output always carries a 40-byte header: a 12-byte core header is widened
 * and its three-byte colour entries padded to four.
 */
#include "player/bitmap_file.h"

#include <cstring>

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kCoreHeaderSize = 12;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kMasksSize = 12;
constexpr std::size_t kOffBitsAt = 10;
constexpr std::uint32_t kSignature = 0x4D42;  // "BM"

constexpr std::uint32_t kRgb = 0;
constexpr std::uint32_t kRle8 = 1;
constexpr std::uint32_t kRle4 = 2;
constexpr std::uint32_t kBitFields = 3;

// Offsets inside the 40-byte info header.
constexpr std::size_t kSizeAt = 0;
constexpr std::size_t kWidthAt = 4;
constexpr std::size_t kHeightAt = 8;
constexpr std::size_t kPlanesAt = 12;
constexpr std::size_t kBitCountAt = 14;
constexpr std::size_t kCompressionAt = 16;
constexpr std::size_t kSizeImageAt = 20;
constexpr std::size_t kClrUsedAt = 32;

// Reads little-endian fields; every offset is checked against the bytes first.
class Fields {
public:
    explicit Fields(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::uint64_t Size() const { return bytes_.size(); }
    // Checks the offset first, then compares size with the bytes left, so offset plus size is
    // never summed and cannot wrap: Has(10, 4) on a 12-byte buffer tests 4 <= 2, which is false.
    bool Has(std::uint64_t offset, std::uint64_t size) const {
        return offset <= bytes_.size() && size <= bytes_.size() - offset;
    }
    std::uint32_t U16(std::size_t offset) const {
        if (!Has(offset, 2)) return 0;
        // The bytes are promoted to int before the shift, so the high byte lands in bits 8 to 15.
        return static_cast<std::uint32_t>(bytes_[offset] | bytes_[offset + 1] << 8);
    }
    std::uint32_t U32(std::size_t offset) const {
        if (!Has(offset, 4)) return 0;
        return static_cast<std::uint32_t>(bytes_[offset]) | static_cast<std::uint32_t>(bytes_[offset + 1]) << 8 |
               static_cast<std::uint32_t>(bytes_[offset + 2]) << 16 |
               static_cast<std::uint32_t>(bytes_[offset + 3]) << 24;
    }

private:
    std::span<const std::uint8_t> bytes_;
};

void PutU16(std::uint8_t* at, std::uint32_t value) {
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
}

void PutU32(std::uint8_t* at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The header as the file states it, whatever its version.
struct Layout {
    std::size_t headerSize = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;  // negative: rows run top down
    std::uint32_t planes = 0;
    std::uint32_t bitCount = 0;
    std::uint32_t compression = kRgb;
    std::uint32_t sizeImage = 0;
    std::uint32_t clrUsed = 0;
    std::size_t entrySize = 4;  // a core header's table has three bytes an entry
    std::uint64_t masksAt = 0;  // 0: none; else where the three masks stand
    std::uint64_t tableAt = 0;
    std::uint64_t tableEntries = 0;
    std::uint64_t bitsAt = 0;
    std::uint64_t bitsSize = 0;
};

bool KnownHeaderSize(std::size_t size) {
    // The extended sizes 52, 56, 108 and 124 all begin with the 40-byte layout, and only those
    // first 40 bytes are read from them.
    return size == kCoreHeaderSize || size == kInfoHeaderSize || size == 52 || size == 56 || size == 108 || size == 124;
}

BitmapFault ReadHeader(const Fields& file, Layout& layout) {
    // Needs the 14-byte file header plus the first four header bytes, which state the header's own
    // size.
    if (!file.Has(0, kFileHeaderSize + 4) || file.U16(0) != kSignature) return BitmapFault::NotABitmap;
    layout.headerSize = file.U32(kFileHeaderSize + kSizeAt);
    if (!KnownHeaderSize(layout.headerSize) || !file.Has(kFileHeaderSize, layout.headerSize))
        return BitmapFault::HeaderSize;
    constexpr std::size_t h = kFileHeaderSize;
    if (layout.headerSize == kCoreHeaderSize) {
        // Core fields are unsigned 16-bit, so a core picture is never top down and keeps the
        // default uncompressed compression.
        layout.width = file.U16(h + 4);
        layout.height = file.U16(h + 6);
        layout.planes = file.U16(h + 8);
        layout.bitCount = file.U16(h + 10);
        layout.entrySize = 3;
    } else {
        // Read as signed 32-bit, so a stored 0xFFFFFF9C becomes -100, a top-down picture 100 rows
        // high.
        layout.width = static_cast<std::int32_t>(file.U32(h + kWidthAt));
        layout.height = static_cast<std::int32_t>(file.U32(h + kHeightAt));
        layout.planes = file.U16(h + kPlanesAt);
        layout.bitCount = file.U16(h + kBitCountAt);
        layout.compression = file.U32(h + kCompressionAt);
        layout.sizeImage = file.U32(h + kSizeImageAt);
        layout.clrUsed = file.U32(h + kClrUsedAt);
    }
    // The pixel offset comes straight from the file header; PlaceTable and PlaceBits test it
    // later.
    layout.bitsAt = file.U32(kOffBitsAt);
    return BitmapFault::None;
}

BitmapFault CheckPixels(const Layout& layout) {
    if (layout.width <= 0 || layout.height == 0) return BitmapFault::Dimensions;
    if (layout.planes != 1) return BitmapFault::Planes;
    const std::uint32_t bits = layout.bitCount;
    const bool core = layout.headerSize == kCoreHeaderSize;
    // Core headers allow only 1, 4, 8 and 24 bits; 16 and 32 need an info header.
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && (core || (bits != 16 && bits != 32)))
        return BitmapFault::BitCount;
    // Compressed pictures are stored bottom up only.
    switch (layout.compression) {
        case kRgb: return BitmapFault::None;
        case kRle8: return bits == 8 && layout.height > 0 ? BitmapFault::None : BitmapFault::Compression;
        case kRle4: return bits == 4 && layout.height > 0 ? BitmapFault::None : BitmapFault::Compression;
        // Bit fields need 16 or 32 bits, and here either row order is accepted.
        case kBitFields: return bits == 16 || bits == 32 ? BitmapFault::None : BitmapFault::Compression;
        default: return BitmapFault::Compression;
    }
}

BitmapFault PlaceTable(Layout& layout) {
    std::uint64_t at = kFileHeaderSize + layout.headerSize;
    // With the 40-byte header the masks follow it and push the table 12 bytes on; a longer header
    // holds them at its own bytes 40 to 51, so the table position is unchanged.
    if (layout.compression == kBitFields) {
        // A 40-byte header is followed by its masks; the longer headers hold them.
        layout.masksAt = layout.headerSize == kInfoHeaderSize ? at : kFileHeaderSize + kInfoHeaderSize;
        if (layout.headerSize == kInfoHeaderSize) at += kMasksSize;
    }
    layout.tableAt = at;
    // The implied table has 2 to the bit count entries: 1, 4 and 8 bits give 2, 16 and 256; above
    // 8 bits there is none.
    const std::uint64_t full = layout.bitCount <= 8 ? std::uint64_t{1} << layout.bitCount : 0;
    if (layout.headerSize == kCoreHeaderSize) {
        layout.tableEntries = full;
    } else if (layout.bitCount <= 8) {
        // clrUsed may shorten the table but not lengthen it; 0 means the full size, so an 8-bit
        // file with clrUsed 0 gets 256 entries, and with clrUsed 16 gets 16.
        if (layout.clrUsed > full) return BitmapFault::ColourTable;
        layout.tableEntries = layout.clrUsed == 0 ? full : layout.clrUsed;
    } else {
        // Above 8 bits a table exists only when clrUsed names one; it is copied into the DIB but
        // adds nothing to the palette.
        layout.tableEntries = layout.clrUsed;
    }
    // The table must end at or before the pixels: an 8-bit info file has its table at 54 and 256
    // four-byte entries, so the pixel offset must be at least 1078.
    if (at + layout.tableEntries * layout.entrySize > layout.bitsAt) return BitmapFault::ColourTable;
    return BitmapFault::None;
}

BitmapFault PlaceBits(const Fields& file, Layout& layout) {
    if (layout.compression == kRle8 || layout.compression == kRle4) {
        // Compressed bits have no row arithmetic, so their length is whatever sizeImage states,
        // and it must be nonzero and lie inside the file.
        layout.bitsSize = layout.sizeImage;
        if (layout.bitsSize == 0 || !file.Has(layout.bitsAt, layout.bitsSize)) return BitmapFault::BitsOutsideFile;
        return BitmapFault::None;
    }
    const auto width = static_cast<std::uint64_t>(layout.width);
    const auto rows = static_cast<std::uint64_t>(layout.height < 0 ? -layout.height : layout.height);
    // Rows are padded to whole 32-bit words: 10 pixels at 24 bits make 240 bits, rounded up to 256
    // bits, a stride of 32 bytes. The stride is at least 4 because the width is positive, so the
    // division below is defined.
    const std::uint64_t stride = (width * layout.bitCount + 31) / 32 * 4;
    // Divided, not multiplied: a huge width times a huge height would wrap.
    if (!file.Has(layout.bitsAt, 0) || rows > (file.Size() - layout.bitsAt) / stride)
        return BitmapFault::BitsOutsideFile;
    layout.bitsSize = stride * rows;
    return BitmapFault::None;
}

void AppendBytes(std::vector<std::uint8_t>& out, std::span<const std::uint8_t> file, std::uint64_t at,
                 std::uint64_t size) {
    const auto first = file.begin() + static_cast<std::ptrdiff_t>(at);
    // Copies a range that the Layout stages have already placed; it does no checking of its own.
    out.insert(out.end(), first, first + static_cast<std::ptrdiff_t>(size));
}

// The 40-byte header: the file's own fields, or a core header's widened.
void AppendInfoHeader(std::vector<std::uint8_t>& out, std::span<const std::uint8_t> file, const Layout& layout) {
    std::uint8_t header[kInfoHeaderSize] = {};
    // A core picture gets a zeroed header with its four fields set, so compression and clrUsed are
    // 0; clrUsed 0 reads as the full table, which matches the one AppendTable writes.
    if (layout.headerSize == kCoreHeaderSize) {
        PutU32(header + kWidthAt, static_cast<std::uint32_t>(layout.width));
        PutU32(header + kHeightAt, static_cast<std::uint32_t>(layout.height));
        PutU16(header + kPlanesAt, layout.planes);
        PutU16(header + kBitCountAt, layout.bitCount);
    } else {
        std::memcpy(header, file.data() + kFileHeaderSize, kInfoHeaderSize);
    }
    PutU32(header + kSizeAt, kInfoHeaderSize);
    // Both size fields are rewritten: a longer header's own size would be wrong for 40 bytes, and
    // the file's image size may be 0 for uncompressed bits.
    PutU32(header + kSizeImageAt, static_cast<std::uint32_t>(layout.bitsSize));
    out.insert(out.end(), header, header + kInfoHeaderSize);
}

void AppendTable(ClipboardBitmap& bitmap, std::span<const std::uint8_t> file, const Layout& layout) {
    const bool palette = layout.bitCount <= 8;
    for (std::uint64_t i = 0; i < layout.tableEntries; ++i) {
        const std::uint8_t* entry = file.data() + static_cast<std::size_t>(layout.tableAt + i * layout.entrySize);
        // File entries are stored blue, green, red, so entry[2] is the red byte.
        const PaletteColour colour{entry[2], entry[1], entry[0]};
        if (palette) bitmap.palette.push_back(colour);
        const std::uint8_t quad[4] = {colour.blue, colour.green, colour.red, 0};
        // Three-byte core entries are padded to the four-byte form with a zero; four-byte entries
        // are copied as they are, reserved byte included.
        if (layout.entrySize == 3)
            bitmap.dib.insert(bitmap.dib.end(), quad, quad + 4);
        else
            bitmap.dib.insert(bitmap.dib.end(), entry, entry + 4);
    }
}

}  // namespace

BitmapRead ReadBitmapFile(std::span<const std::uint8_t> file) {
    const Fields fields(file);
    Layout layout;
    BitmapRead read;
    read.fault = ReadHeader(fields, layout);
    // Each stage runs only while no fault has been found, and later stages use what earlier ones
    // set: PlaceTable needs the pixel offset from ReadHeader, and PlaceBits needs the bit count
    // that CheckPixels accepted.
    if (read.fault == BitmapFault::None) read.fault = CheckPixels(layout);
    if (read.fault == BitmapFault::None) read.fault = PlaceTable(layout);
    if (read.fault == BitmapFault::None) read.fault = PlaceBits(fields, layout);
    if (read.fault != BitmapFault::None) return read;

    std::vector<std::uint8_t>& dib = read.bitmap.dib;
    const std::uint64_t masks = layout.masksAt ? kMasksSize : 0;
    // Reserves room for all four parts; the table is counted at four bytes an entry even when the
    // file stores three.
    dib.reserve(static_cast<std::size_t>(kInfoHeaderSize + masks + layout.tableEntries * 4 + layout.bitsSize));
    AppendInfoHeader(dib, file, layout);
    // The parts are appended in packed order (header, masks, table, bits) with no gaps, so any
    // bytes between the table and the file's pixel offset are dropped.
    if (masks) AppendBytes(dib, file, layout.masksAt, masks);
    AppendTable(read.bitmap, file, layout);
    AppendBytes(dib, file, layout.bitsAt, layout.bitsSize);
    return read;
}
