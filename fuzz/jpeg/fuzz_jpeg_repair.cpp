// Runs one input through the JPEG engine entry: scan, validation, writers and save flows, each output's
// decode check included. Inputs live in a private temp folder that is emptied after every run.
#include "app/GlobalData.h"
#include "jpeg/SaveFile.h"
#include "jpeg/TempCleaner.h"
#include "jpeg/jpg_repair.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>

namespace {

// The decoder's complaints about broken inputs are expected by the thousand; they only slow the run.
void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

struct FuzzEnvironment {
    FuzzEnvironment() {
        static int argc = 1;
        static char name[] = "fuzz_jpeg_repair";
        static char* argv[] = {name, nullptr};
        qInstallMessageHandler(quiet);
        app = std::make_unique<QCoreApplication>(argc, argv);
        qputenv("TMPDIR", root.path().toLocal8Bit());
        work = root.path() + "/RepairedFiles";
        QDir().mkpath(work);
    }
    QTemporaryDir root;
    std::unique_ptr<QCoreApplication> app;
    QString work;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzEnvironment env;
    const QString input = env.root.path() + "/input.jpg";
    {
        QFile file(input);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    g_data.m_strTempRepairedPath = env.work;
    g_data.m_nThumbnailOption = 2;
    g_data.m_bRepairRunning = 1;
    g_data.m_bStopRequested = 0;
    g_data.m_listRepairOutputs.clear();
    g_data.m_nInvalidFiles = 0;
    g_data.m_strSourcePath = input;
    g_data.m_strFileName = "/input.jpg";
    g_data.m_strCurrentSuffix = "jpg";
    jpg_repair engine;
    engine.RepairFileBySuffix(input);
    TempCleaner::CleanFolder(env.work);
    SaveFile::ReleaseSavedItems();
    return 0;
}
