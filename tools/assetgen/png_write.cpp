// 4-bit palette PNG files with fixed encoder settings (byte-identical reruns).
#include "assetgen.h"

#include <cstdio>
#include <png.h>

bool WritePng4(const std::string &file, const Picture &pic) {
    // Palettes outside 1 to 16 colours are rejected before any file is opened.
    if (pic.palette.empty() || pic.palette.size() > 16) return false;
    FILE *fp = std::fopen(file.c_str(), "wb");
    if (!fp) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports errors by longjmp back to this point, which frees both structs and closes the
    // file.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(fp);
        return false;
    }
    png_init_io(png, fp);
    // Maximum compression with no row filtering is used.
    png_set_compression_level(png, 9);
    png_set_filter(png, 0, PNG_FILTER_NONE);
    png_set_IHDR(png, info, pic.w, pic.h, 4, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_color pal[16];
    for (size_t i = 0; i < pic.palette.size(); i++) {
        pal[i].red = pic.palette[i].r;
        pal[i].green = pic.palette[i].g;
        pal[i].blue = pic.palette[i].b;
    }
    png_set_PLTE(png, info, pal, int(pic.palette.size()));
    png_write_info(png, info);
    // Two pixels are packed per byte, with the even x in the high nibble: pixels 3 and 10 become
    // 0x3A. For an odd width, the last low nibble stays 0, and each value is masked to 4 bits.
    std::vector<png_byte> row((pic.w + 1) / 2);
    for (int y = 0; y < pic.h; y++) {
        std::fill(row.begin(), row.end(), 0);
        for (int x = 0; x < pic.w; x++) {
            png_byte v = pic.at(x, y) & 15;
            row[x / 2] |= (x & 1) ? v : png_byte(v << 4);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return std::fclose(fp) == 0;
}
