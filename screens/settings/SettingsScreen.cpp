#include "SettingsScreen.h"

#include "store/SaveFile.h"
#include "screens/ScreenNames.h"
#include "toolkit/Dialogs.h"
#include "toolkit/Navigator.h"
#include "toolkit/Palette.h"
#include "toolkit/Platform.h"
#include "toolkit/Services.h"
#include "services/SoundPlayer.h"
#include "store/Keys.h"
#include "store/SettingsStore.h"

#include <limits>
#include <optional>

namespace tarovin {

namespace {

constexpr Sound clickSound = Sound::Click;
const QStringList saveFilters = {QStringLiteral("咕果存檔 (*.tvd)"), QStringLiteral("所有檔案 (*.*)")};

constexpr SoundOption soundOn = SoundOption::On;
constexpr SoundOption soundOff = SoundOption::Off;

// The music switch stands beside the sound switch, its caption before it as
// the sound switch's is.
constexpr int musicLeft = 5040;

// Keeps a box readable when a hand-edited file carries a very long key or value.
QString shortened(const QString& text)
{
    constexpr int most = 60;
    return text.size() <= most ? text : text.left(most) + QStringLiteral("…");
}

bool fitsInt32(qint64 n)
{
    return n >= std::numeric_limits<qint32>::min() && n <= std::numeric_limits<qint32>::max();
}

} // namespace

SettingsScreen::SettingsScreen(Services& services) : MenuChild(services, screen::settings, formSize::standard) {}

void SettingsScreen::design()
{
    background.name = QStringLiteral("bg_settings");

    // Centred captions in a control's usual size; the title is larger, and
    // the switch's caption stands at its left.
    const LabelSpec labels[] = {
        {"Title", {6360, 480, 1215, 735}, QStringLiteral("設定"), QStringLiteral("#FFFF80")},
        {"soundlb", {6480, 1200, 975, 615}, QStringLiteral("聲音")},
        {"Soundonftxt", {1440, 1920, 1215, 735}, QStringLiteral("音效"), QStringLiteral("#000000")},
        {"Musiconftxt", {musicLeft - 960, 1920, 1215, 735}, QStringLiteral("音樂"), QStringLiteral("#000000")},
        {"Label4", {6240, 2760, 1455, 615}, QStringLiteral("檔案")},
        {"Label2", {6480, 6720, 975, 615}, QStringLiteral("危險"), QStringLiteral("#C00000")},
    };
    const auto [title, soundSection, switchCaption, musicCaption, fileSection, dangerSection] =
        addLabels(labels, {Control().fontSize, QStringLiteral("#404040"), Align::Center});
    title->fontSize = 24;
    switchCaption->align = Align::Left;
    musicCaption->align = Align::Left;
    // At night the pattern behind the captions is evening blue.
    for (Control* c : {soundSection, switchCaption, musicCaption, fileSection})
        c->nightForeColor = palette::nightCaption;
    dangerSection->nightForeColor = QStringLiteral("#FFA59A");

    // Each switch is a pair of pictures in one place, on and off.
    struct SwitchPictures {
        const char* onName;
        const char* offName;
        Rect rect;
        const char* what;
        void (SettingsScreen::*onTapped)();
        void (SettingsScreen::*offTapped)();
    };
    const auto addSwitch = [this](const SwitchPictures& pair, Control*& onPicture, Control*& offPicture) {
        const QString what = QString::fromUtf8(pair.what);
        Control& on = addImage(QString::fromLatin1(pair.onName), pair.rect, QStringLiteral("switch_on"));
        on.onClick = [this, tapped = pair.onTapped] { (this->*tapped)(); };
        on.tooltip = what + QStringLiteral("：開");
        Control& off = addImage(QString::fromLatin1(pair.offName), pair.rect, QStringLiteral("switch_off"));
        off.onClick = [this, tapped = pair.offTapped] { (this->*tapped)(); };
        off.tooltip = what + QStringLiteral("：關");
        off.visible = false;
        onPicture = &on;
        offPicture = &off;
    };
    addSwitch({"Swich1", "Swich1_2", {2400, 1800, 1290, 855}, "音效", &SettingsScreen::soundOnSwitchTapped,
               &SettingsScreen::soundOffSwitchTapped},
              ui.soundOnSwitch, ui.soundOffSwitch);
    addSwitch({"Swich2", "Swich2_2", {musicLeft, 1800, 1290, 855}, "音樂", &SettingsScreen::musicOnSwitchTapped,
               &SettingsScreen::musicOffSwitchTapped},
              ui.musicOnSwitch, ui.musicOffSwitch);

    const ButtonSpec<SettingsScreen> buttons[] = {
        {"download", {6120, 3480, 735, 735}, "btn_export", "下載存檔", &SettingsScreen::exportTapped},
        {"in", {7080, 3480, 735, 735}, "btn_import", "載入存檔", &SettingsScreen::importTapped},
        {"Delcookie", {5760, 7320, 2415, 855}, "btn_wipe", "清空所有資料", &SettingsScreen::wipeTapped},
        {"Close", {13080, 240, 735, 735}, "btn_close", "關閉", &SettingsScreen::closeTapped},
    };
    const auto [exportButton, importButton, wipeButton, closeButton] = addButtons(*this, buttons);
    closeButton->backColor = QStringLiteral("#FF8080");
    closesOnEscape(*closeButton);
}

void SettingsScreen::onLoad()
{
    sv.sound.preload(clickSound);
    showStoredOptions();
}

// The screen's sound and the switches follow the store: at opening and after
// an import.
void SettingsScreen::showStoredOptions()
{
    soundOpt = SoundOption(sv.store.get(keys::soundOpt));
    showSwitches();
}

// Exactly one picture of each switch is shown; anything but 2 counts as off.
void SettingsScreen::showSwitches()
{
    const bool soundIsOn = soundOpt == soundOn;
    ui.soundOnSwitch->visible = soundIsOn;
    ui.soundOffSwitch->visible = !soundIsOn;
    const bool musicIsOn = SoundOption(sv.store.get(keys::music)) == soundOn;
    ui.musicOnSwitch->visible = musicIsOn;
    ui.musicOffSwitch->visible = !musicIsOn;
}

void SettingsScreen::setSoundOption(SoundOption value)
{
    sv.store.save(keys::soundOpt, qint32(value));
    ui.soundOnSwitch->visible = value == soundOn;
    ui.soundOffSwitch->visible = value != soundOn;
    // Read back rather than assumed: the click is heard only when the store
    // really holds "on", so turning sound on confirms itself audibly.
    soundOpt = SoundOption(sv.store.get(keys::soundOpt));
    playSound(clickSound);
}

void SettingsScreen::soundOnSwitchTapped() { setSoundOption(soundOff); }
void SettingsScreen::soundOffSwitchTapped() { setSoundOption(soundOn); }

// The music answers the switch at once, from what the store holds: heard
// starting, or going quiet, it needs no click to confirm it.
void SettingsScreen::setMusicOption(SoundOption value)
{
    sv.store.save(keys::music, qint32(value));
    ui.musicOnSwitch->visible = value == soundOn;
    ui.musicOffSwitch->visible = value != soundOn;
    sv.sound.setMusic(SoundOption(sv.store.get(keys::music)) == soundOn);
}

void SettingsScreen::musicOnSwitchTapped() { setMusicOption(soundOff); }
void SettingsScreen::musicOffSwitchTapped() { setMusicOption(soundOn); }

void SettingsScreen::wipeTapped()
{
    playSound(clickSound);
    // Enter alone must not lose all progress: Cancel is the default here.
    if (sv.dialogs.messageBox(QStringLiteral("是否清空所有遊玩資訊"), MsgButtons::OkCancel, MsgIcon::Exclamation, gameTitle,
                              MsgDefault::Decline)
        != MsgOk)
        return;
    const WriteResult wiped = sv.store.deleteApp();
    if (!wiped) {
        // Ending now would let the player believe the progress is gone.
        sv.dialogs.messageBox(QStringLiteral("清空資料時發生錯誤: ") + wiped.error, MsgButtons::Ok, MsgIcon::Critical,
                              gameTitle);
        return;
    }
    sv.navigator.endAtOnce();
}

void SettingsScreen::closeTapped()
{
    playSound(clickSound);
    sv.navigator.switchTo(screen::start, *this);
}


void SettingsScreen::exportTapped()
{
    playSound(clickSound);
    const QString path = sv.dialogs.saveFileName(gameTitle, saveFilters, QStringLiteral("tvd"));
    if (path.isEmpty())
        return;
    const QString problem = savefile::writeWhole(path, savefile::exportText(sv.store, sv.clock.now().date()));
    if (!problem.isEmpty()) {
        sv.dialogs.messageBox(QStringLiteral("儲存檔案時發生錯誤: ") + problem, MsgButtons::Ok, MsgIcon::Critical,
                              gameTitle);
        return;
    }
    sv.dialogs.messageBox(QStringLiteral("儲存成功!"), MsgButtons::Ok, MsgIcon::Information, gameTitle);
}

void SettingsScreen::importFailed(const QString& why)
{
    sv.dialogs.messageBox(QStringLiteral("讀取檔案時發生錯誤: ") + why + QStringLiteral("\r\n沒有載入任何資料。"),
                          MsgButtons::Ok, MsgIcon::Critical, gameTitle);
}

// The whole file is read first; the boxes then come in the order of its
// lines. A line whose value is not an integer is skipped with a warning and
// the others still count. Before the first line with an integer value the
// player is asked once whether to overwrite; on anything but Yes nothing is
// written, though the warnings for later lines still come. The lines kept are
// written in one batch, and not at all when one of them holds a value beyond
// 32 bits or a name the store refuses: a save half merged into the current
// progress would mix two games.
void SettingsScreen::importTapped()
{
    playSound(clickSound);
    const QString path = sv.dialogs.openFileName(gameTitle, saveFilters);
    if (path.isEmpty())
        return;
    const savefile::Reading reading = savefile::readFile(path);
    if (!reading.ok()) {
        importFailed(reading.error);
        return;
    }
    // A picture or a letter picked by mistake has no key line at all.
    if (reading.keyLines.isEmpty()) {
        sv.dialogs.messageBox(QStringLiteral("這個檔案裡沒有咕嚕果的存檔資料，沒有載入任何資料。"), MsgButtons::Ok,
                              MsgIcon::Exclamation, gameTitle);
        return;
    }

    std::optional<int> answer;
    QList<SettingsStore::Entry> entries;
    for (const savefile::KeyLine& line : reading.keyLines) {
        const std::optional<qint64> number = savefile::numericValue(line.value);
        if (!number) {
            sv.dialogs.messageBox(QStringLiteral("讀取錯誤: ") + shortened(line.key) + QStringLiteral(" 的值不是整數 --> ")
                                      + shortened(line.value),
                                  MsgButtons::Ok, MsgIcon::Exclamation, gameTitle);
            continue;
        }
        // One question per import, dated by the CRE_DATE lines read so far.
        if (!answer)
            answer = sv.dialogs.messageBox(QStringLiteral("是否覆蓋？\r\n存檔日期: ") + line.dateText, MsgButtons::YesNo,
                                           MsgIcon::Question, gameTitle);
        if (*answer != MsgYes)
            continue;
        if (!fitsInt32(*number)) {
            importFailed(QStringLiteral("第 %1 行 %2 的值 %3 超出整數範圍")
                             .arg(line.lineNumber)
                             .arg(shortened(line.key), shortened(line.value)));
            return;
        }
        QString refused = SettingsStore::nameProblem(line.section);
        if (refused.isEmpty())
            refused = SettingsStore::nameProblem(line.key);
        if (!refused.isEmpty()) {
            importFailed(QStringLiteral("第 %1 行: %2").arg(line.lineNumber).arg(refused));
            return;
        }
        entries.append({line.section, line.key, qint32(*number)});
    }
    if (entries.isEmpty())
        return;
    const WriteResult written = sv.store.saveAll(entries);
    if (!written) {
        importFailed(written.error);
        return;
    }
    showStoredOptions();
}

} // namespace tarovin
