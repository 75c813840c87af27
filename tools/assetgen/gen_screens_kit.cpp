// The scene kit of the stills and title screens (see screens_kit.h).
#include "screens_kit.h"

// ---- Figure pen ----------------------------------------------------------------

static const double kGrow = 1.2;   // outline width in logical pixels

// Maps the centre and radii from model units to pixels with X, Y and the scale s. When outline is
// set it only paints a black ellipse kGrow pixels larger on each axis, so a fill drawn over it
// leaves a black rim. Otherwise it stacks three fills: the dark tone at full size, the mid tone at
// 78% shifted up-left, and a light spot at 28% further up-left. For ru 3 and s 2, rx is 6, the
// outline rx is 7.2, the mid disc has radius 4.68 centred 1.08 pixels left, and the highlight has
// radius 1.68 centred 2.52 pixels left.
void Fig::Ell(double u, double v, double ru, double rv, Tone t) const {
    double cx = X(u), cy = Y(v), rx = ru * s, ry = rv * s;
    if (outline) return FillEllipse(*c, cx, cy, rx + kGrow, ry + kGrow, cBlack);
    FillEllipse(*c, cx, cy, rx, ry, t.dark);
    FillEllipse(*c, cx - rx * 0.18, cy - ry * 0.18, rx * 0.78, ry * 0.78, t.mid);
    FillEllipse(*c, cx - rx * 0.42, cy - ry * 0.42, rx * 0.28, ry * 0.28, t.light);
}

// The tapered form of Ell: a capsule from end A to end B with radius r1 at A and r2 at B. In the
// outline pass it is one grown black capsule, otherwise three layered capsules. Each end's shading
// offset scales with that end's own radius, so the mid and light bands narrow with the taper and
// stay on the upper-left of the limb. The mid band shifts 0.28 of the radius left but only 0.2 up.
void Fig::Cap2(double u1, double v1, double u2, double v2, double r1, double r2, Tone t) const {
    double ax = X(u1), ay = Y(v1), bx = X(u2), by = Y(v2), ra = r1 * s, rb = r2 * s;
    if (outline) return Capsule(*c, ax, ay, bx, by, ra + kGrow, rb + kGrow, cBlack);
    Capsule(*c, ax, ay, bx, by, ra, rb, t.dark);
    Capsule(*c, ax - ra * 0.28, ay - ra * 0.2, bx - rb * 0.28, by - rb * 0.2, ra * 0.7, rb * 0.7, t.mid);
    Capsule(*c, ax - ra * 0.55, ay - ra * 0.3, bx - rb * 0.55, by - rb * 0.3, ra * 0.22, rb * 0.22, t.light);
}

// Both ends have the same radius, so the shading offsets are the same along the whole capsule.
void Fig::Cap(double u1, double v1, double u2, double v2, double r, Tone t) const { Cap2(u1, v1, u2, v2, r, r, t); }

