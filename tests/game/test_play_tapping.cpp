/*
 * Drives GameScreen through the test Harness by clicking the lion control, then checks the score,
 * combo label, hop, energy bar and stored best score that each tap updates. Each test builds a
 * fresh Harness and calls startGame. startGame must add the screen and seed the store and the
 * random source before h.start, and may only move controls after the start has placed them. Timing
 * is stepped with h.advance, so the combo window, the hop and the label's lifetime are checked to
 * the millisecond. Each data-driven slot pairs a _data method that fills QTest rows with a test
 * that fetches them.
 */
#include "screens/game/GameScreen.h"
#include "store/Keys.h"
#include "tests/support/Harness.h"

#include <QTest>

#include <limits>

using namespace tarovin;
using namespace tarovin::test;

// Tapping the lion: coins, energy, the hop, the combo and the best score.
class TestPlayTapping : public QObject {
    Q_OBJECT

    // A game whose dynamite lion is out of the lane, so that no contact
    // changes the energy while a test taps.
    static GameScreen& startGame(Harness& h, int best = 0)
    {
        auto& game = h.add<GameScreen>();
        // When best is 0, no best score is written before the start.
        if (best)
            h.store.saveInt(keys::settings, keys::maxScore, best);
        // Marks the combo achievement as not yet won; quickTapsBuildACombo expects 2 after the
        // bonus and slowTapsNeverCombo expects it to stay 1.
        h.store.saveInt(keys::avda, "CBSTART", 1);
        // Queued before the start, so the first draw the screen makes at load takes this fixed
        // value.
        h.random.push(2000.5 / 14310);
        h.start("Gamepage");
        // Set after h.start, once the start has placed the lions.
        h.ctl("Vexotnt").top = 2000;
        return game;
    }

private slots:
    void quickTapsBuildACombo_data()
    {
        QTest::addColumn<bool>("doubleCoins");
        QTest::addColumn<QList<int>>("scores");
        // Taps come 300 ms apart, so the combo counts to 4. The fifth quick tap adds its point
        // plus a 10-coin bonus (4 + 1 + 10 = 15), then the count starts over.
        QTest::newRow("plain") << false << QList<int>{1, 2, 3, 4, 15, 16, 17};
        // Double coins doubles both the tap and the bonus: 8 + 2 + 20 = 30.
        QTest::newRow("double coins") << true << QList<int>{2, 4, 6, 8, 30, 32, 34};
    }

    void quickTapsBuildACombo()
    {
        QFETCH(bool, doubleCoins);
        QFETCH(QList<int>, scores);
        Harness h;
        auto& game = startGame(h);
        game.doubleCoinsOn = doubleCoins;
        // Index 0 is never compared, since the label is hidden after the first tap; the two ×0
        // captions follow the reset at the bonus.
        const QStringList captions{"", "Combo ×2!", "Combo ×3!", "Combo ×4!", "Combo ×0!", "Combo ×0!", "Combo ×2!"};
        for (int tap = 0; tap < 7; ++tap) {
            h.click("Vexo");
            QCOMPARE(game.score, scores[tap]);
            QCOMPARE(h.ctl("Score").caption, QString::number(scores[tap]) + "獅幣");
            QCOMPARE(h.ctl("Cambo").visible, tap >= 1);
            if (tap >= 1)
                QCOMPARE(h.ctl("Cambo").caption, captions[tap]);
            if (tap == 1 || tap == 6) // placed at the lion when the count is shown anew
                QCOMPARE(h.ctl("Cambo").left, h.ctl("Vexo").left);
            h.advance(300);
        }
        // Two quick taps have come since the bonus reset the count.
        QCOMPARE(game.combo, 2);
        QCOMPARE(h.stored(keys::avda, "CBSTART"), 2);
        QCOMPARE(h.ctl("avdatxt").caption, QString("獲得成就:初試啼聲"));
        QCOMPARE(h.audio.played.count("AWWREAL"), 7);
        QCOMPARE(h.audio.played.count("VEXO"), 1);
        // Only tap sounds fill the first five entries, so the achievement sound comes after at
        // least five taps.
        QCOMPARE(h.audio.played.mid(0, 5), (QStringList{"AWWREAL", "AWWREAL", "AWWREAL", "AWWREAL", "AWWREAL"}));

        // 1500 ms after the last tap the combo ends.
        h.advance(1199);
        // The loop's last advance already gave 300 ms, so this check is at 1499 ms after the last
        // tap and the next one at 1500.
        QVERIFY(h.ctl("Cambo").visible);
        h.advance(1);
        QVERIFY(!h.ctl("Cambo").visible);
        QCOMPARE(game.combo, 0);
    }

    void slowTapsNeverCombo()
    {
        Harness h;
        auto& game = startGame(h);
        for (int tap = 0; tap < 6; ++tap) {
            h.click("Vexo");
            QVERIFY(!h.ctl("Cambo").visible);
            // A 1500 ms gap is outside the combo window, so every tap counts as a first tap and
            // scores 1.
            h.advance(1500);
        }
        QCOMPARE(game.score, 6);
        QCOMPARE(h.stored(keys::avda, "CBSTART"), 1);
    }

