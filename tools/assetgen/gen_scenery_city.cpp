// The streets of levels 1 and 2: a row of night facades over a pavement,
// with the sniper windows, the upper walkway of level 1, and gaps in the
// roofline where the far skylines show through the sky.
#include "scenery_paint.h"

// One shared palette for both street levels and all three skylines. Each scenery picture made by
// PaintCityLevels and PaintCitySkylines passes it to EmitScenery together with CityTones.
const std::vector<Rgb> &CityPalette() {
    static const std::vector<Rgb> pal = {
        kMagenta,     Cpc(0, 0, 0), Cpc(0, 0, 1), Cpc(0, 0, 2), Cpc(1, 0, 2), Cpc(1, 0, 1), Cpc(1, 1, 1), Cpc(2, 2, 2),
        Cpc(2, 2, 0), Cpc(2, 2, 1), Cpc(2, 1, 0), Cpc(2, 0, 0), Cpc(1, 0, 0), Cpc(0, 1, 2), Cpc(0, 2, 2), Cpc(0, 1, 1),
    };
    return pal;
}

// Entry k is the ZX tone of palette index k. ZxLevelMap looks tones up by the pixel's palette
// index, so this list must keep the same length and order as CityPalette.
const std::vector<ZxTone> &CityTones() {
    static const std::vector<ZxTone> tones = {
        TClear,  TBlack, TBlack, TInk, TSparse, TBlack, TInk,    TBright,
        TBright, TGlow,  TInk,   TInk, TBlack,  TInk,   TBright, TDots,
    };
    return tones;
}

// Rows of a street facade.
const int kPavementTop = 113;   // pavement rows 113..127, the walking surface at 127
// Top rows of the two upper window rows. Any row starting less than 4 rows below a building's roof
// is skipped, both for windows in PaintBuilding and for platforms in FireEscape.
const int kWindowRows[2] = {9, 52};
// Window draws its frame at exactly this size and the sill just below it. PaintBuilding fits
// window columns to the facade using kWindowW.
const int kWindowW = 20, kWindowH = 22;
// Top of the ground-floor trim. The fixed rows in GroundFloor (80 to 112) and the foot of the
// lower fire-escape ladder (kGroundTop + 6) are laid out around this value.
const int kGroundTop = 78;

// Picks the ground-floor layout in GroundFloor. GWall falls to the default branch, so it gets only
// the trim and an optional sign.
enum Ground { GShop, GDoor, GShutter, GWall, GBar };
// Bit flags, combined with | in Building::extras and tested with & in PaintBuilding.
enum Extra { XFireEscape = 1, XTank = 2, XAntenna = 4, XBillboard = 8, XPipe = 16, XAircon = 32 };

struct Building {
    // x0..x1 is the span in world units and roof is the top row. style indexes kStyles. pitch is
    // the window spacing, used only when it exceeds kWindowW and 32 otherwise. firstWin is the
    // left x of the first window column, with 0 meaning centred columns. ground holds a Ground
    // value.
    int x0, x1, roof, style, pitch, firstWin, ground;
    const char *sign;
    int extras;
};

struct Style {
    // Palette indices: wall fills the facade, mortar draws joints, trim draws the cornice, string
    // courses and ground trim, and frame draws window and shop frames.
    uint8_t wall, mortar, trim, frame;
};
// clang-format off
static const Style kStyles[] = {
    {kNavy, kBlue, kGrey, kGrey},          // blue brick
    {kPurple, kMauve, kMauve, kGrey},      // purple render
    {kMaroon, kBlack, kGrey, kGrey},       // old red brick
    {kTeal, kNavy, kSkyBlue, kGrey},       // concrete
    {kGrey, kBlack, kWhite, kBlack},       // concrete blocks
};
// clang-format on

struct City {
    // Also seeds the random streams in PaintCity, so renaming a level changes every lit window,
    // star and shelf item.
    const char *name;
    const Building *b;
    int count;
    // Left x of each window column whose top-row window belongs to a sniper. Each value must equal
    // a column PaintBuilding computes, or it has no effect.
    const int *snipers;
    int sniperCount;
    // Each cover marks the columns that SkylineCanShow says a far skyline can reach. PaintCity
    // leaves the upper sky clear in those columns.
    std::vector<SkyCover> skies;
};

// Set by PaintCity and read by IsSniperWindow. PaintBuilding must therefore only run after
// PaintCity has set it.
static const City *current = nullptr;

