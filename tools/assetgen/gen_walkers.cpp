// The walker family (gunman, chainsaw man, jumper, rocket man) and the five
// body sheets. One humanoid rig in logical pixels of the 100 x 50 cell (the
// CPC cell 50 x 50), facing left: centre line x 50, soles on row 45.
#include "sprite_kit.h"

enum Kind { KGunman, KChainsaw, KJumper, KRocket, KSniper };
static thread_local int manKind = KGunman;

// A pose: every joint the rig needs. Hands and feet are end points; elbows
// and knees are solved.
struct ManPose {
    Pt hip, neck, head;
    Pt nearFoot, farFoot;
    Pt nearHand, farHand;
    double footLift[2];   // unused, kept for clarity of tables
    int prop;             // what the near hand holds: 0 nothing, 1 pistol, 2 saw, 3 tube
    Pt propDir;           // pointing direction of the prop
    bool lying;           // on the back: feet and hands are used as is
};

static double Bulk() { return manKind == KChainsaw ? 1.0 : manKind == KJumper ? -0.5 : 0.0; }

static void Limb2(Pt a, Pt end, double l1, double l2, double px, double py, double r1, double r2, uint8_t col) {
    Pt m = Bend(a, end, l1, l2, px, py);
    PLimb(a.x, a.y, m.x, m.y, r1, r1 * 0.9, col);
    PLimb(m.x, m.y, end.x, end.y, r2, r2 * 0.9, col);
}

static void Foot(Pt ankle, double dirX, uint8_t col) {
    PCap(ankle.x + 1.0 * -dirX, ankle.y + 0.5, ankle.x + 4.5 * dirX, ankle.y + 1.2, 1.6, 1.3, col);
}

static void Pistol(Pt hand, Pt dir) {
    Pt tip = {hand.x + dir.x * 6.5, hand.y + dir.y * 6.5};
    PCap(hand.x - dir.x * 1.0, hand.y - dir.y * 1.0, tip.x, tip.y, 1.2, 1.0, M_METALD);
    PDot(tip.x - dir.x * 0.5, tip.y - dir.y * 0.5, M_METAL);
}

static void Saw(Pt hand, Pt dir, bool alt) {
    // Motor block at the hands, a long toothed bar ahead of it.
    Pt n = {-dir.y, dir.x};
    if (n.y < 0) {
        n.x = -n.x;
        n.y = -n.y;
    }
    PEll(hand.x, hand.y, 3.6, 3.0, M_METALD);
    PShade(hand.x - 0.6, hand.y - 1.0, 1.8, 1.2, M_METALD, M_ACC);
    Pt a = {hand.x + dir.x * 2.5, hand.y + dir.y * 2.5};
    Pt b = {hand.x + dir.x * 18.0, hand.y + dir.y * 18.0};
    PCap(a.x, a.y, b.x, b.y, 2.4, 2.0, M_METAL);
    PCap(a.x, a.y, b.x, b.y, 0.7, M_METALD);
    for (int k = 0; k < 8; k++) {
        double t = 3.5 + k * 2.0 + (alt ? 1.0 : 0.0);
        Pt p = {hand.x + dir.x * t, hand.y + dir.y * t};
        PDot(p.x + n.x * 2.8, p.y + n.y * 2.8, M_WHITE);
        PDot(p.x - n.x * 2.8, p.y - n.y * 2.8, M_WHITE);
    }
    if (alt) {   // sparks off the cutting edge
        PDot(b.x + dir.x * 2.5, b.y - 2.0, M_FIREY);
        PDot(b.x + dir.x * 1.0, b.y + 3.5, M_FIREO);
        PDot(b.x + dir.x * 4.0, b.y + 1.0, M_FIREY);
    }
}

static void Tube(Pt mouth, Pt dir, double len, bool blast) {
    Pt back = {mouth.x - dir.x * len, mouth.y - dir.y * len};
    PCap(mouth.x, mouth.y, back.x, back.y, 3.0, 2.6, M_OUT);
    PCap(mouth.x, mouth.y, back.x, back.y, 2.3, 2.0, M_METALD);
    PCap(mouth.x, mouth.y - 1.0, back.x, back.y - 1.0, 0.6, M_METAL);
    PEll(mouth.x + dir.x * 0.5, mouth.y, 1.4, 2.6, M_ACC);
    PEll(back.x + dir.x * 1.0, back.y, 1.2, 2.2, M_ACC);
    if (blast) {
        PEll(back.x - dir.x * 7.0, back.y - dir.y * 7.0, 6.5, 3.4, M_FIRER);
        PEll(back.x - dir.x * 5.0, back.y - dir.y * 5.0, 4.5, 2.4, M_FIREO);
        PEll(back.x - dir.x * 3.0, back.y - dir.y * 3.0, 2.5, 1.6, M_FIREY);
    }
}

