#include "GameApplication.h"

#include "FrontEnd.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace tarovin {

namespace {

// Qt's own words (OK, Cancel, Yes, No, the file dialog) in Traditional Chinese.
void installChineseTranslations(QApplication& app)
{
    const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char* name : {"qtbase_zh_TW", "qt_zh_TW"}) {
        auto* translator = new QTranslator(&app);
        if (translator->load(QString::fromLatin1(name), dir))
            QApplication::installTranslator(translator);
        else
            delete translator;
    }
}

QIcon appIcon(PictureCache& pictures)
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(pictures.pixmap({QStringLiteral("app_icon"), false}, QSize(size, size), 1.0));
    return icon;
}

// Logs the exception being handled and ends the run at once. The handler
// that threw stopped halfway, so the screens' state can no longer be trusted:
// no further event runs, and nothing is written on the way out.
[[noreturn]] void stopOnProgrammingError()
{
    try {
        throw;
    } catch (const std::exception& e) {
        qCritical("tarovin stopped on a programming error: %s", e.what());
    } catch (...) {
        qCritical("tarovin stopped on a programming error of unknown kind");
    }
    std::fflush(nullptr);
    std::_Exit(GameApplication::programmingErrorStatus);
}

} // namespace

bool GameApplication::Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        stopOnProgrammingError();
    }
}

GameApplication::GameApplication(int& argc, char** argv)
    : app_(argc, argv)
{
    // What throws outside an event, as the first screen opens, ends the same way.
    std::set_terminate([] {
        if (std::current_exception())
            stopOnProgrammingError();
        std::abort();
    });
    QApplication::setOrganizationName(QStringLiteral("TAROVIN"));
    QApplication::setApplicationName(QStringLiteral("TAROVIN"));
    QApplication::setDesktopFileName(QStringLiteral("tw.wuduo.Tarovin"));
    installChineseTranslations(app_);
}

void GameApplication::dress(FrontEnd& frontEnd)
{
    QApplication::setFont(frontEnd.gameFont());
    // Seven renderings the first frame does not show.
    frontEnd.afterFirstFrame([&frontEnd] { QApplication::setWindowIcon(appIcon(frontEnd.pictures())); });
}

} // namespace tarovin
