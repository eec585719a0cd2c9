// Time of the decode check on JPEG files against `djpeg -scale 1/8` on the same files, and against a
// decode through Qt's image reader at the same scale (how the check decoded before it read libjpeg's
// warnings). Each figure is the best of several rounds over all files, as the machine is shared.
//
//   bench_decode_check [--rounds N] FILE...
#include "jpeg/DecodeCheck.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// Best time of `rounds` rounds of `work` over every file, in milliseconds; false from `work` stops.
double bestMs(int rounds, const QStringList& files, const std::function<bool(const QString&)>& work) {
    double best = 1e300;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        for (const QString& file : files) {
            if (!work(file))
                return -1;
        }
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int rounds = 5;
    if (args.size() >= 2 && args[0] == QLatin1String("--rounds")) {
        rounds = std::max(1, args[1].toInt());
        args = args.mid(2);
    }
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: bench_decode_check [--rounds N] FILE...\n");
        return 2;
    }
    const QString djpeg = QStandardPaths::findExecutable(QStringLiteral("djpeg"));

    int clean = 0;
    const double check = bestMs(rounds, args, [&](const QString& file) {
        lumivex::jpeg::DecodeBudget budget(QFileInfo(file).size());
        const lumivex::jpeg::DecodeReport report = budget.inspect(file);
        clean += report.clean() ? 1 : 0;
        return report.decodes();
    });
    const double qt = bestMs(rounds, args, [](const QString& file) {
        QImageReader reader(file);
        const QSize size = reader.size();
        reader.setScaledSize(QSize((size.width() + 7) / 8, (size.height() + 7) / 8));
        QImage image;
        return reader.read(&image);
    });
    const double command = djpeg.isEmpty() ? -1 : bestMs(rounds, args, [&](const QString& file) {
        QProcess process;
        process.start(djpeg, {"-scale", "1/8", "-outfile", "/dev/null", file});
        return process.waitForFinished(-1) && process.exitCode() == 0;
    });

    std::printf("%d files, best of %d rounds\n", int(args.size()), rounds);
    std::printf("  djpeg -scale 1/8 (a process per file)   %9.1f ms\n", command);
    std::printf("  Qt's reader at 1/8 (the former check)   %9.1f ms\n", qt);
    std::printf("  decode check (libjpeg, warnings seen)   %9.1f ms  (%d of %d clean)\n", check,
                clean / rounds, int(args.size()));
    if (command > 0)
        std::printf("  check / djpeg                           %9.2f\n", check / command);
    return check < 0 ? 1 : 0;
}
