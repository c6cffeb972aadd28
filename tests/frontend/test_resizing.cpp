#include "frontend/PictureCache.h"
#include "screens/ScreenNames.h"
#include "tests/frontend/Program.h"
#include "tests/frontend/Windows.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>

using namespace tarovin;
using namespace tarovin::test;

// A player dragging the window's corner about: the pictures drawn for all
// the sizes it passes through must not pile up in memory, and where the
// window comes to rest its pictures are drawn sharp for that size.

namespace {

// A step of a long, wandering drag: every step a size not seen before.
QSize dragStep(int step)
{
    return QSize(480 + (step * 37) % 1020, 300 + (step * 23) % 640);
}

// Long enough for the window to count as resting after a drag.
constexpr int restMs = 250;

} // namespace

class TestResizing : public QObject {
    Q_OBJECT

private slots:
    void aLongDragKeepsThePicturesWithinTheirBound()
    {
        Program p;
        QWidget* window = p.open(screen::start);
        QVERIFY(window);
        const PictureCache& pictures = p.frontEnd->pictures();
        for (int step = 0; step < 300; ++step) {
            window->resize(dragStep(step));
            QApplication::processEvents();
            // Now and then the hand stops a moment, and the window's pictures
            // are drawn for the size it stands at.
            if (step % 20 == 19)
                QTest::qWait(restMs);
            QVERIFY2(pictures.heldBytes() <= pictures.boundBytes(),
                     qPrintable(QStringLiteral("%1 bytes held after %2 sizes, bound %3")
                                    .arg(pictures.heldBytes()).arg(step + 1).arg(pictures.boundBytes())));
        }
    }

    void whileTheSizeKeepsChangingNothingIsRenderedAnew()
    {
        Program p;
        QWidget* window = p.open(screen::start);
        QVERIFY(window);
        QTest::qWait(restMs);
        const PictureCache& pictures = p.frontEnd->pictures();
        const qint64 atRest = pictures.heldBytes();
        PaintCounter counter;
        window->installEventFilter(&counter);
        for (int step = 0; step < 60; ++step) {
            window->resize(dragStep(step));
            QApplication::processEvents();
        }
        // Drawn at every size on the way, from the pictures already made.
        QVERIFY2(counter.paints >= 50, qPrintable(QStringLiteral("%1 paints").arg(counter.paints)));
        QCOMPARE(pictures.heldBytes(), atRest);
        QTest::qWait(restMs);
        QVERIFY(pictures.heldBytes() > atRest);
    }

    void whereTheDragEndsThePicturesAreSharp()
    {
        const QSize last = dragStep(41);
        QImage rested;
        {
            Program dragged;
            QWidget* window = dragged.open(screen::start);
            QVERIFY(window);
            for (int step = 0; step <= 41; ++step) {
                window->resize(dragStep(step));
                QApplication::processEvents();
            }
            QTest::qWait(restMs);
            rested = window->grab().toImage();
        }

        // The same screen opened straight at that size, drawn from scratch.
        Program fresh;
        QWidget* straight = fresh.open(screen::start);
        QVERIFY(straight);
        straight->resize(last);
        QTest::qWait(restMs);
        QCOMPARE(rested, straight->grab().toImage());
    }
};

QTEST_MAIN(TestResizing)
#include "test_resizing.moc"
