/*
 * Checks what follows each of three deadly events. With no totem stored, the game ends and shows
 * its game-over view; with one, the totem is spent, the energy may be topped up and play goes on.
 * startGame stores the totem count and the TOTEM achievement state before h.start, then stops both
 * lions' timers and sets the lions apart, so that only cause() changes the energy. cause() turns a
 * Deadly value into the clicks or moves that trigger it, and reasonOf() gives the caption the
 * game-over text must show for it. Tests then follow the totem's rising image, its two timers and
 * the sounds through h.advance and the recorded audio.
 */
#include "screens/game/GameScreen.h"
#include "store/Keys.h"
#include "tests/support/Harness.h"

#include <QTest>

using namespace tarovin;
using namespace tarovin::test;

// The deadly events, the immunity totem and the game-over view.
class TestRulesGameOver : public QObject {
    Q_OBJECT

    enum class Deadly { DynamiteLion, DynamiteWater, Hunger };

    // A game with both lions standing still and apart, so that only what a
    // test does changes the energy.
    static GameScreen& startGame(Harness& h, int totems)
    {
        auto& game = h.add<GameScreen>();
        h.store.saveInt(keys::items, keys::totem, totems);
        // A value of 1 marks the totem achievement as not yet won; a spent totem moves it to 2.
        h.store.saveInt(keys::avda, "TOTEM", 1);
        h.start("Gamepage");
        // Timer1 is the timer stopped to hold the lion still; with Timer1 and Timer2 both off, the
        // lions stay at 1000 and 9000.
        h.timer("Timer1").setEnabled(false);
        h.timer("Timer2").setEnabled(false);
        h.ctl("Vexo").left = 1000;
        h.ctl("Vexotnt").left = 9000;
        // Clears the sounds made during the start, so tests see only their own.
        h.audio.clear();
        return game;
    }

    static void cause(Harness& h, GameScreen& game, Deadly what)
    {
        switch (what) {
        case Deadly::DynamiteLion:
            h.click("Vexotnt");
            break;
        case Deadly::DynamiteWater:
            // Made visible first, since the water otherwise shows only on its own timer.
            h.ctl("Fakebottle").visible = true;
            h.click("Fakebottle");
            break;
        case Deadly::Hunger:
            // The last two energy go at a new meeting of the lions.
            game.energy = 2;
            // Cleared so the overlap below counts as a new meeting, which costs 2 and takes the
            // energy to 0.
            game.inContact = false;
            // This places the dynamite lion 1000 to the right of the lion, overlapping it; the 50
            // ms advance lets one contact check run.
            h.ctl("Vexotnt").left = h.ctl("Vexo").left + 1000;
            h.advance(50);
            // Moved away again so the lions end apart, and the second check ends the contact.
            h.ctl("Vexotnt").left = 9000;
            h.advance(50);
            break;
        }
    }

    static QString reasonOf(Deadly what)
    {
        switch (what) {
        case Deadly::DynamiteLion: return "你被炸藥獅炸掉腦袋了！";
        case Deadly::DynamiteWater: return "你喝到炸藥水了！";
        case Deadly::Hunger: return "你在獅群中餓壞了！";
        }
        // Not reached for the three listed values; it keeps every path returning a value.
        return {};
    }

private slots:
    void withoutATotemTheGameEnds_data()
    {
        QTest::addColumn<int>("what");
        QTest::newRow("dynamite lion") << int(Deadly::DynamiteLion);
        QTest::newRow("dynamite water") << int(Deadly::DynamiteWater);
        QTest::newRow("hunger") << int(Deadly::Hunger);
    }

