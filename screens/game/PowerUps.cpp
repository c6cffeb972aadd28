#include "GameScreen.h"

#include "screens/award/Achievements.h"
#include "toolkit/Services.h"
#include "store/Keys.h"
#include "store/Numbers.h"
#include "store/SettingsStore.h"

namespace tarovin {

namespace {
constexpr int noDynamiteTop = 2000; // wholly above the lane, so the lions cannot meet
} // namespace

// ---- pick-ups

void GameScreen::collectPickUp(Control& pickUp, const QString& text, qint16& count, int& picked,
                               const StoreKey& key)
{
    playSound(Sound::Happy);
    ui.nextPickUp->setInterval(game::ms::pickUpEvery); // also ends the quicker pace of double coins
    ui.pickUpCaptionEnd->setEnabled(true);
    ui.pickUpCaptionEnd->setInterval(game::ms::pickUpText);
    ui.pickUpCaption->caption = text;
    pickUp.visible = false;
    // The wallet is 16-bit: a full one stays full.
    count = toInt16(qint64(count) + 1);
    sv.store.save(key, count);
    ++picked;
    // A diamond left on show can still be picked up over the results card.
    if (isOver)
        showResults();
}

void GameScreen::diamondTapped()
{
    collectPickUp(*ui.diamond, QStringLiteral("獅頭鑽+1"), diamondCount, diamondsPicked, keys::diamond);
    if (diamondCount >= achievement(AchievementId::TwentyDiamonds).threshold)
        unlockAchievement(*this, ui.notice, AchievementId::TwentyDiamonds);
    if (diamondCount >= achievement(AchievementId::FiftyDiamonds).threshold)
        unlockAchievement(*this, ui.notice, AchievementId::FiftyDiamonds);
}

void GameScreen::ironMedalTapped()
{
    collectPickUp(*ui.ironMedal, QStringLiteral("獅鐵牌+1"), ironMedalCount, ironMedalsPicked, keys::iron);
}

void GameScreen::clearPickUpCaption()
{
    ui.pickUpCaption->caption.clear();
    ui.pickUpCaptionEnd->setEnabled(false);
}

// ---- power-ups

// A wait that ends after the game over brings its button back over the
// game-over view; a press there does nothing, so no item is spent on a game
// that is already lost.

void GameScreen::consumePowerUp(qint16& count, int& used, Timer& wait, Control& waitPicture, const StoreKey& key,
                                bool storeEmpty)
{
    if (count > 0) {
        wait.setEnabled(true);
        wait.setInterval(game::ms::powerUpWait);
    }
    // The first use of a game is free; every later one costs an item.
    if (used == 1) {
        count = toInt16(qint64(count) - 1);
        sv.store.save(key, count);
    }
    if (count < 1) {
        // Used up: the place stays empty for the rest of the game.
        count = 0;
        wait.setEnabled(false);
        waitPicture.visible = false;
        if (storeEmpty)
            sv.store.save(key, 0);
    }
    used = 1;
}

void GameScreen::doubleCoinsTapped()
{
    if (isOver)
        return;
    playSound(Sound::Effect);
    ui.doubleCoinsEnd->setInterval(game::ms::doubleCoins);
    doubleCoinsOn = true;
    ui.scoreCoin->border = true;
    ui.nextPickUp->setInterval(game::ms::pickUpEveryDouble);
    ui.nextPickUp->setEnabled(true);
    ui.doubleCoinsButton->visible = false;
    consumePowerUp(doubleCoinsItems, doubleCoinsUsed, *ui.doubleCoinsWait, *ui.doubleCoinsWaitPicture, keys::scoreX,
                   true);
}

void GameScreen::endDoubleCoins()
{
    // Runs from the load on, so it also fires when no double coins are on.
    doubleCoinsOn = false;
    ui.scoreCoin->border = false;
}

void GameScreen::endDoubleCoinsWait()
{
    ui.doubleCoinsButton->visible = true;
    ui.doubleCoinsWait->setEnabled(false);
    // 背水一戰: the double-coins wait ends while the other two waits still
    // run. A wait timer that was never started is enabled with no interval
    // and does not count as running.
    const int scoreItTakes = achievement(AchievementId::AllPowerUpsSpent).threshold;
    if (score >= scoreItTakes && ui.noDynamiteWait->running() && ui.slowLionWait->running())
        unlockAchievement(*this, ui.notice, AchievementId::AllPowerUpsSpent);
}

void GameScreen::noDynamiteTapped()
{
    if (isOver)
        return;
    playSound(Sound::Effect);
    ui.noDynamiteEnd->setInterval(game::ms::noDynamite);
    ui.dynamiteLion->visible = false;
    ui.noDynamiteButton->visible = false;
    noDynamiteOn = true;
    ui.dynamiteLion->top = noDynamiteTop;
    consumePowerUp(noDynamiteItems, noDynamiteUsed, *ui.noDynamiteWait, *ui.noDynamiteWaitPicture, keys::noTnt, true);
}

void GameScreen::endNoDynamite()
{
    // Keeps firing every ten seconds; only the first tick after a use acts.
    // The dynamite lion comes back wherever its hidden walk has taken it.
    if (!noDynamiteOn)
        return;
    ui.dynamiteLion->visible = true;
    noDynamiteOn = false;
    ui.dynamiteLion->top = laneTop;
}

void GameScreen::endNoDynamiteWait()
{
    ui.noDynamiteButton->visible = true;
    ui.noDynamiteWait->setEnabled(false);
}

void GameScreen::slowLionTapped()
{
    if (isOver)
        return;
    playSound(Sound::Effect);
    ui.lionWalk->setInterval(game::ms::slowLionTick);
    slowLionOn = true; // shorter steps as well, read by the lion's walk
    ui.slowLionEnd->setInterval(game::ms::slowLion);
    ui.slowLionButton->visible = false;
    // SLOWLION is written only when an item is paid, never as 0 when used up.
    consumePowerUp(slowLionItems, slowLionUsed, *ui.slowLionWait, *ui.slowLionWaitPicture, keys::slowLion, false);
}

void GameScreen::endSlowLion()
{
    ui.lionWalk->setInterval(game::ms::lionTick);
    slowLionOn = false;
}

void GameScreen::endSlowLionWait()
{
    ui.slowLionButton->visible = true;
    ui.slowLionWait->setEnabled(false);
}

} // namespace tarovin
