/*
 * Tests of the about screen, driven through a Harness that registers screens, simulates clicks,
 * double-clicks, the window close box and timer time, and records sounds, dialogs and store
 * contents. Each test builds its own Harness, so no state passes between tests, and screens must
 * be added before start() names the first one. Tests that open the screen through openAbout go by
 * way of the menu and so add MenuScreen too; the others start directly on "About", which skips the
 * menu's start-up. The data-driven tests vary the stored sound option and the stored ANGRY value
 * through QFETCH rows.
 */
#include "screens/menu/AboutScreen.h"
#include "screens/menu/MenuScreen.h"
#include "store/Keys.h"
#include "tests/support/Harness.h"

#include <QTest>

using namespace tarovin;
using namespace tarovin::test;

// The about screen: its texts, the lion's head that answers clicks and gets
// angry, the award for angering it, and the ways back to the menu.
class TestAbout : public QObject {
    Q_OBJECT

    // A program with the real menu, opened on the about screen.
    static void openAbout(Harness& h)
    {
        // The click only works while the menu is current, so callers must have started on "Start"
        // or returned to it.
        h.click("Cmdabout");
        QCOMPARE(h.currentName(), QString("About"));
        // Clearing here drops the menu button's click sound, so later comparisons see only what
        // the about screen plays.
        h.audio.clear();
    }

private slots:
    void opensCalmWithItsTexts()
    {
        Harness h;
        h.add<MenuScreen>();
        h.add<AboutScreen>();
        h.start("Start");
        openAbout(h);
        QCOMPARE(h.current().title(), gameTitle);
        // Both sizes are in twips, the unit the harness reports screen sizes in.
        QCOMPARE(h.current().widthTwips(), 14220);
        QCOMPARE(h.current().heightTwips(), 8640);
        QCOMPARE(h.current().background.name, QString("bg_about"));

        const QString note = h.ctl("Label1").caption;
        // Only the frame of the note is checked: its fixed prefix, the closing parenthesis, and a
        // length above 9, so the text in the parentheses can change without breaking the test.
        QVERIFY2(note.startsWith("開發者:伍朵(") && note.endsWith(")") && note.size() > 9, qPrintable(note));
        QCOMPARE(h.ctl("Label3").caption, QString("版本:1.0.5"));
        QCOMPARE(h.ctl("Label4").caption, QString("版本發布日:2026/5/18"));
        QCOMPARE(h.ctl("Label5").caption, QString("遊戲介紹:按下獅子即可拿分"));
        QCOMPARE(h.ctl("Label6").caption,
                 QString("玩法:按下沒有炸藥的獅子可以加分，按下炸藥獅子會結束遊戲，可以懸停在道具扭看說明，須注意能量值喔"));
        QCOMPARE(h.ctl("Label7").caption,
                 QString("本次更新:道具補充有效、聲音多播放、BGM(測試版)、成就、寵物、字體全面升級"));

        QCOMPARE(h.ctl("Vexohead").picture.name, QString("lion_head"));
        QCOMPARE(h.ctl("Vexohead").tooltip, QString("點我"));
        QCOMPARE(h.ctl("angry").picture.name, QString("anger_mark"));
        // The anger mark and the award notice start hidden on every open.
        QVERIFY(!h.ctl("angry").visible);
        QCOMPARE(h.ctl("Say").caption, QString("我的名字叫小獅，英文名叫vexo喔！"));
        QCOMPARE(h.ctl("Aboutexit").picture.name, QString("btn_close"));
        QCOMPARE(h.ctl("Aboutexit").tooltip, QString("關閉"));
        QVERIFY(!h.ctl("avdatxt").visible);
        // The anger mark sits on the head, so it must be drawn in front of it.
        QCOMPARE(h.current().controlAt(1920 + 120, 6960 + 120), &h.ctl("Vexohead"));
        // Set directly rather than by a double-click, so only the drawing order is tested and no
        // sound or store state changes.
        h.ctl("angry").visible = true;
        QCOMPARE(h.current().controlAt(1920 + 120, 6960 + 120), &h.ctl("angry"));
    }

