// What the decode check's bounds see of JPEG files: for each file (or its first part, with --cut), the
// decode's result and time, and what a multi-scan decode costs against what the file's size allows:
// coefficient memory, blocks walked over all scans, scans. The measurements behind the constants of
// limits::Decode; a real photo should stay far inside both.
//
//   bench_decode_bounds [--cut PERCENT] FILE...
#include "common/Limits.h"
#include "jpeg/JpegDecode.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>

namespace {

const char* resultName(lumivex::jpeg::JpegDecode::Result result) {
    using R = lumivex::jpeg::JpegDecode::Result;
    switch (result) {
    case R::NoHeader:
        return "no header";
    case R::OverLimit:
        return "over the pixel limit";
    case R::Failed:
        return "failed";
    case R::OverBound:
        return "over the bound";
    case R::TooLarge:
        return "too large to check";
    case R::Stopped:
        return "stopped";
    case R::Decoded:
        return "decoded";
    }
    return "?";
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    double cut = 100;
    if (args.size() >= 2 && args[0] == QLatin1String("--cut")) {
        cut = args[1].toDouble();
        args = args.mid(2);
    }
    if (args.isEmpty() || cut <= 0 || cut > 100) {
        std::fprintf(stderr, "usage: bench_decode_bounds [--cut PERCENT] FILE...\n");
        return 2;
    }
    std::printf("| file | bytes | result | ms | scans | coefficient bytes (per byte, of allowed) | blocks "
                "walked (per byte, of allowed) |\n|---|---|---|---|---|---|---|\n");
    for (const QString& path : args) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QByteArray bytes = file.readAll();
        bytes.truncate(int(bytes.size() * cut / 100));
        lumivex::jpeg::DecodeLimits limits;
        limits.maxPixels = lumivex::limits::kMaxDecodePixels;
        limits.fullSizeUpTo = lumivex::limits::kFullSizeCheckPixels;
        QElapsedTimer timer;
        timer.start();
        const lumivex::jpeg::JpegDecode d = lumivex::jpeg::decodeJpeg(
            reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()), limits);
        const double ms = timer.nsecsElapsed() / 1e6;
        const double size = bytes.size() > 0 ? double(bytes.size()) : 1;
        std::printf("| %s | %lld | %s (%lld warnings, %lld at the end) | %.1f | %d | %lld (%.1f, %.3f) | "
                    "%lld (%.2f, %.3f) |\n",
                    qPrintable(QFileInfo(path).fileName()), static_cast<long long>(bytes.size()),
                    resultName(d.result), static_cast<long long>(d.corruptData),
                    static_cast<long long>(d.dataEnded), ms, d.scans,
                    static_cast<long long>(d.coefficientBytes), d.coefficientBytes / size,
                    double(d.coefficientBytes) / lumivex::jpeg::coefficientBytesAllowed(bytes.size()),
                    static_cast<long long>(d.blocksWalked), d.blocksWalked / size,
                    double(d.blocksWalked) / lumivex::jpeg::blocksWalkedAllowed(bytes.size()));
    }
    return 0;
}
