// The biker, the window sniper and the walking war machine, and the biker's
// remains. Models in logical pixels of the CPC cell, facing left.
#include "sprite_kit.h"

// ---- Biker (cell 172 x 102 logical): a long low bike, the rider lying flat ----

static void Wheel(double cx, double cy, int spokes) {
    PEll(cx, cy, 10.2, 10.2, M_OUT);
    PEll(cx, cy, 9.4, 9.4, M_METALD);
    PEll(cx, cy, 6.6, 6.6, M_OUT);
    PEll(cx, cy, 5.6, 5.6, M_METAL);
    PEll(cx, cy, 4.4, 4.4, M_OUT);
    for (int k = 0; k < 3; k++) {
        double a = (spokes * 0.5 + k) / 6.0;
        double dx = CosTurn(a) * 4.6, dy = SinTurn(a) * 4.6;
        PLine(cx - dx, cy - dy, cx + dx, cy + dy, M_METAL);
    }
    PEll(cx, cy, 1.4, 1.4, M_WHITE);
}

static void BikeAndRider(int alt) {
    const double fx = 52, rx = 120, wy = 91.6;
    // Exhaust flame behind (alternate look only).
    if (alt) {
        PEll(142, 86.5, 5.5, 2.0, M_FIRER);
        PEll(139, 86.5, 3.2, 1.3, M_FIREY);
    }
    Wheel(rx, wy, alt);
    Wheel(fx, wy, alt);
    // Fork and swing arm.
    PLimb(fx, wy, 62, 78, 1.6, 1.6, M_METAL);
    PLimb(rx, wy, 104, 86, 1.8, 1.8, M_METALD);
    // Nose fairing and tank, nose to the left.
    std::vector<Pt> front = {{38, 83}, {50, 76}, {86, 76}, {90, 83}, {84, 87}, {50, 87.5}};
    std::vector<Pt> tail = {{96, 78}, {134, 78}, {139, 82}, {128, 86}, {100, 85}};
    for (auto *part : {&front, &tail}) {
        std::vector<Pt> rim;
        for (const Pt &p : *part) rim.push_back({p.x + (p.x < 88 ? -1.4 : 1.4), p.y + (p.y < 82 ? -1.1 : 1.1)});
        PPoly(rim, M_OUT);
    }
    PPoly(front, M_MAIN);
    PPoly(tail, M_MAIN);
    PPaint(38, 83.5, 140, 89, M_DARK);
    PPaint(50, 76, 86, 77.8, M_LIGHT);
    PPaint(100, 79.6, 134, 81, M_ACC);                  // stripe
    PRect(40.5, 81, 44, 83, M_GLOW);                   // head lamp
    // Engine between the wheels.
    PRect(88, 84, 100, 93, M_OUT);
    PRect(89, 85, 99, 92, M_METALD);
    for (int k = 0; k < 3; k++) PRect(90 + k * 3.2, 86, 91.6 + k * 3.2, 91, M_METAL);
    PCap(96, 90, 138, 88, 1.5, M_METAL);               // exhaust pipe
    // Rider lying along the tank, helmet forward.
    PLimb(110, 78.5, 124, 80.5, 2.6, 2.3, M_ACCD);      // legs along the rear
    PLimb(124, 80.5, 130, 85, 2.2, 2.0, M_ACCD);
    PLimb(76, 78.0, 110, 78.6, 3.0, 2.9, M_ACC);        // back, low over the tank
    PShade(92, 76.4, 12, 1.2, M_ACC, M_ACCL);
    PLimb(76, 79, 62, 81.5, 2.0, 1.8, M_ACC);           // arm to the bars
    PEll(68.5, 76.6, 4.6, 3.4, M_OUT);
    PEll(68.5, 76.6, 3.8, 2.7, M_LIGHT);                // helmet
    PPaint(64, 76.6, 69, 78, M_OUT);                    // visor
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
    for (int k = 0; k < 8; k++)
        PDot(cx - 50 + rng.range(0, 100), 101 - r * 1.6 + rng.range(0, int(r)), M_METAL);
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
    PPaint(21.0, 6.0, 23.4, 14.0, M_OUT);                  // belt
    // Near leg, knee raised.
    PCap(21.5, 10.8, 14.0, 6.0, 2.7, 2.4, M_ACC);
    PCap(14.0, 6.0, 8.6, 11.4, 2.4, 2.1, M_ACC);
    PShade(13.4, 5.2, 3.0, 1.0, M_ACC, M_ACCL);
    PCap(9.4, 12.6, 6.4, 12.6, 1.5, M_OUT);
    PCap(8.6, 12.2, 8.0, 9.4, 1.6, 1.4, M_OUT);
    // Helmet, visor up to the sky.
    PEll(41.4, 9.6, 4.6, 4.0, M_LIGHT);
    PShade(43.4, 11.4, 3.0, 2.2, M_LIGHT, M_MAIN);
    PShade(40.4, 6.6, 2.2, 1.2, M_LIGHT, M_WHITE);          // shine
    PPaint(36.6, 7.8, 39.2, 11.6, M_OUT);                   // visor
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
    PLimb(hx, 10.5, hx, 18.5, 5.2, 5.6, M_MAIN);          // shoulders
    PShade(hx + 3, 15, 3, 5, M_MAIN, M_DARK);
    PEll(hx, 7.8, 3.9, 3.6, M_OUT);
    PEll(hx, 7.8, 3.2, 3.0, M_SKIN);
    PShade(hx, 6.2, 3.4, 1.8, M_SKIN, M_DARK);            // cap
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

static void BossBody(double dx, double dy, int damage) {
    // Far leg, set back.
    PLimb(40 + dx, 21 + dy, 47 + dx, 32 + dy, 3.6, 3.2, M_DARK);
    PLimb(47 + dx, 32 + dy, 40 + dx, 43.5 + dy, 3.2, 2.8, M_DARK);
    PRect(32 + dx, 43 + dy, 50 + dx, 47.6 + dy, M_OUT);
    PRect(33 + dx, 44 + dy, 49 + dx, 47 + dy, M_DARK);
    // Hull: armoured box with a sloped front, rows 1..21.
    std::vector<Pt> hull = {{10, 4}, {18, 1}, {44, 1}, {51, 6}, {51, 18}, {44, 21.5}, {24, 21.5}, {12, 17}};
    for (Pt &p : hull) { p.x += dx; p.y += dy; }
    PPoly(hull, M_MAIN);
    PPaint(10 + dx, 14 + dy, 52 + dx, 22 + dy, M_DARK);
    PPaint(18 + dx, 1 + dy, 44 + dx, 3 + dy, M_LIGHT);
    PRect(24 + dx, 5 + dy, 38 + dx, 9 + dy, M_OUT);      // cockpit slit
    PRect(25 + dx, 6 + dy, 33 + dx, 8 + dy, M_GLOW);
    for (int k = 0; k < 3; k++) PRect(40 + dx, 11 + k * 2.5 + dy, 48 + dx, 12 + k * 2.5 + dy, M_METAL);
    // Gun pod on the front, muzzle at (4, 7.5).
    PRect(8 + dx, 4.5 + dy, 20 + dx, 11.5 + dy, M_METALD);
    PLimb(4.2 + dx, 7.8 + dy, 12 + dx, 7.8 + dy, 1.5, 1.5, M_METALD);
    PRect(9 + dx, 5 + dy, 19 + dx, 6.5 + dy, M_METAL);
    // Claw arm hanging in front: rows 12..18 over x 2..24.
    PLimb(22 + dx, 14.5 + dy, 8 + dx, 15.5 + dy, 3.0, 2.6, M_METAL);
    PEll(5.5 + dx, 16.0 + dy, 3.6, 2.8, M_METALD);
    PRect(2.5 + dx, 16 + dy, 6 + dx, 19 + dy, M_METALD);
    // Near leg: reverse knee, set back from x 24 below row 21.
    PLimb(32 + dx, 21 + dy, 40 + dx, 31 + dy, 4.0, 3.5, M_MAIN);
    PLimb(40 + dx, 31 + dy, 30 + dx, 43 + dy, 3.5, 3.0, M_MAIN);
    PEll(40 + dx, 31 + dy, 3.0, 3.0, M_LIGHT);
    PRect(22 + dx, 42.5 + dy, 42 + dx, 47.9 + dy, M_OUT);
    PRect(23 + dx, 43.5 + dy, 41 + dx, 47 + dy, M_METALD);
    PRect(23 + dx, 43.5 + dy, 41 + dx, 44.5 + dy, M_METAL);
    if (damage) {
        Rng rng("boss-sparks", uint64_t(damage));
        for (int k = 0; k < 5; k++)
            PDot(12 + rng.range(0, 36) + dx, 2 + rng.range(0, 18) + dy, k & 1 ? M_FIREY : M_WHITE);
        PEll(30 + dx, 12 + dy, 2.5, 2.0, M_FIREO);
    }
}

static void BossModel(int frame, bool) {
    if (frame == 11) {
        BossBody(0, 0, 0);
        PEll(2.5, 7.8, 1.6, 1.6, M_FIREY);   // muzzle glow
        return;
    }
    if (frame <= 4) {   // shaking, sparks
        static const int jx[5] = {0, 1, 0, -1, 1}, jy[5] = {0, 0, 1, 0, -1};
        BossBody(jx[frame], jy[frame], frame + 1);
        return;
    }
    // 5..10: sinking and collapsing into the wreck heap.
    int c = frame - 5;   // 0..5
    double sink = 4.0 * c;
    if (c < 4) {
        BossBody(c * 1.5, sink, 10 + c);
        PEll(26 + c * 1.5, 10 + sink, 6 + c * 2, 5 + c, M_FIRER);
        PEll(26 + c * 1.5, 10 + sink, 3 + c, 2.5 + c * 0.5, M_FIREY);
    } else {
        // The wreck: a heap of plates and a broken leg, rows 28..47.
        std::vector<Pt> heap = {{4, 47.9}, {10, 36}, {20, 30}, {34, 28}, {46, 33}, {52, 47.9}};
        PPoly(heap, M_DARK);
        PPaint(10, 30, 46, 36, M_MAIN);
        PLimb(14, 40, 30, 34, 2.5, 2.0, M_METAL);
        PRect(30, 38, 44, 41, M_METALD);
        PRect(22, 31, 30, 33, M_OUT);
        if (c == 4) {
            PEll(28, 26, 7, 5, M_FIREO);
            PEll(28, 27, 3, 2, M_FIREY);
        } else {
            PDot(20, 27, M_METAL);
            PDot(36, 25, M_METALD);
        }
    }
}

// ---- Sheets ---------------------------------------------------------------------

static const Look kBikerLook = {
    {{-1, -1, -1}, {0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {1, 1, 2}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0},
     {2, 1, 1}, {1, 1, 1}, {2, 2, 2}, {2, 2, 0}, {2, 2, 2}, {2, 0, 0}, {2, 1, 0}, {2, 2, 0}},
    {0, 3, 4, 1, 2, 3, 1, 2, 2, 4, 2, 2, 2, 1, 2, 2}};
static const Look kBikerBodyLook = {
    {{-1, -1, -1}, {0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {1, 1, 2}, {1, 0, 0}, {2, 0, 0}, {2, 1, 1},
     {2, 1, 1}, {1, 1, 1}, {2, 2, 2}, {2, 2, 0}, {2, 2, 2}, {2, 0, 0}, {2, 1, 0}, {2, 2, 0}},
    {0, 3, 4, 1, 2, 4, 1, 2, 2, 1, 2, 2, 2, 1, 2, 2}};
static const Look kSniperLook = {
    {{-1, -1, -1}, {0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {2, 1, 1}, {0, 0, 1}, {0, 0, 2}, {1, 1, 1},
     {2, 1, 1}, {1, 1, 1}, {2, 2, 2}, {2, 2, 0}, {2, 2, 2}, {2, 0, 0}, {2, 1, 0}, {2, 2, 0}},
    {0, 3, 1, 1, 2, 3, 1, 1, 2, 1, 2, 2, 2, 1, 2, 2}};
static const Look kBossLook = {
    {{-1, -1, -1}, {0, 0, 0}, {0, 1, 1}, {1, 1, 1}, {2, 2, 2}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0},
     {2, 1, 1}, {0, 1, 1}, {1, 2, 2}, {2, 0, 0}, {2, 2, 2}, {2, 0, 0}, {2, 1, 0}, {2, 2, 0}},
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
