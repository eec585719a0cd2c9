#pragma once
// Answers the completion message of every repair run as a person does, with OK, and counts the messages.
#include "dialogs/repairFinishDialog.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

class CompletionAnswerer : public QObject {
public:
    CompletionAnswerer() {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (auto* box = qobject_cast<repairFinishDialog*>(QApplication::activeModalWidget())) {
                ++answered;
                box->OkBtn->click();
            }
        });
        m_timer.start(5);
    }

    int answered = 0;

private:
    QTimer m_timer;
};
