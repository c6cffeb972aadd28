/*
 * Qt Test cases that drive SettingsScreen through a Harness, which supplies the store, scripted
 * dialogs, recorded audio and a navigator. Each test builds its own Harness, adds the screen,
 * usually seeds the store, calls start("Settings") and then clicks named controls. It then checks
 * stored values, which switch picture is visible, the sounds played and the dialogs shown. Dialog
 * answers are queued with the expect calls before the click that raises them. The wipe tests cover
 * a confirmed wipe, a cancelled one, an unwritable path, a damaged store and a refused write; the
 * others cover the sound toggle, leaving to Start and the window layout.
 */
#include "screens/settings/SettingsScreen.h"
#include "store/Keys.h"
#include "tests/support/Harness.h"
#include "tests/support/ReadOnlyPath.h"
#include "tests/support/StoreOnDisk.h"

#include <QDir>
#include <QTest>

using namespace tarovin;
using namespace tarovin::test;

// The settings screen itself: the sound switch, wiping, leaving.
class TestSettings : public QObject {
    Q_OBJECT

private slots:
    void theSwitchShowsTheStoredOptionAndFlips_data()
    {
        QTest::addColumn<QString>("stored"); // text in the store, "<missing>" for none
        QTest::addColumn<bool>("showsOn");
        QTest::addColumn<QString>("afterClick");
        QTest::addColumn<QStringList>("sounds"); // heard from the click
        const QStringList silent;
        const QStringList clicked{"BTNSOUND"};
        // Only a stored "2" shows the switch as on, and a click then writes "1" in silence. Any
        // other text, even none, shows off, and a click writes "2" with a click sound. So the
        // sound follows the option in force after the click.
        QTest::newRow("on turns off silently") << "2" << true << "1" << silent;
        QTest::newRow("off turns on with a click") << "1" << false << "2" << clicked;
        QTest::newRow("missing counts as off") << "<missing>" << false << "2" << clicked;
        QTest::newRow("zero counts as off") << "0" << false << "2" << clicked;
        QTest::newRow("an imported 5 counts as off") << "5" << false << "2" << clicked;
        QTest::newRow("letters count as off") << "loud" << false << "2" << clicked;
    }

    void theSwitchShowsTheStoredOptionAndFlips()
    {
        QFETCH(QString, stored);
        QFETCH(bool, showsOn);
        QFETCH(QString, afterClick);
        QFETCH(QStringList, sounds);
        Harness h;
        auto& screen = h.add<SettingsScreen>();
        // Raw INI text is written instead of using saveInt, so values such as "loud" reach the
        // screen as an imported file would. mkpath is needed because the store's folder may not
        // exist yet, and this must happen before start so the screen reads it on load.
        if (stored != "<missing>") {
            QDir().mkpath(QFileInfo(h.store.path()).path());
            QFile f(h.store.path());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[SETTINGS]\nSOUNDOPT=" + stored.toUtf8() + "\n");
        }
        h.start("Settings");
        QCOMPARE(h.ctl("Swich1").visible, showsOn);
        QCOMPARE(h.ctl("Swich1_2").visible, !showsOn);
        // Both pictures share one rectangle, so at any moment only the visible one can take a
        // click there.
        QCOMPARE(h.ctl("Swich1").rect(), h.ctl("Swich1_2").rect());

        h.click(showsOn ? "Swich1" : "Swich1_2");
        QCOMPARE(h.storedText(keys::settings, keys::soundOpt), afterClick);
        QCOMPARE(h.ctl("Swich1").visible, !showsOn);
        QCOMPARE(h.ctl("Swich1_2").visible, showsOn);
        // The screen's field must match the disk, or the next click would toggle from a stale
        // value.
        QCOMPARE(qint32(screen.soundOpt), afterClick.toInt());
        QCOMPARE(h.audio.played, sounds);

        // Back again: the switch is a true toggle.
        h.audio.clear();
        h.click(showsOn ? "Swich1_2" : "Swich1");
        // The second click reverses the first: "1" becomes 2 and "2" becomes 1.
        QCOMPARE(h.stored(keys::settings, keys::soundOpt), afterClick == "1" ? 2 : 1);
        QCOMPARE(h.ctl("Swich1").visible, showsOn);
        // Only a row that began on ends on again, so only it hears a click this time.
        QCOMPARE(h.audio.played, showsOn ? QStringList{"BTNSOUND"} : QStringList{});
    }

