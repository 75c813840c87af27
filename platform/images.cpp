// Images: the opacity mask of every frame for the overlap test and the
// textures it is drawn from. A picture from a PNG is decoded twice: when it
// loads, to the opacity bits of its rows, from which its masks are cut; and
// when its textures are made (at its first drawing, or ahead of a level), to
// its pixels, which are let go once the textures hold them. A new renderer
// decodes it again for its own textures.
#include "platform/files.h"
#include "platform/image_masks.h"
#include "platform/images.h"
#include "platform/platform.h"
#include "platform/video.h"

#include <algorithm>
#include <cstring>
#include <memory>

int gTransparentR = kPictureKeyColour[0], gTransparentG = kPictureKeyColour[1], gTransparentB = kPictureKeyColour[2];
int gDefaultImageFlags = 0;
int gTextureLimit = 0;

// Image slots, 0 unused ("no image"). One entry per field.
static std::vector<int> imgFrameW = {0}, imgFrameH = {0}, imgFrames = {0}, imgFlags = {0};
static std::vector<bool> imgTarget = {false};   // textures are render targets
// The pixels, 0xAARRGGBB, until the textures hold them: cells of the frame
// size, `imgPixCols` of them a row of `imgPixPitch` pixels, frame f in cell
// f + `imgPixFirst`. A picture keeps the layout of its file; an image made in
// memory has its frames one under the other.
static std::vector<std::unique_ptr<uint32_t[]>> imgPixels(1);
static std::vector<int> imgPixPitch = {0}, imgPixCols = {0}, imgPixFirst = {0};
static std::vector<std::vector<uint64_t>> imgMask = {{}};   // frames * h * stride words
static std::vector<int> imgMaskStride = {0};                // words a row, with one spare
static std::vector<std::vector<int>> imgBox = {{}};         // 4 a frame: opaque x0, y0, x1, y1
static std::vector<std::vector<ImageTile>> imgTiles = {{}};
static std::vector<int> imgSerial = {0};                        // renderer the textures belong to
static std::vector<std::vector<char>> imgCopied = {{}};         // a frame holds a copy of the back buffer
static std::vector<std::vector<ImagePiece>> imgPieces = {{}};   // of all the tiles, ImageTile says which
// Where a loaded picture came from, to decode it again: "" for none (its
// pixels stay), the first cell and the transparent colour it had.
static std::vector<std::string> imgSource = {""};
static std::vector<int> imgSourceFirst = {0};
static std::vector<uint32_t> imgSourceKey = {0};

static bool ValidImage(TImage image) { return image > 0 && image < int(imgFrames.size()); }

static const uint32_t *FramePixels(size_t i, int frame) {
    int cell = imgPixFirst[i] + frame, cols = imgPixCols[i];
    size_t cx = size_t(cell % cols) * size_t(imgFrameW[i]), cy = size_t(cell / cols) * size_t(imgFrameH[i]);
    return imgPixels[i].get() + cy * size_t(imgPixPitch[i]) + cx;
}

static void KeepPixels(size_t i, std::unique_ptr<uint32_t[]> pixels, int pitch, int cols, int first) {
    imgPixels[i] = std::move(pixels);
    imgPixPitch[i] = pitch;
    imgPixCols[i] = cols;
    imgPixFirst[i] = first;
}

// Widens a frame's opaque box by one mask row of `words` words.
static void GrowBox(const uint64_t *bits, int words, int y, int &x0, int &y0, int &x1, int &y1) {
    int first = 0;
    while (first < words && bits[first] == 0) first++;
    if (first == words) return;
    int last = words - 1;
    while (bits[last] == 0) last--;
    x0 = std::min(x0, first * 64 + __builtin_ctzll(bits[first]));
    x1 = std::max(x1, last * 64 + 64 - __builtin_clzll(bits[last]));
    y0 = std::min(y0, y);
    y1 = std::max(y1, y + 1);
}

static void StoreBox(std::vector<int> &box, int f, int x0, int y0, int x1, int y1) {
    if (x1 <= x0) x0 = y0 = x1 = y1 = 0;
    box[size_t(f) * 4 + 0] = x0;
    box[size_t(f) * 4 + 1] = y0;
    box[size_t(f) * 4 + 2] = x1;
    box[size_t(f) * 4 + 3] = y1;
}

