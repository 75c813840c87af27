// The biker, the window sniper and the walking war machine, and the biker's
// remains. Models in logical pixels of the CPC cell, facing left.
#include "sprite_kit.h"

// ---- Biker (cell 172 x 102 logical): a long low bike, the rider lying flat ----

static void Wheel(double cx, double cy, int spokes) {
    PEll(cx, cy, 10.6, 10.6, M_OUT);                       // tyre
    PShade(cx - 3.0, cy - 6.5, 5.0, 3.0, M_OUT, M_DARK);   // light on the tread
    PEll(cx, cy, 7.4, 7.4, M_METAL);                       // rim
    PEll(cx, cy, 5.8, 5.8, M_METALD);
    for (int k = 0; k < 3; k++) {
        double a = (spokes * 0.5 + k) / 6.0;
        double dx = CosTurn(a) * 5.6, dy = SinTurn(a) * 5.6;
        PLine(cx - dx, cy - dy, cx + dx, cy + dy, M_OUT);
    }
    PEll(cx, cy, 1.8, 1.8, M_WHITE);   // hub
}

// The bike faces left: front wheel at x 50, rear at 122, ground on row 101.
// Everything stays below row 72, and the tank, rider and seat make one solid
// band over rows 76-80 from x 48 to 128.
static void BikeAndRider(int alt) {
    const double fx = 50, rx = 122, wy = 91.0;
    if (alt) {   // exhaust flame
        PEll(139, 85.6, 5.0, 2.0, M_FIRER);
        PEll(136.5, 85.6, 3.0, 1.2, M_FIREY);
    }
    // Swing arm and frame behind the wheels' hubs.
    PLimb(rx, wy, 100, 89, 2.0, 2.4, M_METALD);
    PLimb(rx, wy, 112, 80, 1.4, 1.4, M_METALD);   // shock absorber
    Wheel(rx, wy, alt);
    // Engine block between the wheels, with fins.
    PRect(74, 82, 101, 96, M_OUT);
    PRect(76, 83.5, 99.5, 94.5, M_METALD);
    for (int k = 0; k < 4; k++) PRect(78 + k * 5.4, 85, 80.4 + k * 5.4, 93, M_METAL);
    PRect(76, 92.6, 99.5, 94.5, M_DARK);
    // Exhaust pipe to a chrome silencer under the tail.
    PLimb(84, 94.5, 112, 90.5, 1.3, 1.3, M_METAL);
    PLimb(112, 89.2, 134, 85.6, 2.0, 1.6, M_METAL);
    PDot(134.5, 85.6, M_OUT);
    // Front fork down to the front wheel.
    PLimb(fx, wy, 60, 77, 1.8, 1.8, M_METAL);
    Wheel(fx, wy, alt);
    PLimb(fx + 1, wy - 2, 58, 80, 1.2, 1.2, M_METAL);
    // Frame from the steering head to the engine.
    PLimb(62, 78, 78, 88, 1.6, 1.6, M_METALD);
    // Tail and seat cowl, tail light at the back.
    std::vector<Pt> tail = {{100, 76.5}, {124, 75.5}, {134, 77.5}, {128, 81.5}, {104, 82.0}};
    PPoly(tail, M_MAIN);
    PPaint(100, 80.0, 136, 83, M_DARK);
    PRect(131.5, 77.0, 134.5, 79.0, M_ACC);   // tail light
    // Tank.
    PPoly({{64, 75.5}, {94, 75.5}, {100, 81.0}, {72, 82.5}}, M_MAIN);
    PShade(78, 76.5, 10, 1.6, M_MAIN, M_LIGHT);
    // Nose fairing with the windscreen and the head lamp.
    std::vector<Pt> nose = {{41.0, 83.0}, {44.0, 78.5}, {54.0, 74.5}, {66.0, 74.5},
                            {70.0, 80.0}, {64.0, 84.5}, {46.0, 84.5}};
    PPoly(nose, M_MAIN);
    PPaint(40, 82.0, 70, 86, M_DARK);
    PShade(50, 76.0, 9.0, 1.5, M_MAIN, M_LIGHT);
    PPoly({{54.0, 74.5}, {60.0, 72.8}, {64.0, 72.8}, {64.0, 74.8}}, M_METAL);   // windscreen
    PRect(42.4, 79.8, 45.4, 81.8, M_GLOW);                                      // head lamp
    PRect(56, 79.5, 66, 80.5, M_ACC);                                           // stripe on the fairing
    // Rider in red leathers lying along the tank, helmet forward.
    PLimb(104, 77.5, 97, 85.0, 2.7, 2.4, M_ACCD);   // thigh down to the knee
    PLimb(97, 85.0, 105, 89.5, 2.3, 2.0, M_ACCD);   // shin back to the peg
    PCap(104.5, 90.2, 109.5, 90.2, 1.6, M_OUT);     // boot on the peg
    PLimb(76, 77.6, 106, 78.4, 3.4, 2.8, M_ACC);    // back, hunched low over the tank
    PEll(106, 77.5, 3.6, 3.0, M_ACCD);              // seat of the leathers
    PShade(86, 73.8, 9, 1.2, M_ACC, M_ACCL);
    PLimb(77, 78.5, 63, 79.5, 2.0, 1.7, M_ACC);   // arm to the bars
    PEll(62.5, 79.6, 1.7, 1.6, M_OUT);            // glove
    PEll(70.0, 76.4, 4.6, 3.6, M_OUT);
    PEll(70.0, 76.6, 3.9, 2.9, M_LIGHT);   // helmet
    PShade(71.5, 78.5, 2.4, 1.4, M_LIGHT, M_MAIN);
    PPaint(65.4, 76.0, 69.0, 78.0, M_OUT);   // visor
    PPaint(66.0, 76.0, 67.4, 77.0, M_WHITE);
}