// One window, 20 x 22, in the frame style shared by every facade (the
// snipers lean out of windows of exactly this kind).
static void Window(Paint &p, int x, int y, int lit, uint8_t frame) {
    // The sill is one unit wider on each side and sits 2 rows below the frame, which is why
    // FireEscape puts its platforms at kWindowRows[k] + kWindowH + 2.
    Box(p, x - 1, y + kWindowH, x + kWindowW + 1, y + kWindowH + 2, frame);   // sill
    Box(p, x, y, x + kWindowW, y + kWindowH, frame);
    Box(p, x, y, x + kWindowW, y + 1, kWhite);
    uint8_t glass = kBlack;
    // Black glass is the base for every state. lit == 1 and lit == 2 paint over it, and the dark
    // state only adds the reflection.
    Box(p, x + 2, y + 2, x + kWindowW - 2, y + kWindowH - 1, glass);
    if (lit == 1) {   // warm light behind a curtain
        Box(p, x + 2, y + 2, x + kWindowW - 2, y + kWindowH - 1, kPaleYellow);
        Box(p, x + 2, y + 2, x + 5, y + kWindowH - 1, kOrange);
        Box(p, x + kWindowW - 5, y + 2, x + kWindowW - 2, y + kWindowH - 1, kOrange);
        // At level 8 the ZX render fills this band solid with kYellow (Dither picks b when level
        // >= 8). The CPC render dithers the two yellows.
        Dither(p, x + 5, y + 14, x + kWindowW - 5, y + kWindowH - 1, kPaleYellow, kYellow, 8);
    } else if (lit == 2) {   // blinds
        Box(p, x + 2, y + 2, x + kWindowW - 2, y + kWindowH - 1, kYellow);
        // One orange slat every 3 rows, from y + 3 down to the glass bottom.
        for (int r = y + 3; r < y + kWindowH - 1; r += 3) Box(p, x + 2, r, x + kWindowW - 2, r + 1, kOrange);
    } else {   // dark glass with a cold reflection
        Poly(p, {{double(x + 4), double(y + 2)}, {double(x + 8), double(y + 2)}, {double(x + 4), double(y + 10)}},
             kNavy);
        Seg(p, x + 13, y + 4, x + 16, y + 2.5, 0.6, kBlue);
    }
    // the cross of the frame
    Box(p, x + 9, y + 2, x + 11, y + kWindowH - 1, frame);
    // The cross is drawn after the glass in every state, so it shows over curtains, blinds and
    // dark glass alike.
    Box(p, x + 2, y + 9, x + kWindowW - 2, y + 10, frame);
}

// Both renders start with a flat wall. Dither in ZX mode fills with colour a below level 8, so a
// level-6 dither would vanish into the wall. The ZX render therefore gets solid mortar lines and
// staggered vertical joints instead.
static void BrickWall(Paint &p, const Style &s, int x0, int y0, int x1, int y1) {
    Box(p, x0, y0, x1, y1, s.wall);
    if (p.zx) {
        // ZX: mortar lines make the courses
        for (int y = y0 + 3; y < y1; y += 4) {
            Box(p, x0, y, x1, y + 1, s.mortar);
            // Joints step every 6 units and shift by 3 on alternate courses through ((y / 4) & 1).
            // For example, y = 5 gives offset 3 and y = 9 gives offset 0, which makes a running
            // bond.
            for (int x = x0 + ((y / 4) & 1) * 3; x < x1; x += 6) Box(p, x, y - 3, x + 0.5, y, s.mortar);
        }
    } else {
        for (int y = y0 + 3; y < y1; y += 4) Dither(p, x0, y, x1, y + 1, s.wall, s.mortar, 6);
    }
}

// Centres the text on cx. It draws a black board 2 units larger than the text on every side, then
// a one-unit border in the board colour. Example: "BAR" at unit 1 is 4*3 - 1 = 11 wide, so x = cx
// - 5.5 and the board is 15 wide.
static void Sign(Paint &p, double cx, double y, const char *text, uint8_t ink, uint8_t board, double unit) {
    double w = MicroTextWidth(text, unit);
    double x = cx - w / 2;
    Box(p, x - 2, y - 2, x + w + 2, y + 5 * unit + 2, kBlack);
    Box(p, x - 2, y - 2, x + w + 2, y - 1, board);
    Box(p, x - 2, y + 5 * unit + 1, x + w + 2, y + 5 * unit + 2, board);
    Box(p, x - 2, y - 2, x - 1, y + 5 * unit + 2, board);
    Box(p, x + w + 1, y - 2, x + w + 2, y + 5 * unit + 2, board);
    MicroText(p, x, y, text, ink, unit);
}

static void FireEscape(Paint &p, int x0, int x1, int roof) {
    // platforms below each window row, ladders between them
    for (int k = 0; k < 2; k++) {
        // Worked through: the top row gives a platform at py = 9 + 22 + 2 = 33 with a ladder to ny
        // = 76. The lower row gives py = 76 with a ladder to kGroundTop + 6 = 84.
        int py = kWindowRows[k] + kWindowH + 2;
        if (kWindowRows[k] < roof + 4) continue;
        Box(p, x0 - 1, py - 1, x1 + 1, py + 2, kBlack);
        Box(p, x0, py, x1, py + 1, kGrey);
        Box(p, x0 - 1, py - 8, x1 + 1, py - 6, kBlack);
        Box(p, x0, py - 7, x1, py - 6, kGrey);
        for (int x = x0; x <= x1; x += 4) Box(p, x, py - 7, x + 1, py, kBlack);
        int ny = k == 0 ? kWindowRows[1] + kWindowH + 2 : kGroundTop + 6;
        Seg(p, x0 + 2, py + 1, x1 - 3, ny, 1.0, kBlack);
        // Seven rungs, at eighths of the way along the diagonal, excluding both ends.
        for (int j = 1; j < 8; j++) {
            double t = j / 8.0;
            double lx = x0 + 2 + (x1 - x0 - 5) * t, ly = py + 1 + (ny - py - 1) * t;
            Box(p, lx - 1.5, ly, lx + 1.5, ly + 1, kGrey);
        }
    }
}

