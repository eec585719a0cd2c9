// Runs one input through the JPEG engine entry: scan, validation, writers and save flows, each output's
// decode check included. Inputs live in a private temp folder that is emptied after every run.
#include "FuzzEnvironment.h"
#include "app/GlobalData.h"
#include "jpeg/SaveFile.h"
#include "jpeg/jpg_repair.h"
#include "runs/TempCleaner.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static jpegfuzz::FuzzEnvironment env;
    const QString input = env.writeInput(data, size);
    if (input.isEmpty())
        return 0;
    g_data.m_strTempRepairedPath = env.work;
    g_data.m_nThumbnailOption = kThumbnailOptionOn;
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