// Crash: frame c 0..10 (sheet frames 2..12), centred on x 86.
static void Crash(int c) {
    Rng rng("biker-crash", uint64_t(c));
    double cx = 86;
    if (c <= 1) {
        // Skid: the bike on its side, sparks off the road.
        penFlip = false;
        PEll(cx - 30, 95, 9, 6.5, M_METALD);
        PEll(cx + 30, 95, 9, 6.5, M_METALD);
        std::vector<Pt> body = {{cx - 40, 92}, {cx + 40, 90}, {cx + 42, 97}, {cx - 42, 98}};
        PPoly(body, M_MAIN);
        PPaint(cx - 40, 95, cx + 42, 98, M_DARK);
        for (int k = 0; k < 12 + 6 * c; k++)
            PDot(cx - 44 + rng.range(0, 88), 99 - rng.range(0, 10 + 8 * c), k & 1 ? M_FIREY : M_FIREO);
        if (c == 1) PEll(cx, 90, 14, 9, M_FIREO);
        return;
    }
    // Fireball grows (c 2..6), then smoke and falling fragments (7..10).
    double r = c <= 6 ? 14 + 7.0 * (c - 2) : 42 - 4.0 * (c - 6);
    double cy = 101 - r * 0.95;
    if (c <= 7) {
        PEll(cx, cy, r * 1.05, r, M_FIRER);
        PEll(cx, cy + r * 0.12, r * 0.78, r * 0.74, M_FIREO);
        PEll(cx, cy + r * 0.2, r * 0.5, r * 0.46, M_FIREY);
        PEll(cx, cy + r * 0.25, r * 0.22, r * 0.2, M_WHITE);
        for (int k = 0; k < 10; k++) {   // ragged edge
            double a = k / 10.0 + c * 0.03;
            PEll(cx + CosTurn(a) * r, cy + SinTurn(a) * r * 0.95, r * 0.22, r * 0.2, M_FIRER);
        }
    } else {
        for (int k = 0; k < 7; k++) {
            double a = k / 7.0;
            PEll(cx + CosTurn(a) * r * 0.6, cy + SinTurn(a) * r * 0.5 - (c - 7) * 4, r * 0.35, r * 0.3,
                 k & 1 ? M_METAL : M_METALD);
        }
        if (c < 10) PEll(cx, 96, 12 - (c - 7) * 3, 5, M_FIREO);
    }
    // Wreck on the ground.
    PRect(cx - 26, 97, cx + 26, 101.5, M_OUT);
    PRect(cx - 24, 98, cx + 24, 101, M_METALD);
    for (int k = 0; k < 8; k++) PDot(cx - 50 + rng.range(0, 100), 101 - r * 1.6 + rng.range(0, int(r)), M_METAL);
}