// Shares its Rng with PaintBuilding, so every draw here shifts the random sequence for all later
// buildings in the street. Adding or removing a draw changes the look of everything painted after
// it.
static void GroundFloor(Paint &p, const Building &b, const Style &s, Rng &rng) {
    int x0 = b.x0, x1 = b.x1;
    Box(p, x0, kGroundTop, x1, kGroundTop + 2, s.trim);
    int cx = (x0 + x1) / 2;
    switch (b.ground) {
        case GShop: {
            int bx0 = x0 + 3, bx1 = x1 - 3;
            Box(p, bx0, 80, bx1, 88, kBlack);   // name board
            Box(p, bx0, 80, bx1, 81, s.trim);
            // Centres the shop name on the building's middle, on the black board between rows 82
            // and 88.
            if (b.sign) MicroText(p, cx - MicroTextWidth(b.sign) / 2, 82, b.sign, kYellow);
            Box(p, bx0, 88, bx1, 93, kRed);   // awning
            for (int x = bx0; x < bx1; x += 6) Box(p, x, 88, x + 3, 93, kWhite);
            Box(p, bx0, 93, bx1, 94, kMaroon);
            Box(p, x0 + 5, 95, x1 - 5, 109, s.frame);
            Box(p, x0 + 6, 96, x1 - 6, 108, kPaleYellow);
            for (int y = 97; y < 107; y += 5) {   // goods on shelves
                Box(p, x0 + 6, y + 3, x1 - 6, y + 4, kOrange);
                // The random step of range(3, 5) spaces the goods, and each item takes a fresh 50%
                // colour draw.
                for (int x = x0 + 8; x < x1 - 8; x += rng.range(3, 5))
                    Box(p, x, y, x + 2, y + 3, rng.chance(50) ? kRed : kSkyBlue);
            }
            // Mullions every 16 units from x0 + 21, stopping before x1 - 10 so none touches the
            // right frame.
            for (int x = x0 + 5 + 16; x < x1 - 10; x += 16) Box(p, x, 95, x + 1, 109, s.frame);
            Box(p, x0 + 4, 109, x1 - 4, 112, kGrey);
            break;
        }
        case GDoor: {
            Box(p, cx - 8, 80, cx + 8, 112, s.trim);
            Box(p, cx - 7, 82, cx + 7, 112, kMaroon);
            Box(p, cx - 7, 82, cx + 7, 83, kBlack);
            Box(p, cx - 6, 84, cx - 1, 96, kBlack);
            Box(p, cx + 1, 84, cx + 6, 96, kBlack);
            Box(p, cx - 6, 99, cx - 1, 110, kBlack);
            Box(p, cx + 1, 99, cx + 6, 110, kBlack);
            Box(p, cx + 3, 97, cx + 5, 98, kYellow);
            Box(p, cx - 9, 110, cx + 9, 112, kGrey);
            Dot(p, cx - 10, 84, kYellow);   // lamp by the door
            Dot(p, cx + 9, 84, kYellow);
            // lit small windows either side
            for (int x = x0 + 4; !b.sign && x + 10 < cx - 10; x += 14) {
                Box(p, x, 86, x + 10, 100, s.frame);
                Box(p, x + 1, 87, x + 9, 99, rng.chance(60) ? kPaleYellow : kBlack);
            }
            for (int x = cx + 12; x + 10 <= x1 - 4; x += 14) {
                Box(p, x, 86, x + 10, 100, s.frame);
                Box(p, x + 1, 87, x + 9, 99, rng.chance(60) ? kPaleYellow : kBlack);
            }
            break;
        }
        case GShutter: {
            Box(p, x0 + 4, 80, x1 - 4, 112, kGrey);
            for (int y = 81; y < 112; y += 2) Box(p, x0 + 4, y, x1 - 4, y + 1, kBlack);
            Box(p, x0 + 3, 79, x1 - 3, 81, s.trim);
            // graffiti scrawl
            double gx = x0 + 8 + rng.range(0, 6);
            Seg(p, gx, 100, gx + 6, 92, 1.0, kCyan);
            Seg(p, gx + 6, 92, gx + 10, 102, 1.0, kCyan);
            Seg(p, gx + 12, 96, gx + 20, 96, 1.0, kMauve);
            break;
        }
        case GBar: {
            // The left part is the bar window and the right 16..6 units from x1 is the door. Signs
            // are centred over the window part.
            Box(p, x0 + 4, 84, x1 - 4, 110, kBlack);
            Box(p, x0 + 6, 86, x1 - 20, 106, kPurple);
            Dither(p, x0 + 6, 96, x1 - 20, 106, kPurple, kMauve, 6);
            Box(p, x1 - 16, 84, x1 - 6, 112, kMaroon);   // door
            Box(p, x1 - 15, 86, x1 - 7, 100, kBlack);
            Box(p, x1 - 8, 102, x1 - 7, 104, kYellow);
            // a glass and a bottle in neon
            Seg(p, x0 + 12, 92, x0 + 12, 100, 0.7, kCyan);
            Seg(p, x0 + 16, 90, x0 + 16, 100, 0.7, kCyan);
            Box(p, x0 + 11, 100, x0 + 18, 101, kCyan);
            break;
        }
        default: break;
    }
    // Centres the sign between the building's left edge and the door frame's left side at cx - 8.
    if (b.sign && b.ground == GDoor) Sign(p, (x0 + cx - 8) / 2, 88, b.sign, kOrange, kRed, 1);   // by the door
    if (b.sign && (b.ground == GShutter || b.ground == GWall)) Sign(p, x0 + 16, 86, b.sign, kOrange, kRed, 1);
    if (b.sign && b.ground == GBar) Sign(p, (x0 + x1 - 14) / 2, 89, b.sign, kCyan, kMauve, 1);
}

