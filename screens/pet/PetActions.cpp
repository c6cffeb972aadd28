// What the player does on the pet screen, and the lion's own walking and
// sleeping while the screen stays open.
#include "PetScreen.h"

#include "PetRules.h"
#include "screens/ScreenNames.h"
#include "toolkit/Dialogs.h"
#include "toolkit/Navigator.h"
#include "toolkit/Platform.h"
#include "toolkit/Services.h"
#include "store/Keys.h"
#include "store/Numbers.h"
#include "store/SettingsStore.h"

namespace tarovin {

using namespace pet;

namespace {

constexpr int feedStep = 13;
constexpr int playStep = 5;
constexpr int touchCost = 5;   // mood lost when an unwell lion is touched
constexpr int napCost = 8;     // satiety lost at every nap
constexpr int ticksBeforeNap = 250;
// A turn draw picks one of three: turn left, turn right, or walk on.
constexpr int turnChoices = 3;
constexpr int turnLeft = 1;
constexpr int turnRight = 2;

} // namespace

void PetScreen::feedTapped()
{
    playSound(Sound::Eat);
    satiety = raisedAtMost100(satiety, feedStep);
    cleanliness = Dirty; // eating makes a mess of the mane
    sv.store.saveAll({{keys::satiety, satiety}, {keys::cleanliness, cleanliness}});
    showState();
}

void PetScreen::playTapped()
{
    playSound(Sound::Happy);
    mood = raisedAtMost100(mood, playStep);
    sv.store.save(keys::mood, mood);
    showState();
}

void PetScreen::washTapped()
{
    playSound(Sound::Water);
    cleanliness = Clean;
    sv.store.save(keys::cleanliness, cleanliness);
    showState();
}

void PetScreen::useGiftBoxTapped()
{
    playSound(Sound::Click);
    if (giftBoxes >= 1) {
        // One batch: a gift box is never spent without the cub it brings,
        // and the cub starts where the first lion of a fresh store does.
        --giftBoxes;
        const auto asNew = [](const StoreKey& key) { return SettingsStore::Entry{key, key.ensuredAs.value()}; };
        sv.store.saveAll({{keys::gift, giftBoxes},
                          {keys::petStage, Cub},
                          asNew(keys::mood),
                          asNew(keys::satiety),
                          asNew(keys::cleanliness),
                          asNew(keys::closeness)});
        readCare();
        // A lion adopted later keeps the birth date of the first opening.
        sv.store.ensure(keys::birthYear, todayYear);
        sv.store.ensure(keys::birthMonth, todayMonth);
        sv.store.ensure(keys::birthDay, todayDay);
        stage = toInt16(sv.store.get(keys::petStage));
        showState();
        return;
    }
    if (sv.dialogs.messageBox(QStringLiteral("獅子禮物盒不足，是否打開商店"), MsgButtons::YesNo, MsgIcon::None,
                              gameTitle)
        != MsgYes)
        return;
    // Leaving this screen opens the menu on the way; close it again so that
    // the shop is the one screen left open.
    sv.navigator.load(screen::shop);
    sv.navigator.show(screen::shop);
    sv.navigator.unload(*this);
    sv.navigator.unload(screen::start);
}

void PetScreen::closeTapped()
{
    playSound(Sound::Click);
    sv.navigator.switchTo(screen::start, *this);
}

void PetScreen::lionPressed(MouseButton button, int x, int y)
{
    if (button == MouseButton::Left) {
        dragging = true;
        grabX = x;
        grabY = y;
    }
    // Every press is a touch, also one that starts a drag.
    if (looksWell) {
        playSound(stage == Cub ? Sound::Happy : Sound::Roar);
        return;
    }
    playSound(stage == Cub ? Sound::CubCry : Sound::HurtRoar);
    mood = lowered(mood, touchCost);
    sv.store.save(keys::mood, mood);
    showState();
}

void PetScreen::lionDragged(MouseButton, int x, int y)
{
    if (!dragging)
        return;
    // x and y are inside the lion as it stands now, so the grab point stays
    // under the pointer; the lion may follow it beyond the window's edges.
    Control& lion = *ui.lion;
    lion.left = toInt32(qint64(lion.left) + x - grabX);
    lion.top = toInt32(qint64(lion.top) + y - grabY);
}

void PetScreen::lionReleased(MouseButton, int, int)
{
    dragging = false;
    settle();
}

void PetScreen::settle()
{
    Control& lion = *ui.lion;
    const Spot spot = settled(lion.left, isAdult());
    lion.left = spot.left;
    lion.top = spot.top;
}

void PetScreen::walkStep()
{
    if (dragging || sleeping)
        return;
    Control& lion = *ui.lion;
    lion.left += walkDirection * room::step;
    if (lion.left + lion.width >= room::width)
        faceTo(-1);
    if (lion.left <= 0)
        faceTo(1);
    settle();

    // The walk goes on with no lion in the room too, so an open screen
    // always makes the lion hungrier.
    ++ticksSinceNap;
    if (ticksSinceNap >= ticksBeforeNap) {
        sleeping = true;
        ui.napTimer->setEnabled(true);
        ui.napTimer->setInterval(napMs);
        ticksSinceNap = 0;
        satiety = lowered(satiety, napCost);
        showState();
        sv.store.save(keys::satiety, satiety);
    }
}

void PetScreen::maybeTurn()
{
    if (dragging || sleeping)
        return;
    const int draw = int(integerPart(sv.random.next() * turnChoices + 1));
    if (draw == turnLeft && walkDirection == 1)
        faceTo(-1);
    if (draw == turnRight && walkDirection == -1)
        faceTo(1);
}

void PetScreen::faceTo(qint16 direction)
{
    // Turning mirrors the look the lion has, so a hungry, dirty or sad lion
    // still shows it when it walks the other way.
    walkDirection = direction;
    ui.lion->picture.mirrored = direction == -1;
}

void PetScreen::wakeUp()
{
    ui.napTimer->setEnabled(false);
    sleeping = false;
}

} // namespace tarovin
