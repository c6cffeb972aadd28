#pragma once

#include <QString>
#include <QtGlobal>

// The arithmetic of the game and its timings, apart from the screen that
// shows them, so that each rule and each interval reads in one place. These
// work on plain values only; the screen's handlers call them.
namespace tarovin::game {

// ---- energy, 0..100
constexpr int minEnergy = 0;
constexpr int maxEnergy = 100;
constexpr int startEnergy = 56;
constexpr int tapEnergy = 2;        // the energy each tap on the lion gives
constexpr int contactCost = 2;      // the energy lost at each touch of the dynamite lion
constexpr int bottleEnergy = 20;
constexpr int totemLowEnergy = 15;  // a spent totem tops up energy at or below this
constexpr int totemEnergy = 8;

// energy + amount, held inside minEnergy..maxEnergy.
qint16 energyAfter(int energy, int amount);

// The energy bar's width in twips per point.
constexpr int energyBarTwipsPerPoint = 30;
constexpr int energyBarWidth(int energy) { return energy * energyBarTwipsPerPoint; }

// The bar's colour. Three tests, the last that matches wins, and the middle
// one takes both its ends: 56..100 green, 26..55 yellow-green, 0..25 orange.
constexpr int greenEnergyFrom = 55;
constexpr int orangeEnergyUpTo = 25;
constexpr QLatin1String energyColour(int energy)
{
    QLatin1String colour;
    if (energy >= greenEnergyFrom)
        colour = QLatin1String("#00FFCC");
    if (energy >= orangeEnergyUpTo && energy <= greenEnergyFrom)
        colour = QLatin1String("#B7DA10");
    if (energy <= orangeEnergyUpTo)
        colour = QLatin1String("#F5B327");
    return colour;
}

// ---- coins
// Coins of one tap, and the bonus of the tap that completes a combo of
// comboLength taps; double coins doubles both. The running count shows from
// the comboShownFrom'th quick tap on.
constexpr int comboLength = 5;
constexpr int comboShownFrom = 2;
constexpr int tapCoins(bool doubleCoins) { return doubleCoins ? 2 : 1; }
constexpr int comboBonus(bool doubleCoins) { return doubleCoins ? 20 : 10; }
// score + coins, stopping at the 32-bit maximum instead of wrapping.
qint32 scoreAfter(qint32 score, int coins);

// ---- random draws, each from a unit value in [0, 1)
// A horizontal position from 1 to 14310: the range runs past the playfield's
// width, so a pick-up may land partly or wholly beyond the right edge.
constexpr int randomXSpan = 14310;
qint16 randomX(double unit);
// The kind of the next pick-up, 1..pickUpKinds; one kind of them is a
// diamond, the rest are iron medals.
constexpr int pickUpKinds = 10;
constexpr int diamondKind = 5;
qint16 pickKind(double unit);
constexpr bool isDiamond(qint16 kind) { return kind == diamondKind; }

// ---- the lions' walk
constexpr int lionStep = 200;
constexpr int slowLionStep = 150;   // the slow lion takes shorter steps as well as a longer tick
constexpr int dynamiteLionStep = 150;

struct Walk {
    int left;
    int dir;      // +1 right, -1 left
    bool turned;  // an edge was reached: the lion now faces dir
};
// One step: move, then turn at the right edge (where the lion's right side
// reaches edge) and at the left edge, both tested on the new position.
Walk walked(int left, int width, int dir, int step, int edge);

// ---- timings in ms, each written once; the screen's design and handlers
// read them from here. Each names the screen's timer that keeps it.
namespace ms {
constexpr int lionTick = 12;            // lionWalk
constexpr int slowLionTick = 18;        // lionWalk during the slow lion
constexpr int dynamiteLionTick = 25;    // dynamiteLionWalk
constexpr int dynamiteLionTickAfterGameOver = 9999; // it ambles on behind the game-over view
constexpr int contactCheck = 50;        // contactCheck
constexpr int frameCount = 10;          // frameCount
constexpr int bottleEvery = 25000;      // nextBottle
constexpr int dynamiteWaterEvery = 20000; // nextDynamiteWater
constexpr int pickUpEvery = 20000;      // nextPickUp
constexpr int pickUpEveryDouble = 5000; // nextPickUp under double coins
constexpr int firstPickUpText = 3000;   // pickUpCaptionEnd from the load
constexpr int pickUpText = 1000;        // pickUpCaptionEnd after a pick-up
constexpr int comboEnd = 1500;          // comboEnd: after the last tap
constexpr int hop = 200;                // hopEnd: after the last tap
constexpr int totemRise = 100;          // totemRise
constexpr int totemShow = 1000;         // totemShow
constexpr int doubleCoins = 8000;       // doubleCoinsEnd
constexpr int noDynamite = 10000;       // noDynamiteEnd
constexpr int slowLion = 10000;         // slowLionEnd
constexpr int powerUpWait = 10000;      // doubleCoinsWait, noDynamiteWait, slowLionWait
} // namespace ms

} // namespace tarovin::game