// Linear scan for an exact match on a window column's left x. PaintBuilding applies it only to the
// top row (k == 0).
static bool IsSniperWindow(int x) {
    for (int i = 0; i < current->sniperCount; i++)
        if (current->snipers[i] == x) return true;
    return false;
}

// Paint order matters because later shapes overdraw earlier ones: wall, cornice, edge, string
// courses, windows, ground floor, then pipe, fire escape, tank and antenna.
static void PaintBuilding(Paint &p, const Building &b, Rng &rng) {
    const Style &s = kStyles[b.style];
    // Styles 0 and 2 are brick. The others get a flat wall with a vertical joint every 20 units
    // above the ground floor.
    if (b.style == 0 || b.style == 2)
        BrickWall(p, s, b.x0, b.roof, b.x1, kPavementTop);
    else {
        Box(p, b.x0, b.roof, b.x1, kPavementTop, s.wall);
        for (int x = b.x0 + 10; x < b.x1; x += 20) Box(p, x, b.roof + 3, x + 0.5, kGroundTop, s.mortar);
    }
    // cornice
    Box(p, b.x0 - 1, b.roof, b.x1 + 1, b.roof + 2, s.trim);
    Box(p, b.x0 - 1, b.roof, b.x1 + 1, b.roof + 1, kWhite);
    Box(p, b.x0, b.roof + 2, b.x1, b.roof + 3, kBlack);
    // edges
    Box(p, b.x0, b.roof + 2, b.x0 + 1, kPavementTop, kBlack);
    // string courses
    for (int y : {40, 77})
        if (y > b.roof + 3) Box(p, b.x0, y, b.x1, y + 1.5, s.trim);
    // windows
    std::vector<int> cols;
    // A pitch of 0 or of kWindowW or less falls back to 32.
    int pitch = b.pitch > kWindowW ? b.pitch : 32;
    // With an explicit first column, columns repeat while a window still ends 2 units inside x1.
    // Example: the PAWN block (122..298, pitch 40, first 142) gives 142, 182, 222, 262, matching
    // kSnipers1.
    if (b.firstWin)
        for (int x = b.firstWin; x + kWindowW <= b.x1 - 2; x += pitch) cols.push_back(x);
    else {
        // Otherwise it fits as many columns as leave a margin of 8 and centres them. Example:
        // 298..420 at pitch 30 gives n = (122 - 28)/30 + 1 = 4 and span 110, so the columns are at
        // 304, 334, 364 and 394.
        int n = (b.x1 - b.x0 - 8 - kWindowW) / pitch + 1;
        int span = (n - 1) * pitch + kWindowW;
        int x = b.x0 + (b.x1 - b.x0 - span) / 2;
        for (int i = 0; i < n; i++) cols.push_back(x + i * pitch);
    }
    for (int k = 0; k < 2; k++) {
        if (kWindowRows[k] < b.roof + 4) continue;
        for (int x : cols) {
            // A top-row sniper window is always dark and draws no random number. Any other window
            // is lit with chance 45, using curtain (1) or, through the extra draw, possibly
            // blinds.
            int lit = IsSniperWindow(x) && k == 0 ? 0 : rng.chance(45) ? 1 + rng.range(0, 1) : 0;
            Window(p, x, kWindowRows[k], lit, s.frame);
            // The 35% draw happens before the sniper test, so it uses up a random number even
            // where no air conditioner is drawn. The unit hangs just under the sill at the
            // window's right side.
            if ((b.extras & XAircon) && rng.chance(35) && !(IsSniperWindow(x) && k == 0)) {
                Box(p, x + 12, kWindowRows[k] + kWindowH + 2, x + 19, kWindowRows[k] + kWindowH + 7, kGrey);
                Box(p, x + 13, kWindowRows[k] + kWindowH + 3, x + 18, kWindowRows[k] + kWindowH + 4, kBlack);
            }
        }
    }
    GroundFloor(p, b, s, rng);
    // A downpipe 3 units inside the right edge, with a bracket every 16 rows.
    if (b.extras & XPipe) {
        Box(p, b.x1 - 3, b.roof + 3, b.x1 - 2, kPavementTop, kGrey);
        for (int y = b.roof + 8; y < kPavementTop; y += 16) Box(p, b.x1 - 3.5, y, b.x1 - 1.5, y + 1, kGrey);
    }
    // The escape is 18 wide and starts 3 units in from the left edge.
    if (b.extras & XFireEscape) FireEscape(p, b.x0 + 3, b.x0 + 3 + 18, b.roof);
    // A water tank on two legs 6 rows high above the roof, with a banded body 14 rows tall and a
    // pointed lid reaching roof - 25.
    if (b.extras & XTank) {
        int tx = b.x0 + 8;
        Box(p, tx, b.roof - 6, tx + 1, b.roof, kGrey);
        Box(p, tx + 10, b.roof - 6, tx + 11, b.roof, kGrey);
        Box(p, tx - 1, b.roof - 20, tx + 12, b.roof - 6, kMaroon);
        for (int y = b.roof - 18; y < b.roof - 6; y += 3) Box(p, tx - 1, y, tx + 12, y + 1, kBlack);
        Poly(p,
             {{double(tx - 2), double(b.roof - 20)},
              {tx + 5.5, double(b.roof - 25)},
              {double(tx + 13), double(b.roof - 20)}},
             kGrey);
    }
    // A mast 24 rows above the roof, 10 units from the right edge, with a crossbar every 5 rows
    // and a red dot at the tip.
    if (b.extras & XAntenna) {
        int ax = b.x1 - 10;
        Box(p, ax, b.roof - 24, ax + 0.5, b.roof, kGrey);
        for (int y = b.roof - 22; y < b.roof - 6; y += 5) Box(p, ax - 3, y, ax + 3.5, y + 0.7, kGrey);
        Dot(p, ax - 0.25, b.roof - 25, kRed);
    }
}

