#pragma once
// The repair engine. One object per piece of work, made on the caller's stack. The JPEG routines keep
// their lists in the state record; the HEIC and RAW routines come from the two bases.
#include "app/GlobalData.h"
#include "common/ByteReader.h"
#include "heic/HeicReconstruction.h"
#include "jpeg/JpegJob.h"
#include "jpeg/JpegMarkers.h"
#include "jpeg/MarkerScan.h"
#include "jpeg/SegmentNode.h"
#include "raw/RawPreviewExtraction.h"

#include <QObject>
#include <QString>

#include <cstdint>

class jpg_repair : public QObject, public HeicReconstruction, public RawPreviewExtraction {
    Q_OBJECT
public:
    jpg_repair();
    ~jpg_repair() override;

    // Engine entry for one file of a standard run: a JPEG is scanned and saved, a RAW or TIFF file
    // goes to the extractor of its suffix. Results reach the caller through the state record.
    void RepairFileBySuffix(QString path);
    // The same for a JPEG whose bytes the caller holds in `job`, filled from the state record; the caller
    // keeps the job for the header rebuild. Writes the record's fields as RepairFileBySuffix does.
    void RepairJpegFile(QString path, lumivex::jpeg::JpegJob& job);

    // Second attempt for a JPEG reported invalid: FF D8 followed by the file from a header segment on.
    // outputName ("/" + name) overrides the file's own name when the run has already used that name.
    bool RebuildJpegHeader(QString path, QString outputName = QString());
    // The same on the job that repaired the file: its bytes, its name and its decode budget.
    bool RebuildJpegHeader(lumivex::jpeg::JpegJob& job);
    // Where the photo of the job's file was not made: its thumbnails become the whole embedded images it
    // holds (lumivex::jpeg::keepWholeEmbeddedImages), and m_photoCutOff says whether it ends before it.
    void KeepWholeEmbeddedImages(lumivex::jpeg::JpegJob& job);
    // Where the photo was made of a file whose SOI is gone: the whole thumbnails before its header are
    // listed beside it (lumivex::jpeg::keepThumbnailsBeforePhoto).
    void KeepThumbnailsBeforePhoto(lumivex::jpeg::JpegJob& job);
    // Sample's header tables followed by the damaged file's scan data. outputName as above, bare.
    bool RepairWithSampleJpeg(QString sample, QString damaged, QString outputName = QString());

    // Marker scanners over the bytes of the file under analysis.
    void ScanJpegMarkers(QString path, const lumivex::ByteReader& file, int64_t start);
    void RescanJpegMarkers(QString path, const lumivex::ByteReader& file, int64_t start);
    void ScanThumbnailMarkers(QString path, const lumivex::ByteReader& file, int64_t start);

    // Segment recorders: build one node for the marker at markerOffset and append it to the list.
    void AddMarkerNode(SegmentNode*& head, SegmentNode*& tail, const uint8_t* markerBytes,
                       int64_t markerOffset, const lumivex::ByteReader& file);
    void AddThumbnailMarkerNode(SegmentNode*& head, SegmentNode*& tail, const uint8_t* markerBytes,
                                int64_t markerOffset, const lumivex::ByteReader& file);
    void AddStrayMarker(StrayMarkerNode*& head, StrayMarkerNode*& tail, int64_t value);

    void ReleaseAnalysis();
    void ReleaseThumbnailList();

    static int64_t MeasureFileSize(const lumivex::ByteReader& file) { return int64_t(file.size()); }
    // Reads length bytes at offset into buffer; bytes past the end of the file read as zero.
    static int ReadBlock(const lumivex::ByteReader& file, uint64_t offset, uint8_t* buffer, uint32_t length);

    int m_bShortDht = 0;  // the last DHT met by the current scan had a length field of at most 418
    int m_bDqtSeen = 0;   // the current scan met a DQT segment
    int m_bSecondSoi = 0; // the current scan met a second SOI

signals:
    void JpgSlotCall(QString);

public slots:
    void jpgSlot(QString ss);

private:
    // Hands a RAW or TIFF file to the preview extractor of its (upper-cased) suffix.
    void dispatchPreviewExtractor(const QString& suffix, const QString& path);
    // The scanners' common adapter: reads the state record, runs the scan on the bytes, writes back.
    void runScan(lumivex::jpeg::ScanKind kind, const lumivex::ByteReader& file, int64_t start);
    void recordSegment(bool thumbnailList, SegmentNode*& head, SegmentNode*& tail, const uint8_t* markerBytes,
                       int64_t markerOffset, const lumivex::ByteReader& file);
};

namespace lumivex::jpeg {

bool stopRequested();

// Frees every node of a list; head and cursor end null, the tail keeps its (now stale) value.
template <typename Node> void releaseList(NodeList<Node>& list) {
    while (list.head) {
        list.cursor = list.head->m_pNext;
        delete list.head;
        list.head = list.cursor;
    }
    list.cursor = nullptr;
}

} // namespace lumivex::jpeg
