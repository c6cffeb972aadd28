/*
 * Checks the midnight theme two ways. Through the harness it walks the screens and collects every
 * picture, so exactly the bg_ backgrounds must have a night file. Through a real FrontEnd window
 * it clicks the theme button and the midnight choice, then reads one pixel of a grabbed image to
 * see whether the sky darkened. Program builds the whole front end on a Harness whose store holds
 * a pack count, and skyLuminance syncs the form before each grab so the image matches the latest
 * state.
 */
#include "frontend/FormWindow.h"
#include "frontend/FrontEnd.h"
#include "frontend/PictureCache.h"
#include "program/Screens.h"
#include "screens/ScreenNames.h"
#include "store/Keys.h"
#include "tests/frontend/Windows.h"
#include "tests/support/Harness.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QSet>
#include <QTest>
#include <QWidget>

using namespace tarovin;
using namespace tarovin::test;

// The midnight theme in the real front end: which pictures have a night
// version, and the menu's theme area under real clicks and keys.

namespace {

// Members are built in declaration order, so h exists before screens takes its services. frontEnd
// is made in the constructor body, after the clock has started.
struct Program {
    Harness h;
    Screens screens{h.services};
    QElapsedTimer clock;
    std::unique_ptr<FrontEnd> frontEnd;
    QWidget* window = nullptr;

    explicit Program(qint32 packs)
    {
        // Every dialog is answered with OK at once, so no message box can block the real event
        // loop.
        h.dialogs.autoAnswer = [](const ScriptedDialogs::Shown&) { return std::pair<int, QString>(MsgOk, QString()); };
        // The pack count is stored before the start screen loads, so the load sees whether the
        // midnight theme is owned; the data rows store 0 or 1.
        h.store.save(keys::nightUi, packs);
        clock.start();
        frontEnd = std::make_unique<FrontEnd>(h.scheduler, h.navigator, clock);
        h.start(screen::start);
        window = onlyWindow();
    }

    // The button a player sees with that tooltip.
    QAbstractButton* button(const QString& tooltip) const
    {
        // A hidden button is skipped and the search then returns null, which is how the test
        // proves the panel covers the menu's buttons.
        for (auto* b : window->findChildren<QAbstractButton*>())
            if (b->accessibleName() == tooltip && b->isVisible())
                return b;
        return nullptr;
    }

    // The luminance of a spot of the sky at the menu's left, outside the
    // theme area's panel.
    double skyLuminance() const
    {
        // Sync before grabbing so the image shows the form's latest state rather than the last
        // painted one.
        static_cast<FormWindow*>(window)->sync();
        const QImage shot = window->grab().toImage();
        // The logical spot is scaled by the device pixel ratio so it lands on the same place on
        // high-DPI screens; lightnessF runs from 0 to 1.
        return shot.pixelColor(QPoint(100, 40) * shot.devicePixelRatio()).lightnessF();
    }
};

// The name's prefix alone decides, so bg_gameover counts as a background even though no screen
// shows it on load.
bool isBackground(const QString& picture)
{
    return picture.startsWith(QLatin1String("bg_"));
}

} // namespace

