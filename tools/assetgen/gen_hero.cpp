// The armoured officer: torso, face, cannon and legs sheets of both players.
//
// Model coordinates are logical pixels of the torso cell (40 x 22, the CPC
// cell 20 x 22), facing left. The legs cell lies at (4, 21) of the torso cell
// and is drawn in its own coordinates (32 x 23). The cannon cell holds the
// torso at (6, 8).
#include "sprite_kit.h"

// Which sheet the model draws.
static thread_local bool heroFace = false;     // visor open, face showing
static thread_local bool heroCannon = false;   // carrying the big cannon

// Gun tips (logical, torso cell, facing left) for aims 0-2; aim 3 is the
// upright gun at x 23..26 in both facings.
static const Pt kTip[3] = {{2.0, 19.8}, {0.6, 12.9}, {2.6, 4.4}};
static const Pt kHand[4] = {{8.2, 14.6}, {8.5, 12.9}, {8.8, 10.6}, {24.6, 10.0}};

static void Helmet(double cx, double cy) {
    PEll(cx + 0.3, cy + 1.0, 5.0, 3.9, M_OUT);   // dark rim and neck gap
    PEll(cx, cy, 4.1, 3.7, M_LIGHT);
    PShade(cx + 3.0, cy + 0.8, 2.4, 3.6, M_LIGHT, M_MAIN);   // back of the helmet
    PShade(cx + 4.2, cy + 2.0, 1.6, 2.0, M_MAIN, M_DARK);
    PShade(cx - 1.4, cy - 2.2, 1.4, 0.9, M_LIGHT, M_WHITE);   // shine
    if (heroFace) {
        PPaint(cx - 4.2, cy - 1.2, cx + 0.4, cy + 3.0, M_SKIN);
        PPaint(cx - 3.2, cy - 0.8, cx - 2.0, cy + 0.2, M_OUT);    // eye
        PPaint(cx - 4.2, cy + 1.8, cx - 1.8, cy + 2.6, M_ACCD);   // mouth
    } else {
        PPaint(cx - 4.2, cy - 1.2, cx + 1.2, cy + 0.8, M_ACC);    // visor band
        PPaint(cx - 4.2, cy - 1.2, cx - 2.6, cy - 0.2, M_ACCL);   // its glint
        PPaint(cx - 3.8, cy + 1.6, cx + 0.4, cy + 3.4, M_MAIN);   // chin guard
    }
}

static void Gun(Pt hand, Pt tip) {
    double dx = tip.x - hand.x, dy = tip.y - hand.y;
    double d = Sqrt(dx * dx + dy * dy);
    double ux = dx / d, uy = dy / d;
    Pt back = {hand.x - ux * 2.5, hand.y - uy * 2.5};
    PCap(back.x, back.y, hand.x + ux * 3, hand.y + uy * 3, 1.7, 1.5, M_METALD);   // body
    PCap(hand.x + ux * 2, hand.y + uy * 2, tip.x - ux * 1.0, tip.y - uy * 1.0, 1.15, M_METALD);
    PCap(hand.x - ux * 1, hand.y - uy * 1 - 0.6, hand.x + ux * 2.5, hand.y + uy * 2.5 - 0.6, 0.5, M_METAL);
    PDot(tip.x - ux * 0.8, tip.y - uy * 0.8, M_GLOW);
}

// The big shoulder cannon: a heavy tube with a flared mouth at m, pointing
// along u, len long, with a breech housing at the back, bands, a sight and a
// grip under it. Returns where the grip hand goes.
struct CannonPose {
    Pt m, u;
    double len;
};
// clang-format off
static const CannonPose kCannonAim[4] = {
    {{0.0, 18.0}, {-0.72, 0.69}, 17.5},     // down-diagonal, carried at the hip
    {{0.2, 12.2}, {-1.0, 0.0}, 30.0},       // level, on the shoulder
    {{1.4, 0.4}, {-0.72, -0.69}, 25.0},     // up-diagonal
    {{25.0, -6.6}, {0.0, -1.0}, 24.0},      // straight up, behind the helmet
};
// clang-format on
static const CannonPose kCannonHit = {{5.0, -1.0}, {-0.9, -0.44}, 22.0};
static const CannonPose kCannonSlung = {{35.0, 0.2}, {0.56, -0.83}, 22.0};

