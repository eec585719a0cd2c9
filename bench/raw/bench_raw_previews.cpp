// Times the preview extraction of a batch of RAW files in one process against `exiv2 -ep` on the same
// batch, and prints the ratio. The batch is the real sample files, each copied `--repeat` times under
// distinct names (exiv2 names its outputs after the input).
#include "RawTestRunner.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

// Copies are all written before any clock starts, so neither side is charged for making them. Our
// extraction runs first over the whole list, then exiv2 gets the same list. A sample that can't be
// copied ends the run with 1, while a missing exiv2 only costs the ratio.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int repeatAt = args.indexOf("--repeat");
    // Index 0 is the program's own name, so a real option sits above 0, and indexOf gives -1 when
    // it is absent.
    const int repeat = repeatAt > 0 && repeatAt + 1 < args.size() ? args[repeatAt + 1].toInt() : 40;
    QString data = qEnvironmentVariable("LUMIVEX_TESTDATA");
    if (data.isEmpty())
        data = QStringLiteral(LUMIVEX_DEFAULT_TESTDATA);
    const QStringList samples = {"file-type/fixture-sony-zv-e10.arw",
                                 "file-type/fixture.cr3",
                                 "file-type/fixture-Leica-M10.dng",
                                 "exiftool/FujiFilm.raf",
                                 "exiftool/Panasonic.rw2",
                                 "exiftool/CanonRaw.cr2",
                                 "exiftool/CanonRaw.crw",
                                 "exiftool/Nikon.nef",
                                 "exiftool/Minolta.mrw",
                                 "exiftool/DNG.dng",
                                 "exiftool/CanonRaw.cr3",
                                 "exiftool/ExifTool.tif"};

    QTemporaryDir batchDir;
    QStringList batch;
    qint64 bytes = 0;
    for (const QString& sample : samples) {
        const QFileInfo info(data + "/" + sample);
        for (int i = 0; i < repeat; ++i) {
            // The suffix stays in the name because samples share base names: CanonRaw.cr2 and
            // CanonRaw.crw become CanonRaw_0.cr2 and CanonRaw_0.crw.
            const QString copy =
                batchDir.path() + QStringLiteral("/%1_%2.%3").arg(info.baseName()).arg(i).arg(info.suffix());
            if (!QFile::copy(info.filePath(), copy)) {
                std::fprintf(stderr, "cannot copy %s\n", qPrintable(info.filePath()));
                return 1;
            }
            batch.append(copy);
            bytes += info.size();
        }
    }

    rawtest::Runner runner;
    QElapsedTimer timer;
    timer.start();
    int outputs = 0;
    QMap<QString, qint64> perSample;
    for (const QString& file : batch) {
        // This list is global and would otherwise carry over from the previous file. Clearing it
        // counts in the batch total but not in the per-suffix time, whose clock starts afterwards.
        g_data.m_runOutputNames.clear();
        QElapsedTimer one;
        one.start();
        outputs += runner.extractFile(file, QFileInfo(file).suffix()).size();
        // A suffix seen for the first time starts at 0. The two cr3 and two dng samples share a
        // row each, so 12 samples print as 10 rows.
        perSample[QFileInfo(file).suffix()] += one.nsecsElapsed();
    }
    const qint64 oursNs = timer.nsecsElapsed();

    const QString exiv2 = QStandardPaths::findExecutable("exiv2");
    qint64 exiv2Ns = 0;
    if (!exiv2.isEmpty()) {
        QTemporaryDir exivOut;
        QProcess p;
        p.setStandardOutputFile(QProcess::nullDevice());
        p.setStandardErrorFile(QProcess::nullDevice()); // exiv2 reports every cut-short sample
        timer.restart();
        // -f keeps exiv2 from asking before it overwrites a file. The time includes starting the
        // process.
        p.start(exiv2, QStringList{"-q", "-f", "-ep", "-l", exivOut.path()} + batch);
        // -1 waits without a time limit, where the default would give up after 30 seconds.
        p.waitForFinished(-1);
        exiv2Ns = timer.nsecsElapsed();
    }

    const double n = batch.size();
    std::printf("batch: %d files (%d samples x %d), %.1f MB\n", int(n), int(samples.size()), repeat,
                bytes / 1e6);
    // Nanoseconds in, so 480 files in 960 ms print as 2000.0 us/file.
    std::printf("ours:  %8.1f ms  %7.1f us/file  (%d outputs)\n", oursNs / 1e6, oursNs / 1e3 / n, outputs);
    for (auto it = perSample.cbegin(); it != perSample.cend(); ++it)
        std::printf("  %-4s %8.1f ms\n", qPrintable(it.key()), it.value() / 1e6);
    // Still 0 when no exiv2 was found, which also keeps the division below from a zero divisor.
    if (exiv2Ns > 0) {
        std::printf("exiv2: %8.1f ms  %7.1f us/file  (exiv2 -ep, one process)\n", exiv2Ns / 1e6,
                    exiv2Ns / 1e3 / n);
        // Below 1 means our extraction took less time than exiv2.
        std::printf("ratio ours/exiv2: %.3f\n", double(oursNs) / double(exiv2Ns));
    } else {
        std::printf("exiv2 not installed: no ratio\n");
    }
    return 0;
}