// Takes the points by value, in model units. The shading centre is the plain average of the
// vertices, not the area centroid. Unlike Ell and Cap2 it paints only two tone layers, dark and
// mid, and never uses the light tone.
void Fig::Poly(std::vector<Pt> pts, Tone t) const {
    double mu = 0, mv = 0;
    for (Pt &p : pts) {
        mu += p.x;
        mv += p.y;
    }
    mu /= pts.size();
    mv /= pts.size();
    std::vector<Pt> out, dark, mid;
    for (Pt &p : pts) {
        double du = p.x - mu, dv = p.y - mv;
        // len is the squared model-unit distance of the vertex from the average. A vertex that
        // sits exactly on the average keeps k at 1 and is not pushed outward.
        double len = du * du + dv * dv;
        double k = 1.0;
        if (len > 0) {
            // grow by about kGrow logical pixels along the centroid direction
            double l = 1.0;
            // Eight Newton steps starting from 1 give the distance l. For len 25 the steps run 13,
            // 7.46, 5.41, 5.02, 5.00, so the value settles well within the eight.
            for (int i = 0; i < 8; i++) l = 0.5 * (l + len / l);   // sqrt by Newton
            // Scales the offset so the vertex moves exactly kGrow pixels further out on screen,
            // because l*s*(k-1) equals kGrow. With l 5 and s 2, k is 1.12, so the vertex moves
            // from 10 to 11.2 pixels from the centre.
            k = 1.0 + kGrow / (l * s);
        }
        out.push_back({X(mu + du * k), Y(mv + dv * k)});
        dark.push_back({X(p.x), Y(p.y)});
        // The mid layer pulls each vertex to 84% of its distance from the centre. It then shifts
        // it 0.12*s pixels left and up in screen space, after X and Y, so the shift does not
        // depend on how X maps u.
        mid.push_back({X(mu + du * 0.84) - 0.12 * s, Y(mv + dv * 0.84) - 0.12 * s});
    }
    // The outline pass paints only the grown polygon. Otherwise the dark polygon goes at the true
    // vertices and the inset mid polygon over it.
    if (outline) return FillPolygon(*c, out, cBlack);
    FillPolygon(*c, dark, t.dark);
    FillPolygon(*c, mid, t.mid);
}