    void theButtonsClickOnlyWhenSoundIsOn()
    {
        // Each dialog-raising button gets a queued answer: Cancel for the wipe and an empty file
        // name for save and open. With option 2 the three clicks give three BTNSOUND; with option
        // 1 there are none.
        for (int option : {1, 2}) {
            Harness h;
            h.add<SettingsScreen>();
            h.store.saveInt(keys::settings, keys::soundOpt, option);
            h.start("Settings");
            h.dialogs.expectMessage(MsgCancel);
            h.click("Delcookie");
            h.dialogs.expectSaveFile(QString());
            h.click("download");
            h.dialogs.expectOpenFile(QString());
            h.click("in");
            QCOMPARE(h.audio.played, option == 2 ? QStringList(3, "BTNSOUND") : QStringList());
        }
    }

    void wipingWithOkEndsAtOnceOnAnEmptyStore()
    {
        Harness h;
        h.add<SettingsScreen>();
        // A key in every section lets the check below prove that each section was emptied.
        for (const QString& section : keys::allSections)
            h.store.saveInt(section, "SOMEKEY", 7);
        h.store.saveInt(keys::settings, keys::soundOpt, 2);
        h.start("Settings");
        h.dialogs.expectMessage(MsgOk);
        h.click("Delcookie");

        QCOMPARE(h.dialogs.shown.size(), size_t(1));
        const auto& box = h.dialogs.shown.front();
        QCOMPARE(box.text, QString("是否清空所有遊玩資訊"));
        QCOMPARE(box.title, gameTitle);
        QCOMPARE(box.icon, MsgIcon::Exclamation);
        QCOMPARE(box.buttons, MsgButtons::OkCancel);
        // Enter alone must not lose all progress.
        QCOMPARE(box.defaultButton, MsgDefault::Decline);
        // OK ends the program through the navigator at once, and an open count of zero shows no
        // screen was opened on the way out.
        QVERIFY(h.navigator.ended());
        QCOMPARE(h.openCount(), 0);
        // No close handler ran: the menu's load would have written its keys
        // again, and the screen's own close handling would have stopped sounds.
        for (const QString& section : keys::allSections)
            QVERIFY2(!h.store.getAll(section), qPrintable(section));
        QCOMPARE(h.audio.stops, 0);
        // The store file is either removed or left empty.
        QVERIFY(!QFile::exists(h.store.path()) || QFile(h.store.path()).size() == 0);
    }

    void wipingWithCancelKeepsEverything()
    {
        Harness h;
        h.add<SettingsScreen>();
        h.store.saveInt(keys::settings, keys::diamond, 12);
        h.store.saveInt(keys::pet, keys::satiety, 40);
        h.start("Settings");
        h.dialogs.expectMessage(MsgCancel);
        h.click("Delcookie");
        QVERIFY(!h.navigator.ended());
        QCOMPARE(h.currentName(), QString("Settings"));
        QCOMPARE(h.stored(keys::settings, keys::diamond), 12);
        QCOMPARE(h.stored(keys::pet, keys::satiety), 40);
    }

    void aWipeThatCannotBeWrittenSaysSoAndStays()
    {
        // A folder where the store file should be: nothing can be written there.
        QTemporaryDir dir;
        const QString path = dir.filePath("TAROVIN.ini");
        QVERIFY(QDir().mkpath(path));
        Harness h(path);
        h.add<SettingsScreen>();
        h.start("Settings");
        // Two OK answers are queued: the first confirms the wipe and the second dismisses the
        // error box that follows.
        h.dialogs.expectMessage(MsgOk);
        h.dialogs.expectMessage(MsgOk);
        h.click("Delcookie");
        QCOMPARE(h.dialogs.shown.size(), size_t(2));
        QVERIFY(h.dialogs.shown.back().text.startsWith("清空資料時發生錯誤: "));
        QCOMPARE(h.dialogs.shown.back().icon, MsgIcon::Critical);
        QVERIFY(!h.navigator.ended());
        QCOMPARE(h.currentName(), QString("Settings"));
    }