static Pt CannonAt(double t, const CannonPose &c, double side) {
    // Point t along the tube from the mouth, side across it (positive: below).
    Pt n = {-c.u.y, c.u.x};
    if (n.y < 0 || (n.y == 0 && n.x < 0)) {
        n.x = -n.x;
        n.y = -n.y;
    }
    return {c.m.x - c.u.x * t + n.x * side, c.m.y - c.u.y * t + n.y * side};
}

static Pt BigCannon(const CannonPose &c) {
    Pt mouth = CannonAt(0, c, 0), back = CannonAt(c.len, c, 0);
    Pt b0 = CannonAt(c.len * 0.58, c, 0);
    // A black contour parts the cannon from the armour behind it.
    double e = penZX ? 0.9 : 1.1;
    PCap(mouth.x, mouth.y, b0.x, b0.y, 3.4 + e, 2.6 + e, M_OUT);
    PCap(b0.x, b0.y, back.x, back.y, 3.5 + e, 3.3 + e, M_OUT);
    // Tube and breech housing.
    PCap(CannonAt(1.0, c, 0).x, CannonAt(1.0, c, 0).y, back.x, back.y, 2.6, 2.6, M_METALD);
    PCap(b0.x, b0.y, back.x, back.y, 3.5, 3.3, M_METALD);
    Pt h0 = CannonAt(c.len * 0.6, c, 2.4), h1 = CannonAt(c.len - 0.5, c, 2.2);
    PCap(h0.x, h0.y, h1.x, h1.y, 1.0, M_DARK);   // housing in shade
    Pt e0 = CannonAt(c.len - 0.6, c, -2.4), e1 = CannonAt(c.len - 0.6, c, 2.4);
    PCap(e0.x, e0.y, e1.x, e1.y, 1.0, M_DARK);   // breech cap
    // Light along the top of the tube.
    Pt l0 = CannonAt(2.5, c, -1.5), l1 = CannonAt(c.len * 0.58, c, -1.5);
    PCap(l0.x, l0.y, l1.x, l1.y, 0.6, M_METAL);
    // Bands and the flared mouth.
    for (double t : {c.len * 0.32, c.len * 0.58}) {
        Pt q0 = CannonAt(t, c, -2.6), q1 = CannonAt(t, c, 2.6);
        PCap(q0.x, q0.y, q1.x, q1.y, 0.9, M_DARK);
    }
    PCap(mouth.x, mouth.y, CannonAt(2.2, c, 0).x, CannonAt(2.2, c, 0).y, 3.4, 3.2, M_METAL);
    PShade(CannonAt(1.1, c, 1.6).x, CannonAt(1.1, c, 1.6).y, 1.8, 1.8, M_METAL, M_DARK);
    PEll(mouth.x - c.u.x * 0.2, mouth.y - c.u.y * 0.2, 1.3, 1.3, M_OUT);   // bore
    PDot(mouth.x - c.u.x * 0.6, mouth.y - c.u.y * 0.6, M_GLOW);
    // Sight block on the housing and the grip under it.
    Pt s = CannonAt(c.len * 0.66, c, -3.6);
    PEll(s.x, s.y, 1.3, 1.3, M_ACC);
    Pt g0 = CannonAt(c.len * 0.42, c, 2.0), g1 = CannonAt(c.len * 0.42 + 0.8, c, 4.6);
    PCap(g0.x, g0.y, g1.x, g1.y, 1.1, M_DARK);
    return g1;
}

static void Arm(Pt s, Pt hand, uint8_t col, double px, double py) {
    Pt e = Bend(s, hand, 6.0, 6.2, px, py);
    PLimb(s.x, s.y, e.x, e.y, 2.1, 1.9, col);
    PLimb(e.x, e.y, hand.x, hand.y, 1.9, 1.6, col);
    PEll(hand.x, hand.y, 1.8, 1.7, M_DARK);
}

// Near shoulder plate over the arm.
static void NearShoulder(double lean) {
    PEll(17.4 + lean, 9.9, 3.7, 2.9, M_OUT);
    PEll(17.4 + lean, 9.9, 3.2, 2.4, M_LIGHT);
    PShade(18.4 + lean, 11.0, 2.4, 1.4, M_LIGHT, M_MAIN);
}

