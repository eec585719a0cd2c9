#pragma once
// HEIC reconstruction routines of the repair engine (jpg_repair inherits them).
//
// A HEIC photo from a phone camera is a grid of HEVC tiles. When its container header is damaged the
// tiles usually are not: the routines find the tiles by their slice-start bytes, classify their count
// into a known grid layout and write a new header in front of them.
//
// Standard road, one object per file:   CheckHeic(path) -> 1 when rebuildable
//                                         RebuildHeic(path) -> output name, "" when no header was written
//                                         CopyHeicImageData(name) -> true when the output was listed
// Sample road:  ClassifyHeicLayout(path) when the row's link is clicked (any object), then on the worker
//               RebuildHeicFromSample(path, samplePath) and CopyHeicImageData(name).
// Outputs go to <work folder>/HEIC_Repaired; a listed output is complete. A rebuild that cannot be made
// leaves no file and lists nothing, so the batch routine marks the row failed.
#include "common/EngineFileState.h"
#include "common/InputFile.h"
#include "common/Limits.h"
#include "common/OutputFile.h"
#include "heic/HeicBoxes.h"
#include "heic/HeicLayout.h"
#include "heic/HeicOrientation.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

class HeicReconstruction : public virtual lumivex::EngineFileState {
public:
    static constexpr int kTileTableSize = heic::TileScan::kTableSize;

    HeicReconstruction();
    virtual ~HeicReconstruction();

    int CheckHeic(QString path);
    void ScanHeicTiles(QString path);
    int ClassifyHeicLayout(QString path);
    int ClassifySampleHeic(QString path) { return ClassifyHeicLayout(path); }
    QString RebuildHeic(QString path);
    int ParseSampleHeicBoxes(QString samplePath);
    QString RebuildHeicFromSample(QString path, QString samplePath);
    bool CopyHeicImageData(QString outputName);
    // Whether the tiles counted in the last scanned file make a grid of a known layout; false for a
    // single image, and for a file in which no tile was found.
    bool FoundKnownTileLayout() const;
    // Whether the last scanned file ends before its boxes or its image data do (a box, or a tile, whose
    // size runs past its end): it was cut short.
    bool EndsBeforeItsData() const { return m_endsBeforeItsData; }

    static uint16_t ReadU16(const uint8_t* bytes, int bigEndian);

    uint32_t m_nFileSize = 0;
    uint32_t m_nFilePos = 0;
    uint32_t m_nCopyPos = 0;
    uint32_t m_nTileSizes[kTileTableSize] = {};
    // Where each counted tile's length prefix lies in the damaged file, so that item locations and the
    // copy take exactly the tiles the scan counted.
    uint32_t m_nTileOffsets[kTileTableSize] = {};
    QString m_strHeicOutputName; // bare name of the output being written

    // What the check and the scans hand to the rebuild and the tile copy, on this object: one object
    // serves one file, so nothing of an earlier file's rebuild can choose this one's.
    uint32_t m_nHeicTileCount = 0;      // tiles counted in the last scanned file
    bool m_bHeicMetaBeforeMdat = false; // the last box-order test found ftyp, meta, tile data
    bool m_bHeicMdatBeforeMeta = false; // the last box-order test found ftyp, mdat, meta
    uint32_t m_nHeicMetaPos = 0;        // meta box position in the damaged file (meta-first)
    uint32_t m_nHeicMetaToIinf = 0;     // meta box start to the iinf type in the damaged file
    uint32_t m_nSampleHeicMetaPos = 0;  // the same two values of a sample file
    uint32_t m_nSampleHeicMetaToIinf = 0;
    bool m_endsBeforeItsData = false;

private:
    void scanTiles(const lumivex::ByteReader& file);
    heic::TileScan tileScan() const; // the fields above as the core's value
    bool classify();                 // sets the layout flags of the tile count; false when none matches
    // Builds the header from `source` (the damaged file or a sample) for the tiles of the damaged file;
    // empty when no layout row describes exactly the tiles found.
    QByteArray buildHeader(const lumivex::ByteReader& source, heic::BoxOrder order, uint32_t metaToIinf,
                           const heic::FileOrientation* photoOrientation = nullptr);
    // Creates the output in HEIC_Repaired under a name unused in this run and writes the header; the
    // output's name, or empty when it could not be written (the reason kept in m_writeError).
    QString writeOutputHeader(const QString& fileName, const QByteArray& header);
    void discardOutput();
    void resetFileState();

    lumivex::InputFile m_damaged;
    lumivex::OutputFile m_output; // under a name claimed in the run's output names
    heic::BoxOrder m_builtOrder = heic::BoxOrder::None;
    uint32_t m_builtTileRecords = 0;
};
