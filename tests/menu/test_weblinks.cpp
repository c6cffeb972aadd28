/*
 * Tests of MakerSite, newerVersionIn and the menu's web buttons. MakerSite holds a host and a mail
 * address, and from them builds the page link, the version-file link and the error-report mailto,
 * while isPlaceholder tells whether the host is a reserved name with no server. The menu tests
 * hand a MakerSite to MenuScreen and drive the harness's web stub: opens decides whether a link
 * can be opened, each request waits in pending until answer delivers the version file's text, and
 * dialogsAvailable controls the probe that shows the ErrComdlg button. A version answer can arrive
 * after other clicks, or after leaving the menu, and the tests check what the menu does then.
 */
#include "screens/menu/MenuScreen.h"
#include "screens/menu/WebLinks.h"
#include "store/Keys.h"
#include "tests/support/Harness.h"

#include <QTest>
#include <QUrl>
#include <QUrlQuery>

using namespace tarovin;
using namespace tarovin::test;

namespace {
// A build configured for release; the tests answer for its server.
const MakerSite releaseSite{QStringLiteral("tarovin.test"), QStringLiteral("bugs@tarovin.test")};
// A build that kept the defaults.
const MakerSite placeholderSite{QStringLiteral("wuduo.example"), QStringLiteral("wuduo@wuduo.example")};
} // namespace

// The menu's links to the outside, its update check and the questions about
// the file-dialog component.
class TestWebLinks : public QObject {
    Q_OBJECT

private slots:
    void theErrorReportMailReadsTheSameInEveryMailProgram()
    {
        // The mailto is built from the site alone; no Harness is needed for these checks.
        const QString link = releaseSite.errorReportMailto();
        // Only plain ASCII reaches the mail program: the Chinese words and the
        // blank travel percent-encoded as UTF-8.
        for (QChar c : link)
            QVERIFY2(c.unicode() > 0x20 && c.unicode() < 0x7F, qPrintable(link));
        // The expected text is compared byte for byte, so a change in how the link is encoded
        // shows up here.
        QCOMPARE(link, QString("mailto:bugs@tarovin.test?subject="
                               "%E3%80%8A%E5%92%95%E5%9A%95%E6%9E%9C%E3%80%8B%20%E9%8C%AF%E8%AA%A4%E5%9B%9E%E5%A0%B1"
                               "&body=%E8%AB%8B%E8%BC%B8%E5%85%A5%E9%8C%AF%E8%AA%A4%E5%85%A7%E5%AE%B9"));
        const QUrl url(link);
        QCOMPARE(url.scheme(), QString("mailto"));
        // In a mailto URL the path is the mail address itself.
        QCOMPARE(url.path(), releaseSite.mail);
        const QUrlQuery query(url);
        // Fully decoding the query gives back the subject and body, so the encoding can be
        // reversed without loss.
        QCOMPARE(query.queryItemValue("subject", QUrl::FullyDecoded), QString("《咕嚕果》 錯誤回報"));
        QCOMPARE(query.queryItemValue("body", QUrl::FullyDecoded), QString("請輸入錯誤內容"));
    }

    void thePageAndTheVersionFileLiveOnTheMakersHost()
    {
        const QUrl page(releaseSite.pageUrl());
        const QUrl version(releaseSite.versionFileUrl());
        // The page and the version file both use https on the site's own host, with fixed paths.
        QCOMPARE(page.scheme(), QString("https"));
        QCOMPARE(page.host(), releaseSite.host);
        QCOMPARE(page.path(), QString("/apppage/tarovin.html"));
        QCOMPARE(version.scheme(), QString("https"));
        QCOMPARE(version.host(), releaseSite.host);
        QCOMPARE(version.path(), QString("/api/tarovinver.txt"));
    }

