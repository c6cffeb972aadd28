/*
 * Builds the addresses the menu leads to from the host and mail the build was configured with, and
 * opens them through Web. When nothing opens, a Dialogs box shows the address instead. It also
 * reads a fetched version file and reports the version named there only when it is newer than the
 * running one.
 */
#include "WebLinks.h"

#include "Version.h"
#include "toolkit/Dialogs.h"
#include "toolkit/GameTitle.h"
#include "toolkit/Platform.h"

#include <QRegularExpression>
#include <QUrl>
#include <QVersionNumber>

namespace tarovin {

MakerSite MakerSite::configured()
{
    return {QStringLiteral(TAROVIN_MAKER_HOST), QStringLiteral(TAROVIN_MAKER_MAIL)};
}

bool MakerSite::isPlaceholder() const
{
    const QString name = host.toLower();
    // Compared lower-cased: "Shop.Invalid" and "invalid" itself both count, while a host that
    // merely contains the word elsewhere does not.
    for (const QString& reserved : {QStringLiteral("example"), QStringLiteral("invalid")}) {
        if (name == reserved || name.endsWith(QLatin1Char('.') + reserved))
            return true;
    }
    return false;
}

QString MakerSite::pageUrl() const
{
    return QStringLiteral("https://") + host + QStringLiteral("/apppage/tarovin.html");
}

QString MakerSite::versionFileUrl() const
{
    return QStringLiteral("https://") + host + QStringLiteral("/api/tarovinver.txt");
}

QString MakerSite::errorReportMailto() const
{
    // The percent-encoded bytes are all ASCII, so reading them as Latin-1 keeps them unchanged.
    return QStringLiteral("mailto:") + mail + QStringLiteral("?subject=")
        + QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("《咕嚕果》 錯誤回報")))
        + QStringLiteral("&body=") + QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("請輸入錯誤內容")));
}

void openPage(Web& web, Dialogs& dialogs, const MakerSite& site)
{
    if (!web.openUrl(site.pageUrl()))
        dialogs.messageBox(QStringLiteral("找不到可以開啟網頁的瀏覽器。\r\n請自行前往：\r\n") + site.pageUrl(), MsgButtons::Ok,
                           MsgIcon::Information, gameTitle);
}

void openErrorReport(Web& web, Dialogs& dialogs, const MakerSite& site)
{
    if (!web.openUrl(site.errorReportMailto()))
        dialogs.messageBox(QStringLiteral("找不到可以寫信的郵件程式。\r\n請把錯誤內容寄到：\r\n") + site.mail, MsgButtons::Ok,
                           MsgIcon::Information, gameTitle);
}

QString newerVersionIn(const QString& fetched, const QString& running)
{
    // Only the first line counts, and only when it is a version and nothing
    // else: a page that merely mentions "HTML 4.01" must not look like a
    // release. Short parts keep every number far from overflowing.
    static const QRegularExpression versionLine(QStringLiteral("^[vV]?(\\d{1,5}(?:\\.\\d{1,5}){1,3})$"));
    QString text = fetched;
    // A leading byte order mark would keep the anchored pattern from matching the first line.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    static const QRegularExpression lineBreak(QStringLiteral("[\\r\\n]"));
    // Trimming first skips leading blank lines: "\n v1.0.6\r\nnotes" yields "v1.0.6".
    const QString firstLine = text.trimmed().section(lineBreak, 0, 0).trimmed();
    const QRegularExpressionMatch match = versionLine.match(firstLine);
    if (!match.hasMatch())
        return {};
    const QString named = match.captured(1);
    // 1.0.5.0 is the running 1.0.5, not a newer one.
    const QVersionNumber latest = QVersionNumber::fromString(named).normalized();
    const QVersionNumber current = QVersionNumber::fromString(running).normalized();
    // A fetched "v1.0.6" against a running "1.0.5" returns "1.0.6", without the v; an equal or
    // older version returns empty.
    return latest > current ? named : QString();
}

} // namespace tarovin
