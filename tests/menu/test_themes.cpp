#include "screens/ScreenNames.h"
#include "screens/menu/MenuScreen.h"
#include "store/Keys.h"
#include "tests/support/Harness.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace tarovin;
using namespace tarovin::test;

namespace {

// The menu's own buttons, which the open theme area lies over.
const QStringList menuButtons{"Play", "Setstbtn", "Close", "Cmdabout", "Cmdskin", "Cmdavda",
                              "Cmdshop", "fixgame", "Quorelnet", "Email", "Pet", "Newver"};
// What shows whenever the theme area is open.
const QStringList themeArea{"Skinveil", "Skinpanel", "Skintitle", "Skinchosen", "Skinday", "Skinnight", "Skinclose"};

bool allShown(Harness& h, const QStringList& names, bool shown)
{
    for (const QString& name : names)
        if (h.ctl(name).visible != shown)
            return false;
    return true;
}

// The chosen theme's picture lies inside the mark.
bool markedAround(Harness& h, const QString& choice)
{
    const Rect mark = h.ctl("Skinchosen").rect();
    const Rect r = h.ctl(choice).rect();
    return mark.left < r.left && mark.top < r.top && mark.right() > r.right() && mark.bottom() > r.bottom();
}

} // namespace

// The menu's theme area: the choice between the day and the midnight theme.
class TestThemes : public QObject {
    Q_OBJECT

private slots:
    void theThemeButtonOpensTheAreaOverTheMenu()
    {
        Harness h;
        h.add<MenuScreen>();
        h.start("Start");
        QVERIFY(allShown(h, themeArea, false));
        QVERIFY(!h.ctl("Skinlocked").visible);
        h.click("Cmdskin");
        QVERIFY(h.dialogs.shown.empty());
        QVERIFY(allShown(h, themeArea, true));
        QVERIFY(allShown(h, menuButtons, false));
        QCOMPARE(h.ctl("Skintitle").caption, QString("主題更換區"));
        QCOMPARE(h.ctl("Skinday").tooltip, QString("白天"));
        QCOMPARE(h.ctl("Skinnight").tooltip, QString("午夜"));
        QCOMPARE(h.audio.played, QStringList{"BTNSOUND"});
        // The veil in front of the menu takes the clicks meant for its title.
        h.clickAt(4440 + 100, 120 + 100);
        QCOMPARE(h.ctl("Skinveil").rect(), (Rect{0, 0, 14370, 8640}));
        QCOMPARE(h.currentName(), QString("Start"));
    }

    void withoutThePackMidnightIsLocked()
    {
        Harness h;
        h.add<MenuScreen>();
        h.store.save(keys::theme, qint32(Theme::Midnight)); // chosen once, the pack gone since
        h.start("Start");
        QCOMPARE(h.navigator.theme(), Theme::Day);
        h.click("Cmdskin");
        QVERIFY(h.ctl("Skinlocked").visible);
        QCOMPARE(h.ctl("Skinlocked").caption, QString("午夜主題需要商城的「午夜主題包」，購買後就能選擇。"));
        QCOMPARE(h.ctl("Skinnight").picture.name, QString("skin_midnight_locked"));
        QVERIFY(markedAround(h, "Skinday"));
        h.click("Skinnight");
        QCOMPARE(h.navigator.theme(), Theme::Day);
        QCOMPARE(h.stored(keys::settings, keys::theme), qint32(Theme::Midnight));
        QCOMPARE(h.audio.played, QStringList{"BTNSOUND"}); // a locked picture takes no click
    }

    void withThePackAChoiceTakesEffectAtOnce()
    {
        Harness h;
        h.add<MenuScreen>();
        h.store.save(keys::nightUi, 1);
        h.start("Start");
        QCOMPARE(h.navigator.theme(), Theme::Day);
        h.click("Cmdskin");
        QVERIFY(!h.ctl("Skinlocked").visible);
        QCOMPARE(h.ctl("Skinnight").picture.name, QString("skin_midnight"));

        h.click("Skinnight");
        QCOMPARE(h.navigator.theme(), Theme::Midnight);
        QCOMPARE(h.storedText(keys::settings, keys::theme), QString("2"));
        QVERIFY(markedAround(h, "Skinnight"));
        QVERIFY(allShown(h, themeArea, true)); // the area stays open for another look

        h.click("Skinday");
        QCOMPARE(h.navigator.theme(), Theme::Day);
        QCOMPARE(h.storedText(keys::settings, keys::theme), QString("1"));
        QVERIFY(markedAround(h, "Skinday"));
        QCOMPARE(h.audio.played, (QStringList{"BTNSOUND", "BTNSOUND", "BTNSOUND"}));
    }

