// The committed catalogue is exactly what the generator makes, and the generator's own checks pass.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Runs the Python generator into a temporary directory and compares its output byte for byte with
// the copy in the source tree, found through LUMIVEX_SOURCE_DIR.
class TestQuantGenerator : public QObject {
    Q_OBJECT

private slots:
    void committedCatalogueIsFresh() {
        const QString source = QString::fromLocal8Bit(qgetenv("LUMIVEX_SOURCE_DIR"));
        // Removed with its contents when the test returns.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString generated = dir.filePath("QuantCatalogueData.cpp");
        QProcess gen;
        gen.start(LUMIVEX_PYTHON3, {source + "/tools/gen_quant_tables.py", "--output", generated});
        // False also when the process could not start, so a missing interpreter fails here, before
        // the exit code is read.
        QVERIFY(gen.waitForFinished(120000));
        QVERIFY2(gen.exitCode() == 0, gen.readAllStandardError().constData());

        QFile fresh(generated), committed(source + "/quant/QuantCatalogueData.cpp");
        QVERIFY(fresh.open(QIODevice::ReadOnly));
        QVERIFY(committed.open(QIODevice::ReadOnly));
        QVERIFY2(fresh.readAll() == committed.readAll(),
                 "quant/QuantCatalogueData.cpp is stale: run tools/gen_quant_tables.py");
    }
};

QTEST_GUILESS_MAIN(TestQuantGenerator)
#include "tst_quant_generator.moc"
