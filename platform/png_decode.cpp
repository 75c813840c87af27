// PNG pictures to RGB pixels: palette, grey and 16-bit expanded, no gamma,
// any alpha or transparency chunk ignored. The rows come one at a time, so a
// picture is never held twice while it is read.
#include "platform/images.h"
#include "platform/memory_source.h"

#include <csetjmp>
#include <cstring>
#include <png.h>

// The buffers of one decoding, owned outside the libpng calls.
struct PngRowBuffers {
    PngRowSink *sink;
    std::vector<unsigned char> raw;   // one row, or the whole picture when interlaced
    std::vector<png_bytep> rows;      // interlaced only
    std::vector<uint32_t> row;        // one row as 0xFFRRGGBB
    int width;
};

static void ReadFromMemory(png_structp png, png_bytep out, png_size_t count) {
    MemorySource *src = static_cast<MemorySource *>(png_get_io_ptr(png));
    if (count > src->size - src->pos) png_error(png, "truncated");
    std::memcpy(out, src->data + src->pos, count);
    src->pos += count;
}

static void IgnoreWarning(png_structp, png_const_charp) {}

static void HandRowOn(PngRowBuffers *b, int y, const unsigned char *p) {
    uint32_t *out = b->row.data();
    if (SDL_BYTEORDER == SDL_LIL_ENDIAN) {
        std::memcpy(out, p, size_t(b->width) * 4);
    } else {
        for (int x = 0; x < b->width; x++, p += 4)
            out[x] = 0xFF000000u | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | uint32_t(p[0]);
    }
    b->sink->Row(y, out);
}

// Sizes the buffers and asks the sink whether it takes a picture of that size.
static bool StartRows(PngRowBuffers *b, int w, int h, size_t rowBytes, bool interlaced) {
    b->width = w;
    if (!b->sink->Begin(w, h)) return false;
    b->row.resize(size_t(w));
    if (!interlaced) {
        b->raw.resize(rowBytes);
        return true;
    }
    b->raw.resize(rowBytes * size_t(h));
    b->rows.resize(size_t(h));
    for (int y = 0; y < h; y++) b->rows[size_t(y)] = b->raw.data() + size_t(y) * rowBytes;
    return true;
}

// Kept free of C++ objects with destructors: libpng leaves by longjmp.
static bool ReadRows(MemorySource *src, PngRowBuffers *b) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, IgnoreWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, src, ReadFromMemory);
    png_read_info(png, info);
    png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    int depth = png_get_bit_depth(png, info), type = png_get_color_type(png, info);
    if (w == 0 || h == 0 || w > 65536 || h > 65536) png_error(png, "size");
    if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if ((type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) && depth < 8)
        png_set_expand_gray_1_2_4_to_8(png);
    if (depth == 16) png_set_strip_16(png);
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if ((type & PNG_COLOR_MASK_ALPHA) || png_get_valid(png, info, PNG_INFO_tRNS)) png_set_strip_alpha(png);
    // Blue, green, red and an opaque fourth byte: in memory that is the
    // 0xFFRRGGBB of a little-endian word, so rows need no converting.
    png_set_bgr(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    int ch = png_get_channels(png, info);
    size_t rowBytes = png_get_rowbytes(png, info);
    if (ch != 4 || rowBytes < size_t(w) * 4) png_error(png, "layout");
    if (!StartRows(b, int(w), int(h), rowBytes, passes > 1)) png_error(png, "refused");
    if (passes > 1) {
        png_read_image(png, b->rows.data());
        for (png_uint_32 y = 0; y < h; y++) HandRowOn(b, int(y), b->rows[y]);
    } else {
        for (png_uint_32 y = 0; y < h; y++) {
            png_read_row(png, b->raw.data(), nullptr);
            HandRowOn(b, int(y), b->raw.data());
        }
    }
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

bool DecodePngRows(const unsigned char *data, size_t size, PngRowSink &sink) {
    if (!data || size < 8 || png_sig_cmp(data, 0, 8) != 0) return false;
    MemorySource src = {data, size, 0};
    PngRowBuffers buffers;
    buffers.sink = &sink;
    buffers.width = 0;
    return ReadRows(&src, &buffers);
}