static void BikerModel(int frame, bool right) {
    if (frame == 0 || frame == 13) {
        BikeAndRider(frame == 13);
    } else if (frame == 1 || frame == 14) {
        penFlip = true;
        penFlipW = 172;
        BikeAndRider(frame == 14);
        penFlip = false;
    } else {
        Crash(frame - 2);
    }
    (void)right;
}

// Biker remains: the rider in leathers on his back, helmet on, head to the
// right; the back on row 13, its outline on the ground row 14.
static void BikerBodyModel(int, bool) {
    // Far leg along the ground, boot toe up.
    PCap(22.0, 11.8, 7.0, 12.2, 2.4, 2.1, M_ACCD);
    PCap(5.6, 13.0, 4.8, 8.6, 1.8, 1.6, M_OUT);
    // Torso in leathers, a light stripe down the side.
    PCap(22.5, 10.6, 35.0, 10.0, 3.3, 3.6, M_ACC);
    PShade(29.0, 13.4, 8.0, 1.6, M_ACC, M_ACCD);
    PPaint(22.0, 9.8, 35.5, 10.8, M_WHITE);
    PPaint(21.0, 6.0, 23.4, 14.0, M_OUT);   // belt
    // Near leg, knee raised.
    PCap(21.5, 10.8, 14.0, 6.0, 2.7, 2.4, M_ACC);
    PCap(14.0, 6.0, 8.6, 11.4, 2.4, 2.1, M_ACC);
    PShade(13.4, 5.2, 3.0, 1.0, M_ACC, M_ACCL);
    PCap(9.4, 12.6, 6.4, 12.6, 1.5, M_OUT);
    PCap(8.6, 12.2, 8.0, 9.4, 1.6, 1.4, M_OUT);
    // Helmet, visor up to the sky.
    PEll(41.4, 9.6, 4.6, 4.0, M_LIGHT);
    PShade(43.4, 11.4, 3.0, 2.2, M_LIGHT, M_MAIN);
    PShade(40.4, 6.6, 2.2, 1.2, M_LIGHT, M_WHITE);   // shine
    PPaint(36.6, 7.8, 39.2, 11.6, M_OUT);            // visor
    // Near arm limp along the side, gloved hand by the hip.
    PCap(33.6, 10.6, 25.6, 12.0, 1.8, 1.6, M_ACCD);
    PEll(24.4, 12.2, 1.5, 1.4, M_OUT);
}

// ---- Window sniper (cell 40 x 22 logical) -------------------------------------------

static void SniperModel(int frame, bool) {
    if (frame == 3) {
        // Falling, arms thrown up, out of the window.
        PLimb(20, 9, 20, 15, 4.2, 3.6, M_MAIN);
        PLimb(17, 8, 10, 1.5, 1.6, 1.4, M_MAIN);
        PLimb(23, 8, 30, 1.5, 1.6, 1.4, M_MAIN);
        PLimb(18, 15, 13, 21, 2.2, 1.9, M_ACC);
        PLimb(22, 15, 27, 20.5, 2.2, 1.9, M_ACC);
        PEll(20, 4.8, 3.6, 3.2, M_OUT);
        PEll(20, 4.8, 2.9, 2.6, M_SKIN);
        PShade(20, 3.4, 3.0, 1.2, M_SKIN, M_DARK);
        return;
    }
    // The dark room behind the opening.
    PRect(3.0, 1.0, 37.0, 21.0, M_OUT);
    PRect(5.0, 2.0, 35.0, 20.0, M_ACCD);
    PRect(5.0, 2.0, 35.0, 4.0, M_OUT);
    // Head and shoulders leaning out over the sill, the rifle aimed.
    static const Pt tips[3] = {{0.5, 16.5}, {19.0, 21.6}, {39.5, 16.5}};
    static const Pt hands[3] = {{11, 15}, {19.0, 16.0}, {29, 15}};
    double hx = frame == 0 ? 17.5 : frame == 2 ? 22.5 : 20;
    PLimb(hx, 10.5, hx, 18.5, 5.2, 5.6, M_MAIN);   // shoulders
    PShade(hx + 3, 15, 3, 5, M_MAIN, M_DARK);
    PEll(hx, 7.8, 3.9, 3.6, M_OUT);
    PEll(hx, 7.8, 3.2, 3.0, M_SKIN);
    PShade(hx, 6.2, 3.4, 1.8, M_SKIN, M_DARK);   // cap
    PDot(hx - 1.2, 8.2, M_OUT);
    PDot(hx + 1.2, 8.2, M_OUT);
    Pt t = tips[frame], h = hands[frame];
    PCap(h.x, h.y, t.x, t.y, 1.2, 1.0, M_METALD);
    PCap((h.x + hx) / 2, 14, h.x, h.y, 1.8, 1.6, M_MAIN);
    PEll(h.x, h.y, 1.5, 1.4, M_SKIN);
    PDot(t.x, t.y, M_METAL);
    // The sill in front of the room.
    PRect(3.0, 19.6, 37.0, 21.0, M_DARK);
}

