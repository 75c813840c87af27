// Bytes in memory, as the platform's decoders read them.
#pragma once

#include <cstddef>

// A file's bytes read from the front by a decoder's callbacks (libpng's in
// png_decode.cpp, libvorbisfile's in sound_decode.cpp); pos is the next byte.
struct MemorySource {
    const unsigned char *data;
    size_t size, pos;
};
