/*
 * Tests that QtDialogs' message, input and file boxes show the game's framed look while keeping
 * Qt's standard captions, buttons, icons and return values. Each test arms whenShown before the
 * blocking QtDialogs call, so a polling timer finds the modal box inside its own exec() loop. The
 * act records what the box shows into locals and then ends the box by a click, a key or a close.
 * Checks run only after the call returns. Frame grabs the box and samples pixels at fixed offsets
 * against three palette colours, and the file test nests a second whenShown to answer the
 * overwrite question raised from inside the save dialog.
 */
#include "frontend/QtDialogs.h"
#include "toolkit/Form.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace tarovin;

namespace {

// The three palette colours Frame::verify compares against, each within near()'s default
// tolerance.
const QColor outline(0x4A, 0x2C, 0x17);
const QColor wood(0xB9, 0x7A, 0x57);
const QColor card(0xFF, 0xF9, 0xEA);

// Runs `act` on the box once it is up, from inside its own event loop. `act`
// only looks and answers; the test checks what it saw after the box is gone,
// so that a failed check can never leave a box open.
void whenShown(std::function<void(QWidget*)> act)
{
    // Created with no parent and freed by deleteLater once it fires on a visible box; until then
    // it polls every 10 ms, so it must be armed before the dialog call blocks.
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        // The result is null until some exec() has put a box up, and a box that exists but is
        // hidden is skipped until a later tick.
        QWidget* box = QApplication::activeModalWidget();
        if (!box || !box->isVisible())
            return;
        // Stopped before act runs because act may start a nested event loop, for example an Enter
        // that raises another box; a still-running timer would fire there and act a second time.
        poll->stop();
        poll->deleteLater();
        act(box);
    });
    poll->start();
}

// Compares each channel separately: with tolerance 24, a colour 20 off in both red and blue
// passes, while one 25 off in a single channel fails.
bool near(const QColor& a, const QColor& b, int tolerance = 24)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

// The frame a player sees round every box: the dark outline at the very
// edge, the wooden band inside it, the cream card within.
struct Frame {
    QColor edge, band, inside;

    // Fixed sample points: x=1 and x=4 on the middle row must land on the outline and the band,
    // and the card point sits 16 pixels in from the bottom-left corner.
    static Frame of(QWidget* box)
    {
        const QImage shot = box->grab().toImage();
        const int mid = shot.height() / 2;
        return {shot.pixelColor(1, mid), shot.pixelColor(4, mid), shot.pixelColor(16, shot.height() - 16)};
    }
    // A failing QVERIFY2 returns from verify alone but still marks the running test failed,
    // printing the colour that was seen.
    void verify() const
    {
        QVERIFY2(near(edge, outline), qPrintable(edge.name()));
        QVERIFY2(near(band, wood), qPrintable(band.name()));
        QVERIFY2(near(inside, card), qPrintable(inside.name()));
    }
};

// The texts a plain Qt message box gives these buttons: the game's boxes
// must show exactly the same words.
QMap<int, QString> plainButtonTexts(QMessageBox::StandardButtons buttons)
{
    // A plain box that is never shown supplies Qt's own captions, so the test hard-codes no button
    // words.
    QMessageBox plain;
    plain.setStandardButtons(buttons);
    QMap<int, QString> texts;
    // standardButton maps each button back to its StandardButton value, which becomes the map key.
    for (QAbstractButton* b : plain.buttons())
        texts.insert(plain.standardButton(b), b->text());
    return texts;
}

// What the message box showed while it was open.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QMap<int, QString> buttonTexts;
    // Set if even one button carries an icon; the test requires it to stay false.
    bool anyButtonIcon = false;
    QImage iconPicture;
    // Set when some QLabel shows exactly the expected text; textFits then comes from the last such
    // label found.
    bool textFound = false;
    bool textFits = false;
    Frame frame;
};