// ---- Boss: the walking war machine (cell 54 x 48 logical) ----------------------------
//
// A two-legged walker facing left: an armoured hull at rows 0-22 with a red
// sensor slit, a heavy gun whose mouth is at (4, 7.5), an armoured jaw in
// front at rows 12-19 (it takes the hero's punch), and two backward-kneed legs
// set back from x 24 with big clawed feet on rows 43-47. The hull can be
// moved and tilted over feet that stay planted; the knees follow.

static thread_local double bossDx = 0, bossDy = 0, bossTilt = 0;

static Pt BT(double x, double y) {
    double c = CosTurn(bossTilt), s = SinTurn(bossTilt);
    double rx = x - 32, ry = y - 20;
    return {32 + rx * c - ry * s + bossDx, 20 + rx * s + ry * c + bossDy};
}
static void HPoly(std::vector<Pt> pts, uint8_t col) {
    for (Pt &p : pts) p = BT(p.x, p.y);
    PPoly(pts, col);
}
static void HRect(double x0, double y0, double x1, double y1, uint8_t col) {
    HPoly({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, col);
}
static void HCap(double ax, double ay, double bx, double by, double ra, double rb, uint8_t col) {
    Pt a = BT(ax, ay), b = BT(bx, by);
    PCap(a.x, a.y, b.x, b.y, ra, rb, col);
}
static void HDot(double x, double y, uint8_t col) {
    Pt p = BT(x, y);
    PDot(p.x, p.y, col);
}
static void HEll(double x, double y, double rx, double ry, uint8_t col) {
    Pt p = BT(x, y);
    PEll(p.x, p.y, rx, ry, col);
}

static void BossFoot(double ax, bool nearLeg) {
    uint8_t col = nearLeg ? M_MAIN : M_METALD;
    PPoly({{ax - 9.5, 47.9}, {ax - 7.5, 43.6}, {ax + 3.5, 42.6}, {ax + 7.5, 45.0}, {ax + 7.5, 47.9}}, M_OUT);
    PPoly({{ax - 8.6, 47.0}, {ax - 6.8, 44.4}, {ax + 3.0, 43.5}, {ax + 6.6, 45.4}, {ax + 6.6, 47.0}}, col);
    PRect(ax - 8.0, 46.0, ax + 6.6, 47.0, nearLeg ? M_DARK : M_OUT);           // sole
    PPoly({{ax - 11.0, 47.9}, {ax - 8.0, 45.0}, {ax - 6.5, 47.9}}, M_METAL);   // toe claw
    if (nearLeg) PRect(ax - 5.0, 44.6, ax + 1.0, 45.4, M_LIGHT);
}

static void BossLeg(Pt hip, Pt ankle, bool nearLeg) {
    uint8_t col = nearLeg ? M_MAIN : M_METALD;
    Pt knee = Bend(hip, ankle, 12.0, 12.5, 1, 0);   // the knee points backwards
    // A thin strut for the shin with a piston in front, a heavy armoured thigh.
    PLimb(knee.x, knee.y, ankle.x, ankle.y, 2.2, 1.8, nearLeg ? M_DARK : M_METALD);
    PLimb(knee.x - 3.0, knee.y + 1.0, ankle.x - 2.4, ankle.y - 3.0, 1.0, 1.0, nearLeg ? M_METAL : M_DARK);
    PLimb(hip.x, hip.y, knee.x, knee.y, 4.8, 3.6, col);
    if (nearLeg) {
        Pt m = {(hip.x + knee.x) / 2, (hip.y + knee.y) / 2};
        PShade(m.x - 1.4, m.y - 1.2, 2.0, 3.2, M_MAIN, M_LIGHT);
    }
    PEll(knee.x, knee.y, 2.9, 2.9, M_OUT);
    PEll(knee.x, knee.y, 2.1, 2.1, nearLeg ? M_LIGHT : M_DARK);
    PEll(ankle.x, ankle.y, 2.2, 2.2, M_OUT);
    BossFoot(ankle.x, nearLeg);
}

static void BossHull() {
    // Armour shell.
    HPoly({{11.0, 4.0},
           {19.0, 0.4},
           {46.0, 0.4},
           {53.6, 5.5},
           {53.6, 16.5},
           {48.0, 21.6},
           {28.0, 22.4},
           {20.0, 20.0},
           {11.0, 12.0}},
          M_MAIN);
    HRect(18.0, 0.4, 47.0, 2.4, M_LIGHT);   // lit top plate
    HPoly({{20.0, 17.0}, {52.0, 15.0}, {53.6, 16.5}, {48.0, 21.6}, {28.0, 22.4}, {20.0, 20.0}}, M_DARK);
    HCap(30.0, 3.6, 30.0, 20.5, 0.35, 0.35, M_OUT);   // plate seams
    HCap(42.0, 2.6, 42.0, 20.0, 0.35, 0.35, M_OUT);
    for (int k = 0; k < 3; k++) HRect(45.0, 7.0 + k * 2.6, 52.0, 8.0 + k * 2.6, M_OUT);   // rear vents
    HRect(52.0, 8.0, 54.0, 13.0, M_METALD);                                               // exhaust
    HDot(33.0, 4.5, M_LIGHT);
    HDot(39.0, 4.5, M_LIGHT);
    HDot(33.0, 13.5, M_LIGHT);
    HDot(39.0, 13.5, M_LIGHT);
    // Sensor dome on the roof.
    HEll(36.0, 1.2, 3.4, 2.0, M_METALD);
    HDot(35.0, 0.6, M_METAL);
    // Sensor slit, glowing red, across the sloped front.
    HPoly({{14.0, 5.2}, {19.6, 2.6}, {28.4, 2.6}, {28.4, 8.2}, {15.2, 8.2}}, M_OUT);
    HRect(18.6, 4.4, 27.4, 6.6, M_GLOW);
    HRect(19.6, 4.4, 21.6, 5.4, M_WHITE);
    // Gun pod and the heavy barrel, the mouth at (4, 7.5).
    HRect(8.0, 4.2, 20.0, 11.6, M_OUT);
    HRect(9.0, 5.0, 19.0, 10.8, M_METALD);
    HRect(9.0, 5.0, 19.0, 6.2, M_METAL);
    HCap(5.0, 7.6, 10.0, 7.6, 2.0, 2.0, M_OUT);
    HCap(5.5, 7.6, 10.0, 7.6, 1.3, 1.3, M_METALD);
    HRect(3.6, 5.0, 6.8, 10.4, M_OUT);   // muzzle brake
    HRect(4.4, 5.8, 6.2, 9.6, M_METAL);
    // Armoured jaw under the gun: a heavy prow with teeth.
    HPoly({{1.0, 14.2}, {6.0, 12.0}, {26.0, 12.6}, {26.0, 19.8}, {8.0, 19.8}, {1.0, 17.6}}, M_OUT);
    HPoly({{2.0, 14.6}, {6.4, 13.0}, {25.0, 13.4}, {25.0, 18.8}, {8.4, 18.8}, {2.0, 17.0}}, M_MAIN);
    HRect(6.4, 13.0, 25.0, 14.4, M_LIGHT);
    HRect(8.4, 17.4, 25.0, 18.8, M_DARK);
    for (int k = 0; k < 3; k++) HPoly({{3.0 + k * 4.0, 18.0}, {6.0 + k * 4.0, 18.0}, {4.5 + k * 4.0, 20.8}}, M_METAL);
    // Hip joint.
    HEll(35.0, 20.6, 4.2, 3.4, M_OUT);
    HEll(35.0, 20.6, 3.2, 2.5, M_METALD);
    HDot(34.0, 19.8, M_METAL);
}

// The whole machine: hull shifted by (dx, dy) and tilted (turns), feet planted.
static void BossBody(double dx, double dy, double tilt, double splay) {
    bossDx = dx;
    bossDy = dy;
    bossTilt = tilt;
    BossLeg(BT(43.0, 20.0), {43.0 + splay * 0.6, 41.0}, false);
    BossHull();
    BossLeg(BT(35.0, 20.6), {31.0 - splay, 41.0}, true);
    bossDx = bossDy = bossTilt = 0;
}

static void BossSparks(int seed, int n, double y0, double y1) {
    Rng rng("boss-sparks", uint64_t(seed));
    for (int k = 0; k < n; k++) {
        double x = 10 + rng.range(0, 40), y = y0 + rng.range(0, int(y1 - y0));
        PDot(x, y, k % 3 == 0 ? M_WHITE : M_FIREY);
        if (k % 2) PDot(x + 1, y + 1, M_FIREO);
    }
}

static void Burst(double x, double y, double r) {
    PEll(x, y, r * 1.15, r, M_FIRER);
    PEll(x + r * 0.1, y + r * 0.1, r * 0.7, r * 0.62, M_FIREO);
    PEll(x + r * 0.15, y + r * 0.15, r * 0.35, r * 0.3, M_FIREY);
}

static void BossWreck(int smoke) {
    // The hull fallen on its face over the crushed legs: a heap at rows 26-47.
    PPoly({{36.0, 47.9}, {40.0, 39.0}, {47.0, 36.0}, {52.0, 47.9}}, M_DARK);   // far foot and leg stump
    PCap(46.0, 38.0, 51.0, 30.0, 2.6, 2.2, M_DARK);
    bossDx = -2;
    bossDy = 25.5;
    bossTilt = -0.045;
    BossHull();
    bossDx = bossDy = bossTilt = 0;
    // Broken strut and a plate thrown up against the hull.
    PLimb(14.0, 44.0, 24.0, 36.0, 2.4, 2.0, M_MAIN);
    PPoly({{40.0, 47.9}, {43.0, 40.0}, {50.0, 42.0}, {50.0, 47.9}}, M_OUT);
    PPoly({{41.2, 47.4}, {43.6, 41.2}, {49.0, 42.8}, {49.0, 47.4}}, M_METALD);
    PRect(2.0, 46.4, 52.0, 47.9, M_OUT);   // debris along the ground
    PRect(4.0, 46.4, 12.0, 47.4, M_METALD);
    PRect(26.0, 46.4, 34.0, 47.4, M_DARK);
    if (smoke) {
        PEll(30.0, 24.5, 4.0, 2.2, M_METALD);
        PEll(34.0, 22.6, 2.6, 1.6, M_METALD);
    } else {
        Burst(28.0, 25.5, 3.2);
    }
}

static void BossModel(int frame, bool) {
    if (frame == 11) {
        BossBody(0, 0, 0, 0);
        PEll(2.2, 7.6, 2.4, 2.2, M_FIREO);   // muzzle flash
        PEll(2.2, 7.6, 1.3, 1.2, M_FIREY);
        return;
    }
    if (frame <= 4) {   // hit hard: the hull shakes on its legs, sparks fly
        static const double jx[5] = {0, 2, 0, -2, 2}, jy[5] = {0, 0, 1, 0, -1};
        BossBody(jx[frame], jy[frame], 0, 0);
        BossSparks(frame, 6, 1, 21);
        Burst(34 + jx[frame] + (frame & 1 ? 6 : 0), 9 + jy[frame] + (frame & 2 ? 4 : 0), 2.4);
        return;
    }
    // 5..9: the knees give way, the hull tips forward in flames; 10: the wreck.
    int c = frame - 5;
    if (c == 5) {
        BossWreck(1);
        return;
    }
    static const double sink[5] = {2, 5, 9, 14, 19}, tilt[5] = {-0.008, -0.016, -0.026, -0.036, -0.045};
    BossBody(0, sink[c], tilt[c], sink[c] * 0.35);
    Burst(30, 10 + sink[c], 3.0 + c * 1.2);
    if (c >= 2) Burst(44, 6 + sink[c], 2.0 + c * 0.6);
    BossSparks(10 + c, 4, 1 + sink[c], 20 + sink[c]);
}

// ---- Sheets ---------------------------------------------------------------------

static const Look kBikerLook = {{{-1, -1, -1},
                                 {0, 0, 0},
                                 {0, 0, 1},
                                 {0, 0, 2},
                                 {1, 1, 2},
                                 {1, 0, 0},
                                 {2, 0, 0},
                                 {2, 1, 1},
                                 {2, 1, 1},
                                 {1, 1, 1},
                                 {2, 2, 2},
                                 {2, 2, 0},
                                 {2, 2, 2},
                                 {2, 0, 0},
                                 {2, 1, 0},
                                 {2, 2, 0}},
                                {0, 3, 4, 1, 2, 3, 1, 2, 2, 4, 2, 2, 2, 1, 2, 2}};
static const Look kBikerBodyLook = {{{-1, -1, -1},
                                     {0, 0, 0},
                                     {0, 0, 1},
                                     {0, 0, 2},
                                     {1, 1, 2},
                                     {1, 0, 0},
                                     {2, 0, 0},
                                     {2, 1, 1},
                                     {2, 1, 1},
                                     {1, 1, 1},
                                     {2, 2, 2},
                                     {2, 2, 0},
                                     {2, 2, 2},
                                     {2, 0, 0},
                                     {2, 1, 0},
                                     {2, 2, 0}},
                                    {0, 3, 4, 1, 2, 4, 1, 2, 2, 1, 2, 2, 2, 1, 2, 2}};
static const Look kSniperLook = {{{-1, -1, -1},
                                  {0, 0, 0},
                                  {0, 0, 1},
                                  {1, 0, 0},
                                  {2, 1, 1},
                                  {0, 0, 1},
                                  {0, 0, 2},
                                  {1, 1, 1},
                                  {2, 1, 1},
                                  {1, 1, 1},
                                  {2, 2, 2},
                                  {2, 2, 0},
                                  {2, 2, 2},
                                  {2, 0, 0},
                                  {2, 1, 0},
                                  {2, 2, 0}},
                                 {0, 3, 1, 1, 2, 3, 1, 1, 2, 1, 2, 2, 2, 1, 2, 2}};
static const Look kBossLook = {{{-1, -1, -1},
                                {0, 0, 0},
                                {0, 1, 1},
                                {1, 1, 1},
                                {2, 2, 2},
                                {0, 0, 0},
                                {0, 0, 0},
                                {0, 0, 0},
                                {2, 1, 1},
                                {0, 0, 1},
                                {1, 2, 2},
                                {2, 0, 0},
                                {2, 2, 2},
                                {2, 0, 0},
                                {2, 1, 0},
                                {2, 2, 0}},
                               {0, 3, 1, 1, 2, 3, 3, 3, 2, 1, 2, 2, 2, 1, 2, 2}};

void GenerateMachines() {
    SheetShape biker = {86, 102, 172, 102, 0, 0};
    std::vector<FrameJob> jobs;
    for (int f = 0; f < 15; f++) jobs.push_back({f, false, false});
    EmitCpcSheet("data/graphics/enemy_biker.png", RenderJobs(BikerModel, jobs, biker, false), kBikerLook);
    EmitZxSheet("data/graphicszx/enemy_bikerzx.png", RenderJobs(BikerModel, jobs, biker, true), kBikerLook);

    SheetShape body = {25, 16, 50, 16, 0, 0, 15};   // ground on row 14
    std::vector<FrameJob> bodyJobs = {{0, false, false}, {0, true, true}};
    EmitCpcSheet("data/graphics/body_biker.png", RenderJobs(BikerBodyModel, bodyJobs, body, false), kBikerBodyLook);
    EmitZxSheet("data/graphicszx/body_bikerzx.png", RenderJobs(BikerBodyModel, bodyJobs, body, true), kBikerBodyLook);

    SheetShape sniper = {20, 22, 42, 27, 2, 3};
    std::vector<FrameJob> sj;
    for (int f = 0; f < 4; f++) sj.push_back({f, false, false});
    EmitCpcSheet("data/graphics/enemy_window.png", RenderJobs(SniperModel, sj, sniper, false), kSniperLook);
    EmitZxSheet("data/graphicszx/enemy_windowzx.png", RenderJobs(SniperModel, sj, sniper, true), kSniperLook);

    SheetShape boss = {27, 48, 54, 55, 0, 4, 48};
    std::vector<FrameJob> bj;
    for (int f = 0; f < 12; f++) bj.push_back({f, false, false});
    EmitCpcSheet("data/graphics/enemy_vq.png", RenderJobs(BossModel, bj, boss, false), kBossLook);
    EmitZxSheet("data/graphicszx/enemy_vqzx.png", RenderJobs(BossModel, bj, boss, true), kBossLook);
}
