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

private:
    QApplication app_;
};

} // namespace tarovin
