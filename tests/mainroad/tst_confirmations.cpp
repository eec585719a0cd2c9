// The exit and back confirmations share one answer: every question must start without one, and Escape
// must never count as Yes.
#include "app/GlobalData.h"
#include "dialogs/BackApplicationDlg.h"
#include "dialogs/CloseApplicationDlg.h"
#include "dialogs/StopDlg.h"

#include <QMouseEvent>
#include <QtTest>

namespace {

// Any name other than "exit" or "back" yields the stop dialog, so a misspelt row name would test
// that one instead of failing. No caller deletes the result: it is left to the parent, which the
// tests keep on the stack.
QDialog* MakeQuestion(const QString& dialog, QWidget* parent) {
    if (dialog == QLatin1String("exit"))
        return new CloseApplicationDlg(parent);
    if (dialog == QLatin1String("back"))
        return new BackApplicationDlg(parent);
    return new StopDlg(parent);
}

// Takes a screen position and works out the local one from where the target stands at that moment,
// so a dialog that has just been dragged still gets matching coordinates. sendEvent delivers at
// once, so the effect can be checked on the next line.
void SendMouse(QWidget* target, QEvent::Type type, const QPoint& global, Qt::MouseButtons held) {
    // A move is caused by no button, so the button held down is told only through held. For a
    // release, held is already empty while the causing button is still the left one.
    QMouseEvent event(type, target->mapFromGlobal(global), global,
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

} // namespace

// Qt Test runs each private slot once per row of the slot with the same name plus _data. The
// dialogs are new for every row but g_data outlives them, so tests that change the scale or the
// language set it before building the dialog and put it back afterwards.
class ConfirmationsTest : public QObject {
    Q_OBJECT

private slots:
    void noComesBeforeYes_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("no");
        QTest::addColumn<QString>("yes");
        QTest::newRow("exit") << "exit"
                              << "NoBtn"
                              << "YesBtn";
        QTest::newRow("back") << "back"
                              << "NoBtn"
                              << "YesBtn";
        // The stop dialog names its buttons differently: OkBtn is its No and OkBtn_2 its Yes,
        // which the text checks in the test confirm.
        QTest::newRow("stop") << "stop"
                              << "OkBtn"
                              << "OkBtn_2";
    }

    void noComesBeforeYes() {
        QFETCH(QString, dialog);
        QFETCH(QString, no);
        QFETCH(QString, yes);
        QWidget parent;
        QDialog* box =
            dialog == QLatin1String("exit")   ? static_cast<QDialog*>(new CloseApplicationDlg(&parent))
            : dialog == QLatin1String("back") ? static_cast<QDialog*>(new BackApplicationDlg(&parent))
                                              : static_cast<QDialog*>(new StopDlg(&parent));
        auto* noButton = box->findChild<QPushButton*>(no);
        auto* yesButton = box->findChild<QPushButton*>(yes);
        QCOMPARE(noButton->text(), QStringLiteral("No"));
        QCOMPARE(yesButton->text(), QStringLiteral("Yes"));
        QWidgetList chain;
        // The focus chain is a ring, so the walk starts behind the dialog and ends on coming back
        // to it. The list then holds the widgets in Tab order.
        for (QWidget* w = box->nextInFocusChain(); w && w != box; w = w->nextInFocusChain())
            chain << w;
        // indexOf gives -1 for a missing widget, which would pass as "before Yes" in the next
        // check; this one rules that out. A missing Yes fails there by itself, as no index from 0
        // up is below -1.
        QVERIFY(chain.indexOf(noButton) >= 0);
        QVERIFY(chain.indexOf(noButton) < chain.indexOf(yesButton));
        // Pictures are saved only when the variable names a folder, for example as
        // dialog-exit.png; the outcome of the test does not depend on it.
        const QString folder = qEnvironmentVariable("LUMIVEX_SCREENSHOTS");
        if (!folder.isEmpty())
            box->grab().save(folder + "/dialog-" + dialog + ".png");
    }

    void answerOfEachQuestion_data() {
        QTest::addColumn<QString>("dialog");
        // The answer left over from a previous question, empty for none. The Escape and close rows
        // start from "YesBtn" and expect "NoBtn", so a dialog that leaves the old value alone
        // fails them.
        QTest::addColumn<QString>("earlier");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("answer");
        for (const char* dialog : {"exit", "back"}) {
            const QString d = QLatin1String(dialog);
            QTest::newRow(qPrintable(d + ": Yes")) << d << QString() << "YesBtn"
                                                   << "YesBtn";
            QTest::newRow(qPrintable(d + ": No")) << d << QString() << "NoBtn"
                                                  << "NoBtn";
            QTest::newRow(qPrintable(d + ": Escape after an earlier Yes")) << d << "YesBtn"
                                                                           << "escape"
                                                                           << "NoBtn";
            QTest::newRow(qPrintable(d + ": closed after an earlier Yes")) << d << "YesBtn"
                                                                           << "close"
                                                                           << "NoBtn";
        }
    }

    void answerOfEachQuestion() {
        QFETCH(QString, dialog);
        QFETCH(QString, earlier);
        QFETCH(QString, action);
        QFETCH(QString, answer);
        QWidget parent;
        QDialog* box = dialog == QLatin1String("exit")
                           ? static_cast<QDialog*>(new CloseApplicationDlg(&parent))
                           : static_cast<QDialog*>(new BackApplicationDlg(&parent));
        // Set after the dialog is built, so clearing the answer in the constructor alone would not
        // pass: the old value has to be replaced while the question is shown or closed.
        g_data.m_strExitAnswer = earlier;
        // Must be scheduled before exec(), which blocks in its own event loop until the dialog
        // closes. Anything but "escape" or "close" is the object name of the button to click.
        QTimer::singleShot(20, box, [box, action] {
            if (action == QLatin1String("escape"))
                QTest::keyClick(box, Qt::Key_Escape);
            else if (action == QLatin1String("close"))
                box->close();
            else
                box->findChild<QPushButton*>(action)->click();
        });
        box->exec();
        QCOMPARE(g_data.m_strExitAnswer, answer);
        QVERIFY(!box->isVisible());
    }

    void dragByTitleStrip_data() {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("exit") << "exit";
        QTest::newRow("back") << "back";
        QTest::newRow("stop") << "stop";
    }

    // A press on the title (a label, which leaves the press to the dialog) drags the dialog with the
    // pointer; a press just below the strip, 37 pixels down at factor 1.25, moves nothing.
    void dragByTitleStrip() {
        QFETCH(QString, dialog);
        g_data.m_fDpiScale = 1.25f;
        QWidget parent;
        QDialog* box = MakeQuestion(dialog, &parent);
        box->move(100, 100);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box));
        // Read once the window is up, since the window system may place it elsewhere than asked;
        // later checks count from here, not from (100, 100).
        const QPoint start = box->pos();
        auto* title = box->findChild<QLabel*>(QStringLiteral("label_8"));
        const QPoint press = title->mapToGlobal(QPoint(40, 10));
        SendMouse(title, QEvent::MouseButtonPress, press, Qt::LeftButton);
        SendMouse(box, QEvent::MouseMove, press + QPoint(30, 40), Qt::LeftButton);
        SendMouse(box, QEvent::MouseButtonRelease, press + QPoint(30, 40), Qt::NoButton);
        QCOMPARE(box->pos(), start + QPoint(30, 40));

