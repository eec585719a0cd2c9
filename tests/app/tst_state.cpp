// The state record's starting values and the display-factor arithmetic.
#include "app/GlobalData.h"
#include "app/UiScale.h"

#include <QtTest>

#include <cmath>
#include <limits>

class StateTest : public QObject {
    Q_OBJECT

private slots:
    void initialValues();
    void stepDown_data();
    void stepDown();
    void startupFactor_data();
    void startupFactor();
    void scaleDesignValue_data();
    void scaleDesignValue();
};

// Runs first, since Qt Test calls the slots in the order they are declared. A case put ahead of it
// must not write to g_data, g_fScreenDpiScale or g_pBrowseRepairDlg.
void StateTest::initialValues() {
    // Nothing in this test has touched the record, so it holds what static initialisation made.
    QCOMPARE(g_data.m_bQuantLookupPending, 1);
    QCOMPARE(g_data.m_bStopRequested.load(), 0);
    QCOMPARE(g_data.m_bRepairRunning.load(), 0);
    QCOMPARE(g_data.m_bPhaseFilesListed.load(), 0);
    QCOMPARE(g_data.m_bPhaseRepairing.load(), 0);
    QCOMPARE(g_data.m_bResultsShown.load(), 0);
    QCOMPARE(g_data.m_bJpegReferenceMode, 0);
    QCOMPARE(g_data.m_bHeicReferenceMode, 0);
    QCOMPARE(g_data.m_nThumbnailOption, 0);
    QCOMPARE(g_data.m_nCopyCounter, 0);
    QCOMPARE(g_data.m_bLangEnglish + g_data.m_bLangGerman + g_data.m_bLangFrench + g_data.m_bLangItalian +
                 g_data.m_bLangSpanish + g_data.m_bLangJapanese + g_data.m_bLangChinese +
                 g_data.m_bLangKorean + g_data.m_bLangDutch + g_data.m_bLangBrazil + g_data.m_bLangHindi,
             0);
    QVERIFY(g_data.m_strTempRepairedPath.isEmpty());
    QVERIFY(g_data.m_strSettingsRegistryPath.isEmpty());
    QVERIFY(g_data.m_listRepairOutputs.isEmpty());
    QVERIFY(g_data.m_pMarkerList.head == nullptr);
    QVERIFY(g_data.m_pAnalysedFile == nullptr);
    QVERIFY(g_data.m_iconJpeg.isNull());
    QCOMPARE(g_fScreenDpiScale, 1.0f);
    QVERIFY(g_pBrowseRepairDlg == nullptr);
}

void StateTest::stepDown_data() {
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("expected");
    QTest::newRow("just above 1") << 1.01f << 1.0f;
    QTest::newRow("1.25 is not above itself") << 1.25f << 1.0f;
    QTest::newRow("1.3") << 1.3f << 1.25f;
    QTest::newRow("1.5") << 1.5f << 1.25f;
    QTest::newRow("1.75") << 1.75f << 1.5f;
    QTest::newRow("2") << 2.0f << 1.75f;
    QTest::newRow("2.1") << 2.1f << 2.0f;
    QTest::newRow("3.2") << 3.2f << 3.0f;
    QTest::newRow("4.8") << 4.8f << 4.75f;
    QTest::newRow("5 is the largest that steps") << 5.0f << 4.75f;
    QTest::newRow("zero becomes 1") << 0.0f << 1.0f;
    QTest::newRow("exactly 1") << 1.0f << 0.0f;
    QTest::newRow("below 1") << 0.75f << 0.0f;
    QTest::newRow("negative") << -1.5f << 0.0f;
    QTest::newRow("above 5") << 5.01f << 0.0f;
    // NaN compares false with everything, so a check that only turned away x < 1 and x > 5 would
    // let it through.
    QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << 0.0f;
    QTest::newRow("infinity") << std::numeric_limits<float>::infinity() << 0.0f;
}

void StateTest::stepDown() {
    QFETCH(float, x);
    QFETCH(float, expected);
    QCOMPARE(StepDownUiScale(x), expected);
}