    void withoutATotemTheGameEnds()
    {
        QFETCH(int, what);
        const Deadly deadly = Deadly(what);
        Harness h;
        auto& game = startGame(h, 0);
        for (int i = 0; i < 3; ++i) // taps 300 ms apart: no combo, score 3
            h.click("Vexo"), h.advance(300);
        // Shown so the game-over view can be seen to hide the medal and the bottle while the
        // diamond stays.
        h.ctl("Iron").visible = true;
        h.ctl("Diamond").visible = true;
        h.ctl("Bottle").visible = true;
        // Cleared after the taps so that GAMEOVER has to be the first sound the event plays.
        h.audio.clear();

        cause(h, game, deadly);

        QVERIFY(game.isOver);
        QCOMPARE(h.audio.played.first(), QString("GAMEOVER"));
        QVERIFY(!h.audio.played.contains("TOTEMSOUND"));
        QCOMPARE(h.ctl("Overtxt").caption, reasonOf(deadly));
        // The three taps' score is carried over to the game-over view.
        QCOMPARE(h.ctl("OverscoreX").caption, QString("3"));
        QCOMPARE(game.background.name, QString("bg_gameover"));
        // With no totem, the stored count stays 0.
        QCOMPARE(h.stored(keys::items, keys::totem), 0);
        // Hunger takes the last 2 energy, so the text reads 0% and the bar's width is 0.
        if (deadly == Deadly::Hunger) {
            QCOMPARE(game.energy, qint16(0));
            QCOMPARE(h.ctl("Engnytxt").caption, QString("0%"));
            QCOMPARE(h.ctl("Ly1").width, 0);
        }

        // The game-over view: the picture, the reason, the score and the
        // button; the corner's home button stays, and so does a diamond.
        for (const char* shown : {"Overimg", "Overtxt", "Overok", "Label1", "OverscoreX", "Command1", "Diamond"})
            QVERIFY2(h.ctl(shown).visible, shown);
        for (const char* hidden : {"Scoreimg", "Score", "Vexo", "Vexotnt", "Twoscore", "Notnt", "Divtimes", "Image1",
                                   "Engnytxt", "Ly0", "Ly1", "Bottle", "Fakebottle", "Maxscore", "Maxcoinimg", "Iron",
                                   "Cambo", "ImgTotem", "x2wait", "notntwait", "slowwait", "FpsTxt"})
            QVERIFY2(!h.ctl(hidden).visible, hidden);

        // Three timers stop and the dynamite lion's slows; the rest run on.
        for (const char* stopped : {"TimerIronDia", "TimerCb", "Timerfps"})
            QVERIFY2(!h.timer(stopped).enabled(), stopped);
        // Timer2 is not stopped but slowed, from its play interval of 25 ms to 9999.
        QCOMPARE(h.timer("Timer2").interval(), 9999);
        for (const char* running : {"Timerrt", "Timerbottle", "Timerfakebott", "Twoxtimer"})
            QVERIFY2(h.timer(running).running(), running);

        // Nothing brings the game back: no bottle, no pick-up, no energy change.
        const qint16 energy = game.energy;
        // Timerfps is stopped, so this caption must not change over the next minute.
        const QString fps = h.ctl("FpsTxt").caption;
        // With the lions together and contact cleared, play would treat this as a new meeting
        // costing 2; once over, it must cost nothing.
        h.ctl("Vexotnt").left = h.ctl("Vexo").left;
        game.inContact = false;
        // A minute lets the still-running bottle timers fire, yet nothing they would show appears.
        h.advance(60000);
        QVERIFY(game.isOver);
        QCOMPARE(game.energy, energy);
        QVERIFY(!h.ctl("Bottle").visible && !h.ctl("Fakebottle").visible && !h.ctl("Iron").visible);
        QCOMPARE(h.ctl("FpsTxt").caption, fps);

        // The diamond left on show can still be collected.
        h.click("Diamond");
        // Collecting the diamond still counts it and stores it, going from none to 1.
        QCOMPARE(game.diamondCount, qint16(1));
        QCOMPARE(h.stored(keys::settings, keys::diamond), 1);
        QVERIFY(!h.ctl("Diamond").visible);

        h.audio.clear();
        // Overok plays only the button sound and returns to Start; the harness also records one
        // open and one audio stop.
        h.click("Overok");
        QCOMPARE(h.audio.played, QStringList{"BTNSOUND"});
        QCOMPARE(h.currentName(), QString("Start"));
        QCOMPARE(h.openCount(), 1);
        QCOMPARE(h.audio.stops, 1);
    }

