/*
 * Checks how the two lions move, the rectangle touch test and when pick-ups appear. Each test
 * starts a GameScreen on a Harness and sets lion positions, directions and flags by hand or fixes
 * them with pushed draws. It then advances time by exact timer ticks and reads control positions,
 * pictures and the game's fields. Pushed draws are consumed in order, so each test pushes them in
 * the order its timers draw.
 */
#include "screens/game/GameScreen.h"
#include "store/Keys.h"
#include "tests/support/Harness.h"

#include <QTest>

using namespace tarovin;
using namespace tarovin::test;

// The two lions' walk, the touch test and where the pick-ups appear.
class TestPlayMovement : public QObject {
    Q_OBJECT

    static double drawFor(int x) { return (x - 0.5) / 14310.0; }

private slots:
    // The rows show the tap lion stepping 200 per 12 ms tick, or 150 when slow. The dynamite lion
    // steps 150 per 25 ms tick whether or not slow is set. After a step, a left of 10725 or more
    // turns a lion left, and 0 or less turns it right; the left is not clamped back.
    void aLionStepsAndTurnsAtTheEdges_data()
    {
        QTest::addColumn<QString>("lion");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("dir");
        QTest::addColumn<bool>("slow");
        QTest::addColumn<int>("leftAfter");
        QTest::addColumn<int>("dirAfter");
        QTest::addColumn<bool>("facesLeft");
        // 10725 + 200 = 10925 passes the edge, so the lion turns but keeps its overshoot.
        QTest::newRow("start far right turns on the first tick") << "Vexo" << 10725 << 1 << false << 10925 << -1 << true;
        QTest::newRow("right edge reached exactly") << "Vexo" << 10525 << 1 << false << 10725 << -1 << true;
        QTest::newRow("one short of the right edge") << "Vexo" << 10524 << 1 << false << 10724 << 1 << false;
        QTest::newRow("past the left edge") << "Vexo" << 100 << -1 << false << -100 << 1 << false;
        QTest::newRow("left edge reached exactly") << "Vexo" << 200 << -1 << false << 0 << 1 << false;
        // 201 - 200 = 1 is still above 0, so the lion keeps walking left.
        QTest::newRow("one short of the left edge") << "Vexo" << 201 << -1 << false << 1 << -1 << false;
        QTest::newRow("slow lion steps 150") << "Vexo" << 5000 << 1 << true << 5150 << 1 << false;
        QTest::newRow("slow lion reaches the edge") << "Vexo" << 10575 << 1 << true << 10725 << -1 << true;
        QTest::newRow("dynamite lion steps 150") << "Vexotnt" << 5000 << -1 << false << 4850 << -1 << false;
        QTest::newRow("dynamite lion right edge") << "Vexotnt" << 10575 << 1 << false << 10725 << -1 << true;
        // 100 - 150 = -50 has passed the left edge, so the lion turns right and stays at -50.
        QTest::newRow("dynamite lion past the left") << "Vexotnt" << 100 << -1 << false << -50 << 1 << false;
        QTest::newRow("dynamite lion ignores slow") << "Vexotnt" << 5000 << 1 << true << 5150 << 1 << false;
    }

    void aLionStepsAndTurnsAtTheEdges()
    {
        QFETCH(QString, lion);
        QFETCH(int, left);
        QFETCH(int, dir);
        QFETCH(bool, slow);
        QFETCH(int, leftAfter);
        QFETCH(int, dirAfter);
        QFETCH(bool, facesLeft);
        Harness h;
        auto& game = h.add<GameScreen>();
        h.start("Gamepage");
        const bool tapLion = lion == "Vexo";
        int& direction = tapLion ? game.lionDirection : game.dynamiteLionDirection;
        h.ctl(lion).left = left;
        direction = dir;
        game.slowLionOn = slow;
        // One tick of the moving lion's own timer: 12 ms for Vexo, 25 ms for Vexotnt.
        h.advance(tapLion ? 12 : 25); // exactly one tick of its timer
        QCOMPARE(h.ctl(lion).left, leftAfter);
        QCOMPARE(direction, dirAfter);
        // The picture is the one held for the direction: mirrored when walking left.
        const QString holder = QString(tapLion ? "re" : "rt") + (facesLeft ? "2" : "1");
        QCOMPARE(h.ctl(lion).picture, h.ctl(holder).picture);
        QCOMPARE(h.ctl(lion).picture.mirrored, facesLeft);
        QCOMPARE(h.ctl(lion).picture.name, QString(tapLion ? "lion" : "lion_dynamite"));
    }

