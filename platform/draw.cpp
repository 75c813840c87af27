// The drawing state and the drawing operations on the back buffer.
#include "platform/draw_state.h"
#include "platform/images.h"
#include "platform/platform.h"
#include "platform/video.h"

#include <algorithm>

int gDrawR = 255, gDrawG = 255, gDrawB = 255;
float gDrawAlpha = 1.0f;
int gBlendMode = MaskBlend;
float gScaleX = 1.0f, gScaleY = 1.0f;
int gClipX = 0, gClipY = 0, gClipW = 0, gClipH = 0;
int gClearR = 0, gClearG = 0, gClearB = 0;

// Where the draws go: the back buffer, or from DrawIntoImage to
// DrawIntoBackBuffer one frame of an image, seen through a viewport on its
// piece of the texture, so that its top-left pixel is at 0, 0.
static bool intoImage = false;
static int targetW = 0, targetH = 0;   // the frame's size while drawing into it

static int ClampByte(int v) { return v < 0 ? 0 : v > 255 ? 255 : v; }

void ResetDrawState() {
    intoImage = false;   // a new renderer draws into its back buffer
    gDrawR = gDrawG = gDrawB = 255;
    gDrawAlpha = 1.0f;
    gBlendMode = MaskBlend;
    gClearR = gClearG = gClearB = 0;
    gScaleX = gScaleY = 1.0f;
    gClipX = 0;
    gClipY = 0;
    gClipW = gDisplayW;
    gClipH = gDisplayH;
    ApplyClip();
}

// The renderer forgets its clip whenever the target changes: this puts ours back.
void ApplyClip() {
    if (!gRenderer) return;
    if (gClipW <= 0 || gClipH <= 0) {
        // An empty clip: nothing is drawn (see ClipIsEmpty); SDL would read it as "no clip".
        SDL_Rect off = {-2, -2, 1, 1};
        SDL_RenderSetClipRect(gRenderer, &off);
        return;
    }
    SDL_Rect r = {gClipX, gClipY, gClipW, gClipH};
    SDL_RenderSetClipRect(gRenderer, &r);
}

static bool ClipIsEmpty() { return gClipW <= 0 || gClipH <= 0; }

static int TargetWidth() { return intoImage ? targetW : gBackWidth; }
static int TargetHeight() { return intoImage ? targetH : gBackHeight; }

