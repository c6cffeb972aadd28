/*
 * Checks that keys pressed on a real offscreen window reach a screen's onKeyDown once each,
 * whether sent to the window or to a focused button, and that Return, keypad Enter and Space press
 * only a focused button. It also checks that Escape leaves a game for the start screen, and that
 * on several screens Escape ends where the close button does, with the same sounds. Pad builds a
 * Harness holding a KeyPad, then a FrontEnd on its own started clock, and looks up the window only
 * after the screen is started; Program opens the program's real screens.
 */
#include "frontend/FrontEnd.h"
#include "frontend/PictureButton.h"
#include "screens/ScreenNames.h"
#include "toolkit/KeyCode.h"
#include "tests/frontend/Program.h"
#include "tests/frontend/Windows.h"
#include "tests/support/Harness.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

using namespace tarovin;
using namespace tarovin::test;

// Keys pressed on the real window on an offscreen display, as a player's
// keyboard sends them: to the window, or to the button that has the focus.

namespace {

// A plain screen that writes down every key it is given, with one button.
class KeyPad final : public Form {
public:
    explicit KeyPad(Services& services) : Form(services, QStringLiteral("KeyPad"), {9000, 6000}) {}

    QList<int> keys;
    int clicks = 0;

    void onKeyDown(int keyCode) override { keys << keyCode; }

protected:
    void design() override
    {
        Control& button = addButton(QStringLiteral("Go"), {600, 600, 4455, 1095}, QStringLiteral("btn_play"),
                                    QStringLiteral("go"));
        button.onClick = [this] { ++clicks; };
    }
};

struct Pad {
    Harness h;
    // Members are built in declaration order, so h exists before add is called on it; moving pad
    // above h would use a harness not yet built.
    KeyPad& pad = h.add<KeyPad>();
    // Started in the constructor before the FrontEnd is given it.
    QElapsedTimer clock;
    std::unique_ptr<FrontEnd> frontEnd;
    QWidget* window = nullptr;

    Pad()
    {
        clock.start();
        frontEnd = std::make_unique<FrontEnd>(h.scheduler, h.navigator, clock);
        h.start(QStringLiteral("KeyPad"));
        window = onlyWindow();
        // A null window is left for each test to check; a failed wait here records the failure and
        // leaves only the constructor.
        if (window)
            QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    // Dereferences window, so callers check it first; returns the first PictureButton found, or
    // null.
    PictureButton* button() const { return window->findChild<PictureButton*>(); }
};

// The screen's own close button: every screen gives it the tooltip "關閉".
PictureButton* closeButton(QWidget* window)
{
    // Matched by accessible name, so a screen without that name yields null and the caller reports
    // "no close button".
    for (PictureButton* b : window->findChildren<PictureButton*>())
        if (b->accessibleName() == QStringLiteral("關閉"))
            return b;
    return nullptr;
}

// Where the player ended up, and what was heard on the way.
struct Outcome {
    QString screen;
    QStringList sounds;
};

} // namespace

class TestKeys : public QObject {
    Q_OBJECT

private slots:
    void everyPressReachesTheScreenOnce_data()
    {
        QTest::addColumn<bool>("onButton");
        QTest::addColumn<QList<int>>("keys");
        const QList<int> twoKeys{Qt::Key_X, Qt::Key_Escape};
        const QList<int> sameKeyTwice{Qt::Key_X, Qt::Key_X};
        const QList<int> arrows{Qt::Key_Left, Qt::Key_Right, Qt::Key_Left};
        QTest::newRow("x then Esc, on the window") << false << twoKeys;
        QTest::newRow("x twice, on the window") << false << sameKeyTwice;
        QTest::newRow("arrows, on the window") << false << arrows;
        QTest::newRow("x then Esc, on a button") << true << twoKeys;
        QTest::newRow("x twice, on a button") << true << sameKeyTwice;
        QTest::newRow("arrows, on a button") << true << arrows;
    }

    void everyPressReachesTheScreenOnce()
    {
        QFETCH(bool, onButton);
        QFETCH(QList<int>, keys);
        Pad p;
        QVERIFY(p.window);
        QWidget* target = p.window;
        if (onButton) {
            target = p.button();
            QVERIFY(target);
            target->setFocus(Qt::TabFocusReason);
        }
        QList<int> expected;
        for (int key : keys) {
            QTest::keyClick(target, Qt::Key(key));
            // Each press adds the code the screen should receive: Escape gives keyCode::escape, X
            // gives 'X' (88), Left 37, and any other key 39, the Right arrow. For example, X then
            // Esc expects [88, keyCode::escape].
            expected << (key == Qt::Key_Escape ? keyCode::escape
                         : key == Qt::Key_X    ? int('X')
                         : key == Qt::Key_Left ? 37
                                               : 39);
        }
        // An exact list comparison: a press delivered both to the button and to the window would
        // show up twice and fail.
        QCOMPARE(p.pad.keys, expected);
    }

    void xThenEscapeInAGameReturnsToTheMenu()
    {
        Program p;
        QWidget* game = p.open(screen::game);
        QVERIFY(game);
        QTest::keyClick(game, Qt::Key_X);
        QTest::keyClick(game, Qt::Key_Escape);
        QCOMPARE(p.h.currentName(), screen::start);
    }

    void enterPressesTheFocusedButtonAsSpaceDoes_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }

    void enterPressesTheFocusedButtonAsSpaceDoes()
    {
        QFETCH(int, key);
        Pad p;
        QVERIFY(p.window);
        PictureButton* button = p.button();
        QVERIFY(button);
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key(key));
        QCOMPARE(p.pad.clicks, 1);
        // Without the focus on it, the button is not pressed by the key.
        p.window->setFocus();
        QTest::keyClick(p.window, Qt::Key(key));
        QCOMPARE(p.pad.clicks, 1);
    }

    void escapeDoesWhatTheCloseButtonDoes_data()
    {
        QTest::addColumn<QString>("screen");
        for (const QString& name : {screen::about, screen::achievements, screen::shop, screen::settings, screen::pet})
            QTest::newRow(qPrintable(name)) << name;
    }

    void escapeDoesWhatTheCloseButtonDoes()
    {
        QFETCH(QString, screen);
        const auto leave = [&](bool byKey) {
            // Each call builds a fresh Program, so the click and the key both start from the same
            // state.
            Program p;
            QWidget* window = p.open(screen);
            if (!window)
                return Outcome{QStringLiteral("no window"), {}};
            // Cleared after opening, so only the sounds made on leaving are compared.
            p.h.audio.clear();
            if (byKey) {
                QTest::keyClick(window, Qt::Key_Escape);
            } else if (PictureButton* close = closeButton(window)) {
                QTest::mouseClick(close, Qt::LeftButton);
            } else {
                return Outcome{QStringLiteral("no close button"), {}};
            }
            return Outcome{p.h.currentName(), p.h.audio.events};
        };
        const Outcome clicked = leave(false);
        QCOMPARE(clicked.screen, screen::start);
        // Requiring some sound keeps the next comparison meaningful; two empty lists would match
        // trivially.
        QVERIFY(!clicked.sounds.isEmpty());
        const Outcome pressed = leave(true);
        QCOMPARE(pressed.screen, clicked.screen);
        QCOMPARE(pressed.sounds, clicked.sounds);
    }
};

QTEST_MAIN(TestKeys)
#include "test_keys.moc"
