// Tile scan, layout classification, header rebuild (from templates and with the input as its own sample)
// and tile copy on arbitrary bytes. A listed output must have every item location inside itself.
#include "app/GlobalData.h"
#include "common/OutputPlaces.h"
#include "heic/HeicReconstruction.h"
#include "tests/heic/HeicTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdlib>

namespace {

// A scratch folder of this process, removed when the process ends.
struct WorkFolder {
    QString path =
        QDir::tempPath() + QStringLiteral("/lumivex-fuzz-heic-%1").arg(QCoreApplication::applicationPid());
    WorkFolder() { QDir().mkpath(path + "/work"); }
    ~WorkFolder() { QDir(path).removeRecursively(); }
};

QString workFolder() {
    static const WorkFolder folder;
    return folder.path;
}

void checkListedOutput() {
    for (const QString& name : g_data.m_listRepairOutputs) {
        QFile file(g_data.m_strTempRepairedPath + "/" + lumivex::places::kHeicFolderName + "/" + name);
        if (!file.open(QIODevice::ReadOnly))
            std::abort();
        const QByteArray out = file.readAll();
        if (!heictest::rebuiltIsWhole(out))
            std::abort();
        file.remove();
    }
    g_data.m_listRepairOutputs.clear();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString input = workFolder() + "/input.heic";
    {
        QFile file(input);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    g_data.m_strTempRepairedPath = workFolder() + "/work";
    g_data.m_runOutputNames.clear();
    g_data.m_listRepairOutputs.clear();

    {
        HeicReconstruction engine;
        if (engine.CheckHeic(input)) {
            const QString name = engine.RebuildHeic(input);
            engine.CopyHeicImageData(name);
        }
    }
    checkListedOutput();
    {
        HeicReconstruction engine;
        engine.ClassifyHeicLayout(input);
        const QString name = engine.RebuildHeicFromSample(input, input);
        engine.CopyHeicImageData(name);
    }
    checkListedOutput();
    return 0;
}