    void aTotemIsSpentInstead_data()
    {
        QTest::addColumn<int>("what");
        QTest::addColumn<int>("totems");
        QTest::addColumn<int>("energyBefore");
        QTest::addColumn<int>("energyAfter");
        QTest::addColumn<QString>("colour");
        // A totem raises energy by 8 only below 16: 14 becomes 22 and 15 becomes 23, while 16 and
        // 56 stay as they are. Hunger first takes the last 2, so it goes from 0 to 8.
        QTest::newRow("dynamite lion") << int(Deadly::DynamiteLion) << 1 << 56 << 56 << "#00FFCC";
        QTest::newRow("dynamite lion at 14") << int(Deadly::DynamiteLion) << 2 << 14 << 22 << "#F5B327";
        QTest::newRow("dynamite water at 15") << int(Deadly::DynamiteWater) << 1 << 15 << 23 << "#F5B327";
        QTest::newRow("dynamite water at 16") << int(Deadly::DynamiteWater) << 1 << 16 << 16 << "#F5B327";
        QTest::newRow("hunger") << int(Deadly::Hunger) << 1 << 2 << 8 << "#F5B327";
        // Rows with negative counts expect the rescue too, with the count going down by one; -1
        // becomes -2.
        QTest::newRow("negative count") << int(Deadly::DynamiteLion) << -1 << 56 << 56 << "#00FFCC";
        QTest::newRow("lowest count") << int(Deadly::DynamiteLion) << -32768 << 56 << 56 << "#00FFCC";
    }

    void aTotemIsSpentInstead()
    {
        QFETCH(int, what);
        QFETCH(int, totems);
        QFETCH(int, energyBefore);
        QFETCH(int, energyAfter);
        QFETCH(QString, colour);
        const Deadly deadly = Deadly(what);
        Harness h;
        auto& game = startGame(h, totems);
        game.energy = qint16(energyBefore);
        // Saved to check that the rescue leaves the dynamite lion where it stood.
        const int dynamiteLionLeft = h.ctl("Vexotnt").left;

        cause(h, game, deadly);

        QVERIFY(!game.isOver);
        QCOMPARE(game.energy, qint16(energyAfter));
        QCOMPARE(h.ctl("Engnytxt").caption, QString::number(energyAfter) + "%");
        QCOMPARE(h.ctl("Ly1").width, energyAfter * 30);
        QCOMPARE(h.ctl("Ly1").backColor, colour);
        // Stops at the 16-bit floor rather than wrapping round to 32767 totems.
        const int left = std::max(totems - 1, -32768);
        QCOMPARE(game.totemItems, qint16(left));
        QCOMPARE(h.stored(keys::items, keys::totem), left);
        // TOTEMSOUND plays, then VEXO as the achievement moves from 1 to 2.
        QCOMPARE(h.audio.played, (QStringList{"TOTEMSOUND", "VEXO"}));
        QCOMPARE(h.stored(keys::avda, "TOTEM"), 2);
        QCOMPARE(h.ctl("avdatxt").caption, QString("獲得成就:超越生死"));
        QCOMPARE(h.ctl("avdatxt").backColor, QString("#40A9FF"));

        // The game goes on: the lions, the bar and the score are still there,
        // the reason waits hidden, and a diamond comes out where it last was.
        for (const char* shown : {"Vexo", "Score", "Ly1", "Twoscore", "ImgTotem", "Diamond", "FpsTxt"})
            QVERIFY2(h.ctl(shown).visible, shown);
        for (const char* hidden : {"Overimg", "Overtxt", "Overok", "OverscoreX", "Fakebottle"})
            QVERIFY2(!h.ctl(hidden).visible, hidden);
        QCOMPARE(h.ctl("Diamond").left, 8160);
        QCOMPARE(h.ctl("Overtxt").caption, reasonOf(deadly));
        QCOMPARE(h.ctl("Vexotnt").visible, true);
        QCOMPARE(h.ctl("Vexotnt").left, dynamiteLionLeft);
        // The play background stays, not bg_gameover.
        QCOMPARE(game.background.name, QString("bg_game"));
        QVERIFY(h.timer("TimerIronDia").running());
        // Timer2 is back at its play interval of 25 ms, not the 9999 of a real game over.
        QCOMPARE(h.timer("Timer2").interval(), 25);
    }