// Fills a rectangle of the target with the clear colour, opaque.
static void FillWithClearColour(const SDL_Rect *rects, int count) {
    SDL_RenderSetClipRect(gRenderer, nullptr);
    SDL_SetRenderDrawBlendMode(gRenderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(gRenderer, Uint8(gClearR), Uint8(gClearG), Uint8(gClearB), 255);
    if (count > 0) SDL_RenderFillRects(gRenderer, rects, count);
    ApplyClip();
}

void ClearFrame() {
    if (!gRenderer) return;
    if (intoImage) {
        SDL_Rect all = {0, 0, targetW, targetH};   // the frame only, not the texture's other frames
        FillWithClearColour(&all, 1);
        return;
    }
    SDL_RenderSetClipRect(gRenderer, nullptr);
    SDL_SetRenderDrawBlendMode(gRenderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(gRenderer, Uint8(gClearR), Uint8(gClearG), Uint8(gClearB), 255);
    SDL_RenderClear(gRenderer);
    ApplyClip();
}

void ClearFrameAround(int x, int y, int w, int h) {
    if (!gRenderer) return;
    int tw = TargetWidth(), th = TargetHeight();
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    int x1 = std::min(x + std::max(w, 0), tw), y1 = std::min(y + std::max(h, 0), th);
    if (x1 <= x0 || y1 <= y0) {
        ClearFrame();
        return;
    }
    SDL_Rect parts[4];
    int n = 0;
    if (y0 > 0) parts[n++] = {0, 0, tw, y0};
    if (y1 < th) parts[n++] = {0, y1, tw, th - y1};
    if (x0 > 0) parts[n++] = {0, y0, x0, y1 - y0};
    if (x1 < tw) parts[n++] = {x1, y0, tw - x1, y1 - y0};
    FillWithClearColour(parts, n);
}

bool DrawIntoImage(TImage image, int frame) {
    if (!gRenderer || !gBackBuffer || intoImage) return false;
    if (frame < 0 || frame >= ImageFrameCount(image)) return false;
    EnsureImageTextures(image);
    const std::vector<ImageTile> *tiles = ImageTiles(image);
    if (!tiles) return false;
    const ImageTile *piece = nullptr;
    for (const ImageTile &t : *tiles) {
        if (t.frame != frame) continue;
        if (piece || t.across != 1) return false;   // a frame cut into tiles: not one target
        piece = &t;
    }
    if (!piece || SDL_SetRenderTarget(gRenderer, piece->texture) != 0) return false;
    SDL_Rect view = {piece->tx, piece->ty, piece->w, piece->h};
    SDL_RenderSetViewport(gRenderer, &view);
    intoImage = true;
    targetW = piece->w;
    targetH = piece->h;
    // Black and opaque all over, as a copy of the back buffer leaves it; every
    // draw keeps it opaque, so that it is shown as a plain copy.
    SDL_Rect all = {0, 0, targetW, targetH};
    SDL_RenderSetClipRect(gRenderer, nullptr);
    SDL_SetRenderDrawBlendMode(gRenderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(gRenderer, 0, 0, 0, 255);
    SDL_RenderFillRect(gRenderer, &all);
    MarkFrameCopied(image, frame);
    ApplyClip();
    return true;
}

void DrawIntoBackBuffer() {
    if (!intoImage) return;
    intoImage = false;
    if (gRenderer) {
        SDL_SetRenderTarget(gRenderer, gBackBuffer);
        SDL_RenderSetViewport(gRenderer, nullptr);
    }
    ApplyClip();
}

void SetClearColour(int r, int g, int b) {
    gClearR = ClampByte(r);
    gClearG = ClampByte(g);
    gClearB = ClampByte(b);
}

void SetDrawColour(int r, int g, int b) {
    gDrawR = ClampByte(r);
    gDrawG = ClampByte(g);
    gDrawB = ClampByte(b);
}

void SetDrawAlpha(float a) { gDrawAlpha = a < 0.0f ? 0.0f : a > 1.0f ? 1.0f : a; }

void SetBlendMode(int mode) { gBlendMode = mode == ShadeBlend ? ShadeBlend : MaskBlend; }

void SetDrawScale(float sx, float sy) {
    gScaleX = sx;
    gScaleY = sy;
}

void SetClipRect(int x, int y, int w, int h) {
    gClipX = x;
    gClipY = y;
    gClipW = w;
    gClipH = h;
    ApplyClip();
}

// Under MaskBlend a pixel is drawn opaque when its alpha, with the draw alpha
// applied, is at least 128; the pictures' alpha is 0 or 255.
static bool MaskDrawsAnything() { return gBlendMode != MaskBlend || gDrawAlpha * 255.0f >= 127.5f; }

static SDL_BlendMode CurrentSdlBlend() { return gBlendMode == ShadeBlend ? SDL_BLENDMODE_MOD : SDL_BLENDMODE_BLEND; }

// One axis of a copy at a whole-number scale, cut to the span [lo, hi) that
// shows. Source pixel i covers [at + i * scale, at + (i + 1) * scale). The
// pixels wholly inside keep their size in one run; a pixel that an end of the
// span cuts becomes a run of its own, that one pixel stretched over the part
// of it that shows, which puts the same colour in the same places. Nothing is
// ever handed to the renderer that falls outside the span, so no draw costs
// more than what it puts on the screen. Returns the number of runs (0 to 3).
struct CopyRun {
    int src, srcLen, dst, dstLen;
};

static int CutCopyAxis(int src, int len, int at, int scale, int lo, int hi, CopyRun runs[3]) {
    if (len <= 0 || hi <= lo) return 0;
    int first = lo > at ? (lo - at) / scale : 0;
    int end = hi > at ? std::min(len, (hi - at + scale - 1) / scale) : 0;
    if (first >= end) return 0;
    int n = 0, whole0 = first, whole1 = end;
    if (at + first * scale < lo) {
        runs[n++] = {src + first, 1, lo, std::min(at + (first + 1) * scale, hi) - lo};
        whole0 = first + 1;
    }
    bool cutEnd = at + end * scale > hi && end - 1 >= whole0;
    if (cutEnd) whole1 = end - 1;
    if (whole1 > whole0) runs[n++] = {src + whole0, whole1 - whole0, at + whole0 * scale, (whole1 - whole0) * scale};
    if (cutEnd) {
        int d = at + (end - 1) * scale;
        runs[n++] = {src + end - 1, 1, d, hi - d};
    }
    return n;
}

// The scale as a whole number of pixels, 0 when it is not one.
static int WholeScale(float s) {
    if (!(s >= 1.0f) || s > 65536.0f) return 0;
    int k = int(s);
    return float(k) == s ? k : 0;
}

// A tile under the mask blend, piece by piece (see ImagePiece): the opaque
// ones copied, the others blended, each cut to what shows as a whole tile is.
static void DrawPieces(const ImageTile &t, const ImagePiece *piece, int x, int y, int kx, int ky, int tkx, int left,
                       int top, int right, int bottom) {
    int x0 = x + t.fx * kx, y0 = y + t.fy * ky;
    SDL_BlendMode now = SDL_BLENDMODE_INVALID;
    for (int k = 0; k < t.pieceCount; k++) {
        const ImagePiece &p = piece[k];
        CopyRun cols[3], rows[3];
        int nr = CutCopyAxis(t.ty + p.y, p.h, y0 + p.y * ky, ky, top, bottom, rows);
        if (nr == 0) continue;
        int nc = CutCopyAxis(t.tx + p.x * t.across, p.w * t.across, x0 + p.x * kx, tkx, left, right, cols);
        if (nc == 0) continue;
        SDL_BlendMode want = p.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        if (want != now) SDL_SetTextureBlendMode(t.texture, want);
        now = want;
        for (int r = 0; r < nr; r++)
            for (int c = 0; c < nc; c++) {
                SDL_Rect src = {cols[c].src, rows[r].src, cols[c].srcLen, rows[r].srcLen};
                SDL_Rect dst = {cols[c].dst, rows[r].dst, cols[c].dstLen, rows[r].dstLen};
                SDL_RenderCopy(gRenderer, t.texture, &src, &dst);
            }
    }
}

void DrawStripFrame(TImage image, int x, int y, int frame) {
    if (!gRenderer || ClipIsEmpty() || !MaskDrawsAnything()) return;
    if (frame < 0 || frame >= ImageFrameCount(image)) return;
    if (!(gScaleX > 0.0f) || !(gScaleY > 0.0f)) return;
    // What shows: the clip within the back buffer.
    int left = std::max(gClipX, 0), top = std::max(gClipY, 0);
    int right = std::min(gClipX + gClipW, TargetWidth()), bottom = std::min(gClipY + gClipH, TargetHeight());
    if (right <= left || bottom <= top) return;
    EnsureImageTextures(image);
    const std::vector<ImageTile> *tiles = ImageTiles(image);
    if (!tiles) return;
    SDL_BlendMode blend = CurrentSdlBlend();
    // Opaque all over, the mask blend is a plain copy, and the software
    // renderer scales a plain copy many times faster.
    if (gBlendMode == MaskBlend && FrameIsCopied(image, frame)) blend = SDL_BLENDMODE_NONE;
    int kx = WholeScale(gScaleX), ky = WholeScale(gScaleY);
    const std::vector<ImagePiece> *pieces = ImagePieces(image);
    bool white = gDrawR == 255 && gDrawG == 255 && gDrawB == 255;   // no colour to mix in
    for (const ImageTile &t : *tiles) {
        if (t.frame != frame) continue;
        // A wide picture's texture pixel is half a picture pixel across: at
        // twice the height's scale it is copied at its own size.
        int tkx = kx % t.across == 0 ? kx / t.across : 0;
        if (!tkx || !ky) {
            // A fractional scale (the game uses none), or a wide picture at an
            // odd scale across: one copy, cut by the renderer.
            SDL_SetTextureColorMod(t.texture, Uint8(gDrawR), Uint8(gDrawG), Uint8(gDrawB));
            SDL_SetTextureAlphaMod(t.texture, 255);
            SDL_SetTextureBlendMode(t.texture, blend);
            SDL_Rect src = {t.tx, t.ty, t.w * t.across, t.h};
            SDL_FRect dst = {float(x) + float(t.fx) * gScaleX, float(y) + float(t.fy) * gScaleY, float(t.w) * gScaleX,
                             float(t.h) * gScaleY};
            SDL_RenderCopyF(gRenderer, t.texture, &src, &dst);
            continue;
        }
        CopyRun cols[3], rows[3];
        int nc = CutCopyAxis(t.tx, t.w * t.across, x + t.fx * kx, tkx, left, right, cols);
        if (nc == 0) continue;
        int nr = CutCopyAxis(t.ty, t.h, y + t.fy * ky, ky, top, bottom, rows);
        if (nr == 0) continue;
        SDL_SetTextureColorMod(t.texture, Uint8(gDrawR), Uint8(gDrawG), Uint8(gDrawB));
        SDL_SetTextureAlphaMod(t.texture, 255);
        if (t.pieceCount > 0 && pieces && blend == SDL_BLENDMODE_BLEND && white) {
            DrawPieces(t, &(*pieces)[size_t(t.firstPiece)], x, y, kx, ky, tkx, left, top, right, bottom);
            continue;
        }
        SDL_SetTextureBlendMode(t.texture, blend);
        for (int r = 0; r < nr; r++)
            for (int c = 0; c < nc; c++) {
                SDL_Rect src = {cols[c].src, rows[r].src, cols[c].srcLen, rows[r].srcLen};
                SDL_Rect dst = {cols[c].dst, rows[r].dst, cols[c].dstLen, rows[r].dstLen};
                SDL_RenderCopy(gRenderer, t.texture, &src, &dst);
            }
    }
}

void FillRectangle(int x, int y, int w, int h) {
    if (!gRenderer || ClipIsEmpty() || !MaskDrawsAnything()) return;
    if (w <= 0 || h <= 0 || !(gScaleX > 0.0f) || !(gScaleY > 0.0f)) return;
    SDL_SetRenderDrawBlendMode(gRenderer, CurrentSdlBlend());
    SDL_SetRenderDrawColor(gRenderer, Uint8(gDrawR), Uint8(gDrawG), Uint8(gDrawB), 255);
    SDL_FRect r = {float(x), float(y), float(w) * gScaleX, float(h) * gScaleY};
    SDL_RenderFillRectF(gRenderer, &r);
}

// Copies keep the back buffer's colour and are opaque whatever its alpha says.
static SDL_BlendMode OpaqueCopyMode() {
    static SDL_BlendMode mode =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ZERO, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
    return mode;
}

void CopyBackBufferToImage(TImage image, int x, int y, int frame) {
    if (!gRenderer || !gBackBuffer || intoImage) return;
    if (frame < 0 || frame >= ImageFrameCount(image)) return;
    EnsureImageTextures(image);
    const std::vector<ImageTile> *tiles = ImageTiles(image);
    if (!tiles) return;
    bool copied = false;
    for (const ImageTile &t : *tiles) {
        if (t.frame != frame) continue;
        if (SDL_SetRenderTarget(gRenderer, t.texture) != 0) continue;   // not a target: nothing to copy into
        copied = true;
        SDL_Rect piece = {t.tx, t.ty, t.w, t.h};
        SDL_SetRenderDrawBlendMode(gRenderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(gRenderer, 0, 0, 0, 255);
        SDL_RenderFillRect(gRenderer, &piece);   // black where the block leaves the buffer
        int sx0 = std::max(x + t.fx, 0), sy0 = std::max(y + t.fy, 0);
        int sx1 = std::min(x + t.fx + t.w, gBackWidth), sy1 = std::min(y + t.fy + t.h, gBackHeight);
        if (sx1 > sx0 && sy1 > sy0) {
            SDL_Rect src = {sx0, sy0, sx1 - sx0, sy1 - sy0};
            SDL_Rect dst = {t.tx + (sx0 - (x + t.fx)), t.ty + (sy0 - (y + t.fy)), sx1 - sx0, sy1 - sy0};
            SDL_SetTextureColorMod(gBackBuffer, 255, 255, 255);
            SDL_SetTextureAlphaMod(gBackBuffer, 255);
            if (SDL_SetTextureBlendMode(gBackBuffer, OpaqueCopyMode()) != 0)
                SDL_SetTextureBlendMode(gBackBuffer, SDL_BLENDMODE_NONE);
            SDL_RenderCopy(gRenderer, gBackBuffer, &src, &dst);
        }
    }
    if (copied) MarkFrameCopied(image, frame);
    SDL_SetRenderTarget(gRenderer, gBackBuffer);
    ApplyClip();
}