static void StartMasks(int i) {
    int w = imgFrameW[size_t(i)], h = imgFrameH[size_t(i)], n = imgFrames[size_t(i)];
    imgMaskStride[size_t(i)] = (w + 63) / 64 + 1;
    imgMask[size_t(i)].assign(size_t(n) * size_t(h) * size_t(imgMaskStride[size_t(i)]), 0);
    imgBox[size_t(i)].assign(size_t(n) * 4, 0);
}

// The masks of a slot's frames from its pixels.
static void BuildMasks(int i) {
    int w = imgFrameW[size_t(i)], h = imgFrameH[size_t(i)], n = imgFrames[size_t(i)];
    StartMasks(i);
    int stride = imgMaskStride[size_t(i)], words = (w + 63) / 64;
    std::vector<uint64_t> &mask = imgMask[size_t(i)];
    size_t pitch = size_t(imgPixPitch[size_t(i)]);
    for (int f = 0; f < n; f++) {
        int x0 = w, y0 = h, x1 = 0, y1 = 0;
        const uint32_t *framePx = FramePixels(size_t(i), f);
        for (int y = 0; y < h; y++) {
            const uint32_t *row = framePx + size_t(y) * pitch;
            uint64_t *bits = &mask[(size_t(f) * size_t(h) + size_t(y)) * size_t(stride)];
            // A pixel counts from an alpha of 128: the top bit of the word.
            for (int k = 0; k < words; k++) {
                int from = k * 64, to = std::min(w, from + 64);
                uint64_t word = 0;
                for (int x = from; x < to; x++) word |= uint64_t(row[x] >> 31) << (x - from);
                bits[k] = word;
            }
            GrowBox(bits, words, y, x0, y0, x1, y1);
        }
        StoreBox(imgBox[size_t(i)], f, x0, y0, x1, y1);
    }
}

// The masks of a slot's frames cut from the opacity bits of the whole
// picture's rows (`rowWords` words a row, one spare word of 0 at its end).
static void BuildMasksFromRowBits(int i, const std::vector<uint64_t> &pictureBits, int rowWords, int cols, int first) {
    int w = imgFrameW[size_t(i)], h = imgFrameH[size_t(i)], n = imgFrames[size_t(i)];
    StartMasks(i);
    int stride = imgMaskStride[size_t(i)], words = (w + 63) / 64;
    std::vector<uint64_t> &mask = imgMask[size_t(i)];
    for (int f = 0; f < n; f++) {
        int cell = first + f;
        int cx = (cell % cols) * w, cy = (cell / cols) * h;
        int x0 = w, y0 = h, x1 = 0, y1 = 0;
        for (int y = 0; y < h; y++) {
            const uint64_t *src = &pictureBits[size_t(cy + y) * size_t(rowWords)];
            uint64_t *bits = &mask[(size_t(f) * size_t(h) + size_t(y)) * size_t(stride)];
            for (int k = 0; k < words; k++) {
                int at = cx + k * 64, word = at >> 6, shift = at & 63;
                uint64_t v = src[word] >> shift;
                if (shift) v |= src[word + 1] << (64 - shift);
                int left = w - k * 64;
                if (left < 64) v &= (uint64_t(1) << left) - 1;
                bits[k] = v;
            }
            GrowBox(bits, words, y, x0, y0, x1, y1);
        }
        StoreBox(imgBox[size_t(i)], f, x0, y0, x1, y1);
    }
}

static int NewImageSlot(int w, int h, int frames, int flags, bool target) {
    imgFrameW.push_back(w);
    imgFrameH.push_back(h);
    imgFrames.push_back(frames);
    imgFlags.push_back(flags);
    imgTarget.push_back(target);
    imgPixels.push_back(nullptr);
    imgPixPitch.push_back(0);
    imgPixCols.push_back(1);
    imgPixFirst.push_back(0);
    imgMask.push_back({});
    imgMaskStride.push_back(0);
    imgBox.push_back({});
    imgTiles.push_back({});
    imgSerial.push_back(0);
    imgCopied.push_back(std::vector<char>(size_t(frames), 0));
    imgPieces.push_back({});
    imgSource.push_back("");
    imgSourceFirst.push_back(0);
    imgSourceKey.push_back(0);
    return int(imgFrames.size()) - 1;
}

