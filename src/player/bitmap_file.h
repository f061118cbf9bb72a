#pragma once
// A .BMP file read into the form the clipboard takes: a packed device-independent bitmap
// and, for a picture of up to 256 colours, its palette.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

struct PaletteColour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const PaletteColour&) const = default;
};

// `dib` is a 40-byte info header, its three colour masks when the pixels are bit fields,
// its colour table (blue, green, red, 0 each) and the pixel bits, all as the file has them;
// only the header's own size and its image size are set to what follows. `palette` holds the
// colour table of a picture of 1, 4 or 8 bits a pixel and is empty for the others.
struct ClipboardBitmap {
    std::vector<std::uint8_t> dib;
    std::vector<PaletteColour> palette;
};

enum class BitmapFault : std::uint8_t {
    None,
    NotABitmap,      // too short for a file header, or no "BM"
    HeaderSize,      // an info header of a size we do not read, or cut short
    Dimensions,      // width not above zero, height zero
    Planes,          // planes other than 1
    BitCount,        // bits a pixel other than 1, 4, 8, 16, 24, 32
    Compression,     // a compression that does not go with the bit count or is not one we pass on
    ColourTable,     // more colours than the bit count allows, or a table that runs past the bits
    BitsOutsideFile  // the pixel bits run past the end of the file
};

struct BitmapRead {
    BitmapFault fault = BitmapFault::None;
    ClipboardBitmap bitmap;
};

BitmapRead ReadBitmapFile(std::span<const std::uint8_t> file);
