// ShowMessageBox over QMessageBox: its make-up and the codes it returns.
#include "app/message_box.h"
#include "app_tests.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Answers the next box that comes up: clicks a button, presses Escape or closes the window.
void answerNextBox(QMessageBox::StandardButton button, const QString& how) {
    // The timer is queued first and fires inside the event loop that the modal box runs, so this
    // has to be called before the box is opened; afterwards the caller is blocked until the box is
    // gone.
    QTimer::singleShot(0, [button, how] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The timer fires once. If no message box is up at that moment, nothing is pressed and a
        // later box gets no answer.
        if (!box)
            return;
        // button counts only in the last branch, so rows that close or escape can pass 0. There
        // the box must hold the button, since button() returns null for one it lacks.
        if (how == u"close")
            box->close();
        else if (how == u"escape")
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(button)->click();
    });
}

// The make-up of a box as shown: caption|text|extra|icon|buttons.
QString shownBox(const QMessageBox& box) {
    // An empty part still leaves its bar: a question without extra text reads
    // "Trailbeam|Sure?||4|4276224", with 4 for the Question icon and 16384 + 65536 + 4194304 for
    // Yes, No and Cancel.
    return QStringList{box.windowTitle(), box.text(), box.informativeText(),
                       QString::number(int(box.icon())),
                       QString::number(int(box.standardButtons()))}
        .join(u'|');
}

} // namespace