static void Head(Pt h, double facing) {
    // facing: -1 looks left, +1 right; 0 faces up (lying on the back).
    double r = manKind == KChainsaw ? 4.0 : 3.6;
    PEll(h.x, h.y, r + 0.9, r + 0.7, M_OUT);
    PEll(h.x, h.y, r, r, M_SKIN);
    if (manKind == KGunman) {
        // Hood over the top and back of the head.
        PShade(h.x + 1.2 * -facing, h.y - 1.4, r + 0.8, r * 0.8, M_SKIN, M_DARK);
        PShade(h.x + 2.2 * -facing, h.y + 0.5, r * 0.7, r, M_SKIN, M_DARK);
    } else if (manKind == KChainsaw) {
        PShade(h.x, h.y - 2.2, r + 1, 1.8, M_SKIN, M_ACCL);                // cap
        PShade(h.x + 1.5 * facing, h.y + 2.2, 2.0, 1.6, M_SKIN, M_ACCD);   // beard
    } else if (manKind == KJumper) {
        PShade(h.x, h.y - 2.4, r + 1, 1.6, M_SKIN, M_ACCL);      // hair
        PPaint(h.x - r, h.y - 1.2, h.x + r, h.y - 0.2, M_ACC);   // headband
    } else if (manKind == KRocket) {
        PShade(h.x + 0.6 * -facing, h.y - 0.8, r + 0.6, r, M_SKIN, M_METAL);   // helmet
        PShade(h.x + 0.6 * -facing, h.y - 2.0, r, 1.6, M_METAL, M_WHITE);
    }
    if (facing != 0) PDot(h.x + 2.0 * facing, h.y - 0.3, M_OUT);   // eye
}

static void LyingMan();

static void DrawMan(const ManPose &p) {
    double b = Bulk();
    double face = p.lying ? 0 : -1;
    // Far arm and far leg, in shade.
    Pt farShoulder = {p.neck.x + 2.5, p.neck.y + 1.8};
    Pt nearShoulder = {p.neck.x - 1.5, p.neck.y + 2.0};
    Limb2(farShoulder, p.farHand, 6.8, 6.8, 0.3, 1, 2.0 + b * 0.3, 1.7, M_DARK);
    double thigh = p.lying ? 9.5 : 9.6, shin = 9.8;
    Limb2(p.hip, p.farFoot, thigh, shin, p.lying ? 0 : -1, p.lying ? -1 : 0, 3.0 + b * 0.4, 2.5, M_ACCD);
    Foot(p.farFoot, p.lying ? -1 : -1, M_OUT);
    // Torso: a tapered capsule from the hip to the neck.
    PLimb(p.hip.x, p.hip.y, p.neck.x, p.neck.y + 2.5, 4.0 + b, 5.0 + b, M_MAIN);
    PShade(p.neck.x + 2.6, (p.hip.y + p.neck.y) / 2 + 1, 2.8 + b, 8.0, M_MAIN, M_DARK);
    PShade(p.neck.x - 2.0, p.neck.y + 4.0, 2.2, 2.6, M_MAIN, M_LIGHT);
    PLimb(p.hip.x, p.hip.y, p.hip.x, p.hip.y, 3.8 + b, 3.8 + b, M_ACCD);   // belt and seat
    // Near leg.
    Limb2(p.hip, p.nearFoot, thigh, shin, p.lying ? 0 : -1, p.lying ? -1 : 0, 3.0 + b * 0.4, 2.5, M_ACC);
    Foot(p.nearFoot, -1, M_OUT);
    Head(p.head, face);
    // Near arm and what it holds.
    if (p.prop == 1) Pistol(p.nearHand, p.propDir);
    if (p.prop == 3) { /* tube is drawn over the shoulder below */
    }
    Limb2(nearShoulder, p.nearHand, 6.8, 6.8, 0.3, 1, 2.2 + b * 0.3, 1.9, M_MAIN);
    PEll(p.nearHand.x, p.nearHand.y, 1.6, 1.5, M_SKIN);
    if (p.prop == 2) Saw(p.nearHand, p.propDir, false);
}