// The board is w wide and 18 rows tall, on two posts running down to y + 30. The text uses unit 2
// and is centred, and a yellow light sits below the board every 12 units.
static void Billboard(Paint &p, int x, int y, int w, const char *text, uint8_t ink) {
    Box(p, x + 4, y + 18, x + 5, y + 30, kGrey);
    Box(p, x + w - 5, y + 18, x + w - 4, y + 30, kGrey);
    Box(p, x, y, x + w, y + 18, kGrey);
    Box(p, x + 1, y + 1, x + w - 1, y + 17, kWhite);
    // At level 8 the lower half turns solid kSkyBlue on ZX and is dithered on CPC.
    Dither(p, x + 1, y + 9, x + w - 1, y + 17, kWhite, kSkyBlue, 8);
    MicroText(p, x + (w - MicroTextWidth(text, 2)) / 2, y + 3, text, ink, 2);
    for (int lx = x + 4; lx < x + w; lx += 12) Box(p, lx, y + 18, lx + 2, y + 19, kYellow);
}

// A maroon brick wall whose mortar pattern matches BrickWall's ZX branch. It is drawn the same way
// in both renders and capped with a grey and white coping.
static void LowWall(Paint &p, int x0, int x1, int top) {
    Box(p, x0, top, x1, kPavementTop, kMaroon);
    for (int y = top + 3; y < kPavementTop; y += 4) {
        Box(p, x0, y, x1, y + 1, kBlack);
        for (int x = x0 + ((y / 4) & 1) * 3; x < x1; x += 6) Box(p, x, y - 3, x + 0.5, y, kBlack);
    }
    Box(p, x0, top, x1, top + 2, kGrey);
    Box(p, x0, top, x1, top + 1, kWhite);
}

// Posts every 16 units. Mesh strands start every 3 units and slope down 12 units to the right.
// Near x1 a strand is shortened to x1 - x and its drop is scaled by len/12 to keep the same slope,
// so no strand passes x1. Example: 3 units from x1, it drops a quarter of the height.
static void ChainFence(Paint &p, int x0, int x1, int top) {
    for (int x = x0; x < x1; x += 16) Box(p, x, top, x + 1, kPavementTop, kGrey);
    Box(p, x0, top, x1, top + 1, kGrey);
    for (int x = x0; x < x1; x += 3) {   // the mesh, kept within the posts
        double len = x + 12 <= x1 ? 12 : x1 - x;
        Seg(p, x, top + 1, x + len, top + 1 + (kPavementTop - 2 - top) * len / 12, 0.4, kGrey);
    }
}

// The post runs from row 68 to the pavement, with a wider base from 108. The arm reaches 6 units
// right and the lamp head hangs below its end.
static void Lamp(Paint &p, int x) {
    Box(p, x, 68, x + 1, kPavementTop, kGrey);
    Box(p, x - 1, 108, x + 2, kPavementTop, kGrey);
    Box(p, x, 68, x + 6, 69, kGrey);
    Box(p, x + 4, 69, x + 8, 71, kYellow);
    Box(p, x + 5, 71, x + 7, 72, kPaleYellow);
}

