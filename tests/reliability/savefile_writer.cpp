// A second process for the save-file test: exports a save file again and
// again until it is killed.
//   savefile_writer PATH STORE   round n sets the forty keys K1..K40 to n
//                                in the store at STORE, then exports it to
//                                PATH
// The store lies where the test says, in a folder the test removes: a killed
// writer cannot clean up after itself.
#include "store/SaveFile.h"
#include "store/SettingsStore.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fputs("usage: savefile_writer PATH STORE\n", stderr);
        return 2;
    }
    tarovin::SettingsStore store(args[2]);
    std::puts("ready");
    std::fflush(stdout);
    for (int n = 1;; ++n) {
        QList<tarovin::SettingsStore::Entry> batch;
        for (int k = 1; k <= 40; ++k)
            batch.append({QStringLiteral("ITEMS"), QStringLiteral("K%1").arg(k), n});
        store.saveAll(batch);
        const QString error = tarovin::savefile::writeWhole(
            args[1], tarovin::savefile::exportText(store, QDate(2026, 12, 10)));
        if (!error.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
    }
}
