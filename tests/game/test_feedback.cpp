#include "screens/game/GameScreen.h"
#include "screens/menu/MenuScreen.h"
#include "store/Keys.h"
#include "tests/support/Harness.h"

#include <QFile>
#include <QTest>

using namespace tarovin;
using namespace tarovin::test;

// What the game shows the player beyond its rules: the coins that rise from
// a tap, the new best, the results card, one more game and the first game's
// hint. None of it may change what the rules do.
class TestFeedback : public QObject {
    Q_OBJECT

    static double drawFor(int x) { return (x - 0.5) / 14310.0; }

    // A game with the lion at 2000 and the dynamite lion at 10000, on a store
    // that holds the given best score (none: an empty store).
    static GameScreen& startGame(Harness& h, int bestScore = 0, int totems = 0)
    {
        auto& game = h.add<GameScreen>();
        if (bestScore > 0)
            h.store.saveInt(keys::settings, keys::maxScore, bestScore);
        if (totems > 0)
            h.store.saveInt(keys::items, keys::totem, totems);
        h.random.push(drawFor(2000));
        h.random.push(drawFor(10000));
        h.start("Gamepage");
        return game;
    }

    static std::vector<Flourish> risingTexts(const Form& form)
    {
        std::vector<Flourish> texts;
        for (const Flourish& f : form.flourishes())
            if (f.kind == Flourish::Kind::RisingText)
                texts.push_back(f);
        return texts;
    }

    // Everything a player could see of a screen, and the state of its timers.
    static QStringList snapshot(Form& form)
    {
        QStringList lines;
        for (const auto& c : form.controls())
            lines << QStringLiteral("%1 %2 %3,%4,%5,%6 %7 %8")
                         .arg(c->name)
                         .arg(c->visible)
                         .arg(c->left)
                         .arg(c->top)
                         .arg(c->width)
                         .arg(c->height)
                         .arg(c->caption, c->picture.name);
        for (const auto& [name, timer] : form.timers())
            lines << QStringLiteral("%1 %2 %3").arg(name).arg(timer->enabled()).arg(timer->interval());
        return lines;
    }