class TestThemes : public QObject {
    Q_OBJECT

private slots:
    // Every background, a screen's own or one it holds for later (the game
    // over), has its night version; the lions, pick-ups, buttons and the
    // other pictures keep their one look.
    void exactlyTheBackgroundsHaveANightVersion()
    {
        Harness h;
        h.dialogs.autoAnswer = [](const ScriptedDialogs::Shown&) { return std::pair<int, QString>(MsgOk, QString()); };
        Screens screens(h.services);
        h.start(screen::start);
        // Clicking Cmdskin first lets the pictures the start screen shows after that click be
        // collected too.
        h.click(QStringLiteral("Cmdskin"));
        QSet<QString> pictures;
        auto collect = [&] {
            Form& form = h.current();
            pictures << form.background.name;
            for (const auto& c : form.controls())
                if (!c->picture.isNull())
                    pictures << c->picture.name;
        };
        collect();
        for (const QString& screen : {screen::about, screen::game, screen::shop, screen::achievements,
                                      screen::settings, screen::pet}) {
            // Each screen is entered from the start screen and left back to it, so every visit
            // begins from the same place.
            h.navigator.switchTo(screen, h.current());
            collect();
            h.navigator.switchTo(screen::start, h.current());
        }
        QVERIFY(pictures.contains(QStringLiteral("bg_gameover")));
        QStringList wrong;
        for (const QString& name : std::as_const(pictures))
            if (PictureCache::exists(PictureCache::nightName(name)) != isBackground(name))
                wrong << name;
        // Sorting keeps the failure message the same from run to run.
        wrong.sort();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String(", "))));
    }

    void theFrontEndDrawsTheNightVersion()
    {
        PictureCache pictures;
        const Picture lion{QStringLiteral("lion"), true};
        // A picture whose name lacks the bg_ prefix comes back unchanged under Midnight, while
        // bg_menu gains the _night suffix only in the Midnight theme.
        QCOMPARE(pictures.inTheme(lion, Theme::Midnight), lion);
        QCOMPARE(pictures.inTheme({QStringLiteral("bg_menu")}, Theme::Day).name, QStringLiteral("bg_menu"));
        QCOMPARE(pictures.inTheme({QStringLiteral("bg_menu")}, Theme::Midnight).name, QStringLiteral("bg_menu_night"));
    }

    void theThemeAreaUnderRealClicks_data()
    {
        QTest::addColumn<int>("packs");
        QTest::newRow("without the pack") << 0;
        QTest::newRow("with the pack") << 1;
    }

    void theThemeAreaUnderRealClicks()
    {
        QFETCH(int, packs);
        // Row "with the pack" stores 1, so owned is true; row "without the pack" stores 0.
        const bool owned = packs > 0;
        Program p(packs);
        QVERIFY(p.window);
        QVERIFY(QTest::qWaitForWindowExposed(p.window));
        // Sampled before the panel opens; the closing checks compare against this value once the
        // panel is gone.
        const double daySky = p.skyLuminance();

        QAbstractButton* themes = p.button(QStringLiteral("更換主題"));
        QVERIFY(themes);
        QTest::mouseClick(themes, Qt::LeftButton);
        QVERIFY(p.h.ctl(QStringLiteral("Skinpanel")).visible);
        QVERIFY(!p.button(QStringLiteral("開始遊戲按鈕"))); // the panel lies over the menu's buttons
        QCOMPARE(p.h.ctl(QStringLiteral("Skinlocked")).visible, !owned);
        // Sampled again with the panel open; the checks right after the midnight click compare
        // against this value.
        const double veiledDaySky = p.skyLuminance();

        QAbstractButton* midnight = p.button(QStringLiteral("午夜"));
        QVERIFY(midnight);
        QTest::mouseClick(midnight, Qt::LeftButton);
        // Without the pack the click leaves the theme at Day and the stored theme text reads
        // <missing>; with it the stored text is 2.
        QCOMPARE(p.h.navigator.theme(), owned ? Theme::Midnight : Theme::Day);
        QCOMPARE(p.h.storedText(keys::settings, keys::theme), owned ? QStringLiteral("2") : QStringLiteral("<missing>"));
        // The menu behind the panel shows the choice at once.
        if (owned)
            QVERIFY2(p.skyLuminance() < veiledDaySky / 2, qPrintable(QString::number(p.skyLuminance())));
        else
            QCOMPARE(p.skyLuminance(), veiledDaySky);
        // Both rows hear one button sound for the theme button; only an owned midnight choice adds
        // a second.
        QCOMPARE(p.h.audio.played, owned ? QStringList({"BTNSOUND", "BTNSOUND"}) : QStringList({"BTNSOUND"}));

        // Escape closes the panel and the menu's buttons become visible again.
        QTest::keyClick(p.window, Qt::Key_Escape);
        QVERIFY(!p.h.ctl(QStringLiteral("Skinpanel")).visible);
        QVERIFY(p.button(QStringLiteral("開始遊戲按鈕")));
        if (owned)
            QVERIFY2(p.skyLuminance() < 0.3, qPrintable(QString::number(p.skyLuminance())));
        else
            QCOMPARE(p.skyLuminance(), daySky);
    }
};

QTEST_MAIN(TestThemes)
#include "test_themes.moc"
