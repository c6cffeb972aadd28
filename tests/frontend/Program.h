#pragma once

#include "frontend/FrontEnd.h"
#include "program/Screens.h"
#include "screens/ScreenNames.h"
#include "tests/frontend/Windows.h"
#include "tests/support/Harness.h"

#include <QElapsedTimer>
#include <QTest>

#include <memory>

namespace tarovin::test {

// The whole game on an offscreen display: every screen, the real front end,
// a harness behind it that answers every box with OK.
struct Program {
    Harness h;
    Screens screens{h.services};
    QElapsedTimer clock;
    std::unique_ptr<FrontEnd> frontEnd;

    Program()
    {
        h.dialogs.autoAnswer = [](const ScriptedDialogs::Shown&) { return std::pair<int, QString>(MsgOk, QString()); };
        clock.start();
        frontEnd = std::make_unique<FrontEnd>(h.scheduler, h.navigator, clock);
    }

    // The screen opened as the player opens it, from the menu, with its
    // window up; null when it has none.
    QWidget* open(const QString& name)
    {
        h.start(screen::start);
        if (name != screen::start)
            h.navigator.switchTo(name, h.current());
        QTest::qWait(20);
        QWidget* window = onlyWindow();
        if (window && !QTest::qWaitForWindowExposed(window))
            return nullptr;
        return window;
    }
};

} // namespace tarovin::test
