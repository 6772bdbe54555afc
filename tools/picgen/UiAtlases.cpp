/*
 * Describes the interface pictures as data: each frame gets a name, a pixel size and a callback
 * that paints it on a cairo context. Nothing is drawn while the lists are built; main renders the
 * standalone pictures to PNG files of their own and hands each atlas to buildAtlas. Small helpers
 * cover the recurring shapes, so a new button or icon is one more table row. Two of the atlases
 * and the standalone list also take in frames made by other art modules, appended after the local
 * ones. The functions share no changing state and can be called in any order.
 */
#include "ArtTables.h"

#include "AwardArt.h"
#include "BackdropArt.h"
#include "BoosterArt.h"
#include "IconArt.h"
#include "LevelArt.h"
#include "ShopArt.h"
#include "SocialArt.h"
#include "TutorialArt.h"
#include "UiArt.h"

#include <string>

namespace picgen {

namespace {

// The size reaches the painter through the callback's arguments, not a capture, so the three panel
// sizes share one recipe.
FrameDef panel(const std::string& name, int w, int h) {
    return {name, w, h, [](cairo_t* cr, int pw, int ph) { art::drawPanel(cr, pw, ph); }};
}

// The colour and state are captured by value because the callback runs after this function has
// returned, when a reference to its parameters would dangle.
FrameDef pill(const std::string& name, const Rgb& color, bool pressed) {
    return {name, 300, 120, [color, pressed](cairo_t* cr, int w, int h) {
                art::drawPillButton(cr, w, h, color, pressed);
            }};
}

// The frame is square, so the callback ignores the height and passes the width as the button's
// size.
FrameDef iconButton(const std::string& name, const Rgb& color, art::ButtonMark mark,
                    bool pressed = false) {
    return {name, 112, 112, [color, mark, pressed](cairo_t* cr, int w, int) {
                art::drawIconButton(cr, w, color, mark, pressed);
            }};
}

// Takes a plain function pointer, so it only fits painters that need nothing but a context and a
// size. Those with further arguments, such as drawStar and drawArrow, need a lambda of their own.
FrameDef icon(const std::string& name, int size, void (*draw)(cairo_t*, double)) {
    return {name, size, size, [draw](cairo_t* cr, int w, int) { draw(cr, w); }};
}

FrameDef dot(const std::string& name, int size, double hardness) {
    return {name, size, size,
            [hardness](cairo_t* cr, int w, int) { art::drawSoftDot(cr, w, hardness); }};
}

struct ButtonColor {
    // Goes into the frame name between "btn_" and ".png", so renaming a colour renames its
    // pictures.
    const char* name;
    Rgb color;
};
// A row added here adds two frames to UI1, one for each button state.
const ButtonColor kButtonColors[] = {
    {"green", palette::kGreen},
    {"blue", palette::kBlue},
    {"orange", palette::kOrange},
    {"red", palette::kRed},
};

}  // namespace

AtlasDef ui1Atlas() {
    AtlasDef def;
    def.baseName = "UI1";
    // The assignment replaces the whole list, so the frames appended below must come after it. The
    // progress fill is 24 pixels narrower and 22 lower than its frame, which leaves a rim of 12
    // and 11 pixels a side when centred.
    def.frames = {
        {"white.png", 16, 16, [](cairo_t* cr, int w, int h) { art::drawWhite(cr, w, h); }},
        panel("panel_small.png", 360, 280),
        panel("panel_medium.png", 600, 460),
        panel("panel_large.png", 840, 680),
        {"ribbon.png", 560, 130,
         [](cairo_t* cr, int w, int h) { art::drawRibbon(cr, w, h, palette::kRed); }},
        {"progress_frame.png", 520, 56,
         [](cairo_t* cr, int w, int h) { art::drawProgressFrame(cr, w, h); }},
        {"progress_fill.png", 496, 34,
         [](cairo_t* cr, int w, int h) { art::drawProgressFill(cr, w, h, palette::kGreen); }},
        dot("auxiliary.png", 48, 0.45),
    };
    // For "green" this yields btn_green.png and btn_green_pressed.png. Four colours give eight
    // frames.
    for (const ButtonColor& b : kButtonColors) {
        const std::string base = std::string("btn_") + b.name;
        def.frames.push_back(pill(base + ".png", b.color, false));
        def.frames.push_back(pill(base + "_pressed.png", b.color, true));
    }
    def.frames.push_back(iconButton("btn_close.png", palette::kRed, art::ButtonMark::Close));
    def.frames.push_back(
        iconButton("btn_close_pressed.png", palette::kRed, art::ButtonMark::Close, true));
    return def;
}

AtlasDef ui2Atlas() {
    AtlasDef def;
    def.baseName = "UI2";
    def.frames = {
        {"star_empty.png", 104, 104, [](cairo_t* cr, int w, int) { art::drawStar(cr, w, false); }},
        {"star_full.png", 104, 104, [](cairo_t* cr, int w, int) { art::drawStar(cr, w, true); }},
        icon("coin.png", 88, art::drawCoin),
        icon("heart.png", 88, art::drawHeart),
        icon("lock.png", 88, art::drawLock),
        {"arrow.png", 88, 88,
         [](cairo_t* cr, int w, int) { art::drawArrow(cr, w, palette::kGreen); }},
        iconButton("btn_pause.png", palette::kBlue, art::ButtonMark::Pause),
        iconButton("btn_music_on.png", palette::kBlue, art::ButtonMark::MusicOn),
        iconButton("btn_music_off.png", palette::kGrey, art::ButtonMark::MusicOff),
        iconButton("btn_sound_on.png", palette::kBlue, art::ButtonMark::SoundOn),
        iconButton("btn_sound_off.png", palette::kGrey, art::ButtonMark::SoundOff),
        dot("glow.png", 128, 0.0),
        dot("particle.png", 32, 0.2),
    };
    // The non-const reference lets std::move hand over each frame's name and callback; with a
    // const one the same line would quietly copy them.
    for (FrameDef& f : awardFrames()) {
        def.frames.push_back(std::move(f));
    }
    for (FrameDef& f : shopFrames()) {
        def.frames.push_back(std::move(f));
    }
    for (FrameDef& f : tutorialFrames()) {
        def.frames.push_back(std::move(f));
    }
    for (FrameDef& f : socialFrames()) {
        def.frames.push_back(std::move(f));
    }
    return def;
}

// The level screen's pictures. Names start with "level_" so they never clash
// with the frames of the other atlases in the shared frame cache.
AtlasDef uiNew1Atlas() {
    AtlasDef def;
    def.baseName = "UI_new1";
    // As with the progress bar, the fill is smaller than its frame: 508 against 560 and 34 against
    // 72, or 26 and 19 pixels a side when centred.
    def.frames = {
        {"level_topbar.png", 1080, 250,
         [](cairo_t* cr, int w, int h) { art::drawTopBar(cr, w, h); }},
        {"level_scorebar_frame.png", 560, 72,
         [](cairo_t* cr, int w, int h) { art::drawScoreBarFrame(cr, w, h); }},
        {"level_scorebar_fill.png", 508, 34,
         [](cairo_t* cr, int w, int h) { art::drawScoreBarFill(cr, w, h); }},
        {"level_goal_panel.png", 320, 150,
         [](cairo_t* cr, int w, int h) { art::drawGoalPanel(cr, w, h); }},
        {"level_shooter_base.png", 300, 180,
         [](cairo_t* cr, int w, int h) { art::drawShooterBase(cr, w, h); }},
    };
    return def;
}

// The pause button here is a separate picture from UI2's btn_pause.png: orange instead of blue,
// and with a pressed state.
AtlasDef uiNew2Atlas() {
    AtlasDef def;
    def.baseName = "UI_new2";
    def.frames = {
        {"level_star_slot_empty.png", 72, 72,
         [](cairo_t* cr, int w, int) { art::drawStarSlot(cr, w, false); }},
        {"level_star_slot_full.png", 72, 72,
         [](cairo_t* cr, int w, int) { art::drawStarSlot(cr, w, true); }},
        icon("level_line_star.png", 40, art::drawLineStar),
        icon("level_shots_badge.png", 170, art::drawShotsBadge),
        iconButton("level_btn_pause.png", palette::kOrange, art::ButtonMark::Pause),
        iconButton("level_btn_pause_pressed.png", palette::kOrange, art::ButtonMark::Pause, true),
        iconButton("level_btn_swap.png", palette::kGreen, art::ButtonMark::Swap),
        iconButton("level_btn_swap_pressed.png", palette::kGreen, art::ButtonMark::Swap, true),
        iconButton("level_btn_skill.png", Rgb::hex(0x9b5cf0), art::ButtonMark::Bolt),
        iconButton("level_btn_skill_pressed.png", Rgb::hex(0x9b5cf0), art::ButtonMark::Bolt, true),
    };
    for (FrameDef& f : boosterFrames()) {
        def.frames.push_back(std::move(f));
    }
    return def;
}

// The names double as file names in the output directory. white.png and auxiliary.png repeat UI1's
// entries with the same sizes and hardness, so change both places together.
std::vector<FrameDef> standalonePictures() {
    std::vector<FrameDef> pictures = {
        {"white.png", 16, 16, [](cairo_t* cr, int w, int h) { art::drawWhite(cr, w, h); }},
        dot("auxiliary.png", 48, 0.45),
        // The level backdrops that "levelconfig.json" names, full design size.
        {"background1.png", 1080, 1920,
         [](cairo_t* cr, int w, int h) { art::drawBackdrop(cr, w, h, art::meadowBackdrop()); }},
        {"background2.png", 1080, 1920,
         [](cairo_t* cr, int w, int h) { art::drawBackdrop(cr, w, h, art::duskBackdrop()); }},
    };
    for (FrameDef& f : awardPictures()) {
        pictures.push_back(std::move(f));
    }
    return pictures;
}

}  // namespace picgen
