// A second process for the programming-error test: the real application and
// front end with one screen whose button opens a screen by a misspelt name.
// It clicks that button itself, through Qt's own event delivery, as soon as
// the window is up; what the run then does is what the test looks at.
#include "frontend/FrontEnd.h"
#include "frontend/GameApplication.h"
#include "tests/frontend/Windows.h"
#include "tests/support/Harness.h"

#include <QAbstractButton>
#include <QTest>
#include <QTimer>

using namespace tarovin;
using namespace tarovin::test;

namespace {

class Slipped final : public Form {
public:
    explicit Slipped(Services& services) : Form(services, QStringLiteral("Slipped"), {9000, 6000}) {}

protected:
    void design() override
    {
        addButton(QStringLiteral("Go"), {600, 600, 1500, 1500}, QStringLiteral("btn_close"), QStringLiteral("走"))
            .onClick = [this] { sv.navigator.switchTo(QStringLiteral("Shpo"), *this); };
    }
};

} // namespace

int main(int argc, char** argv)
{
    GameApplication app(argc, argv);
    Harness h(Harness::Time::Real, Harness::Randomness::System);
    // As in the program: a name that no screen has is an error, not a stand-in.
    h.navigator.setStandIns({});
    h.add<Slipped>();
    FrontEnd frontEnd(h.scheduler, h.navigator, h.monotonic);
    h.start(QStringLiteral("Slipped"));
    QTimer::singleShot(0, [] {
        QWidget* window = onlyWindow();
        auto* button = window ? window->findChild<QAbstractButton*>() : nullptr;
        if (!button) {
            qCritical("no button to click");
            QCoreApplication::exit(2);
            return;
        }
        QTest::mouseClick(button, Qt::LeftButton);
    });
    return app.exec();
}