// A black kerb line sits above kPavementTop, then the surface runs to row 128. ZX swaps kNavy and
// kGrey for the surface and the bottom row, and draws a grey top edge instead of a dither.
static void Pavement(Paint &p, int w) {
    Box(p, 0, kPavementTop - 1, w, kPavementTop, kBlack);
    Box(p, 0, kPavementTop, w, 128, p.zx ? kNavy : kGrey);
    if (!p.zx)
        Dither(p, 0, kPavementTop + 6, w, 124, kGrey, kNavy, 4);
    else
        Box(p, 0, kPavementTop, w, kPavementTop + 1, kGrey);
    // Slab joints every 24 units slant 4 units left from the kerb down to row 124, where the white
    // kerb edge is drawn.
    for (int x = 0; x < w; x += 24)
        Poly(p,
             {{double(x), double(kPavementTop)}, {x + 1.0, double(kPavementTop)}, {x - 3.0, 124.0}, {x - 4.0, 124.0}},
             kNavy);
    Box(p, 0, 124, w, 125, kWhite);
    Box(p, 0, 125, w, 128, p.zx ? kNavy : kGrey);
    Box(p, 0, 127, w, 128, p.zx ? kGrey : kNavy);
}

// Must run first in a level painter, because it sets current and the later extras draw over its
// result.
static void PaintCity(Paint &p, const City &city, int w, int h) {
    current = &city;
    Rng rng(city.name);
    // A second stream seeded from the name with 7, so star placement does not shift the building
    // stream, and the reverse.
    Rng stars(city.name, 7);
    // sky: clear where a skyline can show, black with stars elsewhere
    for (int x = 0; x < w; x++) {
        bool open = false;
        for (const SkyCover &s : city.skies)
            if (SkylineCanShow(s, x)) open = true;
        if (!open) {
            Box(p, x, 0, x + 1, h, kBlack);
            if (stars.chance(12)) {
                int y = stars.range(0, 60);
                Dot(p, x, y, stars.chance(30) ? kWhite : kGrey);
            }
        } else {
            // Open columns stay clear above row 80, the height PaintSkyline uses for its towers,
            // so the skyline picture can show through.
            Box(p, x, 80, x + 1, h, kBlack);
        }
    }
    // Buildings are painted in array order, so a later building overdraws any overlap with an
    // earlier one.
    for (int i = 0; i < city.count; i++) PaintBuilding(p, city.b[i], rng);
    Pavement(p, w);
}

// ---- level 1 ----------------------------------------------------------------

static const int kSnipers1[] = {78,  142,  182,  222,  262,  662,  702,  870, 902,
                                934, 1094, 1126, 1158, 1310, 1342, 1374, 1534};
// clang-format off
static const Building kLevel1[] = {
    {0, 62, 40, GShop, 32, 0, GShop, "24H", XPipe},
    {62, 116, 2, 2, 0, 78, GDoor, nullptr, XAntenna | XPipe},
    {122, 298, 1, 0, 40, 142, GShutter, "PAWN", XAircon},
    {298, 420, 36, 3, 30, 0, GBar, "BAR", XTank | XAircon},
    {420, 520, 58, 1, 32, 0, GShop, "DINER", XAntenna},
    {520, 648, 18, 2, 36, 0, GDoor, "HOTEL", XFireEscape | XAircon},
    {648, 746, 2, 4, 40, 662, GShutter, nullptr, XPipe},
    {746, 856, 40, 0, 32, 0, GShop, "GUNS", XTank},
    {856, 962, 0, 1, 32, 870, GDoor, nullptr, XAircon | XPipe},
    {962, 1082, 30, 3, 34, 0, GBar, "CLUB", XFireEscape | XAntenna},
    {1082, 1186, 2, 2, 32, 1094, GShutter, nullptr, XAircon},
    {1300, 1404, 1, 0, 32, 1310, GDoor, nullptr, XPipe | XAircon},
    {1404, 1516, 24, 4, 34, 0, GShop, "DRUGS", XAntenna},
    {1516, 1560, 0, 1, 32, 1534, GWall, nullptr, 0},
};
// clang-format on

static void Walkway(Paint &p) {
    // The deck top is at row 47. The railing rises 9 rows above it and the deck underside ends at
    // row 52.
    const int x0 = 112, x1 = 416, top = 47;
    // railing behind the walkers
    Box(p, x0, top - 9, x1, top - 8, kGrey);
    Box(p, x0, top - 4, x1, top - 3.5, kGrey);
    for (int x = x0; x <= x1; x += 6) Box(p, x, top - 9, x + 0.5, top, kGrey);
    Box(p, x0, top, x1, top + 1, kWhite);
    Box(p, x0, top + 1, x1, top + 4, kGrey);
    Box(p, x0, top + 4, x1, top + 5, kBlack);
    for (int x = x0; x < x1; x += 8) Box(p, x, top + 1, x + 4, top + 4, kNavy);
    // girder posts down to the street
    for (int x : {x0, 212, 312, x1 - 2}) {
        Box(p, x, top + 5, x + 2, kPavementTop, kGrey);
        Box(p, x + 1.5, top + 5, x + 2, kPavementTop, kBlack);
        Box(p, x - 1, kPavementTop - 3, x + 3, kPavementTop, kGrey);
    }
    // a ladder up from the street at the left end
    Box(p, x0 + 4, top, x0 + 4.5, kPavementTop, kGrey);
    Box(p, x0 + 8, top, x0 + 8.5, kPavementTop, kGrey);
    for (int y = top + 4; y < kPavementTop; y += 4) Box(p, x0 + 4, y, x0 + 8.5, y + 0.7, kGrey);
}

