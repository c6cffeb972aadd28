/*
 * Builds and runs the achievements screen. design lays out the pictures, badges, labels and list;
 * onLoad makes sure every achievement key exists in the store; listTapped fills the labels for the
 * chosen row from the catalogue and the stored value of its key. Closing plays the click and
 * switches to the start screen.
 */
#include "AchievementsScreen.h"

#include "screens/award/Achievements.h"
#include "screens/ScreenNames.h"
#include "toolkit/Navigator.h"
#include "toolkit/Services.h"
#include "services/SoundPlayer.h"
#include "store/Keys.h"
#include "store/SettingsStore.h"

namespace tarovin {

namespace {

// The one sound used by both the list and the close button.
constexpr Sound clickSound = Sound::Click;

// The order in which the keys are armed; a key that exists keeps its value.
constexpr AchievementId armingOrder[] = {
    AchievementId::FirstCombo, AchievementId::TwentyDiamonds, AchievementId::FiftyDiamonds, AchievementId::AllPowerUpsSpent, AchievementId::TitleSecret,
    AchievementId::PetRaised,     AchievementId::TotemSaved,  AchievementId::AngryLion, AchievementId::PetRanAway, AchievementId::TenTotems,
};

} // namespace

// Sounds are left to finish, so the close click still plays through the switch to the menu.
AchievementsScreen::AchievementsScreen(Services& services) : MenuChild(services, screen::achievements, formSize::standard, OnLeaving::LetSoundsFinish) {}

void AchievementsScreen::design()
{
    background.name = QStringLiteral("bg_achievements");

    addImage(QStringLiteral("Avimg"), {8160, 840, 1815, 1815}, QStringLiteral("achievement")).tooltip =
        QStringLiteral("成就圖示");
    // The badge for an achieved selection lies over the other one and is
    // hidden to let it show.
    addImage(QStringLiteral("dachen_false"), {10200, 1680, 855, 855}, QStringLiteral("badge_notdone"));
    // The handle is kept so that each selection can show or hide this badge.
    ui.achievedBadge = &addImage(QStringLiteral("dachen_true"), {10200, 1680, 855, 855}, QStringLiteral("badge_done"));

    // Adds a label from UTF-8 name and caption with its font size, and returns it for further
    // settings.
    auto label = [this](const char* name, Rect r, const char* caption, double size) -> Control& {
        Control& c = addLabel(QString::fromUtf8(name), r, QString::fromUtf8(caption));
        c.fontSize = size;
        return c;
    };
    ui.name = &label("Avname", {8160, 3840, 5295, 735}, "成就名稱", 20.25);
    ui.name->align = Align::Center;
    Control& description = label("Avdes", {7920, 4680, 5535, 2055}, "成就敘述:選擇左側的成就", 15.75);
    description.align = Align::Center;
    description.foreColor = QStringLiteral("#404040");
    ui.description = &description;
    Control& rarity = label("Avlv", {10200, 840, 1815, 615}, "未知", 18);
    rarity.align = Align::Center;
    rarity.backColor = QStringLiteral("#00FFCC");
    ui.rarity = &rarity;
    ui.achievedCaption = &label("dachentxt", {11280, 1920, 1815, 615}, "未知", 18);

    Control& list = addListBox(QStringLiteral("ListAv"), {960, 840, 6615, 6690}, {});
    // The list follows the catalogue's order, so list index i is catalogue row i; listTapped
    // depends on this.
    for (const Achievement& a : achievementCatalogue())
        list.items << a.name;
    list.backColor = QStringLiteral("#D8F8F0");
    list.fontSize = 15.75;
    list.onClick = [this] { listTapped(); };
    ui.list = &list;

    closesOnEscape(
        addButton(*this, {"Aboutexit", {13080, 240, 735, 735}, "btn_close", "關閉", &AchievementsScreen::closeTapped}));
}

void AchievementsScreen::onLoad()
{
    sv.sound.preload(clickSound);
    // Read again on each load, not once at construction.
    soundOpt = SoundOption(sv.store.get(keys::soundOpt));
    // Runs on every load; ensure leaves existing values alone, so only missing keys are added.
    for (AchievementId id : armingOrder)
        sv.store.ensure(achievement(id).key);
}


void AchievementsScreen::listTapped()
{
    playSound(clickSound);
    const int i = ui.list->listIndex;
    // listIndex is out of range when nothing is selected. In that case the click has already
    // played, but the labels keep their last text.
    if (i < 0 || i >= int(achievementCatalogue().size()))
        return;
    const Achievement& a = achievementCatalogue()[size_t(i)];

    // The list text is the catalogue name, because the list was filled from the catalogue.
    ui.name->caption = ui.list->itemText(i);
    // Only the exact achieved value counts. Armed or any other stored value shows the achievement
    // as not achieved.
    const bool achieved = sv.store.get(a.key) == keys::awardAchieved;
    ui.achievedBadge->visible = achieved;
    // The hidden achievement tells how to earn it only once it is earned.
    const bool hidden = a.key == achievement(AchievementId::TitleSecret).key;
    ui.description->caption = hidden && !achieved ? QStringLiteral("?????") : a.description;
    ui.rarity->caption = a.rarity;
    ui.rarity->backColor = a.rarityColor;
    ui.achievedCaption->caption = achieved ? QStringLiteral("已達成") : QStringLiteral("未達成");
}

void AchievementsScreen::closeTapped()
{
    playSound(clickSound);
    sv.navigator.switchTo(screen::start, *this);
}

} // namespace tarovin