    void onlyReservedNamesArePlaceholders_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("placeholder");
        // Only a host whose last label is the reserved example or invalid top-level domain counts
        // as a placeholder, in any letter case.
        QTest::newRow("the default") << "wuduo.example" << true;
        QTest::newRow("in capitals") << "WuDuo.EXAMPLE" << true;
        QTest::newRow("the invalid domain") << "games.invalid" << true;
        QTest::newRow("a real host") << "wuduo.com.tw" << false;
        // A test domain counts as real, so a build can point at a server of one's own.
        QTest::newRow("a test host, for a server of one's own") << "tarovin.test" << false;
        QTest::newRow("example as a name, not the domain") << "myexample.org" << false;
        QTest::newRow("example.org is a real server") << "example.org" << false;
        // Here the last label is tw, so the example label inside the name does not count.
        QTest::newRow("example inside the name") << "wuduo.example.tw" << false;
    }

    void onlyReservedNamesArePlaceholders()
    {
        QFETCH(QString, host);
        QFETCH(bool, placeholder);
        // The mail address shares the host, but only the host decides the result.
        QCOMPARE((MakerSite{host, "bugs@" + host}.isPlaceholder()), placeholder);
    }

    // A build that kept the placeholder has no server to ask. Its update
    // button does exactly what a release build's does when the network is
    // down: the click, then nothing, and the menu goes on.
    void withThePlaceholderTheUpdateButtonActsAsWithNoNetwork_data()
    {
        QTest::addColumn<bool>("placeholder");
        QTest::newRow("placeholder host") << true;
        QTest::newRow("release host, no network") << false;
    }

    void withThePlaceholderTheUpdateButtonActsAsWithNoNetwork()
    {
        QFETCH(bool, placeholder);
        Harness h;
        // The site is passed to the screen's constructor through add.
        h.add<MenuScreen>(placeholder ? placeholderSite : releaseSite);
        h.store.saveInt(keys::settings, keys::soundOpt, 2);
        h.start("Start");
        for (int press = 0; press < 2; ++press) {
            h.click("Newver");
            // No network: every request fails with the empty text.
            while (!h.web.pending.empty())
                h.web.answer(QString());
        }
        // The placeholder sends no request at all; the release site sends one per press.
        QCOMPARE(h.web.requests.size(), placeholder ? 0 : 2);
        // Both presses click either way.
        QCOMPARE(h.audio.played, (QStringList{"BTNSOUND", "BTNSOUND"}));
        // A failed or skipped check shows no box.
        QVERIFY(h.dialogs.shown.empty());
        QCOMPARE(h.currentName(), QString("Start"));

        // The page and the mail still go to the browser and the mail program,
        // which say themselves what they make of the address.
        h.click("Quorelnet");
        h.click("Email");
        const MakerSite& site = placeholder ? placeholderSite : releaseSite;
        // The page and mail buttons do not consult isPlaceholder: they hand over the same links
        // either way.
        QCOMPARE(h.web.opened, (QStringList{site.pageUrl(), site.errorReportMailto()}));
    }

    // With no browser or mail program to start, the player learns so, and the
    // address stands in the box to be copied.
    void aLinkThatCannotBeOpenedShowsItsAddress_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("address");
        // The page's box shows the full page link; the mail's box shows the bare address rather
        // than the mailto link.
        QTest::newRow("the page") << "Quorelnet" << releaseSite.pageUrl() << releaseSite.pageUrl();
        QTest::newRow("the mail") << "Email" << releaseSite.errorReportMailto() << releaseSite.mail;
    }

    void aLinkThatCannotBeOpenedShowsItsAddress()
    {
        QFETCH(QString, button);
        QFETCH(QString, link);
        QFETCH(QString, address);
        Harness h;
        h.add<MenuScreen>(releaseSite);
        h.start("Start");
        // With opens false, every attempt to open a link fails.
        h.web.opens = false;
        // The OK answer is given ahead of time for the box the failure brings up.
        h.dialogs.expectMessage(MsgOk);
        h.click(button);
        QCOMPARE(h.web.opened, QStringList{link});
        // The size is compared as size_t because QCOMPARE needs both arguments to have the same
        // type.
        QCOMPARE(h.dialogs.shown.size(), size_t(1));
        const auto& box = h.dialogs.shown.front();
        // The address follows a CRLF at the end of the box text.
        QVERIFY2(box.text.endsWith("\r\n" + address), qPrintable(box.text));
        QCOMPARE(box.buttons, MsgButtons::Ok);
        QCOMPARE(box.title, gameTitle);
        QCOMPARE(h.currentName(), QString("Start"));
    }

    void onlyANewerVersionFileAnnouncesAnything_data()
    {
        QTest::addColumn<QString>("fetched");
        QTest::addColumn<QString>("newer");
        // The running version is 1.0.5 in these rows. Parts are compared as numbers, so 1.0.10 is
        // newer even though text order would put it first.
        QTest::newRow("next patch") << "1.0.6" << "1.0.6";
        QTest::newRow("two-digit patch beats 5") << "1.0.10" << "1.0.10";
        QTest::newRow("next minor") << "1.1" << "1.1";
        QTest::newRow("next major with notes") << "2.0.0\r\n新功能：寵物會說話" << "2.0.0";
        // A leading v and surrounding blanks or a byte order mark are removed from the result.
        QTest::newRow("with a v") << "v1.0.6" << "1.0.6";
        QTest::newRow("blanks and a byte order mark") << QString(QChar(0xFEFF)) + "  1.0.6 \n" << "1.0.6";
        QTest::newRow("four parts") << "1.0.5.1" << "1.0.5.1";
        QTest::newRow("the same version") << "1.0.5" << "";
        QTest::newRow("the same version with a zero") << "1.0.5.0" << "";
        QTest::newRow("older") << "1.0.4" << "";
        QTest::newRow("much older") << "0.9.9" << "";
        // An empty result means nothing newer was found.
        QTest::newRow("empty") << "" << "";
        QTest::newRow("a web page") << "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\n<html>登入</html>" << "";
        // The first line must be a version and nothing else: words before or after it reject the
        // whole file.
        QTest::newRow("words before the number") << "最新版本 2.0.0" << "";
        QTest::newRow("words after the number") << "2.0.0 beta" << "";
        // A single number is not taken as a version.
        QTest::newRow("a single number") << "2" << "";
        // A part too large to read as a number rejects the version instead of overflowing.
        QTest::newRow("a number too big to be a version") << "99999999999.0" << "";
        // Only the first line is read, so a version on a later line is ignored.
        QTest::newRow("the version on a later line only") << "hello\n2.0.0" << "";
    }

    void onlyANewerVersionFileAnnouncesAnything()
    {
        QFETCH(QString, fetched);
        QFETCH(QString, newer);
        // The second argument is the running version that the fetched text is compared with.
        QCOMPARE(newerVersionIn(fetched, "1.0.5"), newer);
    }

    void webButtonsClickAndOpenTheirLinks_data()
    {
        QTest::addColumn<int>("soundOpt");
        QTest::newRow("sound on") << 2;
        QTest::newRow("sound off") << 1;
    }

    void webButtonsClickAndOpenTheirLinks()
    {
        QFETCH(int, soundOpt);
        Harness h;
        h.add<MenuScreen>(releaseSite);
        h.store.saveInt(keys::settings, keys::soundOpt, soundOpt);
        h.start("Start");
        h.click("Quorelnet");
        h.click("Email");
        h.click("Newver");
        QCOMPARE(h.web.opened, (QStringList{releaseSite.pageUrl(), releaseSite.errorReportMailto()}));
        // The update button fetches the version file rather than opening it in the browser.
        QCOMPARE(h.web.requests, QStringList{releaseSite.versionFileUrl()});
        // The click sound plays only with the option at 2.
        const QStringList clicks = soundOpt == 2 ? QStringList{"BTNSOUND", "BTNSOUND", "BTNSOUND"} : QStringList{};
        QCOMPARE(h.audio.played, clicks);
        // The request is still pending, so no box has appeared yet.
        QVERIFY(h.dialogs.shown.empty());
        QCOMPARE(h.currentName(), QString("Start"));
    }

    void theUpdateCheckSpeaksOnlyOfANewerVersion_data()
    {
        QTest::addColumn<QString>("fetched");
        QTest::addColumn<bool>("told");
        QTest::newRow("newer") << "1.0.6" << true;
        QTest::newRow("same") << "1.0.5" << false;
        QTest::newRow("no answer: no network, time-out, 404") << "" << false;
        QTest::newRow("not a version file") << "<html>Wi-Fi 登入</html>" << false;
    }

    void theUpdateCheckSpeaksOnlyOfANewerVersion()
    {
        QFETCH(QString, fetched);
        QFETCH(bool, told);
        Harness h;
        h.add<MenuScreen>(releaseSite);
        h.start("Start");
        h.click("Newver");
        // The menu does not wait for the answer: it keeps taking clicks.
        QCOMPARE(h.web.pending.size(), size_t(1));
        h.dialogs.expectMessage(MsgCancel);
        h.click("Close");
        // With Cancel given, the Close box is the only one so far, and the program keeps running.
        QCOMPARE(h.dialogs.shown.size(), size_t(1));

        // An answer is given only when a box is expected.
        if (told)
            h.dialogs.expectMessage(MsgOk);
        h.web.answer(fetched);
        QCOMPARE(h.dialogs.shown.size(), size_t(told ? 2 : 1));
        if (told) {
            const auto& box = h.dialogs.shown.back();
            // The box names both the newer version and the running one.
            QVERIFY2(box.text.contains("1.0.6") && box.text.contains("1.0.5"), qPrintable(box.text));
            QCOMPARE(box.title, gameTitle);
            QCOMPARE(box.buttons, MsgButtons::Ok);
        }
        QCOMPARE(h.currentName(), QString("Start"));
        // Every answer given ahead was used up, so no expected box went missing.
        QCOMPARE(h.dialogs.pending(), 0);
    }

    void anAnswerAfterLeavingTheMenuIsDropped()
    {
        Harness h;
        h.add<MenuScreen>(releaseSite);
        h.start("Start");
        h.click("Newver");
        // Play switches to the game screen while the request is still pending.
        h.click("Play"); // off to a game before the answer comes
        QCOMPARE(h.currentName(), QString("Gamepage"));
        // Even though 9.9.9 is newer, an answer that arrives away from the menu shows nothing.
        h.web.answer("9.9.9");
        QVERIFY(h.dialogs.shown.empty());
        QCOMPARE(h.currentName(), QString("Gamepage"));

        // Back on the menu, a new check speaks again.
        h.closeBox();
        QCOMPARE(h.currentName(), QString("Start"));
        // A fresh check after returning is answered and shown as usual.
        h.click("Newver");
        h.dialogs.expectMessage(MsgOk);
        h.web.answer("9.9.9");
        QCOMPARE(h.dialogs.shown.size(), size_t(1));
    }

    void pressesDuringACheckStartNoSecondOne()
    {
        Harness h;
        h.add<MenuScreen>(releaseSite);
        h.start("Start");
        h.click("Newver");
        h.click("Newver");
        h.click("Newver");
        // While a check is pending, further presses send no request: three presses give one.
        QCOMPARE(h.web.requests.size(), 1);
        h.dialogs.expectMessage(MsgOk);
        h.web.answer("9.9.9");
        QCOMPARE(h.dialogs.shown.size(), size_t(1));

        // Once the answer is in, the button checks again.
        h.click("Newver");
        // The answer clears the pending state, so the next press sends a second request.
        QCOMPARE(h.web.requests.size(), 2);
    }

    void theProbeShowsTheInstallButtonOnlyWithoutFileDialogs()
    {
        Harness h;
        h.add<MenuScreen>(releaseSite);
        h.start("Start");
        QVERIFY(!h.ctl("ErrComdlg").visible);

        // The probe runs on each menu load, and Play followed by the close box reloads the menu.
        h.web.dialogsAvailable = false; // checked again at every return to the menu
        h.click("Play");
        h.closeBox();
        QVERIFY(h.ctl("ErrComdlg").visible);

        h.web.dialogsAvailable = true;
        h.click("Play");
        h.closeBox();
        QVERIFY(!h.ctl("ErrComdlg").visible);
    }

    void theInstallerAsksItsQuestionAndNeitherAnswerFails_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("answer");
        // The two buttons ask different questions but offer the same Yes/No choice.
        const QString fix = QStringLiteral("您的錯誤是缺少COMDLG32.OCX嗎?\r\n是否安裝");
        const QString missing = QStringLiteral("因為您的系統沒有COMDLG32.OCX，\r\n是否安裝");
        QTest::newRow("repair, yes") << "fixgame" << fix << int(MsgYes);
        QTest::newRow("repair, no") << "fixgame" << fix << int(MsgNo);
        QTest::newRow("missing component, yes") << "ErrComdlg" << missing << int(MsgYes);
        QTest::newRow("missing component, no") << "ErrComdlg" << missing << int(MsgNo);
    }

    void theInstallerAsksItsQuestionAndNeitherAnswerFails()
    {
        QFETCH(QString, button);
        QFETCH(QString, question);
        QFETCH(int, answer);
        Harness h;
        h.add<MenuScreen>(releaseSite);
        // ErrComdlg shows only when the probe finds no file dialogs, and it must be visible to
        // take a click.
        h.web.dialogsAvailable = false; // so that ErrComdlg can be pressed
        h.start("Start");
        QVERIFY(h.ctl("ErrComdlg").visible);
        // This snapshot shows that neither answer changes any setting.
        const auto before = h.store.getAll(keys::settings);

        h.dialogs.expectMessage(answer);
        h.click(button);
        // Either answer ends with the one question: no further box follows.
        QCOMPARE(h.dialogs.shown.size(), size_t(1)); // nothing further: no error box after Yes
        const auto& box = h.dialogs.shown.front();
        QCOMPARE(box.text, question);
        QCOMPARE(box.title, gameTitle);
        QCOMPARE(box.buttons, MsgButtons::YesNo);
        QCOMPARE(box.icon, MsgIcon::Question);
        // Unlike the other menu buttons, these two play no click.
        QVERIFY(h.audio.played.isEmpty()); // these two buttons make no click sound
        QCOMPARE(h.currentName(), QString("Start"));
        QVERIFY(!h.navigator.ended());
        // Neither answer opens a link or sends a web request.
        QVERIFY(h.web.opened.isEmpty() && h.web.requests.isEmpty());
        QCOMPARE(h.store.getAll(keys::settings), before);
        // Answering does not hide the button; only the next menu load re-runs the probe.
        QVERIFY(h.ctl("ErrComdlg").visible); // stays until the menu is next loaded
    }
};

// QTEST_GUILESS_MAIN builds a QCoreApplication, so the suite runs without a display.
QTEST_GUILESS_MAIN(TestWebLinks)
#include "test_weblinks.moc"
