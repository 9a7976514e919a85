// Alone in its file, so that an application's own asn_exit can take its place.
#include "usr_caAsnCodec.h"

#include <cinttypes>
#include <cstdio>

int asn_exit(int32_t exit_number, void* value, int32_t type) {
    std::printf("WARNING : asn_exit(%d, 0x%" PRIxPTR ", %d) called\n", exit_number,
                reinterpret_cast<uintptr_t>(value), type);
    return 0;
}