    // The store was damaged when the game started (the player was told and
    // a copy is kept aside); wiping it must still end the program.
    void aWipeOnAStoreDamagedAtStartEndsWithTheStoreEmpty()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("TAROVIN.ini");
        QVERIFY(writeDamagedStore(path));
        Harness h(path);
        h.add<SettingsScreen>();
        h.start("Settings");
        h.dialogs.expectMessage(MsgOk);
        h.click("Delcookie");
        // Only the confirmation is shown, with no error box, and storeOnDisk returns no entries
        // for the emptied file.
        QCOMPARE(h.dialogs.shown.size(), size_t(1));
        QVERIFY(h.navigator.ended());
        QCOMPARE(storeOnDisk(path), QStringList());
    }

    void aRefusedWipeSaysSoAndKeepsEverything_data()
    {
        QTest::addColumn<bool>("folder"); // the folder read-only, else the file
        QTest::newRow("read-only file") << false;
        QTest::newRow("read-only folder") << true;
    }

    void aRefusedWipeSaysSoAndKeepsEverything()
    {
        QFETCH(bool, folder);
        Harness h;
        h.add<SettingsScreen>();
        QVERIFY(h.store.saveAll({{keys::settings, keys::soundOpt, 1}, {keys::settings, keys::diamond, 12},
                                 {keys::pet, keys::satiety, 40}}));
        const QString path = h.store.path();
        // A snapshot of the disk taken before the refused wipe, compared with the disk afterwards.
        const QStringList before = storeOnDisk(path);
        h.start("Settings");
        {
            // The read-only state lasts only for this block; after it the path is writable again.
            ReadOnlyPath readOnly(folder ? QFileInfo(path).path() : path);
            // The test is skipped when ReadOnlyPath reports it could not make the path read-only.
            if (!readOnly.unavailable().isEmpty())
                QSKIP(qPrintable(readOnly.unavailable()));
            h.dialogs.expectMessage(MsgOk);
            h.dialogs.expectMessage(MsgOk);
            h.click("Delcookie");
            QCOMPARE(h.dialogs.shown.size(), size_t(2));
            QVERIFY2(h.dialogs.shown.back().text.startsWith("清空資料時發生錯誤: "), qPrintable(h.dialogs.shown.back().text));
            QVERIFY(!h.navigator.ended());
            // Every screen still reads the progress the disk holds.
            QCOMPARE(h.stored(keys::settings, keys::diamond), 12);
            QCOMPARE(h.stored(keys::pet, keys::satiety), 40);
            QCOMPARE(storeOnDisk(path), before);
        }
        // Writable again: the next write lands, the refused wipe does not.
        h.click("Swich1_2");
        // storeOnDisk lists entries as SECTION/KEY=value, in the order shown.
        QCOMPARE(storeOnDisk(path), (QStringList{"PET/FOOD=40", "SETTINGS/DIAMOND=12", "SETTINGS/SOUNDOPT=2"}));
    }

    void closeButtonAndCloseBoxReturnToTheMenuInSilence_data()
    {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("Close button") << true;
        QTest::newRow("close box") << false;
    }

    // Sound is on (option 2), so the Close button plays a click before the stop, while the close
    // box only stops. Either way the app lands on Start without ending.
    void closeButtonAndCloseBoxReturnToTheMenuInSilence()
    {
        QFETCH(bool, byButton);
        Harness h;
        h.add<SettingsScreen>();
        h.store.saveInt(keys::settings, keys::soundOpt, 2);
        h.start("Settings");
        if (byButton)
            h.click("Close");
        else
            h.closeBox();
        QCOMPARE(h.currentName(), QString("Start"));
        QVERIFY(!h.navigator.ended());
        QCOMPARE(h.audio.stops, 1);
        QCOMPARE(h.audio.events, byButton ? QStringList({"BTNSOUND", "STOP"}) : QStringList({"STOP"}));
    }

    void theWindowHasItsControlsInPlace()
    {
        Harness h;
        h.add<SettingsScreen>();
        h.store.saveInt(keys::settings, keys::soundOpt, 2);
        h.start("Settings");
        Form& f = h.current();
        QCOMPARE(f.title(), gameTitle);
        QCOMPARE(f.widthTwips(), 14220);
        QCOMPARE(f.heightTwips(), 8640);
        QCOMPARE(h.ctl("Title").caption, QString("設定"));
        QCOMPARE(h.ctl("Title").foreColor, QString("#FFFF80"));
        QCOMPARE(h.ctl("Label2").foreColor, QString("#C00000"));
        QCOMPARE(h.ctl("download").tooltip, QString("下載存檔"));
        QCOMPARE(h.ctl("in").tooltip, QString("載入存檔"));
        QCOMPARE(h.ctl("Delcookie").tooltip, QString("清空所有資料"));
        QCOMPARE(h.ctl("Close").tooltip, QString("關閉"));
        // The loop below also requires this rectangle, like every control, to lie inside the 14220
        // by 8640 window.
        QCOMPARE(h.ctl("Delcookie").rect(), (Rect{5760, 7320, 2415, 855}));
        // Every control lies inside the window.
        for (const auto& c : f.controls())
            QVERIFY2(c->left >= 0 && c->top >= 0 && c->rect().right() <= f.widthTwips()
                         && c->rect().bottom() <= f.heightTwips(),
                     qPrintable(c->name));
        // A click on the switch's place reaches the picture shown.
        h.clickAt(2400 + 600, 1800 + 400);
        QCOMPARE(h.stored(keys::settings, keys::soundOpt), 1);
        h.clickAt(2400 + 600, 1800 + 400);
        QCOMPARE(h.stored(keys::settings, keys::soundOpt), 2);
    }
};

// Runs the tests without a GUI application. The moc include below is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"