// The upper body of pose p (0 down, 1 level, 2 up-diagonal, 3 up, 4 no gun,
// 5 punch, 6 hit, 7 hit without gun). gunUpright: draw the pose-3 gun itself
// (the caller draws it unmirrored for the facing-right frame).
static void UpperBody(int p, bool drawUpright) {
    double lean = (p >= 6) ? 1.6 : 0.0;
    double hx = 20.3 + lean, hy = 6.8 + (p >= 6 ? 0.4 : 0.0);
    bool armed = p <= 3 || p == 6;
    if (heroCannon && (p == 4 || p == 5 || p == 7)) BigCannon(kCannonSlung);   // slung across the back
    // Far arm, behind everything.
    Pt farS = {23.5 + lean, 10.8};
    if (p <= 2)
        Arm(farS, {kHand[p].x + 3.0, kHand[p].y + 0.8}, M_DARK, 0.3, 1);
    else if (p == 3)
        Arm(farS, {26.0, 12.0}, M_DARK, 1, 0.4);
    else if (p == 4)
        Arm(farS, {23.8, 19.6}, M_DARK, 1, 0);
    else if (p == 5)
        Arm(farS, {25.5, 16.5}, M_DARK, 1, 0.5);
    else
        Arm(farS, {30.0, 6.0}, M_DARK, 1, 1);
    // Far shoulder plate, chest, belt.
    PEll(23.8 + lean, 10.0, 4.0, 2.8, M_DARK);
    PCap(19.6 + lean * 0.8, 12.5, 20.0, 18.5, 5.7, 5.0, M_MAIN);
    PShade(25.8 + lean, 15.5, 3.2, 7.5, M_MAIN, M_DARK);
    PShade(15.8 + lean, 13.0, 3.4, 2.6, M_MAIN, M_LIGHT);   // lit chest plate
    PPaint(14.0, 16.4, 24.0, 17.2, M_DARK);                 // armour seam
    PRect(14.4, 18.6, 25.6, 22.0, M_DARK);                  // belt
    PRect(16.0, 19.2, 18.4, 21.4, M_METAL);                 // buckle
    Helmet(hx, hy);
    // Near arm with its weapon.
    Pt nearS = {17.2 + lean, 10.8};
    if (heroCannon && (p <= 3 || p == 6)) {
        // The cannon rests on the near shoulder; the near hand holds its grip.
        const CannonPose &c = p == 6 ? kCannonHit : kCannonAim[p];
        if (p == 3 && !drawUpright) {
            Arm(nearS, kHand[3], M_MAIN, 0, 1);
        } else {
            Pt grip = CannonAt(c.len * 0.42 + 0.8, c, 4.6);
            Arm(nearS, grip, M_MAIN, 0.2, 1);
            NearShoulder(lean);
            BigCannon(c);
            PEll(grip.x, grip.y, 1.8, 1.7, M_DARK);
            return;
        }
    } else if (p <= 2) {
        Gun(kHand[p], kTip[p]);
        Arm(nearS, kHand[p], M_MAIN, 0.2, 1);
    } else if (p == 3) {
        Arm(nearS, kHand[3], M_MAIN, 0, 1);
        if (drawUpright) Gun(kHand[3], {24.6, 0.6});
    } else if (p == 4) {
        Arm(nearS, {14.6, 19.4}, M_MAIN, -0.2, 1);
    } else if (p == 5) {
        Pt s = nearS, h = {3.2, 11.9};
        PLimb(s.x, s.y, 9.0, 11.6, 2.1, 1.9, M_MAIN);
        PLimb(9.0, 11.6, h.x, h.y, 1.9, 1.7, M_MAIN);
        PEll(2.5, 11.9, 2.5, 2.35, M_DARK);   // fist
        PShade(2.0, 11.0, 1.2, 0.9, M_DARK, M_LIGHT);
    } else if (p == 6) {
        Pt hand = {12.0, 5.5};
        Gun(hand, {5.6, 3.8});
        Arm(nearS, hand, M_MAIN, 0.3, 1);
    } else {
        Arm(nearS, {11.5, 6.2}, M_MAIN, 0.3, 1);
        PEll(11.0, 5.9, 1.6, 1.6, M_SKIN);   // open hand
    }
    NearShoulder(lean);
    (void)armed;
}

static void TorsoModel(int frame, bool right) {
    int p = frame;
    if (p == 3 && right) {
        // Aim up facing right: the body is the mirror, the gun stays at x 23..26.
        penFlip = true;
        penFlipW = 40.0;
        UpperBody(3, false);
        penFlip = false;
        if (heroCannon) {
            Pt grip = CannonAt(kCannonAim[3].len * 0.42 + 0.8, kCannonAim[3], 4.6);
            BigCannon(kCannonAim[3]);
            PEll(grip.x, grip.y, 1.8, 1.7, M_DARK);
        } else {
            Gun({24.6, 10.0}, {24.6, 0.6});
        }
        return;
    }
    UpperBody(p, true);
}

