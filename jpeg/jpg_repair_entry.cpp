// Engine entry for one file of a run, and the per-file reset that leaves a clean state record.
#include "jpeg/jpg_repair.h"

#include "app/GlobalData.h"
#include "common/InputFile.h"
#include "jpeg/DecodeCheck.h"
#include "jpeg/SaveFile.h"

#include <QDebug>
#include <QFileInfo>

using lumivex::InputFile;

namespace {

void finalReset(jpg_repair& engine) {
    engine.ReleaseAnalysis();
    g_data.m_bThumbnailsFound = 0;
    g_data.m_bUseTempJpeg = 0;
    g_data.m_strFileName = QString("");
    g_data.m_strSourcePath = QString("");
    g_data.m_strOutputPath = QString("");
    g_data.m_strThumb1Path = QString("");
    g_data.m_strThumb1Name = QString("");
    g_data.m_strTempJpegPath = QString("");
}

bool isJpegSuffix(const QString& suffix) {
    return suffix.compare("JPG", Qt::CaseInsensitive) == 0 ||
           suffix.compare("JPEG", Qt::CaseInsensitive) == 0;
}

} // namespace

void jpg_repair::RepairFileBySuffix(QString path) {
    qDebug() << path;
    ReleaseAnalysis();
    lumivex::jpeg::resetDecodeBudget();
    const QString source = g_data.m_strSourcePath;
    InputFile file;
    const InputFile::OpenResult opened = file.open(source);
    if (opened == InputFile::OpenResult::CannotOpen) {
        qDebug() << "error";
    } else {
        g_data.m_nAnalysedFileSize = opened == InputFile::OpenResult::Ok ? file.size() : 0;
        g_data.m_strCurrentSuffix = QFileInfo(source).suffix();
        const QString suffix = g_data.m_strCurrentSuffix.toUpper();
        if (isJpegSuffix(suffix)) {
            if (opened == InputFile::OpenResult::TooLarge) {
                // Offsets of 2 GiB and more do not fit the engine: such a file is invalid up front.
                ++g_data.m_nInvalidFiles;
            } else {
                ScanJpegMarkers(source, file.reader(), 0);
                file.close();
                SaveFile save;
                connect(&save, &SaveFile::showMsg, this, &jpg_repair::jpgSlot);
                save.SaveRepaired();
            }
        } else {
            file.close();
            dispatchPreviewExtractor(suffix, source);
        }
    }
    finalReset(*this);
}

void jpg_repair::dispatchPreviewExtractor(const QString& suffix, const QString& path) {
    (void)suffix;
    (void)path;
}