// The city name matches the CPC output path and also seeds the random streams.
static void PaintLevel1(Paint &p) {
    City city = {"data/graphics/levelone.png",
                 kLevel1,
                 int(sizeof kLevel1 / sizeof kLevel1[0]),
                 kSnipers1,
                 int(sizeof kSnipers1 / sizeof kSnipers1[0]),
                 {{600, 110, 0, 80, 1432}}};
    // Everything painted after this call draws over the buildings and pavement.
    PaintCity(p, city, 1560, 128);
    // the lot between the blocks: a wall with a billboard above it
    LowWall(p, 1186, 1300, 84);
    Billboard(p, 1204, 56, 56, "VOTE", kRed);
    ChainFence(p, 1262, 1300, 76);
    Walkway(p);
    // Lamps are drawn last so they stand in front of walls and the walkway posts.
    for (int x : {40, 330, 470, 610, 800, 1010, 1230, 1530}) Lamp(p, x);
}

// ---- level 2 ----------------------------------------------------------------

static const int kSnipers2[] = {62, 118, 174, 486, 518, 550, 590, 622, 654, 1014, 1046, 1078, 1142, 1174, 1206};
// clang-format off
static const Building kLevel2[] = {
    {0, 42, 30, 3, 32, 0, GWall, nullptr, XPipe},
    {42, 204, 0, 2, 56, 62, GShop, "PAWN", XAircon},
    {470, 580, 2, 0, 32, 486, GBar, "BAR", XPipe},
    {580, 690, 1, 1, 32, 590, GShutter, nullptr, XAircon},
    {690, 800, 36, 4, 32, 0, GShop, "24H", XAntenna},
    {800, 900, 20, 2, 30, 0, GDoor, "HOTEL", XFireEscape},
    {900, 998, 50, 3, 32, 0, GShutter, "ZQD", XTank},
    {998, 1112, 2, 1, 32, 1014, GDoor, nullptr, XPipe | XAircon},
    {1128, 1242, 0, 0, 32, 1142, GShop, "GUNS", XAircon},
    {1476, 1520, 40, 4, 32, 0, GWall, nullptr, XAntenna},
};
// clang-format on

static void PaintLevel2(Paint &p) {
    // Three skyline covers leave three stretches of sky clear.
    City city = {"data/graphics/leveltwo.png",
                 kLevel2,
                 int(sizeof kLevel2 / sizeof kLevel2[0]),
                 kSnipers2,
                 int(sizeof kSnipers2 / sizeof kSnipers2[0]),
                 {{152, 168, 0, 80, 1536}, {628, 110, 0, 80, 1536}, {824, 110, 0, 80, 1536}}};
    // The extras below fill the gaps the kLevel2 spans leave (204..470, 1112..1128, 1242..1476,
    // and 1520 to the picture's end).
    PaintCity(p, city, 1664, 128);
    // the open stretches: warehouses, a park and the road's end
    LowWall(p, 204, 470, 86);
    // One warehouse roof every 48 units, each with an 18-unit gable, a dark band and navy panes
    // every 6 units.
    for (int x = 214; x < 460; x += 48) {
        Box(p, x, 76, x + 36, 86, kGrey);
        Poly(p, {{double(x), 76.0}, {x + 18.0, 68.0}, {x + 36.0, 76.0}}, kGrey);
        Box(p, x + 2, 78, x + 34, 84, kBlack);
        for (int k = x + 4; k < x + 34; k += 6) Box(p, k, 79, k + 3, 83, kNavy);
    }
    Billboard(p, 300, 50, 60, "ZQD", kRed);
    // posters, a gate and a skip along the wall
    for (int x = 220; x < 460; x += 56) {
        Box(p, x, 92, x + 12, 106, kWhite);
        Box(p, x + 1, 93, x + 11, 99, kRed);
        MicroText(p, x + 1, 100, "GIG", kBlack);
    }
    Box(p, 380, 88, 404, 113, kBlack);
    for (int x = 381; x < 404; x += 3) Box(p, x, 88, x + 1, 113, kGrey);
    Box(p, 380, 88, 404, 89, kGrey);
    Box(p, 260, 100, 288, 112, kTeal);
    Box(p, 259, 99, 289, 101, kGrey);
    Box(p, 262, 104, 286, 105, kNavy);
    // Barbed wire along the wall's top, one short diagonal every 3 units.
    for (int x = 204; x < 470; x += 3) Seg(p, x, 84, x + 2, 82, 0.35, kGrey);   // wire on the wall
    ChainFence(p, 1112, 1128, 70);
    ChainFence(p, 1242, 1476, 80);
    // Its own stream seeded with 5, so tree layout is independent of the building and star
    // streams.
    Rng trees("data/graphics/leveltwo.png", 5);
    // Trees are spaced range(26, 40) apart and lifted up to h rows, which varies their height.
    for (int x = 1256; x < 1466; x += trees.range(26, 40)) {   // trees behind the fence
        int h = trees.range(0, 8);
        Box(p, x + 6, 86 - h, x + 8, kPavementTop, kMaroon);
        Seg(p, x + 7, 92 - h, x + 2, 84 - h, 0.6, kMaroon);
        Oval(p, x + 7, 78 - h, 10, 8, kTeal);
        Oval(p, x + 2, 82 - h, 6, 5, kTeal);
        Oval(p, x + 12, 81 - h, 6, 5, kTeal);
        Oval(p, x + 4, 75 - h, 4, 3, kSkyBlue);
        for (int k = 0; k < 6; k++) Dot(p, x + trees.range(0, 14), 76 - h + trees.range(0, 8), kNavy);
    }
    LowWall(p, 1520, 1664, 88);
    // The EXIT sign is centred at x 1600 on the closing wall.
    Sign(p, 1600, 96, "EXIT", kYellow, kRed, 1);
    for (int x : {20, 240, 420, 700, 960, 1300, 1420, 1560}) Lamp(p, x);
}