// Looks at message boxes from two sides. makeUp and wideEnoughForItsTitle build boxes and read
// their properties without running them; answers and recordAnswers run ShowMessageBox, which
// blocks, with the reply queued beforehand by answerNextBox. recordCodes ties the two ways of
// asking together, by checking which icon and button codes a message's severity and buttons turn
// into.
class TestMessageBox : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void makeUp_data() {
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("expected");
        // Two codes lead to each icon, and a code outside them, here 0, must give a box without an
        // icon.
        QTest::newRow("information 81") << 81 << int(QMessageBox::Information);
        QTest::newRow("information 106") << 106 << int(QMessageBox::Information);
        QTest::newRow("warning 107") << 107 << int(QMessageBox::Warning);
        QTest::newRow("warning 84") << 84 << int(QMessageBox::Warning);
        QTest::newRow("error 98") << 98 << int(QMessageBox::Critical);
        QTest::newRow("error 105") << 105 << int(QMessageBox::Critical);
        QTest::newRow("question 99") << 99 << int(QMessageBox::Question);
        QTest::newRow("question 104") << 104 << int(QMessageBox::Question);
        QTest::newRow("other") << 0 << int(QMessageBox::NoIcon);
    }
    void makeUp() {
        QFETCH(int, icon);
        QFETCH(int, expected);
        TMessageBox box(nullptr, QStringLiteral("Trailbeam"), QStringLiteral("Main"),
                        QStringLiteral("More"), icon, ButtonsYesNoCancel);
        QCOMPARE(int(box.icon()), expected);
        QCOMPARE(box.windowTitle(), QStringLiteral("Trailbeam"));
        QCOMPARE(box.text(), QStringLiteral("Main"));
        QCOMPARE(box.informativeText(), QStringLiteral("More"));
        QCOMPARE(box.standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // The second box has a single button and no caption: the empty caption has to stay empty
        // and not be replaced by a default.
        TMessageBox ok(nullptr, QString(), QStringLiteral("x"), QString(), icon, ButtonsOk);
        QCOMPARE(ok.standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(ok.windowTitle().isEmpty());
    }

    // A short notice is as wide as its title needs in a title bar (a window manager cuts a
    // title that does not fit: "Trai...am"); a box wider already keeps its width, and one
    // without a title is not widened.
    void wideEnoughForItsTitle() {
        const QString caption = MessageCaption();
        // Room for the title's text in bold, a bit larger, beside the bar's icon and buttons.
        QFont bold = QApplication::font();
        bold.setBold(true);
        // The floor is the bold text's width plus 4 * 32 = 128 pixels, so a title of 90 pixels
        // asks for at least 218.
        QVERIFY(MessageBoxTitleWidth(caption) >=
                QFontMetrics(bold).horizontalAdvance(caption) + 4 * 32);
        QCOMPARE(MessageBoxTitleWidth(QString()), 0);

        // A message box settles its size when it is shown, so the width is read while it is up.
        // show() does not block as exec() would, so no queued answer is needed.
        const auto shownWidth = [](QMessageBox& box) {
            box.show();
            const int width = box.width();
            box.hide();
            return width;
        };
        TMessageBox notice(nullptr, caption, QStringLiteral("7 waypoints"), QString(), 81, 4);
        // A plain QMessageBox with the same text gives the width the box would have without
        // widening.
        QMessageBox plain(QMessageBox::Information, caption, QStringLiteral("7 waypoints"));
        // Guards the fixture: if the plain box were already wide enough, the next check would pass
        // without any widening.
        QVERIFY2(shownWidth(plain) < MessageBoxTitleWidth(caption),
                 "the fixture is too wide to show the fault");
        QVERIFY(shownWidth(notice) >= MessageBoxTitleWidth(caption));

        // Sixty letters make the text, not the title, decide the width, so both boxes must come
        // out equally wide.
        const QString text(60, u'x');
        TMessageBox wide(nullptr, caption, text, QString(), 81, 4);
        QMessageBox wideAlready(QMessageBox::Information, caption, text);
        QVERIFY(shownWidth(wideAlready) > MessageBoxTitleWidth(caption));
        QCOMPARE(shownWidth(wide), shownWidth(wideAlready));
        TMessageBox untitled(nullptr, QString(), QStringLiteral("7 waypoints"), QString(), 81, 4);
        QMessageBox plainUntitled(QMessageBox::Information, QString(),
                                  QStringLiteral("7 waypoints"));
        QCOMPARE(shownWidth(untitled), shownWidth(plainUntitled));
    }

    void answers_data() {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("press");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        // Code 11 offers Yes, No and Cancel, 4 offers OK, and 16 includes Retry. Closing or
        // escaping gives 2, the result of Cancel, even on a notice that has just an OK button;
        // clicking OK there gives 1, so a caller can tell the two apart.
        QTest::newRow("Yes") << 11 << int(QMessageBox::Yes) << "click" << 6;
        QTest::newRow("No") << 11 << int(QMessageBox::No) << "click" << 7;
        QTest::newRow("Cancel") << 11 << int(QMessageBox::Cancel) << "click" << 2;
        QTest::newRow("closed question") << 11 << 0 << "close" << 2;
        QTest::newRow("OK") << 4 << int(QMessageBox::Ok) << "click" << 1;
        QTest::newRow("closed notice") << 4 << 0 << "close" << 2;
        QTest::newRow("escape on notice") << 4 << 0 << "escape" << 2;
        QTest::newRow("Retry") << 16 << int(QMessageBox::Retry) << "click" << 4;
    }
    void answers() {
        QFETCH(int, buttons);
        QFETCH(int, press);
        QFETCH(QString, how);
        QFETCH(int, result);
        answerNextBox(QMessageBox::StandardButton(press), how);
        QCOMPARE(ShowMessageBox(nullptr, MessageCaption(), QStringLiteral("Sure?"), QString(), 99,
                                buttons),
                 result);
    }

    // A message record is shown with the codes of its severity and buttons.
    void recordCodes_data() {
        QTest::addColumn<TMessageSeverity>("severity");
        QTest::addColumn<TMessageButtons>("buttons");
        QTest::addColumn<int>("iconCode");
        QTest::addColumn<int>("buttonsCode");
        QTest::newRow("information")
            << TMessageSeverity::Information << TMessageButtons::Ok << 81 << 4;
        QTest::newRow("error") << TMessageSeverity::Error << TMessageButtons::Ok << 98 << 4;
        QTest::newRow("question") << TMessageSeverity::Question << TMessageButtons::YesNoCancel
                                  << 99 << 11;
        QTest::newRow("warning") << TMessageSeverity::Warning << TMessageButtons::Ok << 107 << 4;
    }
    void recordCodes() {
        QFETCH(TMessageSeverity, severity);
        QFETCH(TMessageButtons, buttons);
        QFETCH(int, iconCode);
        QFETCH(int, buttonsCode);
        // Both mappings are checked without a box; the codes expected here are ones that makeUp
        // and answers show at work.
        QCOMPARE(MessageIconCode(severity), iconCode);
        QCOMPARE(MessageButtonsCode(buttons), buttonsCode);
    }

    void recordAnswers_data() {
        QTest::addColumn<TMessage>("message");
        QTest::addColumn<int>("press");
        QTest::addColumn<QString>("how");
        QTest::addColumn<TMessageAnswer>("answer");
        QTest::addColumn<QString>("shown");
        TMessage question = QuestionMessage(QStringLiteral("Sure?"));
        const QString questionShown =
            QStringLiteral("Trailbeam|Sure?||%1|%2")
                .arg(int(QMessageBox::Question))
                .arg(int(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel));
        QTest::newRow("Yes") << question << int(QMessageBox::Yes) << "click" << TMessageAnswer::Yes
                             << questionShown;
        QTest::newRow("No") << question << int(QMessageBox::No) << "click" << TMessageAnswer::No
                            << questionShown;
        QTest::newRow("Cancel") << question << int(QMessageBox::Cancel) << "click"
                                << TMessageAnswer::Cancel << questionShown;
        QTest::newRow("closed question")
            << question << 0 << "close" << TMessageAnswer::Cancel << questionShown;
        // Severity and buttons are left at their defaults, which noticeShown expects to be the
        // information icon and OK. The empty caption makes the expected string start with a bar.
        TMessage notice{.text = QStringLiteral("Folder \"F\" does not have waypoints."),
                        .extra = QStringLiteral("Please verify and try it again..."),
                        .caption = QString()};
        const QString noticeShown =
            QStringLiteral("|Folder \"F\" does not have waypoints.|Please verify and try it "
                           "again...|%1|%2")
                .arg(int(QMessageBox::Information))
                .arg(int(QMessageBox::Ok));
        QTest::newRow("OK") << notice << int(QMessageBox::Ok) << "click" << TMessageAnswer::Ok
                            << noticeShown;
        QTest::newRow("closed notice")
            << notice << 0 << "close" << TMessageAnswer::Cancel << noticeShown;
        const TMessage error = ErrorMessage(QStringLiteral("CRC error"));
        QTest::newRow("error") << error << int(QMessageBox::Ok) << "click" << TMessageAnswer::Ok
                               << QStringLiteral("Trailbeam|CRC error||%1|%2")
                                      .arg(int(QMessageBox::Critical))
                                      .arg(int(QMessageBox::Ok));
    }
    void recordAnswers() {
        QFETCH(TMessage, message);
        QFETCH(int, press);
        QFETCH(QString, how);
        QFETCH(TMessageAnswer, answer);
        QFETCH(QString, shown);
        QString seen;
        // Queued before the answer, as the answer closes the box: in the other order seen would
        // stay empty and the comparison fail. seen is held by reference, which works because the
        // timer fires in the box's event loop, before this slot returns.
        QTimer::singleShot(0, [&seen] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                seen = shownBox(*box);
        });
        answerNextBox(QMessageBox::StandardButton(press), how);
        QCOMPARE(ShowMessageBox(nullptr, message), answer);
        QCOMPARE(seen, shown);
    }
};

int RunMessageBoxTests(int argc, char** argv) {
    TestMessageBox t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_message_box.moc"
