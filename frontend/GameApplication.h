#pragma once

#include <QApplication>

namespace tarovin {

class FrontEnd;

// The Qt application in the game's dress: its names on the desktop (which
// also place the store file), Qt's own words in Traditional Chinese, and,
// once the front end is up, the game's icon and font for every window and box.
class GameApplication {
public:
    GameApplication(int& argc, char** argv);
    void dress(FrontEnd& frontEnd);
    int exec() { return QApplication::exec(); }

    // The exit status of a run that a programming error ended.
    static constexpr int programmingErrorStatus = 70;

private:
    // Every event of the run passes here. A handler that asks for a control,
    // timer or screen by a name that does not exist throws; past this point
    // the exception would cross Qt's own frames and end the run without a
    // word, so here it ends the run with its text in the log.
    class Application final : public QApplication {
    public:
        using QApplication::QApplication;
        bool notify(QObject* receiver, QEvent* event) override;
    };
    Application app_;
};

} // namespace tarovin
