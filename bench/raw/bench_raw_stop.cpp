// How soon each preview extractor returns after a stop request that comes in the middle of a long scan.
// The input is 16 MiB of FF EE D8 FF (every search meets the first byte of its pattern every few bytes,
// never a JPEG start) and then the streams every extractor finds. For each extractor: the whole scan
// without a stop, then, `--runs` times, a stop from another thread once the scan is 1 MiB in (as the test
// of the stop does, which counts polls instead of time); printed are the scan's time and the median and
// largest time from the request to the return.
#include "RawFixtures.h"
#include "RawTestRunner.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

QByteArray longScan() {
    QByteArray streams = rawfixtures::jpegStartingWith(0xDB, 16, 16) + QByteArray(8, 'x');
    QByteArray stored = rawfixtures::jpegStartingWith(0xDB, 24, 8);
    stored[0] = char(0xEE); // ERF's form: the first byte of its preview is lost
    streams += stored + QByteArray(8, 'x');
    return QByteArray(16, 'x') + QByteArray("\xFF\xEE\xD8\xFF").repeated(4 << 20) + streams;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int runsAt = args.indexOf("--runs");
    const int runs = runsAt > 0 && runsAt + 1 < args.size() ? std::max(1, args[runsAt + 1].toInt()) : 7;

    rawtest::Runner runner;
    const QString input = runner.inputPath("long.bin");
    QDir().mkpath(QFileInfo(input).path());
    QFile file(input);
    const QByteArray bytes = longScan();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(input));
        return 1;
    }
    file.close();

    QStringList suffixes = rawtest::findersBySuffix().keys();
    suffixes.removeOne("TIF"); // the same finder as TIFF
    std::sort(suffixes.begin(), suffixes.end());
    std::printf("%-5s %12s %14s %14s %8s\n", "", "scan ms", "stop median ms", "stop max ms", "found");
    double worst = 0;
    for (const QString& suffix : suffixes) {
        runner.reset();
        QElapsedTimer timer;
        timer.start();
        const int found = runner.extractFileWith(input, suffix, lumivex::StopPoll()).size();
        const double scanMs = timer.nsecsElapsed() / 1e6;
        std::vector<double> stops;
        for (int i = 0; i < runs; ++i) {
            runner.reset();
            std::atomic<int> stop{0};
            std::atomic<uint64_t> polls{0};
            QElapsedTimer sinceStop;
            std::thread worker(
                [&] { runner.extractFileWith(input, suffix, lumivex::StopPoll(&stop, &polls)); });
            while (polls.load() < 16)
                std::this_thread::yield();
            sinceStop.start();
            stop = 1;
            worker.join();
            stops.push_back(sinceStop.nsecsElapsed() / 1e6);
        }
        std::sort(stops.begin(), stops.end());
        worst = std::max(worst, stops.back());
        std::printf("%-5s %12.1f %14.3f %14.3f %8d\n", qPrintable(suffix), scanMs, stops[stops.size() / 2],
                    stops.back(), found);
    }
    std::printf("largest time from a stop request to the return: %.3f ms (goal: below 100 ms)\n", worst);
    return 0;
}
