/*
 * Soak-tests the game screen: one Player runs a series of games through a shared Harness, store
 * and seeded random source. playOne randomises the store, opens or returns to the game, and
 * snapshots the store with remember. It then alternates a random act with a check that compares
 * the game's fields, its controls and the stored settings with the rules they must keep. Counters
 * on the Player last across games, so manyRandomGames can finally require that some game ended and
 * some totem was spent.
 */
#include "screens/award/Achievements.h"
#include "screens/game/GameScreen.h"
#include "store/Keys.h"
#include "tests/support/Harness.h"

#include <QDir>
#include <QHash>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tarovin;
using namespace tarovin::test;

// Plays many games in virtual time with random taps anywhere, random
// power-ups and pick-ups, with and without totems, and checks the game's
// invariants after every event. Every row is seeded; a failure names its seed,
// game and step, and the row alone replays it:
//   game_test_soak manyRandomGames:"seed 7"
class TestSoak : public QObject {
    Q_OBJECT

    struct GameStart {
        QHash<QString, int> items; // stored item counts when the game began
        // Wallet counts when the game began; the wallet may never drop below them.
        int diamonds = 0;
        int iron = 0;
    };

    // Holds per-game snapshots (start, achievements, overScore) that are reset for each game,
    // alongside counters (maxReached, gamesOver, totemsSpent) that run across every game it plays.
    class Player {
    public:
        Player(Harness& h, GameScreen& game, quint32 seed) : h(h), game(game), rng(seed) {}

        // One game from its load to leaving it; returns an empty text or the
        // first broken rule.
        QString playOne()
        {
            // The store is randomised before the game opens, so the game loads these counts.
            prepareStore();
            // The first game starts the Harness; each later one switches back from whatever screen
            // the previous game left open.
            if (h.openCount() == 0)
                h.start(QStringLiteral("Gamepage"));
            else
                h.navigator.switchTo(QStringLiteral("Gamepage"), h.current());
            // -1 marks that this game has not yet been seen over.
            overScore = -1;
            remember();
            // Each game gets 150 to 399 steps.
            const int steps = 150 + int(rng.bounded(250));
            for (step = 0; step < steps; ++step) {
                act();
                if (h.currentName() != QStringLiteral("Gamepage"))
                    return {}; // left through the home button
                const QString broken = check();
                if (!broken.isEmpty())
                    return QStringLiteral("step %1: %2").arg(step).arg(broken);
                // An over game is left through Overok on only 1 step in 25, so most over games go
                // on taking taps and waits on the game-over view.
                if (game.isOver && rng.bounded(25) == 0) {
                    h.click(QStringLiteral("Overok"));
                    return {};
                }
            }
            // Games still open after their last step leave by key 27 half the time and by closing
            // the box otherwise.
            if (rng.bounded(2))
                h.key(27);
            else
                h.closeBox();
            return {};
        }

        int step = 0;
        int gamesOver = 0;
        int totemsSpent = 0;

    private:
        // Draws one value uniformly, so repeats add weight: {0, 0, 0, 1, 2, -1} gives 0 half the
        // time, and -1 tries a negative count.
        int pick(std::initializer_list<int> values)
        {
            return *(values.begin() + rng.bounded(int(values.size())));
        }

        void prepareStore()
        {
            SettingsStore& s = h.store;
            s.saveInt(keys::items, keys::totem, pick({0, 0, 0, 1, 2, -1}));
            for (const StoreKey& key : {keys::scoreX, keys::noTnt, keys::slowLion})
                s.saveInt(keys::items, key, pick({0, 0, 1, 2, 3, -1}));
            // 18 and 48 sit just below the 20 and 50 diamond achievements, and 32766 and 32767 sit
            // at the wallet's ceiling.
            s.saveInt(keys::settings, keys::diamond, pick({0, 18, 48, 32766, 32767}));
            s.saveInt(keys::settings, keys::iron, pick({0, 5, 32766}));
            s.saveInt(keys::settings, keys::soundOpt, pick({1, 2}));
            for (const Achievement& a : achievementCatalogue())
                s.saveInt(keys::avda, a.key, pick({0, 1, 1, 2}));
            h.dialogs.shown.clear();
            h.audio.clear();
        }

        void remember()
        {
            start.items.clear();
            for (const StoreKey& key : {keys::scoreX, keys::noTnt, keys::slowLion, keys::totem})
                start.items[key] = h.stored(keys::items, key);
            start.diamonds = h.stored(keys::settings, keys::diamond);
            start.iron = h.stored(keys::settings, keys::iron);
            achievements.clear();
            for (const Achievement& a : achievementCatalogue())
                achievements[a.key] = h.stored(keys::avda, a.key, 0);
            totemsAtStart = start.items[keys::totem];
        }

        void clickIfShown(const QString& name)
        {
            if (h.ctl(name).visible)
                h.click(name);
        }

