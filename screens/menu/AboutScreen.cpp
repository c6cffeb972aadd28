/*
 * Builds the about screen and gives its lion head two moods. design lays out the credit, version
 * and guide labels, the clickable head, a hidden anger mark and a speech box. onLoad preloads the
 * three sounds and starts the lion calm. A click plays the roar that fits the current mood. A
 * double-click makes the lion angry until the next load, showing the mark, changing the speech and
 * unlocking an achievement; the close button returns to the start screen.
 */
#include "AboutScreen.h"

#include "Version.h"
#include "screens/ScreenNames.h"
#include "screens/award/Achievements.h"
#include "toolkit/Navigator.h"
#include "toolkit/Palette.h"
#include "toolkit/Services.h"
#include "services/SoundPlayer.h"
#include "store/Keys.h"
#include "store/SettingsStore.h"

#include <QDate>

namespace tarovin {

namespace {
const QString calmSpeech = QStringLiteral("我的名字叫小獅，英文名叫vexo喔！");
const QString angrySpeech = QStringLiteral("我要生氣了喔！");
constexpr Sound clickSound = Sound::Click;
constexpr Sound calmSound = Sound::Roar;
constexpr Sound angrySound = Sound::HurtRoar;

// The release day as the about screen writes it, without leading zeros: 2026/5/18.
QString releaseDay()
{
    // The build's date must be in ISO form; an unparsable one gives an invalid QDate, which Qt
    // writes as an empty day.
    return QDate::fromString(QStringLiteral(TAROVIN_RELEASE_DATE), Qt::ISODate).toString(QStringLiteral("yyyy/M/d"));
}
} // namespace

AboutScreen::AboutScreen(Services& services) : MenuChild(services, screen::about, formSize::standard) {}

void AboutScreen::design()
{
    background.name = QStringLiteral("bg_about");

    const LabelSpec labels[] = {
        {"Label1", {960, 840, 12495, 495}, QStringLiteral("開發者:伍朵(嘴上說討厭獅子，其實最愛小獅了)")},
        {"Label3", {960, 1800, 12495, 495}, QStringLiteral("版本:") + QStringLiteral(TAROVIN_VERSION)},
        {"Label4", {960, 2280, 12495, 495}, QStringLiteral("版本發布日:") + releaseDay()},
        {"Label5", {960, 2760, 12495, 495}, QStringLiteral("遊戲介紹:按下獅子即可拿分")},
        {"Label6", {960, 3240, 12735, 855},
         QStringLiteral("玩法:按下沒有炸藥的獅子可以加分，按下炸藥獅子會結束遊戲，可以懸停在道具扭看說明，須注意能量值喔")},
        {"Label7", {960, 4200, 12495, 495},
         QStringLiteral("本次更新:道具補充有效、聲音多播放、BGM(測試版)、成就、寵物、字體全面升級")},
    };
    // Every label also gets the night caption colour alongside its daytime brown.
    for (Control* label : addLabels(labels, {14.25, palette::captionBrown}))
        label->nightForeColor = palette::nightCaption;

    Control& head = addImage(QStringLiteral("Vexohead"), {1200, 6600, 1215, 1215}, QStringLiteral("lion_head"));
    head.tooltip = QStringLiteral("點我");
    head.onClick = [this] { lionHeadTapped(); };
    head.onDblClick = [this] { lionHeadDoubleTapped(); };

    Control& mark = addImage(QStringLiteral("angry"), {1920, 6960, 240, 240}, QStringLiteral("anger_mark"));
    mark.visible = false;
    // Kept so the double-click can show the mark later.
    ui.angerMark = &mark;

    Control& speech = addTextBox(QStringLiteral("Say"), {2760, 6480, 7575, 1335}, calmSpeech);
    speech.fontSize = 15.75;
    speech.foreColor = palette::captionBrown;
    // Kept so the double-click can swap in the angry speech.
    ui.speech = &speech;

    closesOnEscape(addButton(*this, {"Aboutexit", {13080, 240, 735, 735}, "btn_close", "關閉", &AboutScreen::closeTapped}));

    ui.notice = addAchievementNotice(*this);
}

void AboutScreen::onLoad()
{
    for (Sound sound : {clickSound, calmSound, angrySound})
        sv.sound.preload(sound);
    // Read from the store at each load rather than kept from an earlier visit.
    soundOpt = SoundOption(sv.store.get(keys::soundOpt));
    // Each load starts the lion calm, whatever the last visit left.
    isAngry = false;
}

void AboutScreen::lionHeadTapped()
{
    // Once angry, every later click plays the hurt roar instead of the calm one.
    playSound(isAngry ? angrySound : calmSound);
}

void AboutScreen::lionHeadDoubleTapped()
{
    ui.angerMark->visible = true;
    ui.speech->caption = angrySpeech;
    isAngry = true;
    playSound(angrySound);
    unlockAchievement(*this, ui.notice, AchievementId::AngryLion);
}

void AboutScreen::closeTapped()
{
    playSound(clickSound);
    sv.navigator.switchTo(screen::start, *this);
}

} // namespace tarovin