    static QByteArray storeText(Harness& h)
    {
        QFile file(h.store.path());
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

private slots:
    void theHintShowsOnlyWhileNoBestScoreIsStored_data()
    {
        QTest::addColumn<int>("bestScore");
        QTest::addColumn<bool>("shown");
        QTest::newRow("empty store") << 0 << true;
        QTest::newRow("best of 1") << 1 << false;
        QTest::newRow("best of 500") << 500 << false;
    }
    void theHintShowsOnlyWhileNoBestScoreIsStored()
    {
        QFETCH(int, bestScore);
        QFETCH(bool, shown);
        Harness h;
        startGame(h, bestScore);
        QCOMPARE(h.ctl("Hintcard").visible, shown);
        QCOMPARE(h.ctl("Hintcard").picture.name, QString("hint_card"));
    }

    void theHintGoesAfterAFewSecondsWhileTheGamePlaysOn()
    {
        Harness h;
        auto& game = startGame(h);
        const int lionAt = h.ctl("Vexo").left;
        h.advance(5900);
        QVERIFY(h.ctl("Hintcard").visible);
        QVERIFY(h.ctl("Vexo").left != lionAt);
        QVERIFY(!game.isOver);
        h.advance(200);
        QVERIFY(!h.ctl("Hintcard").visible);
    }

    void theHintGoesAtTheFirstTap_data()
    {
        QTest::addColumn<QString>("tapped");
        QTest::newRow("the lion") << "Vexo";
        QTest::newRow("the hint") << "Hintcard";
    }
    void theHintGoesAtTheFirstTap()
    {
        QFETCH(QString, tapped);
        Harness h;
        auto& game = startGame(h);
        h.click(tapped);
        QVERIFY(!h.ctl("Hintcard").visible);
        // Tapping the hint is no tap on the lion.
        QCOMPARE(game.score, tapped == "Vexo" ? 1 : 0);
    }

    void aTapPostsItsCoinsWhereThePointerWentDown_data()
    {
        QTest::addColumn<bool>("doubleCoins");
        QTest::addColumn<int>("taps");
        QTest::addColumn<QStringList>("lastTexts");
        QTest::newRow("a tap") << false << 1 << QStringList{"+1"};
        QTest::newRow("double coins") << true << 1 << QStringList{"+2"};
        QTest::newRow("a combo's last tap") << false << 5 << QStringList{"+1", "+10"};
        QTest::newRow("a combo under double coins") << true << 5 << QStringList{"+2", "+20"};
    }
    void aTapPostsItsCoinsWhereThePointerWentDown()
    {
        QFETCH(bool, doubleCoins);
        QFETCH(int, taps);
        QFETCH(QStringList, lastTexts);
        Harness h;
        auto& game = startGame(h, 1000);
        if (doubleCoins)
            h.click("Twoscore");
        int topAtPress = 0;
        for (int i = 0; i < taps; ++i) {
            game.takeFlourishes();
            topAtPress = h.ctl("Vexo").top;
            h.mouseDown("Vexo", MouseButton::Left, 700, 900);
            h.click("Vexo");
        }
        const Control& lion = h.ctl("Vexo");
        const std::vector<Flourish> texts = risingTexts(game);
        QCOMPARE(int(texts.size()), lastTexts.size());
        for (size_t i = 0; i < texts.size(); ++i) {
            QCOMPARE(texts[i].text, lastTexts[int(i)]);
            QCOMPARE(texts[i].x, lion.left + 700);
        }
        // The bonus rises a little above the tap's own coins.
        QCOMPARE(texts[0].y, topAtPress + 900);
        if (texts.size() > 1)
            QVERIFY(texts[1].y < texts[0].y);
        // The lion squashes and the score swells; neither is a control's change.
        QVERIFY(std::any_of(game.flourishes().begin(), game.flourishes().end(), [](const Flourish& f) {
            return f.kind == Flourish::Kind::Squash && f.control == "Vexo";
        }));
        QVERIFY(std::any_of(game.flourishes().begin(), game.flourishes().end(), [](const Flourish& f) {
            return f.kind == Flourish::Kind::Pulse && f.control == "Score";
        }));
    }

    void aTapWithoutAPointerRisesFromTheLionsMiddle()
    {
        Harness h;
        auto& game = startGame(h, 1000);
        h.click("Vexo");
        const Control& lion = h.ctl("Vexo");
        const std::vector<Flourish> texts = risingTexts(game);
        QCOMPARE(int(texts.size()), 1);
        QCOMPARE(texts[0].x, lion.left + lion.width / 2);
    }

    void aNewBestIsMarkedOncePerGame()
    {
        Harness h;
        auto& game = startGame(h, 3);
        auto bestPulses = [&] {
            return std::count_if(game.flourishes().begin(), game.flourishes().end(), [](const Flourish& f) {
                return f.kind == Flourish::Kind::Pulse && f.control == "Maxscore";
            });
        };
        for (int i = 0; i < 3; ++i)
            h.click("Vexo");
        // Equalling the best is no new best.
        QVERIFY(!h.ctl("Newbest").visible);
        QCOMPARE(bestPulses(), 0);
        h.click("Vexo");
        QVERIFY(h.ctl("Newbest").visible);
        QCOMPARE(h.ctl("Newbest").caption, QString("新紀錄！"));
        QCOMPARE(bestPulses(), 1);
        for (int i = 0; i < 3; ++i)
            h.click("Vexo");
        QCOMPARE(bestPulses(), 1);
        // The rules wrote the best as they always do.
        QCOMPARE(h.stored(keys::settings, keys::maxScore), game.score);
    }

    void theResultsCardCountsWhatTheGameBrought()
    {
        Harness h;
        auto& game = startGame(h, 2, 1);
        QVERIFY(!h.ctl("Resultcard").visible);
        QVERIFY(!h.ctl("Again").visible);
        for (int i = 0; i < 3; ++i)
            h.click("Vexo");
        // The totem saves the game and shows a diamond, which is picked up.
        h.click("Vexotnt");
        QVERIFY(!game.isOver);
        h.click("Diamond");
        h.click("Vexotnt");
        QVERIFY(game.isOver);

        for (const char* shown : {"Resultcard", "Resultcoins", "Resultbest", "Resultpicks", "Resulttotems", "Again",
                                  "Overok", "Overtxt", "OverscoreX"})
            QVERIFY2(h.ctl(shown).visible, shown);
        QCOMPARE(h.ctl("Resultcoins").caption, QString("獅幣：3"));
        QCOMPARE(h.ctl("Resultbest").caption, QString("新紀錄！"));
        QCOMPARE(h.ctl("Resultpicks").caption, QString("獅頭鑽 ×1　獅鐵牌 ×0"));
        QCOMPARE(h.ctl("Resulttotems").caption, QString("用掉免死金牌 ×1"));
        QVERIFY(!h.ctl("Newbest").visible);
    }

    void aGameBelowTheBestSaysNoNewBest()
    {
        Harness h;
        startGame(h, 50);
        h.click("Vexo");
        h.click("Vexotnt");
        QVERIFY(h.ctl("Resultcard").visible);
        QCOMPARE(h.ctl("Resultcoins").caption, QString("獅幣：1"));
        QVERIFY(!h.ctl("Resultbest").visible);
    }

    // One more game from the game-over view against leaving for the menu and
    // pressing 開始遊戲 there: two programs that draw the same numbers end in
    // the same game, store and sounds.
    void playAgainStartsTheGameTheMenuWouldStart()
    {
        auto play = [](Harness& h, bool again) {
            h.add<MenuScreen>(MakerSite{});
            h.add<GameScreen>();
            h.random.reseed(7);
            h.start("Start");
            h.click("Play");
            h.click("Vexo");
            h.click("Vexotnt");
            QVERIFY(h.ctl("Again").visible);
            // A key the menu's load puts right is wrong, as when another copy wrote it.
            h.store.save(keys::soundOpt, qint32(SoundOption::NotSet));
            h.audio.clear();
            if (again) {
                h.click("Again");
            } else {
                h.click("Overok");
                QCOMPARE(h.currentName(), QString("Start"));
                h.click("Play");
            }
        };
        Harness fromMenu;
        play(fromMenu, false);
        Harness again;
        play(again, true);

        QCOMPARE(again.currentName(), QString("Gamepage"));
        QCOMPARE(again.openCount(), 1);
        QVERIFY(!again.ctl("Overok").visible && again.ctl("Vexo").visible);
        QVERIFY(again.timer("Timer1").enabled());
        QCOMPARE(snapshot(again.current()), snapshot(fromMenu.current()));
        QCOMPARE(storeText(again), storeText(fromMenu));
        QCOMPARE(again.store.get(keys::soundOpt), qint32(SoundOption::On));
        QCOMPARE(again.audio.events, fromMenu.audio.events);
        QVERIFY(again.audio.played.contains("BTNSOUND"));
    }
};

QTEST_GUILESS_MAIN(TestFeedback)
#include "test_feedback.moc"
