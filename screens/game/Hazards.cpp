#include "GameScreen.h"

namespace tarovin {

void GameScreen::checkContact()
{
    // A meeting costs energy once, however many checks the overlap lasts.
    const bool touching = rectanglesMeet(*ui.lion, *ui.dynamiteLion);
    if (!touching) {
        inContact = false;
    } else if (!inContact) {
        inContact = true;
        payContactCost();
    }
}

void GameScreen::payContactCost()
{
    if (isOver)
        return;
    addEnergy(-game::contactCost);
    showEnergyLevel();
    if (energy == game::minEnergy) {
        // The reason goes first: a spent totem keeps the game going and the
        // text waits hidden.
        ui.gameOverReason->caption = QStringLiteral("你在獅群中餓壞了！");
        loseGame();
    }
    // After a spent totem this is the topped-up energy.
    showEnergyColour();
}

void GameScreen::bottleTapped()
{
    playSound(Sound::Effect);
    // The next bottle comes a full interval after this one was drunk.
    ui.nextBottle->setInterval(game::ms::bottleEvery);
    ui.bottle->visible = false;
    addEnergy(game::bottleEnergy);
    showEnergy();
}

void GameScreen::dynamiteWaterTapped()
{
    loseGame();
    ui.gameOverReason->caption = QStringLiteral("你喝到炸藥水了！");
    ui.dynamiteWater->visible = false;
}

void GameScreen::dynamiteLionTapped()
{
    // With a totem spent the dynamite lion stays and walks on.
    loseGame();
    ui.gameOverReason->caption = QStringLiteral("你被炸藥獅炸掉腦袋了！");
}

} // namespace tarovin
