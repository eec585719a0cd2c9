#pragma once
// The save stage of one JPEG file: order validation, the repaired-stream writers, thumbnail extraction
// and the two output flows that put repaired images into the work folder. The named routines are doors
// over the state record: each runs the work of jpeg/JpegJob on what the record holds and writes the
// record back.
#include "common/ByteReader.h"
#include "common/RowStatus.h"
#include "jpeg/SegmentNode.h"

#include <QObject>
#include <QString>

#include <cstdint>

class QFile;

// One output recorded by the flows.
struct SavedItemNode {
    QString m_strPath;
    QString m_strDisplayName;
    int32_t m_nIndex = 0;
    int16_t m_nSaveCount = 0;
    int16_t m_nThumbnailNo = 0;
    int16_t m_nStatus = 0;
    int16_t m_nFlow = 0;
    SavedItemNode* m_pNext = nullptr;
};

using SavedItemStatus = lumivex::SavedItemStatus;

class SaveFile : public QObject {
    Q_OBJECT
public:
    SaveFile() : QObject(nullptr) {}
    ~SaveFile() override = default;

    // Records one output. The display name joins m_listRepairOutputs only when this call wrote the file
    // (written) and it exists, so a stale file of an earlier input is never listed as this one's.
    void AppendSavedItem(SavedItemNode*& head, SavedItemNode*& tail, const QString& path,
                         const QString& displayName, int index, int16_t saveCount, int16_t thumbnailNo,
                         int16_t status, int flow, bool written);
    static void ReleaseSavedItems();

    // Saving the kept outputs: these two ask through the conflict dialogs, so they are defined with the
    // main window's save routine (mainwindow/SaveImage.cpp), never in the engine library.
    // Ready also when the user cancelled (m_bFolderCancel); NotOwn when a link, or a file or folder of
    // another user, stands where the output folder belongs.
    enum class OutputFolder { Ready, NotMade, NotOwn };
    OutputFolder PrepareOutputFolder(const QString& path);
    QString ResolveExistingTarget(const QString& target);

    // 1 when the list describes a rebuildable structure (tables, frame header, then a scan).
    unsigned ValidateMarkers(int imageSelector);
    unsigned ValidateThumbnailMarkers();

    // Write the repaired stream into `out` (open for writing, empty). False when a read or write failed.
    bool WriteRepairedJpeg(QFile& out, int imageSelector);
    bool WriteRepairedThumbnail(QFile& out);

    bool ExtractSegmentThumbnail(QFile& out, int slot);
    bool ScanEmbeddedThumbnail(QFile& out, int skip);
    bool CopyTempToTarget(QFile& target);

    // The input as its holder has it, read by the writers and the thumbnail cut-outs instead of the
    // file at m_strSourcePath; it must stay valid while this object is used.
    void setSource(const lumivex::ByteReader& input) { m_pSource = &input; }

    void SaveRepaired();
    void SaveWithSegmentThumbnails();
    void SaveWithScannedThumbnails();

    int m_nApp1HitSum = 0;
    int m_nApp13HitSum = 0;
    int m_nApp2HitSum = 0;
    int m_nSoiHitSum = 0;
    int m_nApp1ThumbsLeft = 0;
    int m_nApp13ThumbsLeft = 0;
    int m_nApp2ThumbsLeft = 0;
    int m_nSoiThumbsLeft = 0;
    int m_nSaveCount = 0;
    int m_nThumbnailNo = 0;
    int m_nThumbnailCount = 0;
    int16_t m_nStatus = 0;
    int m_nFlow = 0;

signals:
    void showMsg(QString str);

private:
    const lumivex::ByteReader* m_pSource = nullptr;
};

namespace lumivex::jpeg {

// Scratch folder for outputs before their decode check.
QString scratchFolder();

} // namespace lumivex::jpeg
