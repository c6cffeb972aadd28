#include "PetScreen.h"

#include "PetRules.h"
#include "screens/ScreenNames.h"
#include "screens/award/Achievements.h"
#include "toolkit/Palette.h"
#include "toolkit/Platform.h"
#include "toolkit/Services.h"
#include "services/Days.h"
#include "services/SoundPlayer.h"
#include "store/Keys.h"
#include "store/Numbers.h"
#include "store/SettingsStore.h"

#include <algorithm>
#include <iterator>

namespace tarovin {

using namespace pet;

namespace {

// Satiety falls one point per half hour away, mood one per 40 minutes, but
// only after a full hour (satiety) or 80 minutes (mood): a short break costs
// nothing.
constexpr int satietyMinutesPerPoint = 30;
constexpr int moodMinutesPerPoint = 40;
constexpr int satietyFallsAfter = 60;
constexpr int moodFallsAfter = 80;
// A lion grows up a week after its birth date, and one left alone for three
// days is gone for that visit.
constexpr int daysToGrowUp = 7;
constexpr int daysToLeave = 3;
// Closeness at or below this on opening: the lion runs away for good.
constexpr int runawayCloseness = 5;
// A lion an automatic feeder looked after: fed up, and close enough to the
// player that it does not try to leave again the next day.
constexpr int fedByFeederSatiety = fullPercent;
constexpr int fedByFeederClosenessAtLeast = 20;
// At or below these the lion looks hungry or sad.
constexpr int hungryAtMost = 20;
constexpr int sadAtMost = 20;

static_assert(keys::petStage.ensuredAs == NoLion, "a fresh store has no lion yet");
static_assert(keys::petStage.low == NoLion && keys::petStage.high == RanAway, "the stages are all the store holds");
static_assert(keys::cleanliness.ensuredAs == Clean, "a new lion is clean");
static_assert(keys::cleanliness.low == Dirty && keys::cleanliness.high == Clean, "a mane is dirty or clean");

} // namespace

PetScreen::PetScreen(Services& services) : MenuChild(services, screen::pet, formSize::wide) {}

void PetScreen::design()
{
    background.name = QStringLiteral("bg_pet");

    const LabelSpec title[] = {{"Title", {6360, 480, 1215, 735}, QStringLiteral("寵物")}};
    const auto [titleLabel] = addLabels(title, {24, QStringLiteral("#FFFF80"), Align::Center});

    // The stage and the gift box's question, in the captions' brown. The
    // stage sits a little lower than the sign above it reaches, so its words
    // stay clear of the sign's frame.
    const LabelSpec captions[] = {
        {"petname", {4680, 1230, 4455, 615}, QStringLiteral("目前沒有獅子")},
        {"nopettxt", {4560, 4440, 4575, 615}, QStringLiteral("是否使用「獅子禮物盒」")},
    };
    const auto [stageCaption, giftQuestion] = addLabels(captions, {18, palette::captionBrown, Align::Center});
    ui.stageCaption = stageCaption;
    ui.giftQuestion = giftQuestion;
    ui.giftQuestion->visible = false;

    // Hidden holders of the lion's looks, in the order of Look; the lion takes
    // the picture of one.
    struct LookHolder {
        Look look;
        const char* name;
        Rect rect;
        const char* picture;
    };
    static constexpr LookHolder lookHolders[] = {
        {Look::Well, "Image1", {1320, 1560, 1095, 765}, "lion"},
        {Look::Dirty, "Image2", {1320, 2400, 1095, 765}, "lion_dirty"},
        {Look::Hungry, "Image3", {1320, 3360, 1095, 765}, "lion_hungry"},
        {Look::Sad, "Image4", {1320, 4320, 1095, 765}, "lion_sad"},
    };
    static_assert(std::size(lookHolders) == lookCount, "one holder for every Look");
    static_assert([] {
        for (size_t i = 0; i < lookCount; ++i)
            if (lookHolders[i].look != Look(i))
                return false;
        return true;
    }(), "the holders must follow the order of Look");
    const QString wellPicture = QString::fromUtf8(lookHolders[size_t(Look::Well)].picture);

    // A grown lion in the middle of the floor, until the stage says otherwise.
    Control& lion = addImage(QStringLiteral("Vexo"),
                             {room::middle, room::floorTop, room::adultSize.width, room::adultSize.height}, wellPicture);
    ui.lion = &lion;
    lion.cursor = Cursor::SizeAll;
    lion.onMouseDown = [this](MouseButton b, int x, int y) { lionPressed(b, x, y); };
    lion.onMouseMove = [this](MouseButton b, int x, int y) { lionDragged(b, x, y); };
    lion.onMouseUp = [this](MouseButton b, int x, int y) { lionReleased(b, x, y); };

    for (const LookHolder& h : lookHolders) {
        Control& c = addImage(QString::fromUtf8(h.name), h.rect, QString::fromUtf8(h.picture));
        c.visible = false;
        ui.lookHolders[size_t(h.look)] = &c;
    }
    // The well look facing left, kept beside its holder.
    Control& mirror = addImage(QStringLiteral("re2"), {2520, 1800, 735, 495}, wellPicture);
    mirror.picture.mirrored = true;
    mirror.visible = false;

    ui.giftBox = &addImage(QStringLiteral("ImageGift"), {5520, 1920, 2700, 2700}, QStringLiteral("gift_box"));
    ui.giftBox->visible = false;

    // The three values, in black on a colour of their own.
    const LabelSpec values[] = {
        {"foodtxt", {4800, 7680, 2895, 615}, QStringLiteral("飽食度:100%"), {}, QStringLiteral("#B97A57")},
        {"happytxt", {7920, 7680, 2895, 615}, QStringLiteral("心情值:50%"), {}, QStringLiteral("#FFFF00")},
        {"lovetxt", {11040, 7680, 2895, 615}, QStringLiteral("親密度:10%"), {}, QStringLiteral("#FF7FBF")},
    };
    const auto [satietyCaption, moodCaption, closenessCaption] =
        addLabels(values, {17, QStringLiteral("#000000"), Align::Center});
    ui.satietyCaption = satietyCaption;
    ui.moodCaption = moodCaption;
    ui.closenessCaption = closenessCaption;

    ui.notice = addAchievementNotice(*this);

    // Word that a feeder looked after the lion, over the room's wall, in the
    // brown of the captions on a light panel like the game's boxes.
    const LabelSpec feederNotice[] = {{"autofoodtxt", {2985, 2100, 8400, 1215}, QString(), {}, palette::panelCream}};
    const auto [feederNoticeLabel] = addLabels(feederNotice, {16, palette::captionBrown, Align::Center});
    ui.feederNotice = feederNoticeLabel;
    ui.feederNotice->visible = false;
    ui.feederNoticeTimer = &addTimer(QStringLiteral("TimerAutofood"), false, feederNoticeMs, [this] { hideFeederNotice(); });

    const ButtonSpec<PetScreen> buttons[] = {
        {"use", {6000, 5040, 1867, 767}, "btn_use", "使用獅子禮物盒", &PetScreen::useGiftBoxTapped},
        {"Food", {240, 7680, 735, 735}, "btn_food", "餵食", &PetScreen::feedTapped},
        {"Play", {1200, 7680, 735, 735}, "btn_play_pet", "玩樂", &PetScreen::playTapped},
        {"clear", {2160, 7680, 735, 735}, "btn_clean", "清理", &PetScreen::washTapped},
        {"Close", {13080, 240, 735, 735}, "btn_close", "關閉", &PetScreen::closeTapped},
    };
    const auto [useGiftBoxButton, feedButton, playButton, washButton, closeButton] = addButtons(*this, buttons);
    ui.useGiftBoxButton = useGiftBoxButton;
    ui.feedButton = feedButton;
    ui.playButton = playButton;
    ui.washButton = washButton;
    ui.useGiftBoxButton->visible = false;
    closeButton->backColor = QStringLiteral("#FF8080");
    closesOnEscape(*closeButton);

    addTimer(QStringLiteral("Timer1"), true, walkStepMs, [this] { walkStep(); });
    addTimer(QStringLiteral("Timer2"), true, turnChanceMs, [this] { maybeTurn(); });
    ui.napTimer = &addTimer(QStringLiteral("Timersleep"), false, napMs, [this] { wakeUp(); });

    QStringList frontToBack;
    for (const Control* c : {ui.notice.text, ui.feederNotice, &mirror, ui.giftQuestion, ui.giftBox, ui.closenessCaption,
                             ui.moodCaption, ui.satietyCaption, ui.lookHolders[size_t(Look::Sad)],
                             ui.lookHolders[size_t(Look::Hungry)], ui.lookHolders[size_t(Look::Dirty)],
                             ui.lookHolders[size_t(Look::Well)], ui.lion, ui.stageCaption, titleLabel})
        frontToBack << c->name;
    stackFrontToBack(frontToBack);
}

void PetScreen::readCare()
{
    SettingsStore& store = sv.store;
    satiety = toInt16(store.get(keys::satiety));
    cleanliness = toInt16(store.get(keys::cleanliness));
    mood = toInt16(store.get(keys::mood));
    closeness = toInt16(store.get(keys::closeness));
}

bool PetScreen::isAdult() const
{
    return stage == Adult;
}

void PetScreen::onLoad()
{
    SettingsStore& store = sv.store;

    // Every opening starts with an awake lion facing right; a new window has
    // no mouse button held on it.
    walkDirection = 1;
    sleeping = false;
    dragging = false;

    const QDateTime now = sv.clock.now();
    const QDate today = now.date();
    const QTime openTime(now.time().hour(), now.time().minute());
    todayYear = toInt16(today.year());
    todayMonth = toInt16(today.month());
    todayDay = toInt16(today.day());
    openHour = toInt16(openTime.hour());
    openMinute = toInt16(openTime.minute());

    for (const StoreKey& key : {keys::mood, keys::satiety, keys::cleanliness, keys::closeness, keys::petStage})
        store.ensure(key);

    for (Sound sound : {Sound::Click, Sound::Roar, Sound::HurtRoar, Sound::Happy, Sound::CubCry, Sound::Eat, Sound::Water})
        sv.sound.preload(sound);

    soundOpt = SoundOption(store.get(keys::soundOpt));
    readCare();
    stage = toInt16(store.get(keys::petStage));
    giftBoxes = store.get(keys::gift);
    feeders = store.get(keys::autoFood);

    store.ensure(keys::lastVisitYear, todayYear);
    store.ensure(keys::lastVisitMonth, todayMonth);
    store.ensure(keys::lastVisitDay, todayDay);
    store.ensure(keys::birthYear, todayYear);
    store.ensure(keys::birthMonth, todayMonth);
    store.ensure(keys::birthDay, todayDay);
    store.ensure(keys::lastVisitHour, openHour);
    store.ensure(keys::lastVisitMinute, openMinute);

    auto stored16 = [&store](const StoreKey& key) {
        return toInt16(store.get(key));
    };
    // Only an imported save can hold a date or time that does not exist; it
    // counts as today and now, so nothing is charged for it.
    const QDate lastDate = dateOr(stored16(keys::lastVisitYear), stored16(keys::lastVisitMonth),
                                  stored16(keys::lastVisitDay), today);
    const QTime lastTime = timeOr(stored16(keys::lastVisitHour), stored16(keys::lastVisitMinute), openTime);
    const QDate storedBirth = QDate(stored16(keys::birthYear), stored16(keys::birthMonth), stored16(keys::birthDay));
    const QDate birthDate = storedBirth.isValid() ? storedBirth : today;
    if (!storedBirth.isValid()) {
        // Repair it, or a lion with a broken birth date would never grow up.
        store.saveAll({{keys::birthYear, todayYear},
                       {keys::birthMonth, todayMonth},
                       {keys::birthDay, todayDay}});
    }

    // Only the two clock times count, not the dates: the days between are
    // handled by the daily closeness change and the absence rule below.
    awayMinutes = (openTime.hour() * 60 + openTime.minute()) - (lastTime.hour() * 60 + lastTime.minute());

    const qint32 daysSinceLastVisit = daysBetween(lastDate, today);
    if (daysSinceLastVisit >= 1)
        applyNewDay();

    // A lion about to run away, for good or for this visit, stays when the
    // player keeps a feeder for it.
    const bool hasLion = stage == Cub || stage == Adult;
    const bool wouldRunAway = closeness <= runawayCloseness || daysSinceLastVisit >= daysToLeave;
    const bool fedByFeeder = hasLion && wouldRunAway && feeders > 0;
    if (fedByFeeder)
        useFeeder();

    if (closeness <= runawayCloseness) {
        stage = RanAway;
        store.save(keys::petStage, RanAway);
    }

    showState();
    if (stage == Adult)
        ui.lion->top -= room::adultLift;

    applyTimeAway();

    // The adult stage is derived afresh at every opening and never stored.
    if (daysBetween(birthDate, today) >= daysToGrowUp) {
        if (stage == Cub) {
            stage = Adult;
            // Stand as tall as an adult that was already one: feet on the floor.
            ui.lion->top -= room::adultLift;
        }
        showState();
    }

    // Gone for this visit only: the stored stage comes back at the next
    // opening on the same day.
    if (daysSinceLastVisit >= daysToLeave && !fedByFeeder) {
        stage = RanAway;
        showState();
    }

    ui.feederNotice->visible = false;
    ui.feederNoticeTimer->setEnabled(false);
    if (fedByFeeder)
        showFeederNotice();
}

void PetScreen::useFeeder()
{
    satiety = fedByFeederSatiety;
    closeness = std::max<qint16>(closeness, fedByFeederClosenessAtLeast);
    --feeders;
    // One write: a lion looked after without a feeder used up, or the other
    // way round, would be a gift or a loss to the player.
    sv.store.saveAll({{keys::satiety, satiety}, {keys::closeness, closeness}, {keys::autoFood, feeders}});
}

void PetScreen::showFeederNotice()
{
    ui.feederNotice->caption =
        QStringLiteral("自動餵食器照顧了你的獅子，牠沒有離家出走。\n還剩 %1 個自動餵食器。").arg(feeders);
    ui.feederNotice->visible = true;
    ui.feederNoticeTimer->setEnabled(true);
}

void PetScreen::hideFeederNotice()
{
    ui.feederNotice->visible = false;
    ui.feederNoticeTimer->setEnabled(false);
}

void PetScreen::applyNewDay()
{
    closeness = closenessAfterNewDay(closeness, satiety, mood);
    sv.store.save(keys::closeness, closeness);
}

void PetScreen::applyTimeAway()
{
    // Before the clock time of the previous opening (a later day, earlier in
    // the day) nothing falls.
    if (awayMinutes >= satietyFallsAfter) {
        satiety = afterTimeAway(satiety, awayMinutes, satietyMinutesPerPoint);
        showState();
        sv.store.save(keys::satiety, satiety);
    }
    if (awayMinutes >= moodFallsAfter) {
        mood = afterTimeAway(mood, awayMinutes, moodMinutesPerPoint);
        showState();
        sv.store.save(keys::mood, mood);
    }
}

void PetScreen::lookTo(Look look)
{
    // The look comes from its holder, the facing from the way the lion walks.
    Picture& shown = ui.lion->picture;
    shown = ui.lookHolders[size_t(look)]->picture;
    shown.mirrored = walkDirection == -1;
}

void PetScreen::showState()
{
    // The last look that applies wins: sad over dirty over hungry.
    lookTo(Look::Well);
    looksWell = true;
    if (satiety <= hungryAtMost) {
        lookTo(Look::Hungry);
        looksWell = false;
    }
    if (cleanliness == Dirty) {
        lookTo(Look::Dirty);
        looksWell = false;
    }
    if (mood <= sadAtMost) {
        lookTo(Look::Sad);
        looksWell = false;
    }

    const bool hasLion = stage == Cub || stage == Adult;
    const bool noLion = stage == NoLion || stage == RanAway;
    // Any other stage (only an import can bring one) leaves the room as it is.
    if (hasLion || noLion) {
        Control& lion = *ui.lion;
        lion.visible = hasLion;
        if (stage == Cub) {
            lion.width = room::cubSize.width;
            lion.height = room::cubSize.height;
        } else if (stage == Adult) {
            lion.width = room::adultSize.width;
            lion.height = room::adultSize.height;
        }
        ui.stageCaption->caption = stage == Cub      ? QStringLiteral("目前有幼年獅子")
                                   : stage == Adult  ? QStringLiteral("目前有成年獅子")
                                   : stage == NoLion ? QStringLiteral("目前沒有獅子")
                                                     : QStringLiteral("獅子離家出走");
        for (Control* c : {ui.satietyCaption, ui.moodCaption, ui.closenessCaption, ui.feedButton, ui.playButton,
                           ui.washButton})
            c->visible = hasLion;
        for (Control* c : {ui.giftBox, ui.giftQuestion, ui.useGiftBoxButton})
            c->visible = noLion;
    }

    ui.satietyCaption->caption = QStringLiteral("飽食度:%1%").arg(satiety);
    ui.moodCaption->caption = QStringLiteral("心情值:%1%").arg(mood);
    ui.closenessCaption->caption = QStringLiteral("親密度:%1%").arg(closeness);

    if (hasLion)
        unlockAchievement(*this, ui.notice, AchievementId::PetRaised);
    if (stage == RanAway)
        unlockAchievement(*this, ui.notice, AchievementId::PetRanAway);

    if (hasLion) {
        sv.store.ensure(keys::birthYear, todayYear);
        sv.store.ensure(keys::birthMonth, todayMonth);
        sv.store.ensure(keys::birthDay, todayDay);
    }
}

void PetScreen::beforeLeaving()
{
    // The time of opening, not of leaving, is what the next opening compares
    // with: time spent on the screen counts as time away.
    sv.store.saveAll({{keys::lastVisitYear, todayYear},
                      {keys::lastVisitMonth, todayMonth},
                      {keys::lastVisitDay, todayDay},
                      {keys::lastVisitMinute, openMinute},
                      {keys::lastVisitHour, openHour}});
}

} // namespace tarovin
