// Images, their textures and PNG decoding, as the platform's files share them.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/platform.h"

// ---- images (images.cpp)
extern int gTransparentR, gTransparentG, gTransparentB;
extern int gDefaultImageFlags;
// Textures are taken to be at most this wide and high; 0 the renderer's own
// limit (gMaxTextureW, gMaxTextureH). The test platform pretends smaller ones.
extern int gTextureLimit;
// One piece of a frame held in a texture.
struct ImageTile {
    SDL_Texture *texture;
    int frame;
    int fx, fy, w, h;   // the piece within the frame
    int tx, ty;         // its place in the texture
    int across;         // texture pixels to a picture pixel across: 1, or 2 for WideImageFlag
    // A large loaded picture's tile is also cut into pieces (ImagePieces),
    // these of them: an opaque piece is drawn as a plain copy, which puts the
    // same pixels as the mask blend many times faster; a piece wholly clear
    // is left out.
    int firstPiece = 0, pieceCount = 0;
};
// A rectangle of a tile, in picture pixels from the tile's top-left corner.
struct ImagePiece {
    int x, y, w, h;
    bool opaque;   // every pixel's alpha 255; otherwise some are clear, some not
};
const std::vector<ImagePiece> *ImagePieces(TImage image);
void EnsureImageTextures(TImage image);
const std::vector<ImageTile> *ImageTiles(TImage image);
void ForgetAllTextures();   // the renderer went away: its textures with it
// A frame filled by CopyBackBufferToImage is opaque all over: it may be drawn
// as a plain copy where the mask blend would give the same pixels.
void MarkFrameCopied(TImage image, int frame);
bool FrameIsCopied(TImage image, int frame);
// An image of `frames` frames of width by height, their pixels (0xAARRGGBB)
// one frame under the other; `target` when the game draws into it.
TImage ImageFromFramePixels(std::unique_ptr<uint32_t[]> pixels, int width, int height, int frames, int flags,
                            bool target);

// ---- PNG (png_decode.cpp)
// Takes a PNG's rows as they are decoded: Begin gets the picture's size first
// and may refuse it (the decoding then fails); then Row gets each row, top to
// bottom, as 0xFFRRGGBB pixels that last until the next row.
struct PngRowSink {
    virtual bool Begin(int width, int height) = 0;
    virtual void Row(int y, const uint32_t *pixels) = 0;

protected:
    ~PngRowSink() = default;
};
// False when the bytes are not a readable PNG or the sink refused it.
bool DecodePngRows(const unsigned char *data, size_t size, PngRowSink &sink);
