// The scene kit of the stills and title screens: skies, skylines, and the
// big figures and machines, drawn as a model in logical pixels with CPC
// colour indices (see screens_art.h).
#pragma once

#include "screens_art.h"

// Colours of the model (CPC index 9r + 3g + b).
enum : uint8_t {
    cBlack = K(0, 0, 0),
    cNavy = K(0, 0, 1),
    cBlue = K(0, 0, 2),
    cMauve = K(1, 0, 2),
    cPurple = K(1, 0, 1),
    cGrey = K(1, 1, 1),
    cWhite = K(2, 2, 2),
    cYellow = K(2, 2, 0),
    cPale = K(2, 2, 1),
    cOrange = K(2, 1, 0),
    cRed = K(2, 0, 0),
    cDRed = K(1, 0, 0),
    cCyan = K(0, 2, 2),
    cSky = K(0, 1, 2),
    cPaleBlue = K(1, 1, 2),
    cDGreen = K(0, 1, 0),
    cGreen = K(0, 2, 0),
    cLime = K(1, 2, 0),
    cTeal = K(0, 1, 1),
    cPink = K(2, 1, 1),
    cOlive = K(1, 1, 0),
    cPaleCyan = K(1, 2, 2),
    cMint = K(1, 2, 1),
    cRose = K(2, 0, 1),
    cPeach = K(2, 2, 1),
    cSea = K(0, 2, 1),
    cViolet = K(1, 0, 2)
};

// Three tones of one material, lit from the top left.
struct Tone {
    uint8_t dark, mid, light;
};

// A figure's drawing pen: in the outline pass every shape is drawn grown and
// black; in the fill pass with its tones.
struct Fig {
    Canvas *c;
    double x, y, s;   // feet point and logical pixels per model unit
    int face;         // +1 the model's +u points right, -1 left
    bool outline;
    double X(double u) const { return x + u * s * face; }
    double Y(double v) const { return y + v * s; }
    void Ell(double u, double v, double ru, double rv, Tone t) const;
    void Cap(double u1, double v1, double u2, double v2, double r, Tone t) const;
    void Cap2(double u1, double v1, double u2, double v2, double r1, double r2, Tone t) const;
    void Poly(std::vector<Pt> pts, Tone t) const;   // model units
    void Box(double u0, double v0, double u1, double v1, Tone t) const;
    // Flat detail drawn only in the fill pass.
    void FlatEll(double u, double v, double ru, double rv, uint8_t col) const;
    void FlatBox(double u0, double v0, double u1, double v1, uint8_t col) const;
    void FlatLine(double u1, double v1, double u2, double v2, double r, uint8_t col) const;
    void FlatPoly(std::vector<Pt> pts, uint8_t col) const;
};

// Runs a drawing twice, first as a black outline, then filled.
template <class F>
void DrawFigure(Canvas &c, double x, double y, double s, int face, F draw) {
    Fig f{&c, x, y, s, face, true};
    draw(f);
    f.outline = false;
    draw(f);
}

// ---- Backgrounds ---------------------------------------------------------------

// Vertical gradient from cols[0] at y0 to cols[n-1] at y1, Bayer dithered.
void Gradient(Canvas &c, double x0, double y0, double x1, double y1, const std::vector<uint8_t> &cols);
void Stars(Canvas &c, Rng &rng, int count, double x0, double y0, double x1, double y1, uint8_t col);
// A row of towers along baseY, lit windows at litPercent.
void Skyline(Canvas &c, Rng &rng, double x0, double x1, double baseY, double minH, double maxH, double minW,
             double maxW, uint8_t body, uint8_t edge, uint8_t lit, int litPercent);
void Moon(Canvas &c, double x, double y, double r, uint8_t col, uint8_t shade);
void Rain(Canvas &c, Rng &rng, int count, double x0, double y0, double x1, double y1, uint8_t col);

// ---- Figures ------------------------------------------------------------------

struct HeroLook {
    Tone armour, trim;
    uint8_t visor;
    int arm;       // 0 gun down, 1 gun raised by the head, 2 gun aimed to the side
    bool helmet;   // false: the face shows
};
HeroLook HeroP1();
// The armoured officer, front view, feet at (x, y), about 44 units tall.
void DrawHero(Canvas &c, double x, double y, double s, const HeroLook &look);
// A close-up of the helmet (the visor glowing when lit).
void DrawHelmetHead(Canvas &c, double x, double y, double s, uint8_t visor, bool glow);

struct ThugLook {
    Tone jacket, trousers;
    uint8_t skin;
    int pose;   // 0 aiming, 1 walking, 2 arms up (cheering), 3 standing guard
};
// A street criminal (or a bystander), side view, feet at (x, y), ~40 units tall.
void DrawThug(Canvas &c, double x, double y, double s, int face, const ThugLook &look);
// A man in a suit, front view (chairman, president, villain), ~40 units tall.
void DrawSuit(Canvas &c, double x, double y, double s, Tone suit, uint8_t skin, uint8_t hair, bool armsUp);

// ---- Machines -----------------------------------------------------------------

void DrawPatrolCar(Canvas &c, double x, double y, double s, int face, bool lightsRedLeft);
void DrawMotorbike(Canvas &c, double x, double y, double s, int face, Tone paint, bool rider);
void DrawMech(Canvas &c, double x, double y, double s, int face, Tone armour, uint8_t eye);
void DrawHelicopter(Canvas &c, double x, double y, double s, int face, Tone body);