// The name into the file name field, then Enter. Set rather than typed:
// typing a path opens the field's completion list, which takes the Enter.
void typeName(QWidget* dialog, const QString& name)
{
    // The focused widget is taken as the name field. A box that is not a QFileDialog, or has no
    // focused line edit, is closed so the blocking call still returns and the test fails on its
    // result rather than hanging.
    auto* edit = qobject_cast<QLineEdit*>(dialog->focusWidget());
    if (!qobject_cast<QFileDialog*>(dialog) || !edit) {
        dialog->close();
        return;
    }
    edit->setText(name);
    QTest::keyClick(edit, Qt::Key_Return);
}

// A wrapping label fits when the height it needs at its current width is no more than its height,
// so one needing 60 px but given 40 px fails; a non-wrapping label must fit its size hint in both
// directions.
bool textFits(const QLabel* label)
{
    if (label->wordWrap())
        return label->heightForWidth(label->width()) <= label->height();
    return label->sizeHint().width() <= label->width() && label->sizeHint().height() <= label->height();
}

} // namespace

// Lets MsgButtons and MsgIcon be used as QTest data columns and read back with QFETCH.
Q_DECLARE_METATYPE(MsgButtons)
Q_DECLARE_METATYPE(MsgIcon)

// The boxes wear the game's look; their words, buttons, icons and answers are
// the ones Qt's plain boxes had.
class TestDialogLook : public QObject {
    Q_OBJECT

private slots:
    void messageBoxesKeepTheirWordsButtonsAndAnswers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<MsgButtons>("buttons");
        QTest::addColumn<MsgIcon>("icon");
        QTest::addColumn<int>("qtIcon");
        QTest::addColumn<int>("defaultButton");
        QTest::addColumn<int>("answerWith"); // a button to click, or NoButton for the Enter key
        QTest::addColumn<int>("answer");
        QTest::addColumn<QColor>("iconColour"); // the fill of the drawn icon; invalid for none