static void CannonModel(int frame, bool right) {
    penX = 6.0;
    penY = 8.0;
    TorsoModel(frame, right);
}

// ---- Legs ---------------------------------------------------------------------

static void Leg(Pt hip, Pt ankle, bool nearLeg, double toe) {
    uint8_t col = nearLeg ? M_MAIN : M_DARK;
    Pt knee = Bend(hip, ankle, 10.0, 10.0, -1, 0);
    PLimb(hip.x, hip.y, knee.x, knee.y, 3.1, 2.7, col);
    PLimb(knee.x, knee.y, ankle.x, ankle.y, 2.6, 2.3, col);
    if (nearLeg) PEll(knee.x - 0.6, knee.y, 1.9, 1.7, M_LIGHT);   // knee pad
    // Boot: from the heel to the toe along the sole.
    double sole = ankle.y + 1.9;
    PCap(ankle.x + 1.2, ankle.y + 0.4, ankle.x - 4.2 - toe, sole - 1.4, 2.2, 1.5, M_OUT);
    PCap(ankle.x + 1.2, ankle.y + 0.4, ankle.x - 4.2 - toe, sole - 1.4, 1.7, 1.05, nearLeg ? M_METALD : M_OUT);
}

static void Pelvis(Pt hip) {
    PEll(hip.x, hip.y - 0.2, 7.6, 3.6, M_DARK);
    PRect(hip.x - 7.4, -1.0, hip.x + 7.4, hip.y - 0.6, M_DARK);
    PShade(hip.x - 3.0, hip.y - 1.0, 3.0, 1.6, M_DARK, M_MAIN);
}

// Ankle (x, lift) of one leg at walk frame k (0..7), facing left.
static Pt WalkAnkle(int k) {
    if (k < 4) return {16.0 - 9.0 + 6.0 * k, 20.4};   // planted, sliding back 6 a frame
    double t = (k - 3) / 5.0;                         // swing forward
    static const double lift[4] = {2.6, 4.0, 3.8, 2.2};
    return {16.0 + 9.0 - 18.0 * t, 20.4 - lift[k - 4]};
}

static void LegsModel(int frame, bool) {
    Pt hip = {16.0, 3.4};
    Pt nearA, farA;
    if (frame < 8) {
        nearA = WalkAnkle(frame);
        farA = WalkAnkle((frame + 4) % 8);
        // Dip on the contact frames, rise on the passing ones.
        if (frame % 4 == 0) hip.y += 0.5;
    } else if (frame == 8) {
        // Kneeling: the far knee on the ground, the near foot planted ahead.
        hip = {17.0, 10.5};
        Pelvis(hip);
        Pt farKnee = {22.5, 19.6};
        PLimb(hip.x, hip.y, farKnee.x, farKnee.y, 3.3, 2.9, M_DARK);
        PLimb(farKnee.x, farKnee.y, 30.0, 21.0, 2.8, 2.2, M_DARK);
        PCap(29.0, 20.0, 31.4, 21.6, 1.5, M_OUT);
        Leg(hip, {7.2, 20.3}, true, 0.0);
        return;
    } else {
        // Stairs: up (9-12) with the leading foot 8 rows higher; down (13-16)
        // with the leading foot lower.
        int k = (frame - 9) % 4;
        bool up = frame <= 12;
        Pt hi = {9.0, 13.0}, lo = {22.5, 20.4}, mid = {15.5, 15.5};
        if (!up) {
            hi = {22.0, 12.8};
            lo = {9.0, 20.4};
            mid = {15.0, 16.0};
        }
        Pt plantedMid = {16.5, 18.6};
        if (k == 0) {
            nearA = up ? hi : lo;
            farA = up ? lo : hi;
        } else if (k == 1) {
            nearA = plantedMid;
            farA = mid;
        } else if (k == 2) {
            nearA = up ? lo : hi;
            farA = up ? hi : lo;
        } else {
            nearA = mid;
            farA = plantedMid;
        }
    }
    Leg(hip, farA, false, 0.0);
    Pelvis(hip);
    Leg(hip, nearA, true, 0.0);
}

// ---- Sheets ---------------------------------------------------------------------