    void aLabelOverTheLionSwallowsTheClick()
    {
        Harness h;
        auto& game = startGame(h);
        h.timer("Timer1").setEnabled(false); // hold the lion still
        h.ctl("Vexo").left = 4000;
        h.click("Vexo");
        h.click("Vexo"); // the combo label is now shown at the lion's left, 5880..6495 high
        const Control& label = h.ctl("Cambo");
        QVERIFY(label.visible);
        // The 10-twip offset lands inside the label, which swallows the click, so the score stays
        // 2.
        h.clickAt(label.left + 10, label.top + 10);
        QCOMPARE(game.score, 2);
        h.clickAt(label.left + label.width + 10, 7000); // on the lion, off the label
        QCOMPARE(game.score, 3);
        // Where the dynamite lion overlaps the lion, the dynamite lion takes the click.
        h.ctl("Vexotnt").top = GameScreen::laneTop;
        h.ctl("Vexotnt").left = 5000;
        h.timer("Timer2").setEnabled(false);
        h.clickAt(5500, 8000);
        QCOMPARE(game.score, 3);
    }

    void theLionHopsAndComesDown()
    {
        Harness h;
        startGame(h);
        h.click("Vexo");
        // One tap lifts the lion 500 above the lane top of 6480.
        QCOMPARE(h.ctl("Vexo").top, 5980);
        // A quick second tap keeps it one hop up, not two.
        h.advance(100);
        h.click("Vexo");
        QCOMPARE(h.ctl("Vexo").top, 5980);
        // The fall is timed from the second tap: at 100 + 199 ms the lion is still up, and it
        // lands 300 ms after that tap, when Timerfly stops.
        h.advance(199);
        QCOMPARE(h.ctl("Vexo").top, 5980);
        h.advance(1);
        QCOMPARE(h.ctl("Vexo").top, 6480);
        QVERIFY(!h.timer("Timerfly").enabled());
    }

    void energyRisesToAtMost100_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("colour");
        // Each tap adds 2; the bar is 30 wide per percent and its colour follows the new energy.
        QTest::newRow("start") << 56 << 58 << "#00FFCC";
        QTest::newRow("into the green") << 54 << 56 << "#00FFCC";
        QTest::newRow("out of the orange") << 24 << 26 << "#B7DA10";
        QTest::newRow("98 to full") << 98 << 100 << "#00FFCC";
        // The cap holds energy at 100 rather than 102.
        QTest::newRow("full stays full") << 100 << 100 << "#00FFCC";
    }

    void energyRisesToAtMost100()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(QString, colour);
        Harness h;
        auto& game = startGame(h);
        game.energy = qint16(before);
        h.click("Vexo");
        QCOMPARE(game.energy, qint16(after));
        QCOMPARE(h.ctl("Engnytxt").caption, QString::number(after) + "%");
        QCOMPARE(h.ctl("Ly1").width, after * 30);
        QCOMPARE(h.ctl("Ly1").backColor, colour);
    }

    void theBestScoreFollowsEveryTap()
    {
        Harness h;
        auto& game = startGame(h, 3);
        h.click("Vexo");
        // Two quick taps score 2, below the stored best of 3, so neither the store nor the caption
        // changes.
        h.click("Vexo");
        QCOMPARE(h.stored(keys::settings, keys::maxScore), 3);
        QCOMPARE(h.ctl("Maxscore").caption, QString("最高:3 獅幣"));
        // Cleared so the next check proves the caption is written again rather than left over.
        h.ctl("Maxscore").caption.clear();
        h.click("Vexo"); // equal to the best: written and shown again
        QCOMPARE(h.ctl("Maxscore").caption, QString("最高:3 獅幣"));
        // Waiting out the combo window keeps the next tap free of any bonus, so the score becomes
        // exactly 4.
        h.advance(1500);
        h.click("Vexo");
        QCOMPARE(game.bestScore, 4);
        QCOMPARE(h.stored(keys::settings, keys::maxScore), 4);
        QCOMPARE(h.ctl("Maxscore").caption, QString("最高:4 獅幣"));
    }

    void aComboBonusPastTheBestIsKept()
    {
        Harness h;
        auto& game = startGame(h, 100);
        game.score = 95;
        game.combo = 4;
        h.click("Vexo"); // 96, then 106 by the bonus
        QCOMPARE(game.score, 106);
        QCOMPARE(game.bestScore, 106);
        QCOMPARE(h.ctl("Maxscore").caption, QString("最高:106 獅幣"));
        QCOMPARE(h.stored(keys::settings, keys::maxScore), 106);
        // The game may end right now; the stored best is the final score.
        h.key(27);
        // Ending the game right after the bonus leaves the 106 in the store.
        QCOMPARE(h.stored(keys::settings, keys::maxScore), 106);
    }

    void theScoreStopsAtItsMaximum()
    {
        Harness h;
        auto& game = startGame(h);
        const qint32 top = std::numeric_limits<qint32>::max();
        game.score = top - 1;
        game.doubleCoinsOn = true;
        game.combo = 3;
        // From top - 1, the doubled 2 coins would pass the qint32 maximum; the score is held at
        // the maximum instead.
        h.click("Vexo");
        QCOMPARE(game.score, top);
        h.click("Vexo"); // the bonus
        QCOMPARE(game.score, top);
        QCOMPARE(h.ctl("Score").caption, QString::number(top) + "獅幣");
        QCOMPARE(h.stored(keys::settings, keys::maxScore), top);
    }
};

// Runs the slots without a GUI application; the .moc include supplies the Q_OBJECT code for a
// class declared in a .cpp file.
QTEST_GUILESS_MAIN(TestPlayTapping)
#include "test_play_tapping.moc"