// ---- Poses --------------------------------------------------------------------

// Ankle of one leg at walk phase ph (0..1), stride s, facing left.
static Pt WalkFoot(double ph, double stride, double cx) {
    if (ph < 0.5) return {cx - stride / 2 + stride * ph * 2, 43.4};
    double t = (ph - 0.5) * 2;
    return {cx + stride / 2 - stride * t, 43.4 - 4.0 * SinTurn(t * 0.5)};
}

static ManPose Standing() {
    ManPose p = {};
    p.hip = {51, 26};
    p.neck = {49, 12};
    p.head = {48.5, 7.2};
    p.nearFoot = {47, 43.4};
    p.farFoot = {54, 43.4};
    p.nearHand = {45, 25};
    p.farHand = {55, 25};
    return p;
}

static ManPose WalkPose(int k, int n) {
    double slide = penZX ? 8.0 : 6.0;
    double stride = slide * n / 2;
    if (manKind == KChainsaw) stride *= 0.9;
    double ph = double(k) / n;
    ManPose p = Standing();
    p.nearFoot = WalkFoot(ph, stride, 50);
    double ph2 = ph + 0.5 >= 1 ? ph - 0.5 : ph + 0.5;
    p.farFoot = WalkFoot(ph2, stride, 50);
    double bob = -0.8 * SinTurn(ph * 2) * SinTurn(ph * 2);   // up on the passing frames
    p.hip.y += 0.8 + bob;
    p.neck.y += 0.8 + bob;
    p.head.y += 0.8 + bob;
    p.hip.x -= 1;
    p.neck.x -= 2.5;
    p.head.x -= 3;
    // Arms swing against the legs.
    double swing = (p.farFoot.x - 50) * 0.6;
    p.nearHand = {p.neck.x + swing * 0.5 - 1, 25 + bob};
    p.farHand = {p.neck.x - swing * 0.5 + 3, 25 + bob};
    return p;
}

static ManPose Kneel() {
    ManPose p = {};
    p.hip = {54, 34};
    p.neck = {50, 21};
    p.head = {49.5, 16.6};
    p.nearFoot = {40, 43.4};
    p.farFoot = {65, 43.0};
    p.nearHand = {38, 23.5};
    p.farHand = {42, 25};
    return p;
}

static ManPose Death(int k) {
    ManPose p = Standing();
    if (k == 0) {   // recoil: head thrown back, arms up
        p.hip = {53, 27};
        p.neck = {56, 13.5};
        p.head = {58.5, 9.5};
        p.nearFoot = {46, 43.4};
        p.farFoot = {56, 43.4};
        p.nearHand = {62, 6};
        p.farHand = {66, 10};
    } else {   // falling on the back (frame 14 and the body are drawn lying, by LyingMan)
        p.hip = {58, 34};
        p.neck = {70, 26};
        p.head = {75, 23};
        p.nearFoot = {45, 43.0};
        p.farFoot = {50, 41.0};
        p.nearHand = {78, 16};
        p.farHand = {82, 22};
    }
    return p;
}

