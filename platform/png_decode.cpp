// PNG pictures to RGB pixels: palette, grey and 16-bit expanded, no gamma,
// any alpha or transparency chunk ignored.
#include "platform/platform_internal.h"

#include <csetjmp>
#include <png.h>

struct PngSource {
    const unsigned char *data;
    size_t size, pos;
};

static void ReadFromMemory(png_structp png, png_bytep out, png_size_t count) {
    PngSource *src = static_cast<PngSource *>(png_get_io_ptr(png));
    if (count > src->size - src->pos) png_error(png, "truncated");
    SDL_memcpy(out, src->data + src->pos, count);
    src->pos += count;
}

static void IgnoreWarning(png_structp, png_const_charp) {}

// Reads the rows into `rgb` (3 or 4 bytes a pixel, as libpng left them).
// Kept free of C++ objects with destructors: libpng leaves by longjmp.
static bool ReadRows(PngSource *src, std::vector<unsigned char> *rgb, std::vector<png_bytep> *rows, int *width,
                     int *height, int *channels) {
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
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    int ch = png_get_channels(png, info);
    size_t rowBytes = png_get_rowbytes(png, info);
    if ((ch != 3 && ch != 4) || rowBytes < size_t(w) * size_t(ch)) png_error(png, "layout");
    rgb->resize(rowBytes * h);
    rows->resize(h);
    for (png_uint_32 y = 0; y < h; y++) (*rows)[y] = rgb->data() + size_t(y) * rowBytes;
    png_read_image(png, rows->data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    *width = int(w);
    *height = int(h);
    *channels = ch;
    return true;
}

bool DecodePng(const unsigned char *data, size_t size, std::vector<uint32_t> &pixels, int *width, int *height) {
    if (!data || size < 8 || png_sig_cmp(data, 0, 8) != 0) return false;
    PngSource src = {data, size, 0};
    std::vector<unsigned char> rgb;
    std::vector<png_bytep> rows;
    int w = 0, h = 0, ch = 3;
    if (!ReadRows(&src, &rgb, &rows, &w, &h, &ch)) return false;
    pixels.resize(size_t(w) * size_t(h));
    for (int y = 0; y < h; y++) {
        const unsigned char *p = rows[size_t(y)];
        uint32_t *out = &pixels[size_t(y) * size_t(w)];
        for (int x = 0; x < w; x++, p += ch)
            out[x] = 0xFF000000u | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | uint32_t(p[2]);
    }
    *width = w;
    *height = h;
    return true;
}
