#pragma once
// Answers the modal dialogs of a synchronous call from a script: whenever a modal window is up, the next
// step's action runs on it. Records the class of every modal window it met, so a test can assert exactly
// which questions were asked. A window met after the script ran out is rejected and recorded as extra.
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

class ModalDriver : public QObject {
public:
    using Action = std::function<void(QWidget*)>;

    explicit ModalDriver(QList<Action> steps) : m_steps(std::move(steps)) {
        connect(&m_timer, &QTimer::timeout, this, &ModalDriver::poll);
        m_timer.start(5);
    }

    QStringList seen;     // class names of the modal windows met, in order
    QStringList messages; // title and message of every message box or finished dialog met

    static Action click(const char* buttonName) {
        return [buttonName](QWidget* w) {
            QPushButton* button = w->findChild<QPushButton*>(QLatin1String(buttonName));
            QVERIFY2(button, buttonName);
            QVERIFY2(button->isVisible(), buttonName);
            button->click();
        };
    }
    static Action escape() {
        return [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); };
    }
    static Action chooseFolder(const QString& folder) {
        return [folder](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            QVERIFY(dialog);
            dialog->setDirectory(folder);
            static_cast<QDialog*>(dialog)->accept(); // QFileDialog hides its override
        };
    }

private:
    void poll() {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || m_busy)
            return;
        m_busy = true;
        seen << QString::fromLatin1(w->metaObject()->className());
        for (const char* name : {"label_8", "repairedLabl", "label_5"})
            if (auto* label = w->findChild<QLabel*>(QLatin1String(name)); label && !label->text().isEmpty())
                messages << label->text();
        if (m_steps.isEmpty()) {
            seen.last() += QLatin1String(" (extra)");
            if (auto* dialog = qobject_cast<QDialog*>(w))
                dialog->reject();
        } else {
            m_steps.takeFirst()(w);
        }
        m_busy = false;
    }

    QList<Action> m_steps;
    QTimer m_timer;
    bool m_busy = false;
};
