/*
 * Builds a whole program without a display for tests. A Harness puts a settings store in a
 * temporary folder, a scheduler, a fake clock and tick counter, random draws, dialogs and a fake
 * web into one Services bundle that every screen receives, and drives the screens through the
 * Navigator. Each step it drives ends in checkResources, which fails the test when an open screen
 * shows a picture file that does not exist, or when the sound player recorded a sound name it does
 * not know. ScriptedDialogs answers boxes from a queue the test fills, and FakeWeb holds request
 * callbacks until the test answers them, oldest first.
 */
#include "Harness.h"

#include "StandInScreen.h"
#include "screens/ScreenNames.h"

#include <QFile>
#include <QTest>

#include <stdexcept>

namespace tarovin::test {

namespace {

// Gives the words for a box kind in failure messages; the last return only covers values outside
// the four kinds.
const char* kindName(ScriptedDialogs::Kind k)
{
    switch (k) {
    case ScriptedDialogs::Kind::Message: return "message box";
    case ScriptedDialogs::Kind::Input: return "input box";
    case ScriptedDialogs::Kind::Save: return "save dialog";
    case ScriptedDialogs::Kind::Open: return "open dialog";
    }
    return "box";
}

// Records a failure without throwing, so every caller goes on and must return a usable fallback
// itself.
void fail(const QString& why)
{
    QTest::qFail(qPrintable(why), __FILE__, __LINE__);
}

} // namespace

// The base time belongs to scheduler time 0, because baseAt_ starts at 0.
VirtualClock::VirtualClock(const Scheduler& scheduler)
    : scheduler_(scheduler), base_(QDate(2026, 6, 15), QTime(10, 0))
{
}

// Example: after set(at) while the scheduler stood at 5000 ms, advancing to 8000 ms makes now()
// return at plus 3 seconds.
QDateTime VirtualClock::now() const
{
    return base_.addMSecs(scheduler_.now() - baseAt_);
}

// Records the scheduler's time here, so only time advanced after this call moves the clock past
// the new base.
void VirtualClock::set(const QDateTime& at)
{
    base_ = at;
    baseAt_ = scheduler_.now();
}

// Queued draws come first, in the order they were pushed; for example, after two pushes the third
// draw comes from the generator.
double ScriptedRandom::next()
{
    if (queue_.empty())
        return generator_.generateDouble();
    const double r = queue_.front();
    queue_.pop_front();
    return r;
}

// Every box is recorded in shown and passed to whileOpen before it is answered, even a box the
// script does not expect. When the script is empty, autoAnswer answers if it is set; otherwise the
// test fails.
ScriptedDialogs::Answer ScriptedDialogs::take(const Shown& box)
{
    shown.push_back(box);
    if (whileOpen)
        whileOpen(box);
    if (script_.empty() && autoAnswer) {
        const auto [result, text] = autoAnswer(box);
        return {box.kind, result, text};
    }
    if (script_.empty()) {
        fail(QStringLiteral("unexpected %1: \"%2\" titled \"%3\"").arg(kindName(box.kind), box.text, box.title));
        // The fallback answer is the refusing button: No for Yes/No, Cancel for OK/Cancel,
        // otherwise OK.
        return {box.kind, box.buttons == MsgButtons::YesNo ? int(MsgNo) : box.buttons == MsgButtons::OkCancel ? int(MsgCancel) : int(MsgOk), {}};
    }
    Answer a = script_.front();
    // The answer is popped before the kind check, so a mismatch uses it up rather than leaving it
    // for the next box.
    script_.pop_front();
    if (a.kind != box.kind) {
        fail(QStringLiteral("expected a %1 but got a %2: \"%3\"").arg(kindName(a.kind), kindName(box.kind), box.text));
        return {box.kind, int(MsgCancel), {}};
    }
    return a;
}

int ScriptedDialogs::showMessage(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title,
                                 MsgDefault defaultButton)
{
    return take({Kind::Message, text, title, buttons, icon, {}, {}, {}, defaultButton}).result;
}

QString ScriptedDialogs::inputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    // Input, save and open boxes give back the text of their answer; the result field matters only
    // for message boxes.
    return take({Kind::Input, prompt, title, MsgButtons::OkCancel, MsgIcon::None, defaultText, {}, {}}).text;
}

QString ScriptedDialogs::saveFileName(const QString& title, const QStringList& filters, const QString& defaultSuffix)
{
    return take({Kind::Save, {}, title, MsgButtons::OkCancel, MsgIcon::None, {}, filters, defaultSuffix}).text;
}

QString ScriptedDialogs::openFileName(const QString& title, const QStringList& filters)
{
    return take({Kind::Open, {}, title, MsgButtons::OkCancel, MsgIcon::None, {}, filters, {}}).text;
}

// Both the oldest callback and its pop come before the call, so a request made inside the callback
// queues behind the ones still waiting.
void FakeWeb::answer(const QString& body)
{
    if (pending.empty()) {
        fail(QStringLiteral("no web request to answer"));
        return;
    }
    auto done = std::move(pending.front());
    pending.pop_front();
    done(body);
}

Harness::Harness() : Harness(QString()) {}

Harness::Harness(const QString& storePath) : Harness(storePath, Time::Virtual, Randomness::Scripted) {}

Harness::Harness(Time time, Randomness randomness) : Harness(QString(), time, randomness) {}