    void theTotemRisesForOneSecond()
    {
        Harness h;
        startGame(h, 1);
        h.click("Vexotnt");
        // The totem image starts at 2400 and rises 500 every 100 ms: 1900 at 100 ms and -100 at
        // 500 ms.
        QCOMPARE(h.ctl("ImgTotem").top, 2400);
        QVERIFY(h.timer("TimerAmin").running());
        QCOMPARE(h.timer("TimerTotem").interval(), 1000);
        h.advance(100);
        QCOMPARE(h.ctl("ImgTotem").top, 1900);
        h.advance(400);
        QCOMPARE(h.ctl("ImgTotem").top, -100);
        QVERIFY(h.ctl("ImgTotem").visible);
        // At 1000 ms, TimerTotem's interval ends the show, hiding the image and stopping both
        // timers.
        h.advance(500);
        QVERIFY(!h.ctl("ImgTotem").visible);
        QVERIFY(!h.timer("TimerAmin").enabled());
        QVERIFY(!h.timer("TimerTotem").enabled());
        // Kept to prove that TimerAmin no longer moves the image.
        const int top = h.ctl("ImgTotem").top;
        h.advance(1000);
        QCOMPARE(h.ctl("ImgTotem").top, top);
    }

    void twoDeadlyEventsWithinASecondSpendTwoTotems()
    {
        Harness h;
        auto& game = startGame(h, 2);
        h.click("Vexotnt");
        h.advance(600);
        // At 600 ms the image is at 2400 - 6 × 500 = -600.
        QCOMPARE(h.ctl("ImgTotem").top, -600);
        h.ctl("Fakebottle").visible = true;
        h.click("Fakebottle");
        // The rise starts again, and the second totem shows its full second.
        QCOMPARE(h.ctl("ImgTotem").top, 2400);
        QCOMPARE(game.totemItems, qint16(0));
        QCOMPARE(h.stored(keys::items, keys::totem), 0);
        QCOMPARE(h.audio.played.count("TOTEMSOUND"), 2);
        QCOMPARE(h.audio.played.count("VEXO"), 1); // the achievement is awarded once
        // Still visible 900 ms after the second event and hidden at 1000, so TimerTotem restarted
        // instead of ending at the first totem's second.
        h.advance(900);
        QVERIFY(h.ctl("ImgTotem").visible);
        h.advance(100);
        QVERIFY(!h.ctl("ImgTotem").visible);
        QVERIFY(!game.isOver);

        // None left: the next deadly event ends the game, with its own reason.
        h.click("Vexotnt");
        QVERIFY(game.isOver);
        QCOMPARE(h.ctl("Overtxt").caption, QString("你被炸藥獅炸掉腦袋了！"));
        QCOMPARE(h.stored(keys::items, keys::totem), 0);
    }

    void theFinalStepsHideARisingTotem()
    {
        Harness h;
        auto& game = startGame(h, 1);
        h.click("Vexotnt");
        h.advance(300);
        h.click("Vexotnt");
        // The second hit at 300 ms finds no totem left, so the game ends while the totem is still
        // rising.
        QVERIFY(game.isOver);
        QVERIFY(!h.ctl("ImgTotem").visible);
        h.advance(2000);
        QVERIFY(!h.ctl("ImgTotem").visible);
        QVERIFY(!h.timer("TimerAmin").enabled() && !h.timer("TimerTotem").enabled());
    }

    void soundOffPlaysNothing()
    {
        Harness h;
        // A soundOpt of 1 silences sound, so the totem, the game over and the Overok button all
        // play nothing.
        h.store.saveInt(keys::settings, keys::soundOpt, 1);
        auto& game = startGame(h, 1);
        h.click("Vexotnt");
        h.click("Vexotnt");
        QVERIFY(game.isOver);
        h.click("Overok");
        QVERIFY(h.audio.played.isEmpty());
    }
};

// Runs the slots without a GUI application; the .moc include supplies the Q_OBJECT code for a
// class declared in a .cpp file.
QTEST_GUILESS_MAIN(TestRulesGameOver)
#include "test_rules_gameover.moc"