static uint32_t TransparentKey() {
    return 0xFF000000u | uint32_t(gTransparentR) << 16 | uint32_t(gTransparentG) << 8 | uint32_t(gTransparentB);
}

// A PNG's rows as the opacity bits of each row (to cut the masks from) or as
// the pixels of a buffer of the file's size (to make the textures from), the
// transparent colour turned clear on the way. It takes only a picture that
// holds the cells asked for; cell width 0 takes the whole picture as one.
namespace {
struct PictureRows : PngRowSink {
    int cellWidth, cellHeight, first, count;
    bool masked;
    uint32_t key;
    bool bitsOnly = false;        // keep only each row's opacity bits, no pixels
    std::vector<uint64_t> bits;   // with bitsOnly: rowWords a row
    int rowWords = 0;
    int width = 0, height = 0;
    std::unique_ptr<uint32_t[]> pixels;
    bool Begin(int w, int h) override {
        if (cellWidth == 0) {
            cellWidth = w;
            cellHeight = h;
        }
        // A picture with fewer whole cells than the strip asks for gives no image.
        if (cellWidth <= 0 || cellHeight <= 0 || first < 0 || count <= 0) return false;
        if (int64_t(w / cellWidth) * int64_t(h / cellHeight) < int64_t(first) + int64_t(count)) return false;
        width = w;
        height = h;
        if (bitsOnly) {
            rowWords = (w + 63) / 64 + 1;
            bits.assign(size_t(rowWords) * size_t(h), 0);
            return true;
        }
        pixels.reset(new uint32_t[size_t(w) * size_t(h)]);   // every pixel is written by Row
        return true;
    }
    void Row(int y, const uint32_t *row) override {
        if (bitsOnly) {
            uint64_t *out = &bits[size_t(y) * size_t(rowWords)];
            for (int k = 0; k * 64 < width; k++) {
                int from = k * 64, to = std::min(width, from + 64);
                uint64_t word = 0;
                if (!masked) {
                    word = to - from == 64 ? ~uint64_t(0) : (uint64_t(1) << (to - from)) - 1;
                } else {
                    for (int x = from; x < to; x++) word |= uint64_t(row[x] != key) << (x - from);
                }
                out[k] = word;
            }
            return;
        }
        uint32_t *out = pixels.get() + size_t(y) * size_t(width);
        if (!masked) {
            std::memcpy(out, row, size_t(width) * 4);
            return;
        }
        for (int x = 0; x < width; x++) {
            uint32_t v = row[x];
            out[x] = v & (v == key ? 0x00FFFFFFu : 0xFFFFFFFFu);
        }
    }
};
}   // namespace

static bool DecodePicture(const std::string &name, PictureRows &rows) {
    std::vector<unsigned char> owned;
    const unsigned char *data = nullptr;
    size_t size = 0;
    if (!ReadResourceBytes(name, owned, &data, &size)) return false;
    return DecodePngRows(data, size, rows);
}

// A picture keeps only its opacity masks: its textures are made from its
// file again at its first draw, or ahead of a level (PrepareImageTextures),
// so that the title holds no picture it does not show.
static TImage LoadFromPng(const std::string &name, int cellWidth, int cellHeight, int first, int count) {
    PictureRows rows;
    rows.cellWidth = cellWidth;
    rows.cellHeight = cellHeight;
    rows.first = first;
    rows.count = count;
    rows.masked = (gDefaultImageFlags & MaskedImageFlag) != 0;
    rows.key = TransparentKey();
    rows.bitsOnly = true;
    if (!DecodePicture(name, rows)) return 0;
    int i = NewImageSlot(rows.cellWidth, rows.cellHeight, count, gDefaultImageFlags, false);
    imgSource[size_t(i)] = name;
    imgSourceFirst[size_t(i)] = first;
    imgSourceKey[size_t(i)] = rows.key;
    BuildMasksFromRowBits(i, rows.bits, rows.rowWords, rows.width / rows.cellWidth, first);
    return i;
}