// The start is dpi / 96, lowered in quarters until the 850x600 window fits the work area. At 144
// DPI on 1366x728 the height needed is 900 for 1.5, 750 for 1.25 and 600 for 1, so it stops at 1.
// A factor that does not fit and has no step below it, such as 0.75 on 600x400, also ends at 1.
void StateTest::startupFactor_data() {
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("workWidth");
    QTest::addColumn<int>("workHeight");
    QTest::addColumn<float>("expected");
    QTest::newRow("96 DPI, no stepping") << 96 << 1280 << 1024 << 1.0f;
    QTest::newRow("96 DPI on a tiny screen stays 1") << 96 << 400 << 300 << 1.0f;
    QTest::newRow("192 DPI on 1920x1040 steps to 1.5") << 192 << 1920 << 1040 << 1.5f;
    QTest::newRow("144 DPI on 1366x728 stops at 1") << 144 << 1366 << 728 << 1.0f;
    QTest::newRow("144 DPI that fits") << 144 << 2560 << 1400 << 1.5f;
    // The fit uses truncated sizes and allows equality: 850 * 1.25 = 1062.5 counts as 1062, and
    // 600 * 1.25 is 750. One pixel less in width forces the step to 1.
    QTest::newRow("120 DPI exactly fitting") << 120 << 1062 << 750 << 1.25f;
    QTest::newRow("120 DPI one pixel short") << 120 << 1061 << 750 << 1.0f;
    QTest::newRow("72 DPI fits and stays") << 72 << 1920 << 1080 << 0.75f;
    QTest::newRow("72 DPI that does not fit") << 72 << 600 << 400 << 1.0f;
    QTest::newRow("above 5 that does not fit") << 500 << 1920 << 1080 << 1.0f;
    QTest::newRow("above 5 that fits stays") << 500 << 10000 << 10000 << 500.0f / 96.0f;
    QTest::newRow("unreadable work area") << 144 << 0 << 0 << 1.0f;
    QTest::newRow("zero DPI") << 0 << 1920 << 1080 << 1.0f;
    // A factor of about 20.8 million: the window's width would be near 1.8e10, past what a 32-bit
    // int holds.
    QTest::newRow("absurd DPI") << 2000000000 << 1920 << 1080 << 1.0f;
}

void StateTest::startupFactor() {
    QFETCH(int, dpi);
    QFETCH(int, workWidth);
    QFETCH(int, workHeight);
    QFETCH(float, expected);
    QCOMPARE(StartupFactorFor(dpi, workWidth, workHeight), expected);
}

// Products are cut, not rounded: 15 * 1.5 = 22.5 gives 22 and 850 * 1.25 = 1062.5 gives 1062,
// where rounding would give 23 and 1063. The 1062 is also the width that the exactly fitting row
// of startupFactor_data relies on.
void StateTest::scaleDesignValue_data() {
    QTest::addColumn<float>("value");
    QTest::addColumn<float>("factor");
    QTest::addColumn<int>("expected");
    QTest::newRow("factor 1") << 850.0f << 1.0f << 850;
    QTest::newRow("1.25 truncates 1062.5") << 850.0f << 1.25f << 1062;
    QTest::newRow("1.5 makes 15 into 22") << 15.0f << 1.5f << 22;
    QTest::newRow("one-unit separator at 1.25") << 1.0f << 1.25f << 1;
    QTest::newRow("close button x at 1.25") << 804.0f << 1.25f << 1005;
    QTest::newRow("96 DPI font at 1.75") << 96.0f << 1.75f << 168;
    QTest::newRow("0.75") << 96.0f << 0.75f << 72;
}

void StateTest::scaleDesignValue() {
    QFETCH(float, value);
    QFETCH(float, factor);
    QFETCH(int, expected);
    QCOMPARE(ScaleDesignValue(value, factor), expected);
}

QTEST_APPLESS_MAIN(StateTest)
#include "tst_state.moc"
