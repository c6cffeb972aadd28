#include "GameScreen.h"

#include "toolkit/Platform.h"
#include "toolkit/Services.h"

namespace tarovin {

namespace {

// One step of a walking lion; at a turn its picture becomes the one that
// faces the new direction.
void walk(Control& lion, int& dir, int step, const GameScreen::Facing& facing)
{
    const game::Walk w = game::walked(lion.left, lion.width, dir, step, GameScreen::scaleWidth);
    lion.left = w.left;
    dir = w.dir;
    if (w.turned)
        lion.picture = dir == 1 ? facing.right : facing.left;
}

} // namespace

void GameScreen::walkLion()
{
    walk(*ui.lion, lionDirection, slowLionOn ? game::slowLionStep : game::lionStep, lionFacing);
}

void GameScreen::walkDynamiteLion()
{
    walk(*ui.dynamiteLion, dynamiteLionDirection, game::dynamiteLionStep, dynamiteLionFacing);
}

bool GameScreen::rectanglesMeet(const Control& a, const Control& b)
{
    // Rectangles that only touch count as meeting.
    return !(a.left + a.width < b.left || a.left > b.left + b.width || a.top + a.height < b.top
             || a.top > b.top + b.height);
}

void GameScreen::placeBottle()
{
    if (isOver)
        return;
    ui.bottle->left = drawLeft();
    ui.bottle->visible = true;
}

void GameScreen::placeDynamiteWater()
{
    if (isOver)
        return;
    ui.dynamiteWater->left = drawLeft();
    ui.dynamiteWater->visible = true;
}

void GameScreen::placePickUp()
{
    // The game over stops this timer, but a double-coins button that comes
    // back over the game-over view could start it again: nothing new is
    // placed once the game has ended.
    if (isOver)
        return;
    sv.random.seedFromClock();
    pickUpKind = game::pickKind(sv.random.next());
    lastDrawnLeft = drawLeft();
    Control& pickUp = game::isDiamond(pickUpKind) ? *ui.diamond : *ui.ironMedal;
    pickUp.left = lastDrawnLeft;
    pickUp.visible = true;
}

} // namespace tarovin