// clang-format off
static const Look kHeroLook[2] = {
    // Player 1: steel blue and cyan, red visor.
    {{{-1, -1, -1}, {0, 0, 0}, {0, 0, 1}, {0, 1, 2}, {1, 2, 2}, {1, 0, 0}, {2, 0, 0}, {2, 1, 1},
      {2, 1, 1}, {1, 1, 1}, {2, 2, 2}, {2, 2, 0}, {2, 2, 2}, {2, 0, 0}, {2, 1, 0}, {2, 2, 0}},
     {0, 3, 4, 1, 2, 3, 2, 2, 2, 1, 2, 2, 2, 1, 2, 2}},
    // Player 2: crimson and orange, yellow visor.
    {{{-1, -1, -1}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {2, 2, 0}, {2, 2, 1},
      {2, 1, 1}, {1, 1, 1}, {2, 2, 2}, {0, 2, 2}, {2, 2, 2}, {2, 0, 0}, {2, 1, 0}, {2, 2, 0}},
     {0, 3, 4, 1, 2, 3, 2, 2, 2, 1, 2, 2, 2, 1, 2, 2}},
};
// clang-format on

static const SheetShape kTorsoShape = {20, 22, 46, 28, 4, 3};
static const SheetShape kCannonShape = {26, 31, 56, 38, 2, 5};
static const SheetShape kLegsShape = {16, 23, 32, 24, 0, 0};

static std::vector<FrameJob> TorsoJobs() {
    std::vector<FrameJob> jobs;
    for (int f = 0; f < 8; f++) jobs.push_back({f, false, false});
    for (int f = 0; f < 8; f++) jobs.push_back({f, true, f != 3});   // aim up facing right drawn itself
    return jobs;
}

static void EmitHeroKind(ModelFn fn, const SheetShape &shape, const std::vector<FrameJob> &jobs, const char *cpc1,
                         const char *cpc2, const char *zx1, const char *zx2) {
    std::vector<Picture> cpc = RenderJobs(fn, jobs, shape, false);
    std::vector<Picture> zx = RenderJobs(fn, jobs, shape, true);
    EmitCpcSheet(cpc1, cpc, kHeroLook[0]);
    EmitCpcSheet(cpc2, cpc, kHeroLook[1]);
    EmitZxSheet(zx1, zx, kHeroLook[0]);
    EmitZxSheet(zx2, zx, kHeroLook[0]);
}

void GenerateHeroes() {
    std::vector<FrameJob> torso = TorsoJobs();
    heroFace = false;
    heroCannon = false;
    EmitHeroKind(TorsoModel, kTorsoShape, torso, "data/graphics/cybrant_body_1ply_cpc.png",
                 "data/graphics/cybrant_body_2ply.png", "data/graphicszx/cybrant_body_1ply_zx.png",
                 "data/graphicszx/cybrant_body_2ply_zx.png");
    heroFace = true;
    EmitHeroKind(TorsoModel, kTorsoShape, torso, "data/graphics/cybrant_body_1ply_face_cpc.png",
                 "data/graphics/cybrant_body_2ply_face.png", "data/graphicszx/cybrant_body_1ply_face_zx.png",
                 "data/graphicszx/cybrant_body_2ply_face_zx.png");
    heroFace = false;
    heroCannon = true;
    EmitHeroKind(CannonModel, kCannonShape, torso, "data/graphics/cybrant_body_cannon_1ply_cpc.png",
                 "data/graphics/cybrant_body_cannon_2ply.png", "data/graphicszx/cybrant_body_cannon_1ply_zx.png",
                 "data/graphicszx/cybrant_body_cannon_2ply_zx.png");
    heroFace = true;
    EmitHeroKind(CannonModel, kCannonShape, torso, "data/graphics/cybrant_body_cannon_1ply_face_cpc.png",
                 "data/graphics/cybrant_body_cannon_2ply_face.png",
                 "data/graphicszx/cybrant_body_cannon_1ply_face_zx.png",
                 "data/graphicszx/cybrant_body_cannon_2ply_face_zx.png");
    heroFace = false;
    heroCannon = false;
    EmitHeroKind(LegsModel, kLegsShape, FacingJobs(17), "data/graphics/cybrant_legs_1ply_cpc.png",
                 "data/graphics/cybrant_legs_2ply.png", "data/graphicszx/cybrant_legs_1ply_zx.png",
                 "data/graphicszx/cybrant_legs_2ply_zx.png");
}
