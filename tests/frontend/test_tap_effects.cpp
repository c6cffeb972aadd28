#include "frontend/FrontEnd.h"
#include "frontend/TapEffects.h"
#include "screens/game/GameScreen.h"
#include "store/Keys.h"
#include "tests/frontend/Windows.h"
#include "tests/support/Harness.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>

using namespace tarovin;
using namespace tarovin::test;

// The flourishes of a tap as the real front end draws them on an offscreen
// display, after real mouse events, in real time.

namespace {

const QColor coinYellow(0xFF, 0xFF, 0x00); // no picture of the game uses it

// Pixels of exactly that colour around a point of an image.
int yellowNear(const QImage& image, QPoint at, int radius)
{
    int count = 0;
    for (int y = std::max(0, at.y() - radius); y < std::min(image.height(), at.y() + radius); ++y)
        for (int x = std::max(0, at.x() - radius); x < std::min(image.width(), at.x() + radius); ++x)
            count += image.pixelColor(x, y) == coinYellow;
    return count;
}

struct Game {
    Harness h{Harness::Time::Real, Harness::Randomness::Scripted};
    GameScreen& game = h.add<GameScreen>();
    std::unique_ptr<FrontEnd> frontEnd;
    QWidget* window = nullptr;

    Game()
    {
        // A player with a best score: no hint over the field.
        h.store.saveInt(keys::settings, keys::maxScore, 100);
        h.random.push(4000.0 / 14310);
        h.random.push(0.5);
        frontEnd = std::make_unique<FrontEnd>(h.scheduler, h.navigator, h.monotonic);
        h.start(QStringLiteral("Gamepage"));
        window = onlyWindow();
        if (window)
            QVERIFY(QTest::qWaitForWindowExposed(window));
        // Both lions stand still and apart, so the tap lands where it is aimed.
        game.timer(QStringLiteral("Timer1")).setEnabled(false);
        game.timer(QStringLiteral("Timer2")).setEnabled(false);
        Control& dynamiteLion = game.control(QStringLiteral("Vexotnt"));
        dynamiteLion.visible = false;
        dynamiteLion.top = 2000;
    }

    Control& lion() { return game.control(QStringLiteral("Vexo")); }
    // A point of the screen, in twips, in the window at its design size.
    QPoint toWindow(int xTwips, int yTwips) const { return QPoint(xTwips / 15, yTwips / 15); }
};

} // namespace

class TestTapEffects : public QObject {
    Q_OBJECT

private slots:
    void theCoinsRiseAtTheTapAndAreGoneASecondLater()
    {
        Game g;
        QVERIFY(g.window);
        QCOMPARE(g.window->size(), QSize(948, 576));
        const QPoint tap = g.toWindow(g.lion().left + 1200, g.lion().top + 900);
        QCOMPARE(yellowNear(g.window->grab().toImage(), tap, 60), 0);

        QTest::mouseClick(g.window, Qt::LeftButton, {}, tap);
        QCOMPARE(g.game.score, 1);
        const QImage right = g.window->grab().toImage();
        QVERIFY2(yellowNear(right, tap, 40) > 20, "no +1 at the tap");

        QTest::qWait(1000);
        QCOMPARE(yellowNear(g.window->grab().toImage(), tap, 80), 0);
    }

    void aTapThroughFadingCoinsStillReachesTheLion()
    {
        Game g;
        QVERIFY(g.window);
        const QPoint tap = g.toWindow(g.lion().left + 1200, g.lion().top + 1500);
        QTest::mouseClick(g.window, Qt::LeftButton, {}, tap);
        QTest::qWait(100);
        // The same point, now under the first tap's rising +1.
        QTest::mouseClick(g.window, Qt::LeftButton, {}, tap + QPoint(0, -3));
        QCOMPARE(g.game.score, 2);
    }

    void theLionKeepsItsRectangleWhileItSquashes()
    {
        Game g;
        QVERIFY(g.window);
        const Rect before = g.lion().rect();
        QTest::mouseClick(g.window, Qt::LeftButton, {}, g.toWindow(before.left + 1200, before.top + 900));
        // The hop lifts it, as the rules say; nothing else about it moves.
        const Rect hopped{before.left, GameScreen::laneTop - 500, before.width, before.height};
        QElapsedTimer squash;
        squash.start();
        while (squash.elapsed() < 150) {
            QCOMPARE(g.lion().rect(), hopped);
            QTest::qWait(10);
        }
    }

    void aSquashIsDrawnWiderThanTheRectangleItKeeps()
    {
        Game g;
        TapEffects effects(g.frontEnd->gameFont(), [] {});
        const auto toPixels = [](const Rect& r) { return QRectF(r.left / 15.0, r.top / 15.0, r.width / 15.0, r.height / 15.0); };
        const Rect before = g.lion().rect();
        g.game.takeFlourishes();
        g.game.addFlourish({Flourish::Kind::Squash, {}, 0, 0, {}, QStringLiteral("Vexo")});
        effects.advance(g.game, 1.0, toPixels);
        QTest::qWait(60);
        const QRegion dirty = effects.advance(g.game, 1.0, toPixels);
        const QRectF r = toPixels(g.lion().rect());
        const QRectF drawn = effects.reachOf(g.lion(), r);
        QVERIFY(drawn.width() > r.width());
        QVERIFY(dirty.boundingRect().contains(drawn.toAlignedRect()));
        QCOMPARE(g.lion().rect(), before);
        // Over, it is drawn in its rectangle again.
        QTest::qWait(100);
        effects.advance(g.game, 1.0, toPixels);
        QCOMPARE(effects.reachOf(g.lion(), r), r);
    }
};

QTEST_MAIN(TestTapEffects)
#include "test_tap_effects.moc"
