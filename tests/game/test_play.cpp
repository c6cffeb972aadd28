/*
 * Checks the game screen's load, timers and shared operations, and the ways out of it. Each test
 * builds a Harness, adds a GameScreen and starts Gamepage. It then drives time with advance, input
 * with click and key, and randomness with pushed draws, and checks controls, stored keys, sounds
 * and dialogs. Draws are consumed in push order, so pushing drawFor(x) before start fixes where
 * the load places each lion.
 */
#include "screens/game/GameScreen.h"
#include "store/Keys.h"
#include "tests/support/Harness.h"

#include <QTest>

using namespace tarovin;
using namespace tarovin::test;

// The game screen itself: its load, its timers, its shared operations and the
// ways out of it.
class TestPlay : public QObject {
    Q_OBJECT

    // A draw that drawLeft turns into exactly x.
    static double drawFor(int x) { return (x - 0.5) / 14310.0; }

private slots:
    // With no stored keys the load falls back to its defaults and writes a best score of 0.
    void anEmptyStoreStartsAPlainGame()
    {
        Harness h;
        auto& game = h.add<GameScreen>();
        // The first pushed draw places Vexo and the second places Vexotnt, since the load draws in
        // that order.
        h.random.push(drawFor(2000));
        h.random.push(drawFor(11000));
        h.start("Gamepage");

        QCOMPARE(h.currentName(), QString("Gamepage"));
        QCOMPARE(game.widthTwips(), 14220);
        QCOMPARE(game.heightTwips(), 8640);
        QCOMPARE(game.title(), gameTitle);
        // The load writes the best score even on an empty store, so the key reads back as 0 rather
        // than being absent.
        QCOMPARE(h.storedText(keys::settings, keys::maxScore), QString("0"));
        QCOMPARE(game.soundOpt, SoundOption::On);
        QCOMPARE(game.bestScore, 0);
        QCOMPARE(game.score, 0);
        QCOMPARE(game.energy, qint16(56));
        QCOMPARE(game.lionDirection, 1);
        QCOMPARE(game.dynamiteLionDirection, 1);
        QVERIFY(!game.doubleCoinsOn && !game.isOver);
        QCOMPARE(game.totemItems + game.doubleCoinsItems + game.noDynamiteItems + game.slowLionItems, 0);
        QCOMPARE(game.diamondCount + game.ironMedalCount, 0);

        // Both lions stand at the random places drawn by the load, in this order.
        QCOMPARE(h.ctl("Vexo").left, 2000);
        QCOMPARE(h.ctl("Vexotnt").left, 11000);
        // lastDrawnLeft holds the most recent draw, which is the dynamite lion's.
        QCOMPARE(game.lastDrawnLeft, qint16(11000));
        // One reseed per draw: two draws on load give two seeds.
        QCOMPARE(h.random.seeds, 2);

        QCOMPARE(h.ctl("Score").caption, QString("0 獅幣"));
        QCOMPARE(h.ctl("Maxscore").caption, QString("最高:0 獅幣"));
        QCOMPARE(h.ctl("Engnytxt").caption, QString("56%"));
        // The bar width is energy times 30, so 56 gives 1680; 56 and above takes the colour
        // #00FFCC.
        QCOMPARE(h.ctl("Ly1").width, 1680);
        QCOMPARE(h.ctl("Ly1").backColor, QString("#00FFCC"));
        QCOMPARE(h.ctl("FpsTxt").caption, QString("FPS: --"));

        // Every power-up is offered once even with no items; the rest of the
        // game-over view waits hidden.
        for (const char* shown : {"Twoscore", "Notnt", "Divtimes", "x2wait", "notntwait", "slowwait", "Command1",
                                  "Vexo", "Vexotnt", "Score", "Scoreimg", "Maxscore", "Maxcoinimg", "Image1", "Ly0",
                                  "Ly1", "Engnytxt", "FpsTxt"})
            QVERIFY2(h.ctl(shown).visible, shown);
        // These stay hidden until a game over or until their timers show them.
        for (const char* hidden : {"Overok", "Overimg", "Overtxt", "Label1", "OverscoreX", "Bottle", "Fakebottle",
                                   "Diamond", "Iron", "ImgTotem", "Cambo", "avdatxt", "re1", "re2", "rt1", "rt2",
                                   "Image2"})
            QVERIFY2(!h.ctl(hidden).visible, hidden);
        QVERIFY(!h.ctl("Scoreimg").border);
        QVERIFY(h.audio.played.isEmpty());
    }

