#pragma once
// Skips the current test when a sample file it needs is not there, saying which.
#include "support/TestData.h"

#include <QtTest/QTest>

#define LUMIVEX_REQUIRE_TESTDATA(relative)                                                                   \
    do {                                                                                                     \
        const QString lumivexMissing_ = testsupport::missingTestData(relative);                              \
        if (!lumivexMissing_.isEmpty())                                                                      \
            QSKIP(qPrintable(lumivexMissing_));                                                              \
    } while (false)
