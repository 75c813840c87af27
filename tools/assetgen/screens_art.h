// Shared helpers of the screen pictures: the title screens, logos, stills,
// status bars, tags, digits and the font.
//
// The stills and title screens are drawn once as a model in logical pixels
// with the 27 CPC colours as colour indices (index 9r + 3g + b, each level 0,
// 1 or 2), then sampled twice: on wide pixels for the CPC look (doubled
// horizontally afterwards) and at full resolution for the ZX look, where the
// colours are mapped to ZX inks and squeezed into 8 x 8 attribute cells.
#pragma once

#include "draw.h"

#include <string>
#include <vector>

// A CPC colour index from its three levels (0, 1 or 2 each).
constexpr uint8_t K(int r, int g, int b) { return uint8_t(9 * r + 3 * g + b); }

// The 27 CPC colours as a palette, in index order.
std::vector<Rgb> Cpc27Palette();

// Drops the palette entries no pixel uses; merges the nearest colours when
// more than 16 remain (magenta is never merged into).
Picture CompactPalette(const Picture &p);

// Every pixel doubled horizontally, cropped to outW columns.
Picture DoubleWide(const Picture &p, int outW);

// ZX colour codes: ink 0..7 plus 8 when bright.
// The ZX colour a CPC colour index becomes in the ZX look (the default map).
int ZxCodeOfCpc(int cpcIndex);
// Turns a picture whose pixels are ZX colour codes (0..15, its palette is
// ignored) into a picture in ZX colours with 8 x 8 attribute clash: per cell
// one brightness and at most two inks. Bright magenta never appears.
Picture ZxClash(const Picture &codes);
// The model drawn at full resolution (palette = CPC 27) mapped to ZX codes
// through map (27 entries, -1 = the default map) and clashed.
Picture ZxFromModel(const Picture &model, const std::vector<int> &map);

// Bitmap text: rows of '.' and 'X' (or any non-blank, non-'.' character).
struct Glyph {
    const char *rows[7];
};
// Draws a glyph of h rows with each of its pixels pw x ph logical pixels.
void DrawGlyph(Canvas &c, const Glyph &g, int h, double x, double y, double pw, double ph, uint8_t col);

// The 3 x 5 micro-font (CPC tags and labels) and the 5 x 5 and 5 x 7 ZX sets.
const Glyph *Micro3x5(char ch);
const Glyph *Zx5x5(char ch);
const Glyph *Zx5x7(char ch);
// Width of a text in glyph pixels with one-pixel gaps (a blank is gap wide).
int TextWidth(const std::string &text, int glyphW, int gap, int spaceW);
// Draws a text; returns the x after it. Unknown characters draw nothing.
double DrawText(Canvas &c, const std::string &text, const Glyph *(*font)(char), int glyphW, int glyphH, int gap,
                int spaceW, double x, double y, double pw, uint8_t col);

// The modules of the screens.
void GenerateFontAndHud();   // font, bars, digits, icons, energy, tags, scanline
void GenerateTitles();       // title screens and logos
void GenerateStills();       // the 72 stills