    // Stored counts outside the 16-bit range are clamped, not wrapped. For example 70000 and 40000
    // become 32767, and -50000 becomes -32768.
    void storedCountsAreReadAndClampedTo16Bits()
    {
        Harness h;
        auto& game = h.add<GameScreen>();
        // A stored sound option of 1 reads as Off, which the silent tap at the end confirms.
        h.store.saveInt(keys::settings, keys::soundOpt, 1);
        h.store.saveInt(keys::settings, keys::maxScore, 120);
        // Stored under settings, unlike the item counts, which sit under items.
        h.store.saveInt(keys::settings, keys::diamond, 70000);
        h.store.saveInt(keys::settings, keys::iron, 12);
        h.store.saveInt(keys::items, keys::scoreX, 3);
        h.store.saveInt(keys::items, keys::noTnt, 40000);
        h.store.saveInt(keys::items, keys::slowLion, -50000);
        h.store.saveInt(keys::items, keys::totem, 2);
        h.start("Gamepage");

        QCOMPARE(game.soundOpt, SoundOption::Off);
        QCOMPARE(game.bestScore, 120);
        QCOMPARE(h.ctl("Maxscore").caption, QString("最高:120 獅幣"));
        QCOMPARE(game.diamondCount, qint16(32767));
        QCOMPARE(game.ironMedalCount, qint16(12));
        QCOMPARE(game.doubleCoinsItems, qint16(3));
        QCOMPARE(game.noDynamiteItems, qint16(32767));
        QCOMPARE(game.slowLionItems, qint16(-32768));
        QCOMPARE(game.totemItems, qint16(2));
        // Reading never rewrites what is stored.
        QCOMPARE(h.stored(keys::settings, keys::diamond), 70000);
        QCOMPARE(h.stored(keys::items, keys::noTnt), 40000);

        // Sound off: a tap is silent.
        h.click("Vexo");
        QVERIFY(h.audio.played.isEmpty());
    }