// Decodes a picture's pixels for its textures; false when it cannot be.
static bool DecodeAgain(size_t i) {
    PictureRows rows;
    rows.cellWidth = imgFrameW[i];
    rows.cellHeight = imgFrameH[i];
    rows.first = imgSourceFirst[i];
    rows.count = imgFrames[i];
    rows.masked = (imgFlags[i] & MaskedImageFlag) != 0;
    rows.key = imgSourceKey[i];
    if (!DecodePicture(imgSource[i], rows)) return false;
    KeepPixels(i, std::move(rows.pixels), rows.width, rows.width / rows.cellWidth, imgSourceFirst[i]);
    return true;
}

void SetTransparentColour(int r, int g, int b) {
    gTransparentR = r & 255;
    gTransparentG = g & 255;
    gTransparentB = b & 255;
}

void SetDefaultImageFlags(int flags) { gDefaultImageFlags = flags; }

TImage LoadImageStrip(const std::string &name, int cellWidth, int cellHeight, int first, int count) {
    if (cellWidth <= 0 || cellHeight <= 0 || first < 0 || count <= 0) return 0;
    return LoadFromPng(name, cellWidth, cellHeight, first, count);
}

TImage LoadPicture(const std::string &name) { return LoadFromPng(name, 0, 0, 0, 1); }

TImage ImageFromFramePixels(std::unique_ptr<uint32_t[]> pixels, int width, int height, int frames, int flags,
                            bool target) {
    int i = NewImageSlot(width, height, frames, flags, target);
    KeepPixels(size_t(i), std::move(pixels), width, 1, 0);
    BuildMasks(i);
    return i;
}

TImage CreateBlankImage(int width, int height, int frames, int flags) {
    if (width <= 0 || height <= 0 || frames <= 0) return 0;
    return ImageFromFramePixels(
        std::unique_ptr<uint32_t[]>(new uint32_t[size_t(width) * size_t(height) * size_t(frames)]()), width, height,
        frames, flags, true);
}

int ImageFrameCount(TImage image) { return ValidImage(image) ? imgFrames[size_t(image)] : 0; }

bool ImageFrameMask(TImage image, int frame, FrameMask *m) {
    if (!ValidImage(image) || frame < 0 || frame >= imgFrames[size_t(image)]) return false;
    size_t i = size_t(image);
    m->width = imgFrameW[i];
    m->height = imgFrameH[i];
    m->stride = imgMaskStride[i];
    m->rows = imgMask[i].data() + size_t(frame) * size_t(m->height) * size_t(m->stride);
    const int *b = &imgBox[i][size_t(frame) * 4];
    m->x0 = b[0];
    m->y0 = b[1];
    m->x1 = b[2];
    m->y1 = b[3];
    return true;
}

// ---------------------------------------------------------------- textures

static SDL_Texture *MakeTexture(int w, int h, bool target) {
    // A pretended limit refuses what is larger, as a renderer does past its own.
    int limit = gTextureLimit;
    if (limit > 0 && (w > limit || h > limit)) return nullptr;
    SDL_Texture *t = SDL_CreateTexture(gRenderer, SDL_PIXELFORMAT_ARGB8888,
                                       target ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC, w, h);
    if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    return t;
}

// Pictures of WideImageFlag hold each pixel twice side by side in their
// textures; any other, once.
static int TexelsAcross(size_t i) { return (imgFlags[i] & WideImageFlag) && !imgTarget[i] ? 2 : 1; }

// Fills a texture rectangle from a frame's pixels.
static void UploadPiece(SDL_Texture *t, int i, const ImageTile &tile) {
    size_t pitch = size_t(imgPixPitch[size_t(i)]);
    const uint32_t *piece = FramePixels(size_t(i), tile.frame) + size_t(tile.fy) * pitch + size_t(tile.fx);
    SDL_Rect r = {tile.tx, tile.ty, tile.w * tile.across, tile.h};
    if (tile.across == 1) {
        SDL_UpdateTexture(t, &r, piece, int(pitch * 4));
        return;
    }
    std::vector<uint32_t> wide(size_t(r.w) * size_t(r.h));
    for (int y = 0; y < tile.h; y++) {
        const uint32_t *from = piece + size_t(y) * pitch;
        uint32_t *to = wide.data() + size_t(y) * size_t(r.w);
        for (int x = 0; x < tile.w; x++) to[2 * x] = to[2 * x + 1] = from[x];
    }
    SDL_UpdateTexture(t, &r, wide.data(), r.w * 4);
}

