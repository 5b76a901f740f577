#include "game_fixture.h"
#include "main_game/settings.h"
#include "runtime/image_ids.h"

namespace bj::testing {
namespace {

TEST(ReelStrip, PictureNamesFollowTheStripWithWrapAround) {
    const char* names[17] = {"",    "icp", "cpb", "pbs", "bsm", "smb", "mbb", "bbm", "bmb",
                             "mbs", "bsc", "scb", "cbm", "bmp", "mpg", "pgi", "gic"};
    for (int stop = 1; stop <= 16; ++stop) {
        EXPECT_EQ(strip::PictureName(stop), names[stop]) << stop;
        EXPECT_EQ(strip::PictureAt(stop, strip::Look::Plain), Img(names[stop]));
        EXPECT_EQ(strip::PictureAt(stop, strip::Look::Dark),
                  Img(std::string(names[stop]) + "_dark"));
        EXPECT_EQ(strip::PictureAt(stop, strip::Look::AllDark),
                  Img(std::string(names[stop]) + "_alldark"));
        // The middle letter is the symbol on the line.
        EXPECT_EQ(strip::Letter(strip::SymbolAt(stop)), names[stop][1]);
    }
    EXPECT_EQ(strip::PictureAt(0, strip::Look::Plain), kNoImage);
    EXPECT_EQ(strip::PictureAt(17, strip::Look::Dark), kNoImage);
    EXPECT_EQ(strip::FirstStopOf("melon"), 5);
    EXPECT_EQ(strip::FirstStopOf("ybar"), 9);
    EXPECT_EQ(strip::FirstStopOf("impulse"), 16);
}

TEST(ReelStrip, IsTheOneTheStoreNamesItsReelPicturesFrom) {
    // The catalogue opens with the reel windows of stops 1..16 in their three
    // looks, named from the strip.
    const char* looks[3] = {"", "_dark", "_alldark"};
    for (int look = 0; look < 3; ++look)
        for (int stop = 1; stop <= strip::kStops; ++stop)
            EXPECT_EQ(ImageCatalogue()[static_cast<std::size_t>(look * 16 + stop - 1)].name,
                      strip::PictureName(stop) + looks[look])
                << stop;
    EXPECT_EQ(strip::Wrap(0), 16);
    EXPECT_EQ(strip::Wrap(17), 1);
}

// Every picture the engine shows by name is in the store at its size, checked
// all at once, the way the game checks it at start-up.
TEST(NamedImages, AllExistInTheStoreAtTheirSizes) {
    const auto problems = img::Problems();
    for (const auto& p : problems) ADD_FAILURE() << p;
    ASSERT_TRUE(problems.empty());
    EXPECT_GT(img::AllExpected().size(), 150u);
    EXPECT_EQ(ImageName(img::kStartLight), "startpiclight");
    EXPECT_EQ(ImageName(img::kGuideReel), "reel");
    EXPECT_EQ(ImageName(img::Effect(4)), "effect4");
    EXPECT_EQ(ImageName(img::Dice(12)), "dice12pic");
    EXPECT_EQ(ImageName(img::SpinEffect(1)), "spineffect1");
    EXPECT_EQ(ImageName(img::BonusLamp(0, false)), "b0d");
    EXPECT_EQ(ImageName(img::TrailLamp('g', 13, true)), "g13light");
    EXPECT_EQ(ImageName(img::TrailLamp('r', 1, false)), "r1dark");
    // The ladder lamps carry the names of their controls.
    for (int r = 1; r <= MoneyLadder::kRungs; ++r) {
        EXPECT_EQ(ImageName(MoneyLadder::Lit(r)), std::string(MoneyLadder::LampName(r)) + "l");
        EXPECT_EQ(ImageName(MoneyLadder::Unlit(r)), std::string(MoneyLadder::LampName(r)) + "d");
    }
    EXPECT_EQ(MoneyLadder::Lit(0), kNoImage);
}

TEST(ImageCatalogue, HoldsEveryNamedPictureOnce) {
    EXPECT_EQ(ImageCatalogue().size(), 236u);
    for (std::size_t i = 0; i < ImageCatalogue().size(); ++i)
        EXPECT_EQ(FindImage(ImageCatalogue()[i].name), static_cast<ImageId>(i));
    EXPECT_EQ(FindImage("nosuchpicture"), kNoImage);
}

class LampsTest : public GameTest {
protected:
    void SetUp() override {
        Start();
        // Line up cherry, cherry, bell with holds offered and nothing held.
        main().reels.SetStop(1, 1);
        main().reels.SetStop(2, 11);
        main().reels.SetStop(3, 7);
        main().holdsOffered = "yes";
        main().heldReel1 = main().heldReel2 = main().heldReel3 = "no";
        // Bring the flasher to phase 1.
        while (main().lamps.flashPhase() != 1) Run(150);
    }
};

TEST_F(LampsTest, HoldButtonsThatMakeAPairFlash) {
    std::string hold1, hold3;
    for (int phase = 1; phase <= 6; ++phase) {
        Run(150);
        hold1 += Shows(main().hold[1], "holdpiclight") ? 'L' : 'd';
        hold3 += Shows(main().hold[3], "holdpiclight") ? 'L' : 'd';
    }
    EXPECT_EQ(hold1, "dLdLdd");
    EXPECT_EQ(hold3.substr(2), "dddd");
}

TEST_F(LampsTest, StartLampFollowsTheStateOfPlay) {
    Run(150 * 4);  // phases 1 to 4: dark at 4
    EXPECT_TRUE(Shows(main().start, "startpicdark"));
    Run(150 * 3);  // phases 5, 6, 1: lit while enabled
    EXPECT_TRUE(Shows(main().start, "startpiclight"));
    main().start->SetEnabled(false);
    Run(150 * 6);
    EXPECT_TRUE(Shows(main().start, "startpicdark"));
    // Nudges held or a pay-out running force it dark at once.
    main().start->SetEnabled(true);
    Run(150 * 6);
    EXPECT_TRUE(Shows(main().start, "startpiclight"));
    StartPayOut(0);
    Run(150);
    EXPECT_TRUE(Shows(main().start, "startpicdark"));
}

using SettingsTest = GameTest;

TEST_F(SettingsTest, MenusSetTickAndSurviveARestart) {
    Start();
    Menu("greendisp");
    EXPECT_EQ(main().displayline->litColour(), Rgb(128, 255, 128));
    EXPECT_TRUE(main().Item("greendisp").checked);
    EXPECT_FALSE(main().Item("reddisp").checked);
    Menu("sreelspin");
    Menu("sreelspin");
    EXPECT_TRUE(main().Item("sreelspin").checked);
    EXPECT_EQ(g().reelSpeed, 2);
    Menu("soundoff");
    host.sounds.clear();
    g().bank = 1;
    Menu("inscoinmenu");
    Run(500);
    EXPECT_TRUE(host.sounds.empty());
    Menu("soundon");
    g().bank = 1;
    Menu("inscoinmenu");
    Run(100);
    EXPECT_EQ(host.sounds, std::vector<std::string>{"win2bank.wav"});
    // Online Help and Visit Website both open the page shipped in the program's folder.
    Menu("helpcontents");
    Menu("ronline");
    ASSERT_EQ(host.urls.size(), 2u);
    const std::string page =
        Settings::FileAddress(host.folder().string()) + "/help/bramble/help.htm";
    EXPECT_EQ(host.urls[0], page);
    EXPECT_EQ(host.urls[1], page);
    EXPECT_EQ(Settings::FileAddress("/games/Bramble Jack/£"),
              "file:///games/Bramble%20Jack/%C2%A3");

    Menu("exitgame");
    game.reset();
    Start();
    EXPECT_TRUE(main().Item("greendisp").checked);
    EXPECT_EQ(main().displayline->litColour(), Rgb(128, 255, 128));
    EXPECT_TRUE(main().Item("sreelspin").checked);
}

}  // namespace
}  // namespace bj::testing