    void clicksAndDoubleClicksAngerTheLion_data()
    {
        // Only 2 makes sound. Because these tests start without the menu's start-up, a missing
        // option is never defaulted to 2 and counts as off.
        QTest::addColumn<int>("soundOpt"); // -1: never stored
        QTest::addColumn<QStringList>("afterClick");
        QTest::addColumn<QStringList>("afterDoubleClick");
        QTest::addColumn<QStringList>("afterLaterClicks");
        const QStringList none;
        // The harness's doubleClick delivers a click and then the double-click. The first
        // double-click therefore adds a calm VEXO before the growl. The later click and
        // double-click add one AWWREAL each for the click, plus one for the double-click: 3 + 3 =
        // 6 in all.
        QTest::newRow("sound on") << 2 << QStringList{"VEXO"} << QStringList{"VEXO", "VEXO", "AWWREAL"}
                                  << QStringList{"VEXO", "VEXO", "AWWREAL", "AWWREAL", "AWWREAL", "AWWREAL"};
        QTest::newRow("sound off") << 1 << none << none << none;
        QTest::newRow("an odd sound option is off") << 7 << none << none << none;
        QTest::newRow("sound option never stored") << -1 << none << none << none;
    }

    void clicksAndDoubleClicksAngerTheLion()
    {
        QFETCH(int, soundOpt);
        QFETCH(QStringList, afterClick);
        QFETCH(QStringList, afterDoubleClick);
        QFETCH(QStringList, afterLaterClicks);
        Harness h;
        auto& about = h.add<AboutScreen>();
        // A value of -1 leaves the key absent, which differs from storing any number.
        if (soundOpt >= 0)
            h.store.saveInt(keys::settings, keys::soundOpt, soundOpt);
        h.start("About");

        h.click("Vexohead");
        QCOMPARE(h.audio.played, afterClick);
        // One click only speaks; anger needs the double-click.
        QVERIFY(!about.angryNow());
        QVERIFY(!h.ctl("angry").visible);

        // The platform's click comes first: still calm, then angry.
        h.doubleClick("Vexohead");
        QCOMPARE(h.audio.played, afterDoubleClick);
        QVERIFY(about.angryNow());
        QVERIFY(h.ctl("angry").visible);
        QCOMPARE(h.ctl("Say").caption, QString("我要生氣了喔！"));

        // Angry for the rest of the visit: every click now growls.
        h.click("Vexohead");
        h.doubleClick("Vexohead");
        QCOMPARE(h.audio.played, afterLaterClicks);
        QVERIFY(h.ctl("angry").visible);
        QCOMPARE(h.ctl("Say").caption, QString("我要生氣了喔！"));
        // With ANGRY never stored, the default -1 comes back, which shows that the screen writes
        // nothing when the award is not armed.
        QCOMPARE(h.stored(keys::avda, "ANGRY", -1), -1); // nothing armed, nothing written
        QVERIFY(!h.ctl("avdatxt").visible);
        QVERIFY(h.dialogs.shown.empty());
    }

    void theAwardComesOnceAndOnlyWhenArmed_data()
    {
        QTest::addColumn<int>("stored"); // -1: missing
        QTest::addColumn<int>("soundOpt");
        QTest::addColumn<bool>("awarded");
        QTest::addColumn<QStringList>("sounds"); // of the first double-click
        // Only a stored 1 arms the award. Granting it plays an extra VEXO after the growl, and
        // only when the sound option is 2.
        QTest::newRow("armed, sound on") << 1 << 2 << true << QStringList{"VEXO", "AWWREAL", "VEXO"};
        QTest::newRow("armed, sound off") << 1 << 1 << true << QStringList{};
        QTest::newRow("not armed yet") << -1 << 2 << false << QStringList{"VEXO", "AWWREAL"};
        // The values 0, 2 and 5 behave like a missing key: no award, and the stored value is left
        // as it was.
        QTest::newRow("zero") << 0 << 2 << false << QStringList{"VEXO", "AWWREAL"};
        QTest::newRow("already achieved") << 2 << 2 << false << QStringList{"VEXO", "AWWREAL"};
        QTest::newRow("an odd value") << 5 << 2 << false << QStringList{"VEXO", "AWWREAL"};
    }

