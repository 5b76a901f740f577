#pragma once
#include <string>
#include <vector>

#include "runtime/images.h"

// Every stored picture the engine shows by name, written once. A name here
// that the store lacks (or holds at another size) is found by CheckAll(),
// which the game runs at start-up and the engine tests run as a test: a
// misspelt or renamed picture fails at once, never on the rare path that
// shows it.
namespace bj::img {

// X(constant, store name, width, height)
#define BJ_NAMED_IMAGES(X)                        \
    X(StartLight, "startpiclight", 64, 54)        \
    X(StartDark, "startpicdark", 64, 54)          \
    X(StopLight, "stoppiclight", 64, 54)          \
    X(StopDark, "stoppicdark", 64, 54)            \
    X(HoldLight, "holdpiclight", 64, 54)          \
    X(HoldDark, "holdpicdark", 64, 54)            \
    X(CancelLight, "cancelpiclight", 64, 54)      \
    X(CancelDark, "cancelpicdark", 64, 54)        \
    X(NudgeNowLight, "nudgenowpiclight", 101, 78) \
    X(NudgeNowDark, "nudgenowpicdark", 101, 78)   \
    X(Nudge0, "nudge0", 101, 180)                 \
    X(Nudge1, "nudge1", 101, 180)                 \
    X(Nudge2, "nudge2", 101, 180)                 \
    X(Nudge3, "nudge3", 101, 180)                 \
    X(Nudge4, "nudge4", 101, 180)                 \
    X(Nudge12, "nudge12", 101, 180)               \
    X(Nudge123, "nudge123", 101, 180)             \
    X(Nudge1234, "nudge1234", 101, 180)           \
    X(RedLight, "redlight", 34, 95)               \
    X(RedDark, "reddark", 34, 95)                 \
    X(GreenLight, "greenlight", 34, 95)           \
    X(GreenDark, "greendark", 34, 95)             \
    X(BlueLight, "bluelight", 34, 95)             \
    X(BlueDark, "bluedark", 34, 95)               \
    X(HiLight, "hipiclight", 74, 25)              \
    X(HiDark, "hipicdark", 74, 25)                \
    X(LoLight, "lopiclight", 74, 25)              \
    X(LoDark, "lopicdark", 74, 25)                \
    X(FStopLight, "fstoplight", 105, 33)          \
    X(FStopDark, "fstopdark", 105, 33)            \
    X(FCollectLight, "fcollectlight", 105, 33)    \
    X(FCollectDark, "fcollectdark", 105, 33)      \
    X(ShootLight, "shootlight", 105, 33)          \
    X(ShootDark, "shootdark", 105, 33)            \
    X(ShotsLight, "shotslight", 105, 103)         \
    X(ShotsDark, "shotsdark", 105, 103)           \
    X(StepLight, "steplight", 40, 73)             \
    X(StepDark, "stepdark", 40, 73)               \
    X(Back, "back", 800, 567)                     \
    X(BackLight, "backlight", 97, 35)             \
    X(BackDark, "backdark", 97, 35)               \
    X(ResetLight, "resetlight", 97, 35)           \
    X(ResetDark, "resetdark", 97, 35)             \
    X(ReturnLight, "returnlight", 97, 35)         \
    X(ReturnDark, "returndark", 97, 35)           \
    X(ExitLight, "exitlight", 98, 33)             \
    X(ExitDark, "exitdark", 98, 33)               \
    X(ScoreLight, "scorelight", 168, 40)          \
    X(ScoreDark, "scoredark", 168, 40)            \
    X(GuideReel, "reel", 63, 522)                 \
    X(Arrow1, "arrow1", 32, 28)                   \
    X(Arrow2, "arrow2", 33, 29)

enum Slot : int {
#define BJ_IMAGE_SLOT(c, name, w, h) k##c##Slot,
    BJ_NAMED_IMAGES(BJ_IMAGE_SLOT)
#undef BJ_IMAGE_SLOT
        kNamedCount
};

// A named picture; it converts to its id in the store. All names resolve
// together, the first time any is used.
struct Named {
    Slot slot;
    operator ImageId() const;  // NOLINT(google-explicit-constructor)
};

#define BJ_IMAGE_CONSTANT(c, name, w, h) inline constexpr Named k##c{k##c##Slot};
BJ_NAMED_IMAGES(BJ_IMAGE_CONSTANT)
#undef BJ_IMAGE_CONSTANT

// The numbered families. An index outside a family is a programming error
// and aborts, as an unknown name does.
ImageId Effect(int n);                           // reel blur "effect1".."effect4"
ImageId Dice(int n);                             // number reel "dice1pic".."dice12pic"
ImageId SpinEffect(int n);                       // number reel blur "spineffect1".."4"
ImageId BonusLamp(int k, bool lit);              // "b0l".."b7l", "b0d".."b7d"
ImageId TrailLamp(char trail, int k, bool lit);  // "r1light".."b13dark", trail r, g or b
ImageId LadderLamp(int rung, bool lit);          // "m1l".."m25d", rungs 1..11

// Every name above and every family member, with the size it must have.
struct Expected {
    std::string name;
    int width;
    int height;
};
const std::vector<Expected>& AllExpected();

// What is wrong with the catalogue: one line per name the store lacks or
// holds at another size; empty when all is well.
std::vector<std::string> Problems();

// Resolves every named picture now; prints every problem and aborts if any.
void CheckAll();

}  // namespace bj::img