        void act()
        {
            // Out of 100 rolls: 30 short waits of 1 to 400 ms, 20 lion taps, 12 clicks anywhere,
            // 10 power-ups, 12 pick-ups, 4 dynamite-lion taps, and 12 long waits of 1000 to 8999
            // ms.
            const int roll = int(rng.bounded(100));
            if (roll < 30) {
                h.advance(1 + rng.bounded(400));
            } else if (roll < 50) {
                clickIfShown(QStringLiteral("Vexo"));
                h.advance(rng.bounded(300));
            } else if (roll < 62) {
                // Anywhere on the window: labels swallow clicks, lions overlap.
                h.clickAt(int(rng.bounded(14220)), int(rng.bounded(8640)));
            } else if (roll < 72) {
                static const QStringList buttons{"Twoscore", "Notnt", "Divtimes"};
                clickIfShown(buttons.at(int(rng.bounded(3))));
            } else if (roll < 84) {
                // Repeats make the fake bottle one pick-up tap in seven.
                static const QStringList pickUps{"Bottle", "Diamond", "Iron", "Bottle", "Diamond", "Iron", "Fakebottle"};
                clickIfShown(pickUps.at(int(rng.bounded(int(pickUps.size())))));
            } else if (roll < 88) {
                clickIfShown(QStringLiteral("Vexotnt"));
            } else {
                h.advance(1000 + rng.bounded(8000));
            }
        }

        QString check()
        {
// Each failing rule returns its text at once, so check reports only the first broken rule and
// skips the rest.
#define SOAK_EXPECT(cond, what)                                                                                      \
    do {                                                                                                             \
        if (!(cond))                                                                                                 \
            return QStringLiteral(what);                                                                             \
    } while (false)

            SOAK_EXPECT(game.energy >= 0 && game.energy <= 100, "energy out of 0..100");
            SOAK_EXPECT(game.energy % 2 == 0, "odd energy");
            SOAK_EXPECT(game.score >= 0, "negative score");
            // maxReached runs across all of the Player's games, so a MAXSCORE below any score ever
            // reached fails even in a later game.
            maxReached = std::max(maxReached, game.score);
            SOAK_EXPECT(game.bestScore >= game.score, "best score below the score");
            SOAK_EXPECT(h.stored(keys::settings, keys::maxScore) >= maxReached, "MAXSCORE below a score reached");

            // Items are only ever spent in a game, and a count that started at
            // 0 or more never goes below 0.
            const struct {
                QString key;
                qint16 mirror;
            } items[] = {{keys::scoreX, game.doubleCoinsItems}, {keys::noTnt, game.noDynamiteItems},
                         {keys::slowLion, game.slowLionItems}, {keys::totem, game.totemItems}};
            // Each stored item count is checked together with the game's own copy of it.
            for (const auto& item : items) {
                const int began = start.items.value(item.key);
                const int stored = h.stored(keys::items, item.key);
                // A count that began negative may stay negative.
                if (began >= 0) {
                    SOAK_EXPECT(stored >= 0 && item.mirror >= 0, "an item count went negative");
                }
                // A used-up power-up sets a negative count to 0.
                const int most = std::max(began, 0);
                SOAK_EXPECT(stored <= most && item.mirror <= most, "an item count grew in play");
            }
            const int totems = h.stored(keys::items, keys::totem);
            // Growth has already failed above, so each step adds a drop of zero or more.
            totemsSpent += totemsAtStart - totems;
            totemsAtStart = totems;

            // The wallet only grows, stops at 32767 and is stored as it is kept.
            const int diamonds = h.stored(keys::settings, keys::diamond);
            const int iron = h.stored(keys::settings, keys::iron);
            SOAK_EXPECT(diamonds >= start.diamonds && iron >= start.iron, "the wallet shrank");
            SOAK_EXPECT(diamonds <= 32767 && iron <= 32767, "the wallet passed 32767");
            // The game's counters must match the store at every step.
            SOAK_EXPECT(diamonds == game.diamondCount && iron == game.ironMedalCount, "wallet and store differ");

            for (const Achievement& a : achievementCatalogue()) {
                const int now = h.stored(keys::avda, a.key, 0);
                const int before = achievements.value(a.key);
                if (now != before) {
                    // Because the snapshot is updated at each check, every change is judged once,
                    // against the value just before it.
                    SOAK_EXPECT(before == keys::awardArmed && now == keys::awardAchieved,
                                "an achievement changed other than from 1 to 2");
                }
                achievements[a.key] = now;
            }

            const Control& lion = h.ctl(QStringLiteral("Vexo"));
            const Control& dynamiteLion = h.ctl(QStringLiteral("Vexotnt"));
            // The lion's top must be the lane top or a whole number of 500-unit steps above it.
            SOAK_EXPECT(lion.top <= GameScreen::laneTop && (GameScreen::laneTop - lion.top) % 500 == 0,
                        "the lion is off its lane");
            SOAK_EXPECT(lion.left > -200 && lion.left <= 14310, "the lion walked off the screen");
            SOAK_EXPECT(dynamiteLion.left > -150 && dynamiteLion.left <= 14310, "the dynamite lion walked off the screen");
            SOAK_EXPECT(!h.ctl(QStringLiteral("ImgTotem")).visible || h.timer(QStringLiteral("TimerTotem")).enabled(),
                        "a totem shown with no timer to hide it");

            auto shown = [this](const char* name) { return h.ctl(QString::fromLatin1(name)).visible; };
            // For a running game the checks end here; the rest apply only over the game-over view.
            if (!game.isOver) {
                SOAK_EXPECT(lion.visible, "the lion is gone in a running game");
                SOAK_EXPECT(!shown("Overok") && !shown("Overimg") && !shown("Overtxt") && !shown("OverscoreX"),
                            "game-over view in a running game");
                SOAK_EXPECT(h.ctl(QStringLiteral("Engnytxt")).caption == QString::number(game.energy) + u'%',
                            "energy caption out of step");
                SOAK_EXPECT(h.ctl(QStringLiteral("Ly1")).width == game.energy * 30, "energy bar out of step");
                return {};
            }

            // The first check that sees the game over records its score and energy and counts it.
            if (overScore < 0) {
                overScore = game.score;
                overEnergy = game.energy;
                ++gamesOver;
            }
            SOAK_EXPECT(game.score == overScore, "the score changed after the game over");
            SOAK_EXPECT(game.energy == overEnergy, "the energy changed after the game over");
            SOAK_EXPECT(h.ctl(QStringLiteral("OverscoreX")).caption == QString::number(overScore),
                        "the final score is not the score");
            SOAK_EXPECT(!lion.visible, "the lion is shown over the game-over view");
            // Only the no-dynamite effect, ending after the game over, brings
            // the dynamite lion back.
            SOAK_EXPECT(!dynamiteLion.visible || h.timer(QStringLiteral("Notnttimer")).interval() == 10000,
                        "the dynamite lion is shown over the game-over view");
            SOAK_EXPECT(shown("Overok") && shown("Overimg") && shown("Overtxt") && shown("Label1") && shown("OverscoreX"),
                        "the game-over view is incomplete");
            for (const char* hidden : {"Score", "Scoreimg", "Ly0", "Ly1", "Engnytxt", "Image1", "Bottle", "Fakebottle",
                                       "Iron", "Maxscore", "Maxcoinimg", "FpsTxt", "Cambo"})
                SOAK_EXPECT(!shown(hidden), "a playing control is shown over the game-over view");
            SOAK_EXPECT(game.background.name == QStringLiteral("bg_gameover"), "the game-over background is missing");
            // After the game over, the pick-up timer may stay enabled only with its 5000 ms
            // interval.
            SOAK_EXPECT(!h.timer(QStringLiteral("TimerIronDia")).enabled() || h.timer(QStringLiteral("TimerIronDia")).interval() == 5000,
                        "pick-ups are placed after the game over");
            return {};
#undef SOAK_EXPECT
        }