// EmitScenery calls each painter twice, once for CPC and once for ZX. Each painter seeds its own
// Rng from fixed names, so both renders get the same random layout.
void PaintCityLevels() {
    EmitScenery("data/graphics/levelone.png", "data/graphicszx/levelone_zx.png", CityPalette(), CityTones(),
                PaintLevel1);
    EmitScenery("data/graphics/leveltwo.png", "data/graphicszx/leveltwo_zx.png", CityPalette(), CityTones(),
                PaintLevel2);
}

// ---- skylines 11 to 13 ------------------------------------------------------------

// Distant towers in two depths with sparse lit windows; the sky between them
// stays clear. Low at both ends, so the picture's edges never cut a tower.
static void PaintSkyline(Paint &p, int w, const char *name, int tall) {
    // The tower layout depends only on name, so each skyline looks the same on every run and in
    // both renders.
    Rng rng(name);
    int h = 80;
    for (int layer = 0; layer < 2; layer++) {
        uint8_t body = layer == 0 ? kNavy : kPurple;
        uint8_t lit = layer == 0 ? kMauve : kPaleYellow;
        // The front layer starts at 0 with gaps of range(0, 3). The back layer starts range(2, 6)
        // in, with wider gaps and 12 rows lower.
        int x = layer == 0 ? 0 : rng.range(2, 6);
        while (x < w) {
            int bw = rng.range(8, 16);
            // Distance to the nearer picture end, using the tower's right side on the right half.
            // It goes negative if the tower overruns w, so it is clamped.
            double edge = x < w / 2 ? x : w - x - bw;
            if (edge < 0) edge = 0;
            // Height rises linearly over the first and last 24 units. Example: tall 60 at edge 12
            // gives maxUp 30 for the front layer, so top = 72 - range(10, 30).
            int maxUp = int(tall * (edge < 24 ? edge / 24.0 : 1.0)) - layer * 12;
            int top = h - 8 - rng.range(maxUp / 3, maxUp > 4 ? maxUp : 4);
            // Keeps at least 6 rows of body even when maxUp is 0 or negative near the ends.
            if (top > h - 6) top = h - 6;
            Box(p, x, top, x + bw, h, body);
            if (rng.chance(40) && bw > 9 && top > 12) {   // a stepped crown
                Box(p, x + 2, top - 4, x + bw - 2, top, body);
                Box(p, x + 4, top - 7, x + bw - 4, top - 4, body);
                // Lifts top onto the crown, so a spire drawn next sits on it.
                top -= 7;
            }
            if (rng.chance(30) && bw > 10 && top > 14) {   // spire
                Box(p, x + bw / 2, top - 8, x + bw / 2 + 1, top, body);
                Dot(p, x + bw / 2, top - 9, kRed);
            }
            // Windows on a 4-row by 3-unit grid, each lit with chance 18.
            for (int y = top + 3; y < h - 2; y += 4)
                for (int wx = x + 2; wx < x + bw - 1; wx += 3)
                    if (rng.chance(18)) Box(p, wx, y, wx + 1, y + 1.5, lit);
            x += bw + (layer == 0 ? rng.range(0, 3) : rng.range(4, 12));
        }
    }
    // A navy band along the bottom 4 rows, with yellow dots every 2 units at chance 30.
    Box(p, 0, h - 4, w, h, kNavy);
    for (int x = 0; x < w; x += 2)
        if (rng.chance(30)) Dot(p, x, h - 3, kYellow);
}

// Each name matches its CPC output path and seeds that skyline's layout.
static void PaintSkyline11(Paint &p) { PaintSkyline(p, 110, "data/graphics/levelone_skyline.png", 60); }
static void PaintSkyline12(Paint &p) { PaintSkyline(p, 168, "data/graphics/leveltwo_skyline1.png", 56); }
static void PaintSkyline13(Paint &p) { PaintSkyline(p, 110, "data/graphics/leveltwo_skyline2.png", 64); }

void PaintCitySkylines() {
    EmitScenery("data/graphics/levelone_skyline.png", "data/graphicszx/levelone_skylinezx.png", CityPalette(),
                CityTones(), PaintSkyline11);
    EmitScenery("data/graphics/leveltwo_skyline1.png", "data/graphicszx/leveltwo_skyline1zx.png", CityPalette(),
                CityTones(), PaintSkyline12);
    EmitScenery("data/graphics/leveltwo_skyline2.png", "data/graphicszx/leveltwo_skyline2zx.png", CityPalette(),
                CityTones(), PaintSkyline13);
}
