#pragma once

#include "GameRules.h"
#include "screens/award/Achievements.h"
#include "screens/MenuChild.h"

#include <QPoint>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace tarovin {

// The game: a lion walks to and fro along the lane, the player taps it for
// lion coins, a dynamite lion walks the same lane, pick-ups appear on the row
// below, and three power-ups change a running game.
//
// The handlers are spread over a few files, one job each:
//   GameScreen.cpp  the controls, the load, the frame display and leaving
//   Movement.cpp  the lions' walk, rectanglesMeet and the pick-up placement
//   Tapping.cpp   tapping the lion, its hop and the combo
//   GameOver.cpp  losing a game and the immunity totem
//   Hazards.cpp   energy, lion contact, the bottle and the dynamite water
//   PowerUps.cpp  diamonds, iron medals and the three power-ups
//   Feedback.cpp  what the player is shown beyond the rules: the coins that
//                 rise from a tap, the new best, the results card, one more
//                 game and the first game's hint
// and the arithmetic and timings they share, on plain values, in GameRules.h.
//
// The state is public so that tests can look at it directly.
class GameScreen final : public MenuChild {
public:
    explicit GameScreen(Services& services);

    // The playfield's scale width: the lions turn where their right edge reaches it.
    static constexpr int scaleWidth = 14220;
    static constexpr int laneTop = 6480;
    // Where the totem stands in the design and starts its rise at every use.
    static constexpr int totemStartTop = 2400;

    // Each lion's picture for each way it faces: the walk turns a lion to
    // these, and four hidden images of the design hold the same.
    struct Facing {
        Picture right;
        Picture left;
    };
    static inline const Facing lionFacing{{QStringLiteral("lion"), false}, {QStringLiteral("lion"), true}};
    static inline const Facing dynamiteLionFacing{{QStringLiteral("lion_dynamite"), false},
                                                  {QStringLiteral("lion_dynamite"), true}};

    // ---- state; the load sets all of these except combo, inContact and
    // noDynamiteOn, which keep their values on this object from one game to the next.
    qint32 score = 0;         // coins of this game; stops at its maximum
    qint32 bestScore = 0;     // mirror of MAXSCORE
    qint16 energy = game::startEnergy; // game::minEnergy..maxEnergy
    int lionDirection = 1;    // +1 walking right, -1 left
    int dynamiteLionDirection = 1;
    bool doubleCoinsOn = false; // double coins running
    bool noDynamiteOn = false;  // the dynamite lion is taken away
    bool slowLionOn = false;    // slow lion running: the lion takes shorter steps
    bool isOver = false;      // the final game over has happened
    bool inContact = false;   // the lions touched at the last contact check
    int combo = 0;            // taps of the running combo
    qint16 diamondCount = 0;  // mirrors of DIAMOND and IRON
    qint16 ironMedalCount = 0;
    qint16 doubleCoinsItems = 0; // mirrors of the items SCOREX, NOTNT, SLOWLION, TOTEM
    qint16 noDynamiteItems = 0;
    qint16 slowLionItems = 0;
    qint16 totemItems = 0;
    int doubleCoinsUsed = 0;  // 1 once the free use of that power-up is spent
    int noDynamiteUsed = 0;
    int slowLionUsed = 0;
    qint16 lastDrawnLeft = 0; // the last position drawn by drawLeft
    qint16 pickUpKind = 0;    // 1..game::pickUpKinds; game::isDiamond tells which it places

    // ---- what this game brought, for the player's eyes only; no rule reads
    // these, and the load resets them
    qint32 bestAtStart = 0;    // the best score this game set out to beat
    bool newBestMarked = false; // 新紀錄！ shown in this game
    int diamondsPicked = 0;
    int ironMedalsPicked = 0;
    int totemsSpent = 0;

    // ---- the screen
    void onLoad() override;
    void onKeyDown(int keyCode) override;
    void homeTapped();
    void countFrame();

    // Shared operations.
    // A new horizontal position, game::randomX of a fresh draw.
    qint16 drawLeft();
    // Energy caption, bar width and bar colour.
    void showEnergy();
    // The first two of these: caption and width. Handlers that change the
    // energy refresh these first and the colour at their end.
    void showEnergyLevel();
    void showEnergyColour();
    // Changes the energy by amount, within its bounds.
    void addEnergy(int amount);

    // ---- movement and placement
    void walkLion();
    void walkDynamiteLion();
    // True when the rectangles of a and b overlap or touch; visibility plays no part.
    static bool rectanglesMeet(const Control& a, const Control& b);
    void placeBottle();
    void placeDynamiteWater();
    void placePickUp();

    // ---- tapping
    void lionTapped();
    void endHop();
    void endCombo();