static void WalkerModel(int frame, bool) {
    int n = penZX ? 4 : 7;
    int walkK = -1;
    if (frame <= 6) walkK = penZX ? (frame <= 3 ? frame : frame - 3) : frame;
    ManPose p;
    bool blast = false, sawAlt = false;
    if (walkK >= 0) {
        p = WalkPose(walkK, n);
        if (manKind == KGunman) {   // pistol held low, pointing ahead
            p.nearHand = {p.neck.x - 6, 22 + (p.head.y - 7.2)};
            p.prop = 1;
            p.propDir = {-0.95, 0.3};
        } else if (manKind == KChainsaw) {
            p.nearHand = {p.neck.x - 7, 25 + (p.head.y - 7.2)};
            p.farHand = {p.neck.x - 5, 24 + (p.head.y - 7.2)};
            p.prop = 2;
            p.propDir = {-0.96, 0.28};
        } else if (manKind == KRocket) {
            p.nearHand = {p.neck.x - 4, 18};
            p.farHand = {p.neck.x - 8, 17};
            p.prop = 3;
        }
    } else if (frame == 14) {
        penX = 46 + (manKind == KChainsaw ? 1 : 0);
        penY = 32;
        LyingMan();
        penX = penY = 0;
        return;
    } else if (frame >= 12 && frame <= 13) {
        p = Death(frame - 12);
    } else {
        p = Standing();
        switch (manKind) {
            case KGunman:
                if (frame == 7) {   // standing shot, level
                    p.neck = {48, 12};
                    p.head = {47, 7.2};
                    p.nearHand = {36.5, 11.6};
                    p.farHand = {40, 13.5};
                    p.prop = 1;
                    p.propDir = {-1, -0.1};
                } else if (frame == 8) {   // kneeling shot
                    p = Kneel();
                    p.nearHand = {36.5, 24.0};
                    p.prop = 1;
                    p.propDir = {-1, -0.08};
                } else if (frame == 9) {   // aiming down-left
                    p.neck = {48, 12.5};
                    p.head = {46.5, 7.8};
                    p.nearHand = {36.5, 17.0};
                    p.farHand = {40, 18.0};
                    p.prop = 1;
                    p.propDir = {-0.71, 0.71};
                } else if (frame == 10) {   // aiming up-left
                    p.neck = {50, 12};
                    p.head = {49.5, 7.2};
                    p.nearHand = {37.5, 10.0};
                    p.farHand = {41, 10.5};
                    p.prop = 1;
                    p.propDir = {-0.71, -0.71};
                } else if (frame == 11) {   // straight down, over the edge
                    p.neck = {47, 13};
                    p.head = {45, 8.5};
                    p.nearHand = {51, 25.5};
                    p.farHand = {53.5, 25};
                    p.prop = 1;
                    p.propDir = {0, 1};
                } else {   // 15: falling, arms up
                    p.hip = {52, 28};
                    p.neck = {50, 14};
                    p.head = {49, 9.5};
                    p.nearFoot = {44, 41};
                    p.farFoot = {58, 39};
                    p.nearHand = {42, 4};
                    p.farHand = {58, 4.5};
                }
                break;
            case KChainsaw:
                if (frame == 7 || frame == 8) {   // cutting: the saw raised ahead
                    p.neck = {47, 12.5};
                    p.head = {45.5, 7.8};
                    p.hip = {51, 26.5};
                    p.nearFoot = {42, 43.4};
                    p.farFoot = {57, 43.4};
                    p.nearHand = {40, 17.5};
                    p.farHand = {43, 19};
                    p.prop = 2;
                    p.propDir = {-0.97, -0.25};
                    sawAlt = frame == 8;
                } else {
                    return WalkerModel(0, false);
                }
                break;
            case KJumper:
                if (frame == 7) {   // flying kick: the leading foot thrust ahead and down
                    p.hip = {47, 27};
                    p.neck = {57, 15};
                    p.head = {60.5, 10.8};
                    p.nearFoot = {28.5, 34.5};
                    p.farFoot = {50, 43.2};
                    p.nearHand = {66, 9};
                    p.farHand = {64, 22};
                    ManPose q = p;
                    DrawMan(q);
                    // Boot of the kicking leg, big and forward.
                    PEll(24.5, 35.5, 4.6, 2.6, M_OUT);
                    PEll(24.5, 35.5, 3.6, 1.8, M_METALD);
                    return;
                }
                return WalkerModel(0, false);
            case KRocket:
                if (frame == 7) {   // braced, firing
                    p.neck = {49, 12.5};
                    p.head = {48, 7.8};
                    p.nearFoot = {41, 43.4};
                    p.farFoot = {60, 43.4};
                    p.nearHand = {40, 19.5};
                    p.farHand = {33, 18.5};
                    p.prop = 3;
                    blast = true;
                } else {
                    return WalkerModel(0, false);
                }
                break;
        }
    }
    if (manKind == KRocket && p.prop == 3) {
        // Launcher on the shoulder: mouth at (19, 17) when braced.
        Pt mouth = blast ? Pt{19.5, 17.0} : Pt{p.neck.x - 22, p.neck.y + 2.5};
        Pt dir = {-1, 0};
        DrawMan(p);
        Tube(mouth, dir, 40, blast);
        // The near hand over the tube again.
        PEll(p.nearHand.x, p.nearHand.y, 1.6, 1.5, M_SKIN);
        return;
    }
    if (manKind == KChainsaw && p.prop == 2) {
        p.prop = 0;
        DrawMan(p);
        Saw(p.nearHand, p.propDir, sawAlt);
        PEll(p.nearHand.x + 0.5, p.nearHand.y - 1.0, 1.8, 1.6, M_SKIN);
        return;
    }
    DrawMan(p);
}

