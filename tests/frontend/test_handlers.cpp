#include "frontend/FrontEnd.h"
#include "frontend/GameApplication.h"
#include "tests/frontend/Windows.h"
#include "tests/support/Harness.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

using namespace tarovin;
using namespace tarovin::test;

// A click handler on the real window: one that leaves its own screen, and one
// that names a screen the program does not have.

namespace {

const QString farewell = QStringLiteral("一段留在處理函式裡的文字").repeated(4);

// Each control opens another screen from its click handler and reads what
// the handler holds afterwards, when its own control and window are gone.
class Leaving final : public Form {
public:
    explicit Leaving(Services& services) : Form(services, QStringLiteral("Leaving"), {9000, 6000}) {}
    QString readAfterLeaving;

protected:
    void design() override
    {
        const auto leave = [this, held = farewell] {
            sv.navigator.switchTo(QStringLiteral("Other"), *this);
            readAfterLeaving = held;
        };
        addButton(QStringLiteral("Button"), {600, 600, 1500, 1500}, QStringLiteral("btn_close"), QStringLiteral("走"))
            .onClick = leave;
        addImage(QStringLiteral("Picture"), {4500, 600, 1500, 1500}, QStringLiteral("btn_close")).onClick = leave;
    }
};

class Other final : public Form {
public:
    explicit Other(Services& services) : Form(services, QStringLiteral("Other"), {9000, 6000}) {}

protected:
    void design() override {}
};

} // namespace

class TestHandlers : public QObject {
    Q_OBJECT

private slots:
    void aHandlerMayLeaveItsOwnScreen_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("a button") << QStringLiteral("Button");
        QTest::newRow("a picture") << QStringLiteral("Picture");
    }

    void aHandlerMayLeaveItsOwnScreen()
    {
        QFETCH(QString, control);
        Harness h(Harness::Time::Real, Harness::Randomness::System);
        Leaving& leaving = h.add<Leaving>();
        h.add<Other>();
        FrontEnd frontEnd(h.scheduler, h.navigator, h.monotonic);
        h.start(QStringLiteral("Leaving"));
        QWidget* window = onlyWindow();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));

        if (control == QLatin1String("Button")) {
            auto* button = window->findChild<QAbstractButton*>();
            QVERIFY(button);
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            // The window stands at its design size: 15 twips a pixel.
            const Rect r = leaving.control(control).rect();
            QTest::mouseClick(window, Qt::LeftButton, {}, QPoint((r.left + r.width / 2) / 15, (r.top + r.height / 2) / 15));
        }
        QCOMPARE(h.currentName(), QStringLiteral("Other"));
        QCOMPARE(leaving.readAfterLeaving, farewell);
    }

    // The program ends at once with a status of its own, and the log names
    // what was missing; a crash would leave the player and the log no word.
    void aMisspeltScreenNameEndsTheRunWithItsName()
    {
        QProcess child;
        child.start(QStringLiteral(SLIPPED_SCREEN), {});
        QVERIFY2(child.waitForFinished(30000), "the run with the misspelt screen name does not end");
        const QString log = QString::fromUtf8(child.readAllStandardError());
        QVERIFY2(child.exitStatus() == QProcess::NormalExit, qPrintable(QStringLiteral("it crashed:\n") + log));
        QCOMPARE(child.exitCode(), GameApplication::programmingErrorStatus);
        QVERIFY2(log.contains(QLatin1String("Shpo")), qPrintable(QStringLiteral("the log does not name it:\n") + log));
    }
};

QTEST_MAIN(TestHandlers)
#include "test_handlers.moc"