        // Mapped after the first drag, so it follows the dialog to its new place. Rows count from
        // 0, which makes 37 the first row outside a strip 37 pixels high.
        const QPoint below = box->mapToGlobal(QPoint(40, 37));
        SendMouse(box, QEvent::MouseButtonPress, below, Qt::LeftButton);
        SendMouse(box, QEvent::MouseMove, below + QPoint(30, 40), Qt::LeftButton);
        SendMouse(box, QEvent::MouseButtonRelease, below + QPoint(30, 40), Qt::NoButton);
        // Still the offset of the first drag; had the second press been taken as well, it would be
        // (60, 80).
        QCOMPARE(box->pos(), start + QPoint(30, 40));
        g_data.m_fDpiScale = 1.0f;
    }

    void layoutByLanguage_data() {
        QTest::addColumn<QString>("dialog");
        // Goes straight into m_bLangGerman: 0 leaves German off, 1 turns it on. For the stop
        // question that moves the label from 37 down to 50 and raises its height from 51 to 68.
        QTest::addColumn<int>("languageFlag");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QRect>("expected");
        // Factor 1.25, each value scaled on its own; places are inside the dialog's frame.
        QTest::newRow("stop, English question") << "stop" << 0 << "label_2" << QRect(162, 37, 376, 51);
        QTest::newRow("stop, German question") << "stop" << 1 << "label_2" << QRect(162, 50, 376, 68);
        QTest::newRow("stop, German Yes") << "stop" << 1 << "OkBtn_2" << QRect(362, 168, 112, 32);
        QTest::newRow("exit, German question") << "exit" << 1 << "label_2" << QRect(150, 75, 326, 51);
        QTest::newRow("back question") << "back" << 0 << "label_2" << QRect(150, 52, 413, 76);
        QTest::newRow("back frame") << "back" << 0 << "frame" << QRect(1, 0, 616, 218);
    }

    void layoutByLanguage() {
        QFETCH(QString, dialog);
        QFETCH(int, languageFlag);
        QFETCH(QString, widget);
        QFETCH(QRect, expected);
        g_data.m_fDpiScale = 1.25f;
        g_data.m_bLangGerman = languageFlag;
        QWidget parent;
        QDialog* box = MakeQuestion(dialog, &parent);
        // Both globals are restored before the comparison, because a failing QCOMPARE returns from
        // the function at once and would leave them set for the following rows.
        g_data.m_bLangGerman = 0;
        g_data.m_fDpiScale = 1.0f;
        QCOMPARE(box->findChild<QWidget*>(widget)->geometry(), expected);
    }

    void stripEdges_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<bool>("inside");
        // At factor 1.25 the strips are 612 (exit, back) and 622 (stop) by 37 pixels.
        QTest::newRow("exit last pixel") << "exit" << QPoint(611, 36) << true;
        QTest::newRow("exit right of it") << "exit" << QPoint(612, 0) << false;
        QTest::newRow("back below it") << "back" << QPoint(0, 37) << false;
        QTest::newRow("stop last pixel") << "stop" << QPoint(621, 36) << true;
        QTest::newRow("stop right of it") << "stop" << QPoint(622, 36) << false;
    }

    void stripEdges() {
        QFETCH(QString, dialog);
        QFETCH(QPoint, pos);
        QFETCH(bool, inside);
        // Stays in force until IsInTitleBar has been asked, not just while the dialog is built.
        // The dialog is never shown, as only the position passed in matters.
        g_data.m_fDpiScale = 1.25f;
        QWidget parent;
        QDialog* box = MakeQuestion(dialog, &parent);
        bool result = false;
        // The method is called on the concrete class, so the type is found by casting; what is
        // neither exit nor back can only be the stop dialog, given what MakeQuestion returns.
        if (auto* exit = qobject_cast<CloseApplicationDlg*>(box))
            result = exit->IsInTitleBar(pos);
        else if (auto* back = qobject_cast<BackApplicationDlg*>(box))
            result = back->IsInTitleBar(pos);
        else
            result = qobject_cast<StopDlg*>(box)->IsInTitleBar(pos);
        g_data.m_fDpiScale = 1.0f;
        QCOMPARE(result, inside);
    }
};

QTEST_MAIN(ConfirmationsTest)
#include "tst_confirmations.moc"