    void theAwardComesOnceAndOnlyWhenArmed()
    {
        QFETCH(int, stored);
        QFETCH(int, soundOpt);
        QFETCH(bool, awarded);
        QFETCH(QStringList, sounds);
        Harness h;
        h.add<AboutScreen>();
        h.store.saveInt(keys::settings, keys::soundOpt, soundOpt);
        if (stored >= 0)
            h.store.saveInt(keys::avda, "ANGRY", stored);
        h.start("About");

        h.doubleClick("Vexohead");
        QCOMPARE(h.audio.played, sounds);
        // When the award is given the value becomes 2; otherwise it is unchanged, and a missing
        // key still reads as the default -1.
        QCOMPARE(h.stored(keys::avda, "ANGRY", -1), awarded ? 2 : stored);
        QCOMPARE(h.ctl("avdatxt").visible, awarded);
        if (awarded) {
            QCOMPARE(h.ctl("avdatxt").caption, QString("獲得成就:怒髮衝冠"));
            QCOMPARE(h.ctl("avdatxt").backColor, QString("#FF00FF"));
            // The notice lasts exactly 2000 ms: still shown at 1999 ms, hidden at 2000 ms.
            h.advance(1999);
            QVERIFY(h.ctl("avdatxt").visible);
            h.advance(1);
            QVERIFY(!h.ctl("avdatxt").visible);
            // The timer switches itself off after hiding the notice, so it fires only once.
            QVERIFY(!h.timer("TimerAVtxt").enabled());
        }

        // Later double-clicks only make the lion angry again.
        h.audio.clear();
        h.doubleClick("Vexohead");
        // The lion is still angry from the first double-click, so both the click and the
        // double-click inside this second double-click growl; no second award is granted, because
        // ANGRY is now 2 or was never armed.
        QCOMPARE(h.audio.played, soundOpt == 2 ? QStringList({"AWWREAL", "AWWREAL"}) : QStringList());
        QVERIFY(!h.ctl("avdatxt").visible);
        QCOMPARE(h.stored(keys::avda, "ANGRY", -1), awarded ? 2 : stored);
    }

    void leavingReturnsToTheMenuAndStopsEverySound_data()
    {
        QTest::addColumn<bool>("byButton");
        QTest::addColumn<QStringList>("events");
        // audio.events records stops as well as plays: the close button clicks before stopping,
        // while the close box only stops.
        QTest::newRow("close button") << true << QStringList{"BTNSOUND", "STOP"};
        QTest::newRow("window close box") << false << QStringList{"STOP"};
    }

    void leavingReturnsToTheMenuAndStopsEverySound()
    {
        QFETCH(bool, byButton);
        QFETCH(QStringList, events);
        Harness h;
        h.add<MenuScreen>();
        h.add<AboutScreen>();
        h.start("Start");
        openAbout(h);
        // Leaves the lion angry first, so the leave happens from the angry state.
        h.doubleClick("Vexohead");
        h.audio.clear();
        if (byButton)
            h.click("Aboutexit");
        else
            h.closeBox();
        QCOMPARE(h.currentName(), QString("Start"));
        QCOMPARE(h.openCount(), 1);
        QCOMPARE(h.audio.events, events);
        // Leaving the about screen never ends the program, unlike the menu's Close.
        QVERIFY(!h.navigator.ended());
    }

    void reopeningShowsTheCalmLionAgain()
    {
        Harness h;
        h.add<MenuScreen>();
        h.add<AboutScreen>();
        h.start("Start");
        openAbout(h);
        h.doubleClick("Vexohead");
        // Writes over the speech caption by hand to show that the next open resets it, whatever it
        // held.
        h.ctl("Say").caption = "玩家自己打的字";
        h.click("Aboutexit");

        openAbout(h);
        QVERIFY(!h.ctl("angry").visible);
        QCOMPARE(h.ctl("Say").caption, QString("我的名字叫小獅，英文名叫vexo喔！"));
        h.click("Vexohead");
        // A single click after reopening gives the calm VEXO, so the anger state is reset by each
        // open as well as the picture and text.
        QCOMPARE(h.audio.played, QStringList{"VEXO"});
    }

    void theSoundOptionIsReadAtEveryOpening()
    {
        Harness h;
        h.add<MenuScreen>();
        h.add<AboutScreen>();
        h.start("Start");
        openAbout(h);
        h.click("Vexohead");
        QCOMPARE(h.audio.played, QStringList{"VEXO"});
        h.click("Aboutexit");

        // The store changes while the menu is current; the about screen must pick it up on its
        // next open, not keep the value it read before.
        h.store.saveInt(keys::settings, keys::soundOpt, 1); // as the settings screen would
        openAbout(h);
        h.click("Vexohead");
        h.doubleClick("Vexohead");
        // Both the click and the anger growl are now silent.
        QVERIFY(h.audio.played.isEmpty());
    }
};

// QTEST_GUILESS_MAIN builds a QCoreApplication, so the suite runs without a display.
QTEST_GUILESS_MAIN(TestAbout)
#include "test_about.moc"
