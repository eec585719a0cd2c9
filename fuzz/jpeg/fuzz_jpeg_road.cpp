// Runs one input down the whole per-file road of a repair run, then through the repair with a sample.
// Everything is written below a private temp folder that each run empties first.
#include "FuzzEnvironment.h"
#include "app/GlobalData.h"
#include "runs/RepairRoad.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static jpegfuzz::FuzzEnvironment env;
    const QString input = env.writeInput(data, size);
    if (input.isEmpty())
        return 0;
    // The road as a run takes it: engine entry, save flows and the header-rebuild fallback; then the
    // repair with a sample, the input serving as its own sample.
    lumivex::runs::BeginRun(env.work);
    lumivex::runs::RepairOneFile(input);
    lumivex::runs::RepairOneFile(input, input);
    lumivex::runs::EndRun();
    return 0;
}