    // ---- losing and the totem
    // A loss: a totem in stock is spent and the game goes on, otherwise the
    // game is over and its view is shown.
    void loseGame();
    void raiseTotem();
    void hideTotem();
    void gameOverOkTapped();

    // ---- feedback, Feedback.cpp
    void playAgainTapped();
    void hideHint();

    // ---- hazards and energy
    void checkContact();
    void payContactCost();
    void bottleTapped();
    void dynamiteWaterTapped();
    void dynamiteLionTapped();

    // ---- pick-ups and power-ups
    void diamondTapped();
    void ironMedalTapped();
    void clearPickUpCaption();
    void doubleCoinsTapped();
    void endDoubleCoins();
    void endDoubleCoinsWait();
    void noDynamiteTapped();
    void endNoDynamite();
    void endNoDynamiteWait();
    void slowLionTapped();
    void endSlowLion();
    void endSlowLionWait();

protected:
    void design() override;

private:
    // The controls and timers the handlers reach, filled by every design.
    struct Ui {
        AchievementNotice notice;
        Control* lion = nullptr;
        Control* dynamiteLion = nullptr;
        Control* bottle = nullptr;
        Control* dynamiteWater = nullptr;
        Control* diamond = nullptr;
        Control* ironMedal = nullptr;
        Control* totem = nullptr;
        Control* gameOverPicture = nullptr;
        Control* gameOverBackground = nullptr; // hidden: holds the background of the game-over view
        Control* energyIcon = nullptr;
        Control* scoreCoin = nullptr;          // framed while double coins run
        Control* bestScoreCoin = nullptr;
        Control* scoreCaption = nullptr;
        Control* bestScoreCaption = nullptr;
        Control* energyBarBack = nullptr;
        Control* energyBar = nullptr;
        Control* energyCaption = nullptr;
        Control* comboCaption = nullptr;
        Control* pickUpCaption = nullptr;      // what the last pick-up gave
        Control* frameRateCaption = nullptr;
        Control* gameOverReason = nullptr;
        Control* finalScoreTitle = nullptr;
        Control* finalScoreCaption = nullptr;
        Control* doubleCoinsWaitPicture = nullptr;
        Control* noDynamiteWaitPicture = nullptr;
        Control* slowLionWaitPicture = nullptr;
        Control* doubleCoinsButton = nullptr;
        Control* noDynamiteButton = nullptr;
        Control* slowLionButton = nullptr;
        Control* gameOverOk = nullptr;
        Control* playAgain = nullptr;
        Control* newBest = nullptr;            // 新紀錄！ beside the best score
        Control* resultsCard = nullptr;
        Control* resultsCoins = nullptr;
        Control* resultsNewBest = nullptr;
        Control* resultsPickUps = nullptr;
        Control* resultsTotems = nullptr;
        Control* hint = nullptr;               // the first game's hint, its words in its picture
        Timer* lionWalk = nullptr;
        Timer* dynamiteLionWalk = nullptr;
        Timer* contactCheck = nullptr;
        Timer* frameCount = nullptr;
        Timer* nextBottle = nullptr;
        Timer* nextDynamiteWater = nullptr;
        Timer* nextPickUp = nullptr;
        Timer* pickUpCaptionEnd = nullptr;
        Timer* comboEnd = nullptr;
        Timer* hopEnd = nullptr;
        Timer* totemRise = nullptr;
        Timer* totemShow = nullptr;
        Timer* doubleCoinsEnd = nullptr;
        Timer* doubleCoinsWait = nullptr;      // until the power-up is offered again
        Timer* noDynamiteEnd = nullptr;
        Timer* noDynamiteWait = nullptr;
        Timer* slowLionEnd = nullptr;
        Timer* slowLionWait = nullptr;
    };
    Ui ui;

    void showBestScore();
    void showScore();
    // Raises the best score to the score when reached, and stores it.
    void keepBestScore();
    void leaveToMenu();
    // Feedback.cpp: its controls and timer in the design, their state at the
    // load, and the moments they answer.
    void designFeedback();
    void loadFeedback();
    void showTapFeedback(int coins, int bonus);
    void markNewBest();
    void endHintWhenDue();
    void showResults();
    // Where the pointer went down on the lion, in twips of the screen; the
    // tap's coins rise from there.
    std::optional<QPoint> lionPressedAt_;
    quint32 hintShownAt_ = 0; // the tick count when the first game's hint came up
    // PowerUps.cpp: a diamond or medal into the wallet, and the steps every
    // power-up use shares (the free use, the item cost, the wait).
    void collectPickUp(Control& pickUp, const QString& text, qint16& count, int& picked, const StoreKey& key);
    void consumePowerUp(qint16& count, int& used, Timer& wait, Control& waitPicture, const StoreKey& key,
                        bool storeEmpty);
};

} // namespace tarovin