// dir is declared before store, so the temporary folder exists when the store path is built from
// it. In real time the scheduler reads the elapsed milliseconds of monotonic. The random slot of
// services is either systemRandom or the scripted source.
Harness::Harness(const QString& storePath, Time time, Randomness randomness)
    : store(storePath.isEmpty() ? dir.filePath(QStringLiteral("TAROVIN/TAROVIN.ini")) : storePath),
      scheduler(time == Time::Real ? Scheduler::ClockFn([this] { return monotonic.elapsed(); }) : Scheduler::ClockFn()),
      services{store,
               sound,
               dialogs,
               scheduler,
               navigator,
               clock,
               ticks,
               randomness == Randomness::System ? static_cast<RandomSource&>(systemRandom) : random,
               frames,
               web}
{
    // monotonic starts here, after the scheduler is built; the scheduler's lambda reads it only
    // when called.
    if (time == Time::Real)
        monotonic.start();
    navigator.setStandIns([this](const QString& name) -> std::unique_ptr<Form> {
        if (!screen::all.contains(name))
            throw std::logic_error("the program has no screen named " + name.toStdString());
        return std::make_unique<StandInScreen>(services, name);
    });
}

Harness::~Harness() = default;

// Only picture names that were found are cached, so a missing picture fails again at every step
// while it is still shown. Sounds are reported from the index reportedSounds_ onward: if the list
// of unknown names grows from 2 to 3, only the third is reported.
void Harness::checkResources()
{
    for (Form* form : navigator.loadedForms()) {
        auto check = [&](const Picture& picture, const QString& where) {
            if (picture.isNull() || knownPictures_.contains(picture.name))
                return;
            if (QFile::exists(Picture::resourcePath(picture.name)))
                knownPictures_.insert(picture.name);
            else
                fail(QStringLiteral("%1 of %2 shows the picture %3, which the program does not have")
                         .arg(where, form->name(), picture.name));
        };
        check(form->background, QStringLiteral("the background"));
        for (const auto& c : form->controls())
            check(c->picture, c->name);
    }
    const QStringList& unknown = sound.unknownNames();
    for (; reportedSounds_ < unknown.size(); ++reportedSounds_)
        fail(QStringLiteral("a screen asked for the sound %1, which the program does not have").arg(unknown.at(reportedSounds_)));
}

void Harness::start(const QString& screen)
{
    navigator.load(screen);
    navigator.show(screen);
    checkResources();
}

void Harness::advance(qint64 ms)
{
    scheduler.advance(ms);
    checkResources();
}

// With two or more screens open it fails but still returns the first one; with none open it
// throws, because there is nothing to return.
Form& Harness::current()
{
    const auto open = navigator.loadedForms();
    if (open.size() != 1) {
        QStringList names;
        for (Form* f : open)
            names << f->name();
        fail(QStringLiteral("expected one open screen, found %1: %2").arg(open.size()).arg(names.join(u',')));
        if (open.empty())
            throw std::logic_error("no screen is open");
    }
    return *open.front();
}

QString Harness::currentName()
{
    const auto open = navigator.loadedForms();
    // Never fails, so it can be used in messages; two open screens give "<2 screens open>".
    return open.size() == 1 ? open.front()->name() : QStringLiteral("<%1 screens open>").arg(open.size());
}

Control& Harness::shownControl(const QString& name)
{
    Control& c = ctl(name);
    // The hidden control is still returned, so callers check visible again to skip its handlers.
    if (!c.visible)
        fail(QStringLiteral("%1 is hidden and takes no event").arg(name));
    return c;
}

void Harness::click(const QString& control)
{
    Control& c = shownControl(control);
    if (c.visible)
        runHandler(c.onClick);
    checkResources();
}

void Harness::clickAt(int x, int y)
{
    // A position with no control runs nothing and does not fail.
    Control* c = current().controlAt(x, y);
    if (c)
        runHandler(c->onClick);
    checkResources();
}

void Harness::doubleClick(const QString& control)
{
    // The platform delivers a click before every double-click.
    Control& c = shownControl(control);
    if (!c.visible)
        return;
    // The double-click handler is copied before the click runs, so the one that fires is the
    // handler set when the event began.
    auto dbl = c.onDblClick;
    runHandler(c.onClick);
    if (dbl)
        dbl();
    checkResources();
}

void Harness::mouseDown(const QString& control, MouseButton button, int x, int y)
{
    Control& c = shownControl(control);
    if (c.visible && c.onMouseDown)
        c.onMouseDown(button, x, y);
    checkResources();
}

void Harness::mouseMove(const QString& control, MouseButton button, int x, int y)
{
    // Unlike clicks and mouse-down, move and up use ctl directly, so they reach hidden controls
    // too.
    Control& c = ctl(control);
    if (c.onMouseMove)
        c.onMouseMove(button, x, y);
    checkResources();
}

void Harness::mouseUp(const QString& control, MouseButton button, int x, int y)
{
    Control& c = ctl(control);
    if (c.onMouseUp)
        c.onMouseUp(button, x, y);
    checkResources();
}

void Harness::key(int keyCode)
{
    // Keys go to the form's handler, not to any control.
    current().onKeyDown(keyCode);
    checkResources();
}

void Harness::closeBox()
{
    // Needs exactly one open screen, through current().
    navigator.unload(current());
    checkResources();
}

QString Harness::storedText(const QString& section, const QString& key) const
{
    // Scans the section's rows for an exact key match; a missing section or key gives "<missing>".
    if (auto rows = store.getAll(section))
        for (const auto& [k, v] : *rows)
            if (k == key)
                return v;
    return QStringLiteral("<missing>");
}

} // namespace tarovin::test
