// The TypeKey index as the hook library reads it, from arbitrary bytes (the index comes
// from the program, through the library's export, and a damaged or foreign one must not
// harm the library), followed by typed events the library's watch handles with it.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "hook/type_key_watch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static TypeKeyWatch watch;
    TypeKeyIndex index{};
    const std::size_t head = size < sizeof index ? size : sizeof index;
    std::memcpy(&index, data, head);
    // Half of the inputs keep the version this library knows, so the slots are read.
    if (size > 0 && data[0] & 1u) index.Version = kTypeKeyIndexVersion;
    watch.Publish(index);
    for (std::size_t i = head; i < size; ++i) {
        const std::uint8_t byte = data[i];
        const TypedCharPost event = byte == 0xFF ? TypedCharPost{1, 0} : TypedCharPost{byte & 1u ? 2u : 0u, byte};
        watch.OnEvent(event);
        TypedCharPost taken;
        if (byte % 3 == 0)
            while (watch.Take(taken)) {}
    }
    return 0;
}