        Harness& h;
        GameScreen& game;
        QRandomGenerator rng;
        GameStart start;
        QHash<QString, int> achievements;
        qint32 maxReached = 0;
        // Stays -1 until the game over is first seen; overEnergy is set at the same moment.
        qint32 overScore = -1;
        qint16 overEnergy = 0;
        // Totem count at the last check, the base for the next drop.
        int totemsAtStart = 0;
    };

private slots:
    void manyRandomGames_data()
    {
        QTest::addColumn<quint32>("seed");
        // Six seeds, each in its own row so that any one can be replayed alone.
        for (quint32 seed = 1; seed <= 6; ++seed)
            QTest::addRow("seed %u", seed) << seed;
    }

    void manyRandomGames()
    {
        QFETCH(quint32, seed);
        // The store syncs to disk at every write; in memory the soak plays
        // many more games in the same time.
        std::unique_ptr<QTemporaryDir> memory;
        if (QDir(QStringLiteral("/dev/shm")).exists())
            memory = std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/tarovin-soak-XXXXXX"));
        const QString storePath =
            memory && memory->isValid() ? memory->filePath(QStringLiteral("TAROVIN/TAROVIN.ini")) : QString();
        Harness h(storePath);
        auto& game = h.add<GameScreen>();
        // Reseeding the game's random source ties placements and draws to the row's seed.
        h.random.reseed(seed);
        // A second generator, derived from the same seed, answers dialogs, so the answers replay
        // with the row.
        QRandomGenerator answers(seed ^ 0x5eedu);
        h.dialogs.autoAnswer = [&answers](const ScriptedDialogs::Shown&) {
            // One dialog in four is answered OK and the rest Cancel.
            return std::pair{answers.bounded(4) == 0 ? int(MsgOk) : int(MsgCancel), QString()};
        };

        Player player(h, game, seed);
        // All twelve games share one Harness, store and Player, so whatever one game leaves in the
        // store meets the next.
        constexpr int games = 12;
        for (int g = 0; g < games; ++g) {
            const QString broken = player.playOne();
            QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("seed %1, game %2, %3").arg(seed).arg(g).arg(broken)));
        }
        // The games reached their ends, and totems were spent on the way.
        QVERIFY(player.gamesOver > 0);
        QVERIFY(player.totemsSpent > 0);
    }
};

QTEST_GUILESS_MAIN(TestSoak)
#include "test_soak.moc"
