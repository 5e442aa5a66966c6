// ShowMessageBox over QMessageBox: its make-up and the codes it returns.
#include "app/message_box.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Answers the next box that comes up: clicks a button, presses Escape or closes the window.
void answerNextBox(QMessageBox::StandardButton button, const QString& how) {
    QTimer::singleShot(0, [button, how] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (how == u"close")
            box->close();
        else if (how == u"escape")
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(button)->click();
    });
}

} // namespace

class TestMessageBox : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void makeUp_data() {
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("expected");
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
        TMessageBox ok(nullptr, QString(), QStringLiteral("x"), QString(), icon, ButtonsOk);
        QCOMPARE(ok.standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(ok.windowTitle().isEmpty());
    }

    void answers_data() {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("press");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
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
};

int RunMessageBoxTests(int argc, char** argv) {
    TestMessageBox t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_message_box.moc"
