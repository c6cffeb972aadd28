#include "GameScreen.h"

#include "screens/award/Achievements.h"
#include "toolkit/Services.h"
#include "store/Keys.h"
#include "store/Numbers.h"
#include "store/SettingsStore.h"

namespace tarovin {

namespace {
constexpr int totemRisePerTick = 500; // twips, each tick of the totem's rise
} // namespace

void GameScreen::loseGame()
{
    // Any count but 0 is a totem, a negative one included: that is how the
    // shop and the store have always treated it.
    if (totemItems != 0) {
        Control& totem = *ui.totem;
        totem.top = totemStartTop;
        ui.totemRise->setEnabled(true);
        if (energy <= game::totemLowEnergy)
            addEnergy(game::totemEnergy);
        showEnergy();
        totem.visible = true;
        playSound(Sound::Totem);
        ui.totemShow->setEnabled(true);
        ui.totemShow->setInterval(game::ms::totemShow); // a second totem within the showing starts the rise again
        // Stops at the 16-bit floor instead of wrapping round to a full stock.
        totemItems = toInt16(qint64(totemItems) - 1);
        sv.store.save(keys::totem, totemItems);
        ++totemsSpent;
        ui.diamond->visible = true;
        unlockAchievement(*this, ui.notice, AchievementId::TotemSaved);
        return;
    }

    playSound(Sound::GameOver);
    ui.finalScoreCaption->caption = QString::number(score);

    auto setVisible = [](std::initializer_list<Control*> controls, bool visible) {
        for (Control* c : controls)
            c->visible = visible;
    };
    setVisible({ui.scoreCoin, ui.scoreCaption, ui.lion, ui.dynamiteLion}, false);
    setVisible({ui.gameOverPicture, ui.gameOverReason, ui.gameOverOk}, true);
    setVisible({ui.doubleCoinsButton, ui.noDynamiteButton, ui.slowLionButton}, false);
    // The dynamite lion ambles on behind the view, barely.
    ui.dynamiteLionWalk->setInterval(game::ms::dynamiteLionTickAfterGameOver);
    setVisible({ui.energyIcon, ui.energyCaption, ui.energyBarBack, ui.energyBar, ui.bottle, ui.dynamiteWater}, false);
    isOver = true;
    background = ui.gameOverBackground->picture;

    setVisible({ui.bestScoreCaption, ui.bestScoreCoin}, false);
    setVisible({ui.finalScoreTitle, ui.finalScoreCaption}, true);
    ui.ironMedal->visible = false;
    ui.nextPickUp->setEnabled(false);
    ui.comboCaption->visible = false;
    ui.comboEnd->setEnabled(false);
    ui.totem->visible = false;
    setVisible({ui.doubleCoinsWaitPicture, ui.noDynamiteWaitPicture, ui.slowLionWaitPicture, ui.frameRateCaption},
               false);
    ui.frameCount->setEnabled(false);
    showResults();
    // A diamond on show stays and can still be collected; the power-up timers
    // run on and may bring their buttons back over this view.
}

void GameScreen::raiseTotem()
{
    ui.totem->top -= totemRisePerTick;
}

void GameScreen::hideTotem()
{
    ui.totem->visible = false;
    ui.totemShow->setEnabled(false);
    ui.totemRise->setEnabled(false);
}

void GameScreen::gameOverOkTapped()
{
    playSound(Sound::Click);
    leaveToMenu();
}

} // namespace tarovin
