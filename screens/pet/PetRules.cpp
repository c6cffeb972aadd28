/*
 * Holds the pet's arithmetic as free functions over plain values, so the screen only feeds stored
 * numbers in and stores what comes back.
 */
#include "PetRules.h"

#include "store/Numbers.h"

namespace tarovin::pet {

double reversePercent(double value)
{
    if (value >= 0 && value <= 100)
        return 100 - value;
    return value;
}

qint16 closenessAfterNewDay(qint16 closeness, qint16 satiety, qint16 mood)
{
    // Mood 40 and satiety 30 give (60 + 70) / 5 = 26, so closeness 50 becomes 24; mood 60 and
    // satiety 50 give 18, which is forgiven.
    double loss = (reversePercent(mood) + reversePercent(satiety)) / 5;
    // Small neglect is forgiven; only a lion that is clearly unhappy and
    // hungry together grows apart.
    if (loss <= 20)
        loss = 0;
    // This comes after the forgiving step, so a 100/100 lion turns its zero loss into a gain of 5,
    // held at 100 below.
    if (satiety == 100 && mood == 100)
        loss -= 5;
    const qint64 result = roundHalfEven(closeness - loss);
    return toInt16(result >= fullPercent ? fullPercent : result);
}

qint16 afterTimeAway(qint16 value, qint32 awayMinutes, int minutesPerPoint)
{
    // Satiety 80 after 90 minutes at 30 minutes per point gives 80 - 3 = 77.
    return toInt16(roundHalfEven(value - double(awayMinutes) / minutesPerPoint));
}

qint16 raisedAtMost100(qint16 value, int step)
{
    const qint64 result = qint64(value) + step;
    return toInt16(result > fullPercent - 1 ? fullPercent : result);
}

qint16 lowered(qint16 value, int step)
{
    return toInt16(qint64(value) - step);
}

QDate dateOr(qint16 year, qint16 month, qint16 day, const QDate& fallback)
{
    const QDate date(year, month, day);
    return date.isValid() ? date : fallback;
}

QTime timeOr(qint16 hour, qint16 minute, const QTime& fallback)
{
    const QTime time(hour, minute);
    return time.isValid() ? time : fallback;
}

Spot settled(int left, bool adult)
{
    if (left >= room::farRight || left <= room::farLeft)
        left = room::middle;
    int top = room::floorTop;
    // An adult on the bed at Left 10000 ends at Top 4500 - 500 = 4000.
    if (left >= room::bedFrom && left <= room::bedTo && top > room::bedTop)
        top = room::bedTop;
    if (adult)
        top -= room::adultLift;
    return {left, top};
}

} // namespace tarovin::pet