    void lionsWalkToAndFroForever()
    {
        Harness h;
        auto& game = h.add<GameScreen>();
        // The two draws place the lions at the extreme lefts 1 and 14310.
        h.random.push(drawFor(1));
        h.random.push(drawFor(14310));
        h.start("Gamepage");
        int minLeft = 1 << 30, maxRight = 0, turns = 0, lastDir = game.lionDirection;
        for (int i = 0; i < 2000; ++i) {
            h.advance(12);
            const Control& v = h.ctl("Vexo");
            minLeft = std::min(minLeft, v.left);
            maxRight = std::max(maxRight, v.left + v.width);
            turns += game.lionDirection != lastDir;
            lastDir = game.lionDirection;
            QCOMPARE(v.picture.mirrored, game.lionDirection < 0);
        }
        // Since turning happens after a step, the lion overshoots each edge by less than one 200
        // step but always reaches it.
        QVERIFY(minLeft > -200 && minLeft <= 0);
        QVERIFY(maxRight >= 14220 && maxRight < 14420);
        // 2000 ticks of 200 give 400000 twips of walking, enough for many crossings; 30 turns is a
        // loose lower bound.
        QVERIFY(turns >= 30);
        // The dynamite lion, starting far right, stays within one 150 step beyond either edge.
        QVERIFY(h.ctl("Vexotnt").left > -150 && h.ctl("Vexotnt").left + 3495 < 14220 + 150);
    }

    void touchingRectangles_data()
    {
        QTest::addColumn<Rect>("b");
        QTest::addColumn<bool>("meet");
        // a is always {1000, 1000, 500, 300}
        QTest::newRow("apart on the right") << Rect{1501, 1000, 100, 100} << false;
        QTest::newRow("sharing the right edge") << Rect{1500, 1000, 100, 100} << true;
        QTest::newRow("apart on the left") << Rect{899, 1000, 100, 100} << false;
        QTest::newRow("sharing the left edge") << Rect{900, 1000, 100, 100} << true;
        QTest::newRow("apart below") << Rect{1000, 1301, 100, 100} << false;
        QTest::newRow("sharing the bottom edge") << Rect{1000, 1300, 100, 100} << true;
        QTest::newRow("apart above") << Rect{1000, 899, 100, 100} << false;
        QTest::newRow("sharing the top edge") << Rect{1000, 900, 100, 100} << true;
        QTest::newRow("corner to corner") << Rect{1500, 1300, 10, 10} << true;
        QTest::newRow("inside") << Rect{1100, 1100, 10, 10} << true;
        QTest::newRow("right but above") << Rect{1200, 0, 100, 100} << false;
    }

    void touchingRectangles()
    {
        QFETCH(Rect, b);
        QFETCH(bool, meet);
        Control a;
        a.setRect({1000, 1000, 500, 300});
        Control other;
        other.setRect(b);
        // Hiding b changes nothing, because the test reads rectangles only.
        other.visible = false; // visibility plays no part
        QCOMPARE(GameScreen::rectanglesMeet(a, other), meet);
        // Checked both ways round, so the test must be symmetric.
        QCOMPARE(GameScreen::rectanglesMeet(other, a), meet);
    }