// Goes through Poly with the four corners in order, so a box gets the black outline and the
// two-tone inset like any other shaded polygon.
void Fig::Box(double u0, double v0, double u1, double v1, Tone t) const {
    Poly({{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}, t);
}

// The Flat methods paint one colour with no shading and do nothing in the outline pass. Details
// drawn with them therefore add no black rim and never widen the figure's silhouette.
void Fig::FlatEll(double u, double v, double ru, double rv, uint8_t col) const {
    if (!outline) FillEllipse(*c, X(u), Y(v), ru * s, rv * s, col);
}
void Fig::FlatBox(double u0, double v0, double u1, double v1, uint8_t col) const {
    if (outline) return;
    double a = X(u0), b = X(u1);
    // If X maps u0 to the right of u1, the swap puts the left edge first. Only x is reordered; y
    // is passed as given.
    if (a > b) std::swap(a, b);
    FillRect(*c, a, Y(v0), b, Y(v1), col);
}
void Fig::FlatLine(double u1, double v1, double u2, double v2, double r, uint8_t col) const {
    // Uses the single-radius Capsule, with the width scaled by s like the other shapes.
    if (!outline) Capsule(*c, X(u1), Y(v1), X(u2), Y(v2), r * s, col);
}
void Fig::FlatPoly(std::vector<Pt> pts, uint8_t col) const {
    if (outline) return;
    // Converting in place changes only the by-value copy, not the caller's vector.
    for (Pt &p : pts) p = {X(p.x), Y(p.y)};
    FillPolygon(*c, pts, col);
}

// ---- Backgrounds ---------------------------------------------------------------

void Gradient(Canvas &c, double x0, double y0, double x1, double y1, const std::vector<uint8_t> &cols) {
    // Fills rows from int(y0) up to int(y1) one at a time, dithering between adjacent colour
    // stops. With n stops there are n-1 bands of equal height; a single stop gives a flat fill
    // instead.
    int n = int(cols.size());
    if (n == 1) return FillRect(c, x0, y0, x1, y1, cols[0]);
    double band = (y1 - y0) / (n - 1);
    for (int y = int(y0); y < int(y1); y++) {
        // t counts bands from y0 to the centre of the row. With y0 0, y1 90 and three stops, band
        // is 45, and row 50 gives t 1.12. So i is 1 and the level is int(0.12*17) = 2, mostly
        // cols[1] with a little of cols[2].
        double t = (y + 0.5 - y0) / band;
        int i = int(t);
        // In the last rows t can reach n-1; clamping i makes them blend the final pair of stops
        // instead of reading past the end of cols.
        if (i >= n - 1) i = n - 2;
        // Multiplying by 17 and clamping spreads the fraction over levels 0 to 16. Each level
        // covers about a seventeenth of a band, and level 16 appears only in the band's last rows.
        int level = int((t - i) * 17);
        if (level > 16) level = 16;
        DitherRect(c, x0, y, x1, y + 1, cols[i], cols[i + 1], level);
    }
}

// Each star is a single row of colour at random integer coordinates in the box, with x1-1 and y1-1
// passed as the upper bounds. Each star takes two draws from rng, so the pattern depends on both
// the rng state and count.
void Stars(Canvas &c, Rng &rng, int count, double x0, double y0, double x1, double y1, uint8_t col) {
    for (int i = 0; i < count; i++) {
        double x = rng.range(int(x0), int(x1) - 1), y = rng.range(int(y0), int(y1) - 1);
        // On a canvas with sx 2 a star is two units wide, otherwise one.
        FillRect(c, x, y, x + (c.sx == 2 ? 2 : 1), y + 1, col);
    }
}

// Lays buildings left to right, starting up to minW before x0 so the first one can be cut by the
// left edge, until x reaches x1; the last building may run past x1. Each building draws from rng
// in the same order: width, height, roof, one chance per window, then gap. The same rng state
// therefore always yields the same skyline.
void Skyline(Canvas &c, Rng &rng, double x0, double x1, double baseY, double minH, double maxH, double minW,
             double maxW, uint8_t body, uint8_t edge, uint8_t lit, int litPercent) {
    double x = x0 - rng.range(0, int(minW));
    while (x < x1) {
        // Masking the low bit rounds the width down to an even number of units, so 27 becomes 26.
        double w = rng.range(int(minW), int(maxW)) & ~1;
        double h = rng.range(int(minH), int(maxH));
        double top = baseY - h;
        FillRect(c, x, top, x + w, baseY, body);
        // A 2-unit strip in the edge colour runs down the left side of each building.
        FillRect(c, x, top, x + 2, baseY, edge);
        // Roof 0 adds a 2-unit mast 4 to 12 tall at the centre. Roof 1 adds a narrower block 3
        // tall, inset 2 on each side, and roof 2 a gable w/3 high. Other values leave a flat top.
        int roof = rng.range(0, 5);
        if (roof == 0) FillRect(c, x + w / 2 - 1, top - rng.range(4, 12), x + w / 2 + 1, top, edge);
        if (roof == 1) FillRect(c, x + 2, top - 3, x + w - 2, top, body);
        if (roof == 2) FillPolygon(c, {{x, top}, {x + w / 2, top - w / 3}, {x + w, top}}, body);
        // Windows are 2x2 on a 4-unit grid, starting 3 below the top and 4 in from the left. Rows
        // stop before baseY and columns stay 2 units inside the right edge; each window is lit
        // with a litPercent chance.
        for (double wy = top + 3; wy + 2 < baseY; wy += 4)
            for (double wx = x + 4; wx + 2 <= x + w - 2; wx += 4)
                if (rng.chance(litPercent)) FillRect(c, wx, wy, wx + 2, wy + 2, lit);
        // Neighbouring buildings either touch or leave an even gap, from rng.range(0, 2) times 2.
        x += w + rng.range(0, 2) * 2;
    }
}

// A full disc with two smaller shade discs as craters: one up-right at a quarter of r and one
// down-left at 0.18 of r.
void Moon(Canvas &c, double x, double y, double r, uint8_t col, uint8_t shade) {
    FillCircle(c, x, y, r, col);
    FillCircle(c, x + r * 0.35, y - r * 0.2, r * 0.25, shade);
    FillCircle(c, x - r * 0.3, y + r * 0.35, r * 0.18, shade);
}

// Each drop is a short line slanting 2 left and 6 down from a random start in the box.
void Rain(Canvas &c, Rng &rng, int count, double x0, double y0, double x1, double y1, uint8_t col) {
    for (int i = 0; i < count; i++) {
        double x = rng.range(int(x0), int(x1)), y = rng.range(int(y0), int(y1));
        Line(c, x, y, x - 2, y + 6, col);
    }
}

// ---- The officer -----------------------------------------------------------------

HeroLook HeroP1() { return {{cNavy, cSky, cCyan}, {cGrey, cPaleBlue, cWhite}, cRed, 1, true}; }

// One dark-grey-white tone for the guns and metal parts of every figure here, so they all shade
// the same way.
static const Tone kGun = {cBlack, cGrey, cWhite};

// Builds the officer in model units, with v 0 at the feet and the head near -40. It draws back to
// front: legs and boots, belt, torso with seams and badge, far arm, shoulder pads, gun arm, neck,
// then head. Each shaded call adds to the outline when f.outline is set, while the flat details go
// only into the fill. arm 1 holds the gun upright, arm 2 aims it forward out to u 29, and any
// other value lets it hang pointing down.
void DrawHero(Canvas &c, double x, double y, double s, const HeroLook &L) {
    DrawFigure(c, x, y, s, 1, [&](const Fig &f) {
        Tone a = L.armour, t = L.trim;
        // side -1 and 1 mirror each leg about u 0: thigh, shin, knee pad, boot and its dark sole
        // strip.
        for (int side = -1; side <= 1; side += 2) {
            f.Cap(3.2 * side, -21, 3.9 * side, -12.5, 3.0, a);
            f.Cap(3.9 * side, -12, 4.3 * side, -4, 2.6, a);
            f.Ell(3.9 * side, -12.6, 2.5, 2.1, t);
            // The ternaries keep the left coordinate the smaller one on both sides, so the boot
            // box never gets inverted corners.
            f.Box(side < 0 ? -7.2 : 1.6, -4.6, side < 0 ? -1.6 : 7.2, 0, t);
            f.FlatBox(side < 0 ? -7.2 : 1.6, -1.2, side < 0 ? -1.6 : 7.2, 0, t.dark);
        }
        f.Box(-6.2, -23.5, 6.2, -19.5, t);
        f.FlatBox(-1.3, -23, 1.3, -20, cYellow);
        f.Poly({{-7.8, -35.5}, {7.8, -35.5}, {6.2, -23.2}, {-6.2, -23.2}}, a);
        f.FlatLine(0, -34.5, 0, -24, 0.22, a.dark);
        f.FlatLine(-6.2, -29, -0.8, -27.8, 0.22, a.dark);
        f.FlatLine(6.2, -29, 0.8, -27.8, 0.22, a.dark);
        f.FlatBox(-4, -27, 4, -23.8, t.mid);
        f.FlatLine(-4, -25.4, 4, -25.4, 0.2, t.dark);
        f.FlatEll(-3.6, -31.6, 1.2, 1.2, cYellow);
        f.FlatEll(-3.6, -31.6, 0.5, 0.5, cOrange);
        // far arm hangs at the side
        f.Cap(-9.2, -32, -10.2, -25.5, 2.3, a);
        f.Cap(-10.2, -25.5, -10.4, -19.5, 2.4, t);
        f.Ell(-10.4, -18.6, 1.9, 1.9, t);
        // The shoulder pads are drawn after the far arm so they cover the top of its sleeve.
        for (int side = -1; side <= 1; side += 2) f.Ell(8.4 * side, -33.6, 3.8, 3.0, a);
        // gun arm
        if (L.arm == 1) {
            f.Cap(9.2, -32, 11.8, -26.8, 2.3, a);
            f.Cap(11.8, -26.8, 10.8, -35.5, 2.4, t);
            f.Box(9.7, -48, 12.1, -36.5, kGun);
            f.Box(9.0, -41, 12.8, -37.5, kGun);
            f.Ell(10.9, -36.2, 2.0, 1.9, t);
        } else if (L.arm == 2) {
            f.Cap(9.2, -32, 14.5, -30.5, 2.3, a);
            f.Cap(14.5, -30.5, 19.5, -30.5, 2.4, t);
            f.Box(19.5, -32.2, 29, -29.6, kGun);
            f.Box(20, -30, 22.5, -27, kGun);
            f.Ell(20.2, -30.3, 1.9, 1.9, t);
        } else {
            f.Cap(9.2, -32, 10.2, -25.5, 2.3, a);
            f.Cap(10.2, -25.5, 10.4, -19.5, 2.4, t);
            f.Box(9.6, -19.5, 11.6, -10.5, kGun);
            f.Ell(10.4, -18.6, 1.9, 1.9, t);
        }
        f.Box(-2.2, -37.5, 2.2, -34.5, t);
        // With helmet set, the head is the armour dome with a visor band, a white glint, a chin
        // guard in the trim tone and a short aerial. Without it, a bare face with hair, eyes and
        // mouth is drawn and L.visor goes unused.
        if (L.helmet) {
            f.Ell(0, -40.2, 4.8, 5.1, a);
            f.FlatPoly({{-4.4, -41.6}, {4.4, -41.6}, {4.0, -38.8}, {-4.0, -38.8}}, L.visor);
            f.FlatLine(-3.2, -40.9, -0.5, -40.9, 0.25, cWhite);
            f.Poly({{-3.7, -38.2}, {3.7, -38.2}, {2.5, -35.2}, {-2.5, -35.2}}, t);
            f.FlatLine(0, -45, 0, -42.4, 0.45, a.light);
        } else {
            f.Ell(0, -40, 3.9, 4.8, {cOrange, cPink, cPeach});
            f.Ell(0, -43.6, 4.1, 2.3, {cBlack, cOlive, cOlive});
            f.FlatBox(-2.6, -41, -0.9, -40.2, cBlack);
            f.FlatBox(0.9, -41, 2.6, -40.2, cBlack);
            f.FlatLine(-1.2, -37.3, 1.2, -37.3, 0.2, cDRed);
        }
    });
}

// A close-up of the helmet and shoulders in fixed armour and trim tones, with the base at v 0 and
// the dome centred at v -16; only the visor colour is passed in.
void DrawHelmetHead(Canvas &c, double x, double y, double s, uint8_t visor, bool glow) {
    Tone a = {cNavy, cSky, cCyan}, t = {cGrey, cPaleBlue, cWhite};
    DrawFigure(c, x, y, s, 1, [&](const Fig &f) {
        f.Ell(-9, -2, 7, 4.5, a);
        f.Ell(9, -2, 7, 4.5, a);
        f.Box(-3, -9, 3, -3, t);
        f.Ell(0, -16, 8.5, 9.2, a);
        f.FlatPoly({{-8, -18.6}, {8, -18.6}, {7.2, -13.6}, {-7.2, -13.6}}, visor);
        // glow draws three yellow scan lines, each 1.5 units lower and 0.6 shorter at both ends
        // than the last, plus a white spot. Without glow there is only one white glint across the
        // left of the visor.
        if (glow) {
            for (int i = 0; i < 3; i++)
                f.FlatLine(-6 + i * 0.6, -17.6 + i * 1.5, 6 - i * 0.6, -17.6 + i * 1.5, 0.25, cYellow);
            f.FlatEll(-3, -16.6, 1.6, 1.0, cWhite);
        } else {
            f.FlatLine(-6, -17.6, -1.5, -17.6, 0.35, cWhite);
        }
        f.Poly({{-6.6, -12.8}, {6.6, -12.8}, {4.4, -7.2}, {-4.4, -7.2}}, t);
        f.FlatLine(-3, -10.8, 3, -10.8, 0.3, t.dark);
        f.FlatLine(-2.4, -9.2, 2.4, -9.2, 0.3, t.dark);
        f.FlatLine(0, -25, 0, -21, 0.7, a.light);
        f.FlatLine(-7.5, -20, -4, -24, 0.35, a.light);
    });
}

// ---- Civilians and criminals -------------------------------------------------------

void DrawThug(Canvas &c, double x, double y, double s, int face, const ThugLook &L) {
    // Draws the figure facing +u in model units and leaves face to DrawFigure. Back leg, torso,
    // front leg and head are painted in that order, so the front leg overlaps the body. The skin
    // patch and eye sit on the +u side of the head. pose 0 aims a gun forward, 2 raises both
    // hands, 3 holds a gun low across the body, and any other value lets the arm hang.
    DrawFigure(c, x, y, s, face, [&](const Fig &f) {
        Tone j = L.jacket, tr = L.trousers;
        Tone shoe = {cBlack, cBlack, cGrey};
        // Poses 0 and 1 use the wider walking stance, with the feet 3.2 either side instead of
        // 1.2.
        bool walk = L.pose == 1 || L.pose == 0;
        double b = walk ? 3.2 : 1.2;
        f.Cap(-0.5, -19, -b, -10, 2.4, tr);
        f.Cap(-b, -10, -b - 0.8, -2, 2.1, tr);
        f.Ell(-b + 0.6, -1.2, 2.7, 1.3, shoe);
        f.Cap2(0, -30.5, 0.4, -18.5, 4.3, 3.5, j);
        f.Cap(0.6, -19, b, -10, 2.4, tr);
        f.Cap(b, -10, b + 0.6, -2, 2.1, tr);
        f.Ell(b + 1.6, -1.2, 2.7, 1.3, shoe);
        f.Ell(0.6, -34.8, 3.4, 3.7, j);
        f.FlatEll(2.3, -34.2, 1.5, 2.2, L.skin);
        f.FlatBox(2.6, -35.3, 3.6, -34.6, cBlack);
        if (L.pose == 0) {
            f.Cap(0.6, -29, 6, -27.6, 1.9, j);
            f.Cap(6, -27.6, 10.8, -27.6, 1.7, j);
            f.FlatEll(11.4, -27.6, 1.2, 1.2, L.skin);
            f.Box(11, -29.2, 16, -27.2, kGun);
            f.Box(11.2, -27.6, 12.6, -25, kGun);
        } else if (L.pose == 2) {
            f.Cap(0.2, -29, -1.5, -35, 1.8, j);
            f.Cap(-1.5, -35, -1.2, -40.5, 1.6, j);
            f.FlatEll(-1.2, -41.6, 1.3, 1.3, L.skin);
            f.Cap(1, -29, 4, -35, 1.8, j);
            f.Cap(4, -35, 4.6, -40.5, 1.6, j);
            f.FlatEll(4.6, -41.6, 1.3, 1.3, L.skin);
        } else if (L.pose == 3) {
            f.Cap(0.6, -29, 2.5, -23, 1.9, j);
            f.Cap(2.5, -23, 6, -25.5, 1.7, j);
            f.Box(1, -29, 10, -26.5, kGun);
            f.FlatEll(6.2, -25.5, 1.2, 1.2, L.skin);
        } else {
            f.Cap(0.4, -29, 2.6, -23.5, 1.9, j);
            f.Cap(2.6, -23.5, 4, -19, 1.7, j);
            f.FlatEll(4.2, -18.4, 1.2, 1.2, L.skin);
        }
    });
}

// A standing figure in a suit, always facing 1, with shirt and tie. The hands hang at the sides,
// or with armsUp are raised above the head.
void DrawSuit(Canvas &c, double x, double y, double s, Tone suit, uint8_t skin, uint8_t hair, bool armsUp) {
    DrawFigure(c, x, y, s, 1, [&](const Fig &f) {
        for (int side = -1; side <= 1; side += 2) {
            f.Cap(2.2 * side, -19, 2.4 * side, -2, 2.3, suit);
            f.Ell(2.8 * side, -1, 2.5, 1.1, {cBlack, cBlack, cGrey});
        }
        f.Poly({{-6.5, -33}, {6.5, -33}, {5, -17}, {-5, -17}}, suit);
        f.FlatPoly({{-2, -33}, {2, -33}, {0, -25}}, cWhite);
        f.FlatPoly({{-0.6, -32}, {0.6, -32}, {0.9, -26.5}, {0, -25.4}, {-0.9, -26.5}}, cRed);
        for (int side = -1; side <= 1; side += 2) {
            if (armsUp) {
                f.Cap(6.2 * side, -31.5, 8.5 * side, -38, 1.9, suit);
                f.FlatEll(8.7 * side, -39.5, 1.3, 1.3, skin);
            } else {
                f.Cap(6.2 * side, -31.5, 7.2 * side, -19, 1.9, suit);
                f.FlatEll(7.3 * side, -18, 1.3, 1.3, skin);
            }
        }
        // The face's dark shade is orange for pink skin and dark red for any other skin, with a
        // white highlight.
        f.Ell(0, -37.6, 3.3, 4.1, {skin == cPink ? cOrange : cDRed, skin, cWhite});
        f.FlatEll(0, -40.6, 3.4, 1.6, hair);
        f.FlatBox(-2, -38.4, -0.8, -37.8, cBlack);
        f.FlatBox(0.8, -38.4, 2, -37.8, cBlack);
        f.FlatLine(-1, -35.3, 1, -35.3, 0.2, cDRed);
    });
}

// ---- Machines ----------------------------------------------------------------------

void DrawPatrolCar(Canvas &c, double x, double y, double s, int face, bool redLeft) {
    // A side view with the front at +u, where the yellow headlamp is, and the red tail lamp at -u.
    // The wheels at ±12.5 are drawn last, over the body.
    DrawFigure(c, x, y, s, face, [&](const Fig &f) {
        Tone body = {cGrey, cWhite, cWhite}, dark = {cBlack, cNavy, cBlue};
        f.Poly({{-21, -3}, {21, -3}, {21.5, -8.5}, {14, -10}, {8, -15.5}, {-9, -15.5}, {-14, -10}, {-21, -9.5}}, body);
        f.FlatPoly({{-8, -14.5}, {-1, -14.5}, {-1, -10.5}, {-12, -10.5}}, cNavy);
        f.FlatPoly({{1, -14.5}, {7.4, -14.5}, {11.5, -10.5}, {1, -10.5}}, cNavy);
        f.FlatLine(-6, -13.8, -4, -11.3, 0.3, cPaleBlue);
        f.FlatBox(-21, -8, 21.2, -6, cBlue);
        // The second box covers the right half of the first. With redLeft true the left half stays
        // red and the right is blue; false swaps them.
        f.FlatBox(-3, -17, 3, -15.5, redLeft ? cRed : cBlue);
        f.FlatBox(0, -17, 3, -15.5, redLeft ? cBlue : cRed);
        f.FlatBox(19.5, -8.8, 21.5, -7, cYellow);
        f.FlatBox(-21.2, -8.8, -19.6, -7.2, cRed);
        for (int side = -1; side <= 1; side += 2) {
            f.Ell(12.5 * side, -3, 3.9, 3.9, dark);
            f.FlatEll(12.5 * side, -3, 1.6, 1.6, cGrey);
        }
    });
}

void DrawMotorbike(Canvas &c, double x, double y, double s, int face, Tone paint, bool rider) {
    // The wheels are drawn first so the frame and tank overlap them, and the fork uses the gun
    // tone. With rider set, a figure in leather with a red helmet is added on top.
    DrawFigure(c, x, y, s, face, [&](const Fig &f) {
        Tone tyre = {cBlack, cBlack, cGrey};
        for (int side = -1; side <= 1; side += 2) {
            f.Ell(9.5 * side, -4.5, 4.5, 4.5, tyre);
            f.FlatEll(9.5 * side, -4.5, 2.4, 2.4, cGrey);
            f.FlatEll(9.5 * side, -4.5, 1.0, 1.0, cBlack);
        }
        f.Poly({{-10, -6}, {-4, -11}, {6, -11.5}, {10, -6}, {3, -5}, {-4, -5}}, paint);
        f.Ell(1.5, -11.5, 4.5, 2.2, paint);
        f.FlatBox(-12, -7.5, -5, -6.2, cGrey);
        f.FlatEll(-12.5, -6.8, 1.2, 0.8, cOrange);
        f.Cap(8, -12, 10, -5, 0.7, kGun);
        if (rider) {
            Tone lea = {cBlack, cGrey, cPaleBlue};
            f.Cap(-4, -13, 4, -16, 3.0, lea);
            f.Cap(-3, -13, 2, -8, 1.8, lea);
            f.Cap(4, -16, 8.5, -13, 1.3, lea);
            f.Ell(6, -18.5, 2.6, 2.4, {cDRed, cRed, cWhite});
            f.FlatBox(6.4, -19.2, 8.6, -18.2, cBlack);
        }
    });
}

void DrawMech(Canvas &c, double x, double y, double s, int face, Tone armour, uint8_t eye) {
    // A walker with mirrored legs and a six-sided torso, with the eye strip set in a black visor
    // slit. It carries a two-barrel gun on the -u side and a pod with a red lamp on the +u side,
    // topped by an aerial.
    DrawFigure(c, x, y, s, face, [&](const Fig &f) {
        Tone joint = {cBlack, cGrey, cWhite};
        for (int side = -1; side <= 1; side += 2) {
            f.Cap(5 * side, -20, 9 * side, -11, 3.4, armour);
            f.Ell(9 * side, -11, 2.6, 2.6, joint);
            f.Cap(9 * side, -11, 7.5 * side, -3, 3.0, armour);
            f.Box(side < 0 ? -13 : 3, -3.4, side < 0 ? -3 : 13, 0, joint);
        }
        f.Poly({{-11, -36}, {11, -36}, {13, -27}, {9, -18}, {-9, -18}, {-13, -27}}, armour);
        f.FlatPoly({{-6, -33}, {6, -33}, {5, -28.5}, {-5, -28.5}}, cBlack);
        f.FlatBox(-4.4, -32, 4.4, -30, eye);
        f.FlatBox(-2, -31.6, -0.5, -30.4, cWhite);
        f.FlatLine(-10, -24, 10, -24, 0.3, armour.dark);
        f.FlatLine(-8, -21, 8, -21, 0.3, armour.dark);
        f.Box(-21, -31, -12.5, -25, armour);
        f.Box(-27, -30, -20, -28, kGun);
        f.Box(-27, -27.5, -20, -25.8, kGun);
        f.Box(12.5, -32, 17, -24, armour);
        f.FlatEll(14.8, -28, 1.2, 1.2, cRed);
        f.FlatLine(6, -36, 8, -42, 0.35, cGrey);
        f.FlatEll(8, -42.4, 0.7, 0.7, cRed);
    });
}

void DrawHelicopter(Canvas &c, double x, double y, double s, int face, Tone body) {
    // The tail boom tapers from radius 2.4 at the cabin to 1.0 at the tail fin. Skids, a rotor hub
    // and a two-tone rotor line complete it, all facing +u before face is applied.
    DrawFigure(c, x, y, s, face, [&](const Fig &f) {
        f.Cap2(-6, -9, -24, -11, 2.4, 1.0, body);
        f.Ell(2, -8, 9, 5.5, body);
        f.FlatPoly({{4, -12}, {9.6, -10}, {10.2, -7}, {4, -7}}, cSky);
        f.FlatLine(6, -11, 8, -9, 0.3, cWhite);
        f.Ell(-24, -13, 1.4, 3.4, body);
        f.FlatLine(-4, -1, 9, -1, 0.45, cGrey);
        f.FlatLine(-1, -1, -1, -3, 0.35, cGrey);
        f.FlatLine(6, -1, 6, -3, 0.35, cGrey);
        f.Box(0.5, -15.5, 3.5, -13.3, {cBlack, cGrey, cGrey});
        f.FlatLine(-20, -15.6, 24, -15.6, 0.35, cBlack);
        f.FlatLine(-16, -15.6, 20, -15.6, 0.2, cGrey);
        f.FlatEll(-2, -5.5, 1.0, 1.0, cRed);
    });
}
