#include "mainwindow/RunRequestBatch.h"

#include <algorithm>

RunRequestBatch::RunRequestBatch(QObject* parent) : QObject(parent) {
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &RunRequestBatch::Flush);
}

void RunRequestBatch::Begin() {
    m_keeping = true;
}

void RunRequestBatch::Keep(std::function<void()> apply) {
    if (!m_keeping) {
        Flush();
        apply();
        return;
    }
    m_kept.append(std::move(apply));
    Schedule();
}

void RunRequestBatch::Schedule() {
    if (m_timer.isActive())
        return;
    const qint64 since = m_sinceFlush.isValid() ? m_sinceFlush.elapsed() : kIntervalMs;
    m_timer.start(int(std::max<qint64>(0, kIntervalMs - since)));
}

void RunRequestBatch::Flush() {
    m_timer.stop();
    m_sinceFlush.start();
    // A request may open a nested event loop (none of the kept ones does today); what it lets in is
    // kept behind the batch being applied.
    const QList<std::function<void()>> batch = std::move(m_kept);
    m_kept.clear();
    for (const std::function<void()>& apply : batch)
        apply();
}

void RunRequestBatch::End() {
    m_keeping = false;
    Flush();
}