// ---- Bodies ----------------------------------------------------------------------

// A dead man on his back, in the logical coordinates of a 46 x 16 body cell,
// facing left: the boots at the left, the head at the right (away from the
// centre line), face up, the back on row 12 and its outline on row 13. Death
// frame 14 draws the same figure where the body will appear.
static void LyingMan() {
    double b = Bulk();
    // Far leg straight along the ground, its boot toe up.
    PCap(19.5, 10.8, 6.0, 11.2, 2.3 + b * 0.3, 2.0, M_ACCD);
    PCap(4.6, 12.0, 3.8, 7.6, 1.8, 1.6, M_OUT);
    // Torso: hips to shoulders, the chest a little higher.
    PCap(20.5, 9.6, 32.0, 9.0, 3.2 + b * 0.5, 3.5 + b * 0.5, M_MAIN);
    PShade(26.5, 12.4, 8.0, 1.6, M_MAIN, M_DARK);   // the side in shade
    PShade(28.5, 6.2, 4.5, 1.2, M_MAIN, M_LIGHT);   // lit chest
    PPaint(19.0, 5.0, 21.4, 13.0, M_ACCD);          // belt
    PPaint(19.0, 7.6, 21.4, 9.0, M_METAL);          // buckle
    // Near leg: the knee raised, the boot planted sole to the left.
    PCap(19.5, 9.8, 12.6, 5.0, 2.6 + b * 0.3, 2.3, M_ACC);
    PCap(12.6, 5.0, 7.6, 10.4, 2.3, 2.0, M_ACC);
    PShade(12.0, 4.2, 3.0, 1.0, M_ACC, M_ACCL);
    PCap(8.4, 11.6, 5.4, 11.6, 1.5, M_OUT);
    PCap(7.6, 11.2, 7.0, 8.4, 1.6, 1.4, M_OUT);
    // Head: crown at the right, face up, the back of the head on the ground.
    double hx = 37.4, hy = 8.8, r = manKind == KChainsaw ? 3.8 : 3.5;
    if (manKind == KGunman) PEll(hx + 1.4, hy + 1.0, r + 1.4, r + 0.6, M_MAIN);    // the hood, pushed back
    if (manKind == KRocket) PEll(hx + 1.0, hy + 0.4, r + 0.9, r + 0.5, M_METAL);   // helmet
    PEll(hx, hy, r, r, M_SKIN);
    PEll(hx - 1.0, hy - r, 1.1, 1.0, M_SKIN);   // nose
    uint8_t hair = manKind == KChainsaw ? M_DARK : manKind == KJumper ? M_ACCL : 0;
    if (hair) PShade(hx + r + 0.2, hy + 0.6, 2.2, r + 0.6, M_SKIN, hair);   // hair at the crown
    if (manKind == KChainsaw) {
        PShade(hx - 2.8, hy - 0.6, 1.6, 2.2, M_SKIN, M_DARK);   // beard at the chin
    } else if (manKind == KJumper) {
        PShade(hx + 1.6, hy, 0.9, r + 1, M_SKIN, M_ACC);   // headband
        PShade(hx + 1.6, hy, 0.9, r + 1, M_ACCL, M_ACC);
    } else if (manKind == KRocket) {
        PShade(hx + 2.6, hy - 1.8, 1.4, 1.2, M_METAL, M_WHITE);
    }
    PDot(hx + 0.6, hy - 1.4, M_OUT);   // closed eye
    // Near arm limp along the side, the hand by the hip.
    PCap(31.4, 9.6, 23.6, 11.0, 1.7, 1.5, M_DARK);
    PEll(22.4, 11.2, 1.4, 1.3, M_SKIN);
}

static thread_local double bodyShiftX = 0;
static void BodyModel(int, bool) {
    penX = bodyShiftX;
    penY = 0;
    LyingMan();
}

// ---- Sheets -------------------------------------------------------------------------