        // An invalid colour marks rows whose box must carry no icon picture.
        const QColor none;
        const QString exitQuestion = QStringLiteral("是否離開遊戲？");
        // The answer column holds the integer messageBox returns: these rows pair OK with 1,
        // Cancel with 2, Yes with 6 and No with 7, and an Enter row expects its default button's
        // code.
        QTest::newRow("exit, OK") << exitQuestion << MsgButtons::OkCancel << MsgIcon::None << int(QMessageBox::NoIcon)
                                  << int(QMessageBox::Ok) << int(QMessageBox::Ok) << 1 << none;
        QTest::newRow("exit, Cancel") << exitQuestion << MsgButtons::OkCancel << MsgIcon::None << int(QMessageBox::NoIcon)
                                      << int(QMessageBox::Ok) << int(QMessageBox::Cancel) << 2 << none;
        QTest::newRow("exit, Enter") << exitQuestion << MsgButtons::OkCancel << MsgIcon::None << int(QMessageBox::NoIcon)
                                     << int(QMessageBox::Ok) << int(QMessageBox::NoButton) << 1 << none;
        // Single-OK rows expect NoButton as the reported default, and they are answered by
        // clicking OK rather than pressing Enter.
        QTest::newRow("refusal") << QStringLiteral("獅頭鑽不足") << MsgButtons::Ok << MsgIcon::Exclamation
                                 << int(QMessageBox::Warning) << int(QMessageBox::NoButton) << int(QMessageBox::Ok) << 1
                                 << QColor(0xF5, 0xB3, 0x27);
        QTest::newRow("wipe, Cancel") << QStringLiteral("是否清空所有遊玩資訊") << MsgButtons::OkCancel
                                      << MsgIcon::Exclamation << int(QMessageBox::Warning) << int(QMessageBox::Ok)
                                      << int(QMessageBox::Cancel) << 2 << QColor(0xF5, 0xB3, 0x27);
        QTest::newRow("saved") << QStringLiteral("儲存成功!") << MsgButtons::Ok << MsgIcon::Information
                               << int(QMessageBox::Information) << int(QMessageBox::NoButton) << int(QMessageBox::Ok) << 1
                               << QColor(0x40, 0xA9, 0xFF);
        QTest::newRow("import error, three lines")
            << QStringLiteral("讀取檔案時發生錯誤: 檔案不是文字檔，不是咕嚕果的存檔\r\n沒有載入任何資料。") << MsgButtons::Ok
            << MsgIcon::Critical << int(QMessageBox::Critical) << int(QMessageBox::NoButton) << int(QMessageBox::Ok) << 1
            << QColor(0xE5, 0x48, 0x3B);
        const QString overwrite = QStringLiteral("是否覆蓋？\r\n存檔日期: 2026,12,10");
        QTest::newRow("overwrite, Yes") << overwrite << MsgButtons::YesNo << MsgIcon::Question << int(QMessageBox::Question)
                                        << int(QMessageBox::Yes) << int(QMessageBox::Yes) << 6 << QColor(0x7C, 0xC4, 0x6A);
        QTest::newRow("overwrite, No") << overwrite << MsgButtons::YesNo << MsgIcon::Question << int(QMessageBox::Question)
                                       << int(QMessageBox::Yes) << int(QMessageBox::No) << 7 << QColor(0x7C, 0xC4, 0x6A);
        QTest::newRow("gift boxes, Enter") << QStringLiteral("獅子禮物盒不足，是否打開商店") << MsgButtons::YesNo
                                           << MsgIcon::None << int(QMessageBox::NoIcon) << int(QMessageBox::Yes)
                                           << int(QMessageBox::NoButton) << 6 << none;
    }

    void messageBoxesKeepTheirWordsButtonsAndAnswers()
    {
        QFETCH(QString, text);
        QFETCH(MsgButtons, buttons);
        QFETCH(MsgIcon, icon);
        QFETCH(int, qtIcon);
        QFETCH(int, defaultButton);
        QFETCH(int, answerWith);
        QFETCH(int, answer);
        QFETCH(QColor, iconColour);
        // The label must show each CRLF as LF, so "a\r\nb" is expected as "a\nb"; both the text()
        // comparison and the label search use this form.
        const QString shownText = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));

        SeenBox seen;
        // Captures the locals by reference; the act runs and finishes while messageBox below is
        // still blocking, so they outlive it.
        whenShown([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            // Any other modal widget is closed unrecorded, leaving seen at its defaults so the
            // comparisons fail.
            if (!box) {
                w->close();
                return;
            }
            seen.title = box->windowTitle();
            seen.text = box->text();
            seen.icon = box->icon();
            seen.buttons = box->standardButtons();
            seen.defaultButton = box->standardButton(box->defaultButton());
            for (QAbstractButton* b : box->buttons()) {
                seen.buttonTexts.insert(box->standardButton(b), b->text());
                seen.anyButtonIcon = seen.anyButtonIcon || !b->icon().isNull();
            }
            seen.iconPicture = box->iconPixmap().toImage();
            for (const QLabel* label : box->findChildren<QLabel*>())
                if (label->text() == shownText) {
                    seen.textFound = true;
                    seen.textFits = textFits(label);
                }
            seen.frame = Frame::of(box);
            // Enter for NoButton rows, otherwise a click on the named button; if that button is
            // missing the box is closed so the call still returns.
            if (answerWith == QMessageBox::NoButton)
                QTest::keyClick(box, Qt::Key_Return);
            else if (QAbstractButton* b = box->button(QMessageBox::StandardButton(answerWith)))
                QTest::mouseClick(b, Qt::LeftButton);
            else
                box->close();
        });
        QtDialogs dialogs;
        // Returns only after the act above has ended the box, which is why whenShown had to be
        // armed first.
        const int result = dialogs.messageBox(text, buttons, icon, gameTitle);

        QCOMPARE(result, answer);
        QCOMPARE(seen.title, gameTitle);
        QCOMPARE(seen.text, shownText);
        QCOMPARE(int(seen.icon), qtIcon);
        // The Qt buttons each MsgButtons value must map to.
        const QMessageBox::StandardButtons expected = buttons == MsgButtons::Ok ? QMessageBox::Ok
            : buttons == MsgButtons::OkCancel                                   ? QMessageBox::Ok | QMessageBox::Cancel
                                                                                : QMessageBox::Yes | QMessageBox::No;
        QCOMPARE(seen.buttons, expected);
        QCOMPARE(int(seen.defaultButton), defaultButton);
        // Comparing whole maps checks both which buttons exist and that each caption matches the
        // plain box's.
        QCOMPARE(seen.buttonTexts, plainButtonTexts(expected));
        // The game's buttons carry their words alone.
        QVERIFY(!seen.anyButtonIcon);
        // Every line of the text is there to read, none cut off.
        QVERIFY(seen.textFound);
        QVERIFY(seen.textFits);
        seen.frame.verify();
        if (!iconColour.isValid()) {
            QVERIFY(seen.iconPicture.isNull());
        } else {
            // The game's drawing for this kind of box, not Qt's: its fill
            // colour inside the shape, clear of the symbol.
            QVERIFY(!seen.iconPicture.isNull());
            // Scaling to 56×56 fixes the sample points whatever the pixmap's size: the exclamation
            // shape is sampled at (40, 40), every other icon at (44, 30).
            const QImage icon56 = seen.iconPicture.scaled(56, 56);
            const QPoint inside = icon == MsgIcon::Exclamation ? QPoint(40, 40) : QPoint(44, 30);
            const QColor fill = icon56.pixelColor(inside);
            QVERIFY2(near(fill, iconColour), qPrintable(fill.name()));
        }
    }

    // Like the game's picture buttons, a box's button under the mouse warms
    // up rather than fading towards white.
    void aBoxButtonUnderTheMouseLightsUp()
    {
        // The Cancel button's face colour before and while the mouse is over it.
        QColor plain, lit;
        bool left = false, over = false;
        whenShown([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QAbstractButton* cancel = box ? box->button(QMessageBox::Cancel) : nullptr;
            if (!cancel) {
                w->close();
                return;
            }
            // A point 10 px from the button's left edge, on its middle row.
            const QPoint face(10, cancel->height() / 2);
            // Moving to (2, 2) of the box takes the mouse off the button first; qWaitFor spins the
            // event loop for up to a second until the hover state follows.
            QTest::mouseMove(box, QPoint(2, 2));
            left = QTest::qWaitFor([&] { return !cancel->underMouse(); }, 1000);
            plain = cancel->grab().toImage().pixelColor(face);
            QTest::mouseMove(cancel, cancel->rect().center());
            over = QTest::qWaitFor([&] { return cancel->underMouse(); }, 1000);
            lit = cancel->grab().toImage().pixelColor(face);
            // Clicking Cancel ends the box, so messageBox returns 2.
            QTest::mouseClick(cancel, Qt::LeftButton);
        });
        QtDialogs dialogs;
        QCOMPARE(dialogs.messageBox(QStringLiteral("是否離開遊戲？"), MsgButtons::OkCancel, MsgIcon::None,
                                    gameTitle),
                 2);
        QVERIFY(left && over);
        const QString seen = plain.name() + QStringLiteral(" -> ") + lit.name();
        // The lit face must be more than 8 higher in saturation and at most 2 lower in value; for
        // example, plain saturation 40 needs lit at least 49.
        QVERIFY2(lit.hsvSaturation() > plain.hsvSaturation() + 8, qPrintable(seen));
        QVERIFY2(lit.value() >= plain.value() - 2, qPrintable(seen));
    }

    void theInputBoxKeepsItsTextsAndAnswers_data()
    {
        QTest::addColumn<QString>("typed"); // empty: leave the offer as it is
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QString>("answer");
        QTest::newRow("typed, OK") << "7" << true << "7";
        // Enter with nothing typed accepts the offered "12" unchanged.
        QTest::newRow("offer, Enter") << "" << true << "12";
        // Cancel yields an empty string even though "7" was typed.
        QTest::newRow("typed, Cancel") << "7" << false << "";
    }

    void theInputBoxKeepsItsTextsAndAnswers()
    {
        QFETCH(QString, typed);
        QFETCH(bool, confirm);
        QFETCH(QString, answer);
        const QString prompt = QStringLiteral("你有 30 個獅鐵牌，要換幾顆獅頭鑽？");
        QString title, label, offered;
        bool found = false;
        Frame frame;
        whenShown([&](QWidget* w) {
            auto* box = qobject_cast<QInputDialog*>(w);
            auto* edit = w->findChild<QLineEdit*>();
            auto* buttons = w->findChild<QDialogButtonBox*>();
            if (!box || !edit || !buttons) {
                w->close();
                return;
            }
            found = true;
            title = box->windowTitle();
            label = box->labelText();
            offered = edit->text();
            frame = Frame::of(box);
            // Selecting all first makes the typed keys replace the offer, giving "7" rather than
            // "127".
            if (!typed.isEmpty()) {
                edit->selectAll();
                QTest::keyClicks(edit, typed);
            }
            if (!confirm)
                QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
            else if (typed.isEmpty())
                QTest::keyClick(edit, Qt::Key_Return);
            else
                QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        QtDialogs dialogs;
        // "12" is the text the box offers, checked afterwards through offered.
        QCOMPARE(dialogs.inputBox(prompt, gameTitle, QStringLiteral("12")), answer);
        QVERIFY(found);
        QCOMPARE(title, gameTitle);
        QCOMPARE(label, prompt);
        QCOMPARE(offered, QStringLiteral("12"));
        frame.verify();
    }

    void theFileDialogsKeepTheirAnswers()
    {
        // The folder and every file in it are removed when dir goes out of scope.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QStringList filters{QStringLiteral("咕嚕果存檔 (*.tvd)"), QStringLiteral("所有檔案 (*.*)")};
        QtDialogs dialogs;

        Frame saveFrame;
        whenShown([&](QWidget* w) {
            // The frame is grabbed before typeName accepts, and so closes, the dialog.
            saveFrame = Frame::of(w);
            // The bare name "mysave" comes back with ".tvd" appended, since "tvd" is passed as the
            // default suffix.
            typeName(w, dir.filePath(QStringLiteral("mysave")));
        });
        // A name typed without the suffix gets it.
        QCOMPARE(dialogs.saveFileName(gameTitle, filters, QStringLiteral("tvd")),
                 dir.filePath(QStringLiteral("mysave.tvd")));
        saveFrame.verify();

        // An empty file is enough for the open dialog to accept and for the later save to
        // overwrite.
        QFile existing(dir.filePath(QStringLiteral("old.tvd")));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        Frame openFrame;
        whenShown([&](QWidget* w) {
            openFrame = Frame::of(w);
            typeName(w, existing.fileName());
        });
        // fileName() returns the full path the QFile was built with, so it serves as the expected
        // result.
        QCOMPARE(dialogs.openFileName(gameTitle, filters), existing.fileName());
        openFrame.verify();

        // Saving over a file: the dialog's own question comes in the same
        // dress, and its Yes still lets the save go ahead.
        Frame questionFrame;
        bool asked = false;
        whenShown([&](QWidget* w) {
            // Armed inside the outer act after the outer timer has stopped, so only this poll can
            // take the overwrite question, which appears in a nested loop started by the Enter
            // below.
            whenShown([&](QWidget* question) {
                auto* box = qobject_cast<QMessageBox*>(question);
                asked = box != nullptr;
                questionFrame = Frame::of(question);
                if (QAbstractButton* yes = box ? box->button(QMessageBox::Yes) : nullptr)
                    QTest::mouseClick(yes, Qt::LeftButton);
                else
                    question->close();
            });
            // The Return this sends raises the overwrite question while the inner poll is already
            // running.
            typeName(w, existing.fileName());
        });
        QCOMPARE(dialogs.saveFileName(gameTitle, filters, QStringLiteral("tvd")), existing.fileName());
        QVERIFY(asked);
        questionFrame.verify();

        // Closing the open dialog without a choice must give an empty QString.
        whenShown([](QWidget* w) { w->close(); });
        QCOMPARE(dialogs.openFileName(gameTitle, filters), QString());
    }
};

// QTEST_MAIN creates the QApplication the dialogs need and runs each private slot, and the moc
// include supplies the Q_OBJECT code for a class defined in this .cpp.
QTEST_MAIN(TestDialogLook)
#include "test_dialog_look.moc"