    void theAreaClosesWithItsButtonAndWithEsc_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<bool>("fileDialogs");
        QTest::newRow("close button") << false << true;
        QTest::newRow("Esc") << true << true;
        QTest::newRow("Esc, the warning of no file dialogs shown") << true << false;
    }

    void theAreaClosesWithItsButtonAndWithEsc()
    {
        QFETCH(bool, byKey);
        QFETCH(bool, fileDialogs);
        Harness h;
        h.add<MenuScreen>();
        h.web.dialogsAvailable = fileDialogs;
        h.start("Start");
        h.click("Cmdskin");
        QVERIFY(!h.ctl("ErrComdlg").visible);
        if (byKey)
            h.key(27);
        else
            h.click("Skinclose");
        QVERIFY(allShown(h, themeArea, false));
        QVERIFY(allShown(h, menuButtons, true));
        QCOMPARE(h.ctl("ErrComdlg").visible, !fileDialogs);
        QCOMPARE(h.audio.played, (QStringList{"BTNSOUND", "BTNSOUND"}));
        // Esc on the menu itself does nothing.
        h.key(27);
        QCOMPARE(h.audio.played.size(), 2);
        QVERIFY(allShown(h, menuButtons, true));
    }

    // What the menu shows from what the store holds; anything but a stored
    // midnight with the pack owned is the day.
    void theStoredThemeIsShownAtLoad_data()
    {
        QTest::addColumn<QString>("theme"); // the stored text, empty for none
        QTest::addColumn<QString>("packs");
        QTest::addColumn<bool>("midnight");
        QTest::newRow("fresh store") << "" << "" << false;
        QTest::newRow("day") << "1" << "1" << false;
        QTest::newRow("midnight with the pack") << "2" << "1" << true;
        QTest::newRow("midnight, the pack gone") << "2" << "0" << false;
        QTest::newRow("midnight, no pack key") << "2" << "" << false;
        QTest::newRow("midnight, a negative count") << "2" << "-3" << false;
        QTest::newRow("midnight, a count the shop never sells") << "2" << "5" << true;
        QTest::newRow("letters") << "night" << "1" << false;
        QTest::newRow("zero") << "0" << "1" << false;
        QTest::newRow("unknown") << "3" << "1" << false;
        QTest::newRow("negative") << "-2" << "1" << false;
        QTest::newRow("beyond 32 bits") << "99999999999" << "1" << false;
    }

    void theStoredThemeIsShownAtLoad()
    {
        QFETCH(QString, theme);
        QFETCH(QString, packs);
        QFETCH(bool, midnight);
        Harness h;
        h.add<MenuScreen>();
        QDir().mkpath(QFileInfo(h.store.path()).path());
        QFile f(h.store.path());
        QVERIFY(f.open(QIODevice::WriteOnly));
        if (!theme.isEmpty())
            f.write("[SETTINGS]\nTHEME=\"" + theme.toUtf8() + "\"\n");
        if (!packs.isEmpty())
            f.write("[ITEMS]\nNIGHTUI=" + packs.toUtf8() + "\n");
        f.close();
        h.start("Start");
        QCOMPARE(h.navigator.theme(), midnight ? Theme::Midnight : Theme::Day);
        // The menu writes no theme of its own: the key is the player's choice.
        QCOMPARE(h.storedText(keys::settings, keys::theme), theme.isEmpty() ? QString("<missing>") : theme);
        h.click("Cmdskin");
        QVERIFY(markedAround(h, midnight ? "Skinnight" : "Skinday"));
    }

    // The choice lives in the store on disk: the next start of the game, and
    // every return to the menu, shows it.
    void theChoiceIsReadBackFromTheStore()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("TAROVIN/TAROVIN.ini");
        {
            Harness h(path);
            h.add<MenuScreen>();
            h.store.save(keys::nightUi, 1);
            h.start("Start");
            h.click("Cmdskin");
            h.click("Skinnight");
        }
        {
            Harness h(path);
            h.add<MenuScreen>();
            h.start("Start");
            QCOMPARE(h.navigator.theme(), Theme::Midnight);
            QCOMPARE(h.stored(keys::settings, keys::theme), qint32(Theme::Midnight));
            // The pack gone (a save without it imported)...
            h.store.save(keys::nightUi, 0);
        }
        // ...the day shows, and the choice waits for a pack.
        Harness h(path);
        h.add<MenuScreen>();
        h.start("Start");
        QCOMPARE(h.navigator.theme(), Theme::Day);
        QCOMPARE(h.stored(keys::settings, keys::theme), qint32(Theme::Midnight));
    }
};

QTEST_GUILESS_MAIN(TestThemes)
#include "test_themes.moc"
