#pragma once

#include "screens/award/Achievements.h"
#include "screens/MenuChild.h"

#include <QtGlobal>

#include <array>
#include <cstddef>

namespace tarovin {

// The virtual pet: one lion whose whole life is a few numbers in the store.
// Nothing moves while the screen is closed; the time that passed is applied
// when it opens, from the date and time of the previous opening that leaving
// the screen writes.
class PetScreen final : public MenuChild {
public:
    explicit PetScreen(Services& services);

    void onLoad() override;

    // Brings pictures, captions, visible controls and the two pet awards up
    // to date from the working values. Every change of the state ends here.
    void showState();
    // Lowers satiety and mood by the minutes since the previous opening.
    void applyTimeAway();

    // Care and adoption.
    void feedTapped();
    void playTapped();
    void washTapped();
    void useGiftBoxTapped();
    void closeTapped();

    // Touching and dragging the lion.
    void lionPressed(MouseButton button, int x, int y);
    void lionDragged(MouseButton button, int x, int y);
    void lionReleased(MouseButton button, int x, int y);

    // The lion's own life while the screen is open.
    void walkStep();
    void maybeTurn();
    void wakeUp();
    void hideFeederNotice();

    // The working values, for the screen's own tests.
    qint16 satiety = 0;
    qint16 mood = 0;
    qint16 closeness = 0;
    qint16 cleanliness = 0;
    qint16 stage = 0;
    qint32 giftBoxes = 0;
    // Automatic feeders owned, as the store counts them.
    qint32 feeders = 0;
    bool looksWell = false;
    qint16 walkDirection = 1;
    // Walking ticks since the last nap; kept from one visit to the next.
    qint16 ticksSinceNap = 0;
    bool sleeping = false;
    bool dragging = false;

protected:
    void design() override;
    void beforeLeaving() override;

private:
    // The lion's looks; the last one that applies is the one it shows.
    enum class Look { Well, Dirty, Hungry, Sad };
    static constexpr size_t lookCount = size_t(Look::Sad) + 1;
    // The lion's own clock: a walking step, a chance to turn about, a nap.
    static constexpr int walkStepMs = 67;
    static constexpr int turnChanceMs = 1670;
    static constexpr int napMs = 10000;
    // How long the word that a feeder stepped in stays up: long enough to be
    // read twice.
    static constexpr int feederNoticeMs = 6000;

    struct Ui {
        Control* lion = nullptr;
        Control* stageCaption = nullptr;
        // The hidden holders of the looks, by Look.
        std::array<Control*, lookCount> lookHolders{};
        Control* satietyCaption = nullptr;
        Control* moodCaption = nullptr;
        Control* closenessCaption = nullptr;
        Control* feedButton = nullptr;
        Control* playButton = nullptr;
        Control* washButton = nullptr;
        Control* giftBox = nullptr;
        Control* giftQuestion = nullptr;
        Control* useGiftBoxButton = nullptr;
        Timer* napTimer = nullptr;
        Control* feederNotice = nullptr;
        Timer* feederNoticeTimer = nullptr;
        AchievementNotice notice;
    };
    Ui ui;

    void readCare();
    void applyNewDay();
    void useFeeder();
    void showFeederNotice();
    void settle();
    void lookTo(Look look);
    void faceTo(qint16 direction);
    bool isAdult() const;

    qint16 todayYear = 0, todayMonth = 0, todayDay = 0;
    qint16 openHour = 0, openMinute = 0;
    qint32 awayMinutes = 0;
    int grabX = 0, grabY = 0;
};

} // namespace tarovin
