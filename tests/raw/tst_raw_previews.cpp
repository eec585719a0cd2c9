#include "RawFixtures.h"
#include "RawTestRunner.h"

#include <QtTest>

class TestRawPreviews : public QObject {
    Q_OBJECT
private slots:
    void placeholder() {}
};

QTEST_GUILESS_MAIN(TestRawPreviews)
#include "tst_raw_previews.moc"