// clang-format off
static const Look kWalkerLooks[4] = {
    // Gunman: olive hooded jacket, dark blue trousers.
    {{{-1, -1, -1}, {0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 2, 1}, {0, 0, 1}, {0, 0, 2}, {1, 0, 0},
      {2, 1, 1}, {1, 1, 1}, {2, 2, 2}, {2, 2, 0}, {2, 2, 2}, {2, 0, 0}, {2, 1, 0}, {2, 2, 0}},
     {0, 3, 4, 1, 2, 4, 1, 1, 2, 1, 2, 2, 2, 1, 2, 2}},
    // Chainsaw man: red check shirt, brown trousers, grey saw.
    {{{-1, -1, -1}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 1}, {1, 0, 1}, {1, 1, 2}, {2, 1, 0},
      {2, 1, 1}, {1, 1, 1}, {2, 2, 2}, {2, 2, 0}, {2, 2, 2}, {2, 0, 0}, {2, 1, 0}, {2, 2, 0}},
     {0, 3, 4, 1, 2, 4, 1, 2, 2, 1, 2, 2, 2, 1, 2, 2}},
    // Jumper: green vest, white trousers, red headband.
    {{{-1, -1, -1}, {0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {1, 2, 1}, {1, 1, 1}, {2, 2, 2}, {0, 0, 0},
      {2, 1, 1}, {1, 1, 1}, {2, 2, 2}, {2, 2, 0}, {2, 2, 2}, {2, 0, 0}, {2, 1, 0}, {2, 2, 0}},
     {0, 3, 4, 1, 2, 4, 2, 1, 2, 1, 2, 2, 2, 1, 2, 2}},
    // Rocket man: purple fatigues, grey helmet.
    {{{-1, -1, -1}, {0, 0, 0}, {1, 0, 1}, {1, 0, 2}, {2, 1, 2}, {0, 0, 1}, {1, 1, 2}, {2, 1, 0},
      {2, 1, 1}, {1, 1, 1}, {2, 2, 2}, {2, 2, 0}, {2, 2, 2}, {2, 0, 0}, {2, 1, 0}, {2, 2, 0}},
     {0, 3, 4, 1, 2, 4, 1, 2, 2, 1, 2, 2, 2, 1, 2, 2}},
};
// clang-format on

static const SheetShape kWalkerShape = {50, 50, 100, 50, 0, 0, 46};
static const SheetShape kChainsawShape = {50, 50, 100, 52, 0, 2, 46};

void GenerateWalkers() {
    static const char *cpc[4] = {"data/graphics/enemy_walker.png", "data/graphics/enemy_chainsaw.png",
                                 "data/graphics/enemy_jumper.png", "data/graphics/enemy_rocket.png"};
    static const char *zx[4] = {"data/graphicszx/enemy_walkerzx.png", "data/graphicszx/enemy_chainsawzx.png",
                                "data/graphicszx/enemy_jumperzx.png", "data/graphicszx/enemy_rocketzx.png"};
    for (int k = 0; k < 4; k++) {
        manKind = k;
        const SheetShape &shape = k == KChainsaw ? kChainsawShape : kWalkerShape;
        std::vector<FrameJob> jobs = FacingJobs(16);
        EmitCpcSheet(cpc[k], RenderJobs(WalkerModel, jobs, shape, false), kWalkerLooks[k]);
        EmitZxSheet(zx[k], RenderJobs(WalkerModel, jobs, shape, true), kWalkerLooks[k]);
    }
    // Bodies: frame 0 lies facing left (head to the right), frame 1 the mirror.
    struct BodySheet {
        const char *cpc, *zx;
        int kind, cellW;
    };
    // clang-format off
    static const BodySheet bodies[4] = {
        {"data/graphics/body_walkerwindow.png", "data/graphicszx/body_walkerwindowzx.png", KGunman, 23},
        {"data/graphics/body_rocket.png", "data/graphicszx/body_rocketzx.png", KRocket, 23},
        {"data/graphics/body_chainsaw.png", "data/graphicszx/body_chainsawzx.png", KChainsaw, 24},
        {"data/graphics/body_jumper.png", "data/graphicszx/body_jumperzx.png", KJumper, 23},
    };
    // clang-format on
    for (const BodySheet &b : bodies) {
        manKind = b.kind;
        bodyShiftX = b.cellW - 23;
        SheetShape shape = {b.cellW, 16, b.cellW * 2, 16, 0, 0, 14};
        std::vector<FrameJob> jobs = {{0, false, false}, {0, true, true}};
        EmitCpcSheet(b.cpc, RenderJobs(BodyModel, jobs, shape, false), kWalkerLooks[b.kind]);
        EmitZxSheet(b.zx, RenderJobs(BodyModel, jobs, shape, true), kWalkerLooks[b.kind]);
    }
    manKind = KGunman;
}
