/*
 * Puts the game together and runs it. It creates the services the screens share, ties the front
 * end to the navigator and scheduler, shows the start screen and enters the event loop. Every
 * object is a local of main, so they are built in the order written and destroyed in the reverse
 * order.
 */
#include "frontend/FrontEnd.h"
#include "frontend/GameApplication.h"
#include "frontend/Measurements.h"
#include "frontend/QtAudio.h"
#include "frontend/QtDialogs.h"
#include "frontend/QtWeb.h"
#include "program/Screens.h"
#include "screens/ScreenNames.h"
#include "toolkit/Navigator.h"
#include "toolkit/Scheduler.h"
#include "toolkit/Services.h"
#include "program/SystemPlatform.h"
#include "services/FrameCounter.h"
#include "services/SoundPlayer.h"
#include "store/SettingsStore.h"
#include "store/StoreFile.h"

#include <QDateTime>
#include <QElapsedTimer>

using namespace tarovin;

int main(int argc, char** argv)
{
    GameApplication app(argc, argv);

    QElapsedTimer monotonic;
    monotonic.start();
    // The front end is given this same timer, so the scheduler and the front end count time from
    // one start.
    Scheduler scheduler([&monotonic] { return monotonic.elapsed(); });
    // Before the first write: keep the last good store one step back, and a
    // damaged one aside where no write of the game can reach it.
    const QString damagedCopy = safeguardStoreFile(
        SettingsStore::defaultPath(), QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    // Opened only after the safeguard has set its copies aside.
    SettingsStore store(SettingsStore::defaultPath());
    QtDialogs dialogs;
    // A tap never waits for the disk; what the disk refuses is told.
    store.writeBehind([&dialogs](const QString& why) {
        // The reason the store reports is shown inside the message.
        dialogs.messageBox(QStringLiteral("遊戲進度無法存檔：%1\r\n剛才的進度沒有保存。").arg(why), MsgButtons::Ok,
                           MsgIcon::Critical, gameTitle);
    });
    QtAudio audio;
    SoundPlayer sound(audio);
    SystemClock clock;
    SystemTicks ticks;
    SystemRandom random;
    FrameCounter frames;
    QtWeb web;
    Navigator navigator;
    Services services{store, sound, dialogs, scheduler, navigator, clock, ticks, random, frames, web};

    FrontEnd frontEnd(scheduler, navigator, monotonic);
    app.dress(frontEnd);
    // The audio is warmed up only once the first frame has been drawn.
    frontEnd.afterFirstFrame([&audio] { audio.warmUp(); });
    Screens screens(services);
    std::unique_ptr<Measurements> measurements;
    // The pointer stays null unless measurements are enabled.
    if (Measurements::enabled())
        measurements = std::make_unique<Measurements>(navigator);

    navigator.load(screen::start);
    navigator.show(screen::start);
    frontEnd.afterEvent();
    // An empty path means nothing was set aside. The notice comes after the start screen is shown,
    // and the path lets the player find the copy.
    if (!damagedCopy.isEmpty())
        dialogs.messageBox(QStringLiteral("遊戲進度檔損壞了，有些資料無法完整讀取。\r\n"
                                          "原本的檔案已另存一份在：\r\n%1\r\n"
                                          "遊戲會用還讀得到的資料繼續。")
                               .arg(damagedCopy),
                           MsgButtons::Ok, MsgIcon::Exclamation, gameTitle);
    // If the navigator has already ended during start-up, main returns 0 without entering the
    // event loop.
    return navigator.ended() ? 0 : app.exec();
}