    void theTimerPlanAfterTheLoad_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("interval");
        QTest::newRow("Timer1") << "Timer1" << true << 12;
        QTest::newRow("Timer2") << "Timer2" << true << 25;
        QTest::newRow("Timerrt") << "Timerrt" << true << 50;
        QTest::newRow("Timerfps") << "Timerfps" << true << 10;
        QTest::newRow("Timerbottle") << "Timerbottle" << true << 25000;
        QTest::newRow("Timerfakebott") << "Timerfakebott" << true << 20000;
        QTest::newRow("TimerIronDia") << "TimerIronDia" << true << 20000;
        QTest::newRow("TimerIrDm") << "TimerIrDm" << true << 3000;
        QTest::newRow("TimerCb") << "TimerCb" << false << 1500;
        QTest::newRow("Timerfly") << "Timerfly" << false << 0;
        QTest::newRow("TimerAVtxt") << "TimerAVtxt" << false << 2000;
        QTest::newRow("TimerAmin") << "TimerAmin" << false << 100;
        QTest::newRow("TimerTotem") << "TimerTotem" << false << 1000;
        QTest::newRow("Twoxtimer") << "Twoxtimer" << true << 8000;
        QTest::newRow("tmr2x") << "tmr2x" << false << 0;
        QTest::newRow("Notnttimer") << "Notnttimer" << true << 0;
        QTest::newRow("Timernt") << "Timernt" << true << 0;
        QTest::newRow("Divtimer") << "Divtimer" << true << 0;
        QTest::newRow("Timerslo") << "Timerslo" << true << 0;
    }

    void theTimerPlanAfterTheLoad()
    {
        QFETCH(QString, name);
        QFETCH(bool, enabled);
        QFETCH(int, interval);
        Harness h;
        auto& game = h.add<GameScreen>();
        h.start("Gamepage");
        // The load sets up exactly 19 timers; each data row checks one of them by name.
        QCOMPARE(game.timers().size(), size_t(19));
        QCOMPARE(h.timer(name).enabled(), enabled);
        QCOMPARE(h.timer(name).interval(), interval);
    }

    void randomXSpansOneTo14310()
    {
        Harness h;
        auto& game = h.add<GameScreen>();
        h.start("Gamepage");
        const int seeds = h.random.seeds;
        // 0.0 maps to 1, 0.5 to 7156 and a draw just below 1 to 14310, so drawLeft yields a whole
        // left from 1 to 14310.
        for (auto [r, x] : {std::pair{0.0, 1}, {0.5, 7156}, {drawFor(10725), 10725}, {0.9999999999, 14310}}) {
            h.random.push(r);
            QCOMPARE(game.drawLeft(), qint16(x));
        }
        // Every drawLeft call reseeds once, so four draws add four seeds.
        QCOMPARE(h.random.seeds, seeds + 4); // reseeded from the clock at every draw
    }

    void energyDisplay_data()
    {
        QTest::addColumn<int>("energy");
        QTest::addColumn<QString>("colour");
        // The boundaries are inclusive: 0 to 25 gives #F5B327, 26 to 55 gives #B7DA10, and 56 and
        // above gives #00FFCC.
        QTest::newRow("empty") << 0 << "#F5B327";
        QTest::newRow("25 is still orange") << 25 << "#F5B327";
        QTest::newRow("26") << 26 << "#B7DA10";
        QTest::newRow("55 is yellow-green") << 55 << "#B7DA10";
        QTest::newRow("56") << 56 << "#00FFCC";
        QTest::newRow("full") << 100 << "#00FFCC";
    }

    void energyDisplay()
    {
        QFETCH(int, energy);
        QFETCH(QString, colour);
        Harness h;
        auto& game = h.add<GameScreen>();
        h.start("Gamepage");
        game.energy = qint16(energy);
        game.showEnergy();
        QCOMPARE(h.ctl("Engnytxt").caption, QString::number(energy) + "%");
        // Width is energy times 30, so full energy of 100 gives 3000.
        QCOMPARE(h.ctl("Ly1").width, energy * 30);
        QCOMPARE(h.ctl("Ly1").backColor, colour);
    }

    void theFrameLabelCountsTicksOfTheLastSecond()
    {
        Harness h;
        h.add<GameScreen>();
        // The tick counter starts 256 ticks below its wrap, so the frame count must survive the
        // counter rolling over.
        h.ticks.setOffset(0xFFFFFF00u); // the tick counter wraps during the first second
        h.start("Gamepage");
        // At 990 ms no full second has passed, so the label shows 0.
        h.advance(990);
        QCOMPARE(h.ctl("FpsTxt").caption, QString("FPS: 0"));
        h.advance(10);
        // At 1000 ms the label shows 100 ticks for the first second, counted across the wrap, and
        // the next second reports the same count.
        QCOMPARE(h.ctl("FpsTxt").caption, QString("FPS: 100"));
        h.advance(1000);
        QCOMPARE(h.ctl("FpsTxt").caption, QString("FPS: 100"));
    }

    void leaving_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QStringList>("sounds");
        QTest::newRow("home button, OK") << "ok" << QStringList{"BTNSOUND", "BTNSOUND"};
        QTest::newRow("Esc") << "esc" << QStringList{};
        QTest::newRow("close box") << "close" << QStringList{};
    }

    void leaving()
    {
        QFETCH(QString, how);
        QFETCH(QStringList, sounds);
        Harness h;
        h.add<GameScreen>();
        h.start("Gamepage");
        h.advance(500);
        // Three ways out: the home button with OK confirmed, the Esc key, and the window's close
        // box.
        if (how == "ok") {
            h.dialogs.expectMessage(MsgOk);
            h.click("Command1");
            QCOMPARE(h.dialogs.shown.size(), size_t(1));
            // Only the home button asks first; the question uses the game title and offers OK and
            // Cancel.
            QCOMPARE(h.dialogs.shown[0].text, QString("是否離開遊戲？"));
            QCOMPARE(h.dialogs.shown[0].title, gameTitle);
            QCOMPARE(h.dialogs.shown[0].buttons, MsgButtons::OkCancel);
        } else if (how == "esc") {
            // Key 27 is Escape and leaves the screen; key 65 leaves it on Gamepage.
            h.key(65); // any other key does nothing
            QCOMPARE(h.currentName(), QString("Gamepage"));
            h.key(27);
        } else {
            h.closeBox();
        }
        // Every path returns to Start with one screen open and one audio stop; only the home
        // button plays sounds, two button sounds.
        QCOMPARE(h.currentName(), QString("Start"));
        QCOMPARE(h.openCount(), 1);
        QCOMPARE(h.audio.played, sounds);
        QCOMPARE(h.audio.stops, 1);
        QVERIFY(h.dialogs.shown.size() <= 1);
    }

    void cancellingTheLeaveQuestionPausesNothing()
    {
        Harness h;
        auto& game = h.add<GameScreen>();
        h.random.push(drawFor(3000));
        h.start("Gamepage");
        h.dialogs.expectMessage(MsgCancel);
        int leftWhileOpen = 0;
        // whileOpen runs while the message box is still up, so the game's timers can be advanced
        // as if the player were reading it.
        h.dialogs.whileOpen = [&](const auto&) {
            h.advance(120); // ten lion ticks while the box is open
            leftWhileOpen = game.control("Vexo").left;
        };
        h.click("Command1");
        // 120 ms is ten 12 ms ticks of 200 twips each: 3000 + 2000 = 5000, so the lion kept
        // walking behind the box.
        QCOMPARE(leftWhileOpen, 3000 + 10 * 200);
        QCOMPARE(h.currentName(), QString("Gamepage"));
        QCOMPARE(h.audio.played, (QStringList{"BTNSOUND", "BTNSOUND"}));
        QCOMPARE(h.audio.stops, 0);
        QCOMPARE(game.score, 0);
        h.advance(12);
        // One more 12 ms tick gives 3000 + 11 × 200 = 5200, so Cancel resumes the same game
        // without resetting it.
        QCOMPARE(h.ctl("Vexo").left, 3000 + 11 * 200);
    }

    void aNewGameKeepsComboContactAndNoDynamiteFromTheLastOne()
    {
        Harness h;
        auto& game = h.add<GameScreen>();
        h.start("Gamepage");
        for (int i = 0; i < 3; ++i)
            h.click("Vexo");
        // These flags are set by hand to see which of them the next load keeps.
        game.inContact = true;
        game.noDynamiteOn = true;
        game.doubleCoinsOn = true;
        game.slowLionUsed = 1;
        h.key(27);

        // Switching to Gamepage again runs the load on the same GameScreen object.
        h.navigator.switchTo("Gamepage", h.current());
        QCOMPARE(h.currentName(), QString("Gamepage"));
        // The combo, the contact flag and no-dynamite carry over, while double coins and
        // slowLionUsed are reset along with score and energy. The best score of 3 comes from the
        // three earlier taps.
        QCOMPARE(game.combo, 3);
        QVERIFY(game.inContact);
        QVERIFY(game.noDynamiteOn);
        QVERIFY(!game.doubleCoinsOn);
        QCOMPARE(game.slowLionUsed, 0);
        QCOMPARE(game.score, 0);
        QCOMPARE(game.energy, qint16(56));
        QCOMPARE(game.bestScore, 3);
        QCOMPARE(h.ctl("Maxscore").caption, QString("最高:3 獅幣"));
        // The fourth and fifth taps of the carried combo.
        h.click("Vexo");
        QCOMPARE(h.ctl("Cambo").caption, QString("Combo ×4!"));
        h.click("Vexo");
        // The fourth tap scores 1; the fifth scores 1 plus the combo bonus of 10, so the score is
        // 12.
        QCOMPARE(game.score, 12);
    }
};

QTEST_GUILESS_MAIN(TestPlay)
#include "test_play.moc"
