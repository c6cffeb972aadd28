#include "GameScreen.h"

#include "screens/award/Achievements.h"
#include "toolkit/Services.h"
#include "store/Keys.h"
#include "store/SettingsStore.h"

namespace tarovin {

namespace {
constexpr int hopHeight = 500; // twips above the lane

QString comboText(int combo)
{
    return QStringLiteral("Combo ×") + QString::number(combo) + QLatin1Char('!');
}
} // namespace

void GameScreen::lionTapped()
{
    playSound(Sound::HurtRoar);

    addEnergy(game::tapEnergy);
    showEnergyLevel();

    score = game::scoreAfter(score, game::tapCoins(doubleCoinsOn));
    keepBestScore();
    showScore();
    markNewBest();

    // One hop above the lane however quickly the taps come: a lion lifted
    // further would reach the band of the lifted dynamite lion.
    ui.lion->top = laneTop - hopHeight;
    ui.hopEnd->setEnabled(true);
    ui.hopEnd->setInterval(game::ms::hop); // a second quick tap restarts the count: down after the last tap

    showEnergyColour();

    ++combo;
    // The coins rise from the tap now that it is known whether this tap ends a combo.
    showTapFeedback(game::tapCoins(doubleCoinsOn), combo == game::comboLength ? game::comboBonus(doubleCoinsOn) : 0);
    ui.comboEnd->setEnabled(true);
    ui.comboEnd->setInterval(game::ms::comboEnd);

    if (combo >= game::comboShownFrom) {
        Control& label = *ui.comboCaption;
        label.visible = true;
        label.left = ui.lion->left;
        label.caption = comboText(combo);
        if (combo == game::comboLength) {
            combo = 0;
            label.caption = comboText(combo);
            unlockAchievement(*this, ui.notice, AchievementId::FirstCombo);
            score = game::scoreAfter(score, game::comboBonus(doubleCoinsOn));
            showScore();
            // The bonus can lift the score past the best; a game ending now
            // must not leave a best below a score the player reached.
            keepBestScore();
            markNewBest();
        }
    }
}

void GameScreen::keepBestScore()
{
    // Once the best is reached every tap writes it again.
    if (score < bestScore)
        return;
    bestScore = score;
    showBestScore();
    sv.store.save(keys::maxScore, bestScore);
}

void GameScreen::endHop()
{
    ui.lion->top = laneTop;
    ui.hopEnd->setEnabled(false);
}

void GameScreen::endCombo()
{
    // Stays enabled: every tap restarts its count, so it fires a combo's gap
    // after the last one.
    ui.comboCaption->visible = false;
    combo = 0;
}

} // namespace tarovin
