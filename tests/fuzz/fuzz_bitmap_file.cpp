// Arbitrary bytes as a .BMP file for the clipboard: either refused with nothing passed on, or a
// packed bitmap whose header, masks, table and bits add up to what it holds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "player/bitmap_file.h"

namespace {

std::uint32_t U32(const std::uint8_t* at) {
    return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
           static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const BitmapRead read = ReadBitmapFile(std::span<const std::uint8_t>(data, size));
    const ClipboardBitmap& bitmap = read.bitmap;
    if (read.fault != BitmapFault::None) {
        if (!bitmap.dib.empty() || !bitmap.palette.empty()) std::abort();
        return 0;
    }
    constexpr std::size_t kHeader = 40;
    // A core file's three-byte table entries grow to four: at most 256 bytes more than the file.
    if (bitmap.dib.size() < kHeader || bitmap.dib.size() > size + kHeader + 256) std::abort();
    if (bitmap.palette.size() > 256) std::abort();
    const std::uint8_t* header = bitmap.dib.data();
    const std::uint32_t bitCount = header[14] | header[15] << 8;
    if (U32(header) != kHeader) std::abort();
    if (bitCount <= 8 && bitmap.palette.empty()) std::abort();
    if (bitCount > 8 && !bitmap.palette.empty()) std::abort();
    const std::size_t masks = U32(header + 16) == 3 ? 12 : 0;
    const std::size_t bits = U32(header + 20);
    if (kHeader + masks + bits > bitmap.dib.size()) std::abort();
    if ((bitmap.dib.size() - kHeader - masks - bits) % 4 != 0) std::abort();
    if (bitCount <= 8 && (bitmap.dib.size() - kHeader - masks - bits) / 4 != bitmap.palette.size()) std::abort();
    return 0;
}
