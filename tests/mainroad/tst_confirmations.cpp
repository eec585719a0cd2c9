// The exit and back confirmations share one answer: every question must start without one, and Escape
// must never count as Yes.
#include "app/GlobalData.h"
#include "dialogs/BackApplicationDlg.h"
#include "dialogs/CloseApplicationDlg.h"
#include "dialogs/StopDlg.h"

#include <QtTest>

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
        for (QWidget* w = box->nextInFocusChain(); w && w != box; w = w->nextInFocusChain())
            chain << w;
        QVERIFY(chain.indexOf(noButton) >= 0);
        QVERIFY(chain.indexOf(noButton) < chain.indexOf(yesButton));
        const QString folder = qEnvironmentVariable("LUMIVEX_SCREENSHOTS");
        if (!folder.isEmpty())
            box->grab().save(folder + "/dialog-" + dialog + ".png");
    }

    void answerOfEachQuestion_data() {
        QTest::addColumn<QString>("dialog");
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
        g_data.m_strExitAnswer = earlier;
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
};

QTEST_MAIN(ConfirmationsTest)
#include "tst_confirmations.moc"