static void DropTextures(int i) {
    std::vector<SDL_Texture *> seen;
    for (const ImageTile &t : imgTiles[size_t(i)]) {
        if (std::find(seen.begin(), seen.end(), t.texture) != seen.end()) continue;
        seen.push_back(t.texture);
        if (gRenderer && imgSerial[size_t(i)] == gRendererSerial) SDL_DestroyTexture(t.texture);
    }
    imgTiles[size_t(i)].clear();
    imgPieces[size_t(i)].clear();
}

// Pieces are cut in bands of this many rows, and only from tiles of at least
// this many pixels: a small sprite is drawn faster in one blended copy than
// in several. An opaque run shorter than kPieceMinOpaqueRun columns, or a
// clear one between others shorter than kPieceMinClearGap, is blended.
enum { kPieceBand = 8, kPieceMinPixels = 32 * 32, kPieceMinOpaqueRun = 16, kPieceMinClearGap = 8 };

// Cuts a tile's pixels into pieces: in each band of rows, the columns whose
// pixels are all opaque, all clear or mixed, in runs. A short opaque run, or
// a short clear one between others, is blended with its neighbours: there a
// draw of its own would cost more than it saves. A band cut as the one above
// it lengthens that band's pieces.
static void CutPieces(size_t i, ImageTile &tile) {
    std::vector<ImagePiece> &out = imgPieces[i];
    tile.firstPiece = int(out.size());
    size_t pitch = size_t(imgPixPitch[i]);
    const uint32_t *px = FramePixels(i, tile.frame) + size_t(tile.fy) * pitch + size_t(tile.fx);
    std::vector<int> kind(size_t(tile.w));   // 0 clear, 1 mixed, 2 opaque
    struct Run {
        int x0, x1, kind;
    };
    std::vector<Run> runs;
    size_t prevCount = 0;
    for (int y0 = 0; y0 < tile.h; y0 += kPieceBand) {
        int y1 = std::min(tile.h, y0 + kPieceBand);
        for (int x = 0; x < tile.w; x++) {
            bool all = true, none = true;
            for (int y = y0; y < y1; y++) {
                uint32_t a = px[size_t(y) * pitch + size_t(x)] >> 24;
                all = all && a == 255;
                none = none && a == 0;
            }
            kind[size_t(x)] = all ? 2 : none ? 0 : 1;
        }
        runs.clear();
        for (int x = 0; x < tile.w;) {
            int e = x;
            while (e < tile.w && kind[size_t(e)] == kind[size_t(x)]) e++;
            runs.push_back({x, e, kind[size_t(x)]});
            x = e;
        }
        for (size_t r = 0; r < runs.size(); r++) {
            int len = runs[r].x1 - runs[r].x0;
            bool inside = r > 0 && r + 1 < runs.size();
            if ((runs[r].kind == 2 && len < kPieceMinOpaqueRun) ||
                (runs[r].kind == 0 && inside && len < kPieceMinClearGap))
                runs[r].kind = 1;
        }
        std::vector<ImagePiece> band;
        for (const Run &r : runs) {
            if (r.kind == 0) continue;
            bool opaque = r.kind == 2;
            if (!band.empty() && !band.back().opaque && !opaque && band.back().x + band.back().w == r.x0)
                band.back().w = r.x1 - band.back().x;
            else
                band.push_back({r.x0, y0, r.x1 - r.x0, y1 - y0, opaque});
        }
        // The band above: its pieces are the last prevCount ones.
        bool same = y0 > 0 && band.size() == prevCount;
        for (size_t k = 0; k < band.size() && same; k++) {
            const ImagePiece &p = out[out.size() - prevCount + k];
            same = p.x == band[k].x && p.w == band[k].w && p.opaque == band[k].opaque && p.y + p.h == y0;
        }
        if (same) {
            for (size_t k = 0; k < band.size(); k++) out[out.size() - prevCount + k].h += y1 - y0;
        } else {
            out.insert(out.end(), band.begin(), band.end());
            prevCount = band.size();
        }
    }
    tile.pieceCount = int(out.size()) - tile.firstPiece;
}

static void MakeTiles(int i, int w, int h, int n, int maxW, int maxH, bool target, std::vector<ImageTile> &tiles);