    void pickUpsAppearByTheirTimers()
    {
        Harness h;
        auto& game = h.add<GameScreen>();
        h.start("Gamepage");
        // Moving the dynamite lion off the tap lion's row stops any contact from ending the game
        // during the long advance.
        h.ctl("Vexotnt").top = 2000; // out of the lane: no contact ends this long game
        // At 20000 the dynamite water draws its place, then the medal timer
        // its kind and place; a place past 13485 sticks out on the right.
        h.random.push(drawFor(5000));
        // A draw of 0.0 picks kind 1, which shows Iron.
        h.random.push(0.0); // kind 1: an iron medal
        h.random.push(drawFor(13486));
        // Nothing has appeared by 19999 ms; Timerfakebott and TimerIronDia both fire at 20000.
        h.advance(19999);
        for (const char* p : {"Bottle", "Fakebottle", "Diamond", "Iron"})
            QVERIFY2(!h.ctl(p).visible, p);
        h.advance(1);
        QVERIFY(h.ctl("Fakebottle").visible);
        QCOMPARE(h.ctl("Fakebottle").left, 5000);
        QVERIFY(h.ctl("Iron").visible);
        // 13486 is one past 13485, so the medal sticks out on the right and is still placed at the
        // drawn left.
        QCOMPARE(h.ctl("Iron").left, 13486);
        QCOMPARE(game.pickUpKind, qint16(1));
        QVERIFY(!h.ctl("Diamond").visible);

        // Timerbottle's 25000 ms interval runs out 5000 ms later; the bottle takes the pushed left
        // and a top of 7920.
        h.random.push(drawFor(700)); // 25000: the bottle
        h.advance(5000);
        QVERIFY(h.ctl("Bottle").visible);
        QCOMPARE(h.ctl("Bottle").left, 700);
        QCOMPARE(h.ctl("Bottle").top, 7920);

        // 40000: a shown pick-up moves on at its timer's next tick; kind 5 is a diamond.
        h.random.push(drawFor(9000));
        h.random.push(0.45);
        h.random.push(drawFor(4000));
        // At 40000 both 20000 ms timers fire a second time. The dynamite water moves on, and the
        // draw of 0.45 picks kind 5, shown as a diamond.
        h.advance(15000);
        QCOMPARE(h.ctl("Fakebottle").left, 9000);
        QVERIFY(h.ctl("Diamond").visible);
        QCOMPARE(h.ctl("Diamond").left, 4000);
        QCOMPARE(game.pickUpKind, qint16(5));
        QCOMPARE(game.lastDrawnLeft, qint16(4000));
        // The earlier iron medal is neither moved nor hidden when a diamond is chosen.
        QCOMPARE(h.ctl("Iron").left, 13486); // the medal still waits where it was
    }

    void nothingIsPlacedAfterTheFinalGameOver()
    {
        Harness h;
        auto& game = h.add<GameScreen>();
        // One stored double-coins item so the button can be pressed once.
        h.store.saveInt(keys::items, keys::scoreX, 1);
        h.start("Gamepage");
        h.click("Twoscore"); // free use; the button comes back in 10 s
        h.advance(1000);
        h.click("Vexotnt"); // no totem: the final game over
        QVERIFY(game.isOver);
        // Draw count taken at the final game over; no pick-up timer may draw after it.
        const int seeds = h.random.seeds;
        h.advance(10000);
        // The double-coins button is back over the game-over view; a press
        // there starts nothing, and nothing is placed.
        QVERIFY(h.ctl("Twoscore").visible);
        h.click("Twoscore");
        // Pressing the returned button after the final game over does not restart the pick-up
        // placement timer.
        QVERIFY(!h.timer("TimerIronDia").running());
        h.advance(120000);
        for (const char* p : {"Bottle", "Fakebottle", "Diamond", "Iron"})
            QVERIFY2(!h.ctl(p).visible, p);
        // Two minutes of timers with no reseed prove no placement ran, not even a hidden one.
        QCOMPARE(h.random.seeds, seeds); // not a single draw
    }
};

QTEST_GUILESS_MAIN(TestPlayMovement)
#include "test_play_movement.moc"
