// Runs one input down the whole per-file road of a repair run, then through the repair with a sample.
// Everything is written below a private temp folder that each run empties first.
//
// What it holds to: every JPEG a road lists opens in the decoder the program links. A photo cut short may
// end early; a table or a header the decoder refuses, never.
#include "FuzzEnvironment.h"
#include "app/GlobalData.h"
#include "common/Limits.h"
#include "jpeg/JpegDecode.h"
#include "runs/RepairRoad.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace {

void listedJpegsOpen(const lumivex::runs::RoadResult& result, const QString& work) {
    for (const lumivex::RepairOutput& output : result.outputs) {
        if (output.kind != lumivex::FileKind::Jpeg)
            continue;
        QFile file(work + "/" + output.relativePath);
        if (!file.open(QIODevice::ReadOnly))
            continue; // a thumbnail the road could not write is listed by its reason, not by a file
        const QByteArray bytes = file.readAll();
        lumivex::jpeg::DecodeLimits allowed;
        allowed.maxPixels = lumivex::limits::kMaxDecodePixels;
        allowed.fullSizeUpTo = lumivex::limits::kFullSizeCheckPixels;
        allowed.streamSize = bytes.size();
        const lumivex::jpeg::JpegDecode decoded = lumivex::jpeg::decodeJpeg(
            reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()), allowed);
        using Result = lumivex::jpeg::JpegDecode::Result;
        if (decoded.result == Result::NoHeader || decoded.result == Result::Failed) {
            std::fprintf(stderr, "listed output %s does not decode\n", qPrintable(output.relativePath));
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static jpegfuzz::FuzzEnvironment env;
    const QString input = env.writeInput(data, size);
    if (input.isEmpty())
        return 0;
    // The road as a run takes it: engine entry, save flows and the header-rebuild fallback; then the
    // repair with a sample, the input serving as its own sample.
    lumivex::runs::BeginRun(env.work);
    listedJpegsOpen(lumivex::runs::RepairOneFile(input), env.work);
    listedJpegsOpen(lumivex::runs::RepairOneFile(input, input), env.work);
    lumivex::runs::EndRun();
    return 0;
}