void EnsureImageTextures(TImage image) {
    if (!gRenderer || !ValidImage(image)) return;
    size_t i = size_t(image);
    if (imgSerial[i] == gRendererSerial && !imgTiles[i].empty()) return;
    DropTextures(int(i));
    imgSerial[i] = gRendererSerial;
    std::fill(imgCopied[i].begin(), imgCopied[i].end(), 0);   // new textures hold the CPU pixels
    int limit = gTextureLimit;
    int maxW = limit > 0 ? limit : gMaxTextureW;
    int maxH = limit > 0 ? limit : gMaxTextureH;
    int w = imgFrameW[i], h = imgFrameH[i], n = imgFrames[i];
    bool target = imgTarget[i];
    std::vector<ImageTile> &tiles = imgTiles[i];
    bool fromSource = !imgSource[i].empty();
    if (fromSource && !DecodeAgain(i)) return;
    MakeTiles(int(i), w, h, n, maxW, maxH, target, tiles);
    // The textures hold the picture now; the mask serves the overlap test.
    if (fromSource) imgPixels[i].reset();
}

static void MakeTiles(int i, int w, int h, int n, int maxW, int maxH, bool target, std::vector<ImageTile> &tiles) {
    int across = TexelsAcross(size_t(i));
    int tw = w * across;   // a frame's width in the texture
    if (tw <= maxW && h <= maxH) {
        // Frames side by side in pages of at most the texture size.
        int cols = std::max(1, std::min(n, maxW / tw));
        int rowsPerPage = std::max(1, maxH / h);
        int perPage = cols * rowsPerPage;
        for (int page = 0; page * perPage < n; page++) {
            int inPage = std::min(perPage, n - page * perPage);
            int rows = (inPage + cols - 1) / cols;
            int pageCols = std::min(cols, inPage);
            SDL_Texture *t = MakeTexture(pageCols * tw, rows * h, target);
            if (!t) continue;
            for (int k = 0; k < inPage; k++) {
                ImageTile tile = {t, page * perPage + k, 0, 0, w, h, (k % cols) * tw, (k / cols) * h, across};
                UploadPiece(t, int(i), tile);
                if (!target && w * h >= kPieceMinPixels) CutPieces(size_t(i), tile);
                tiles.push_back(tile);
            }
        }
        return;
    }
    // A frame larger than a texture: cut it into tiles of its own.
    int stepX = std::max(1, maxW / across);
    for (int f = 0; f < n; f++) {
        for (int fy = 0; fy < h; fy += maxH) {
            for (int fx = 0; fx < w; fx += stepX) {
                int pw = std::min(stepX, w - fx), ph = std::min(maxH, h - fy);
                SDL_Texture *t = MakeTexture(pw * across, ph, target);
                if (!t) continue;
                ImageTile tile = {t, f, fx, fy, pw, ph, 0, 0, across};
                UploadPiece(t, int(i), tile);
                if (!target && pw * ph >= kPieceMinPixels) CutPieces(size_t(i), tile);
                tiles.push_back(tile);
            }
        }
    }
}

void PrepareImageTextures() {
    if (gRenderer)
        for (size_t i = 1; i < imgTiles.size(); i++)
            if (!imgSource[i].empty()) EnsureImageTextures(TImage(i));   // blank images wait for their use
}

void MarkFrameCopied(TImage image, int frame) {
    if (ValidImage(image) && frame >= 0 && frame < imgFrames[size_t(image)])
        imgCopied[size_t(image)][size_t(frame)] = 1;
}

bool FrameIsCopied(TImage image, int frame) {
    return ValidImage(image) && frame >= 0 && frame < imgFrames[size_t(image)] &&
           imgCopied[size_t(image)][size_t(frame)] != 0;
}

const std::vector<ImagePiece> *ImagePieces(TImage image) {
    if (!ValidImage(image)) return nullptr;
    return &imgPieces[size_t(image)];
}

const std::vector<ImageTile> *ImageTiles(TImage image) {
    if (!ValidImage(image)) return nullptr;
    return &imgTiles[size_t(image)];
}

void ForgetAllTextures() {
    for (size_t i = 1; i < imgTiles.size(); i++) DropTextures(int(i));
}
