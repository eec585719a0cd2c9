#pragma once
// What the engines make of a file, by its suffix: the one table that the file list, the per-file road,
// the results page, the dialogs and the saving share.
#include <QString>

namespace lumivex {

enum class FileKind { NotRepairable, Jpeg, Heic, RawOrTiff };

// The kind of a suffix (without its dot). HEIF goes the HEIC way through the road and the sample
// dialogs. Callers that compare an upper-cased suffix pass it upper-cased with Qt::CaseSensitive; the
// others compare in any letter case.
FileKind kindOfSuffix(const QString& suffix, Qt::CaseSensitivity cs = Qt::CaseInsensitive);

// The kind as the file list sees it: the list takes JPG, JPEG, HEIC and the RAW and TIFF suffixes but
// not HEIF, which is NotRepairable here.
FileKind listedKindOfSuffix(const QString& suffix, Qt::CaseSensitivity cs = Qt::CaseInsensitive);

// kindOfSuffix of a file name's or path's last suffix, in any letter case.
FileKind kindOfName(const QString& name);

// Whether a failed file of this kind may be repaired with a sample photo: JPEG and HEIC files. A RAW or
// TIFF file's previews are copied, not repaired; nothing a sample holds brings them back.
inline bool offersSampleRepair(FileKind kind) {
    return kind == FileKind::Jpeg || kind == FileKind::Heic;
}

} // namespace lumivex
