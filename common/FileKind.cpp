/*
 * Classifies files by looking their suffix up in one constant table. All three public functions go
 * through the same linear search, and a suffix it does not find, the empty one included, comes out
 * as NotRepairable. File content is never read.
 */
#include "common/FileKind.h"

#include <QFileInfo>

namespace lumivex {

namespace {

struct SuffixEntry {
    const char* suffix; // upper case
    FileKind kind;
    bool listed; // the file list takes it
};

// The search stops at the first match, so a suffix belongs here once, in upper case: a
// case-sensitive lookup of an upper-cased suffix would miss a lower-case entry.
constexpr SuffixEntry kSuffixes[] = {
    {"JPG", FileKind::Jpeg, true},      {"JPEG", FileKind::Jpeg, true},
    {"HEIC", FileKind::Heic, true},     {"HEIF", FileKind::Heic, false},
    {"NRW", FileKind::RawOrTiff, true}, {"CR2", FileKind::RawOrTiff, true},
    {"ARW", FileKind::RawOrTiff, true}, {"DNG", FileKind::RawOrTiff, true},
    {"ERF", FileKind::RawOrTiff, true}, {"MRW", FileKind::RawOrTiff, true},
    {"NEF", FileKind::RawOrTiff, true}, {"ORF", FileKind::RawOrTiff, true},
    {"PEF", FileKind::RawOrTiff, true}, {"RW2", FileKind::RawOrTiff, true},
    {"SR2", FileKind::RawOrTiff, true}, {"SRF", FileKind::RawOrTiff, true},
    {"RAF", FileKind::RawOrTiff, true}, {"TIFF", FileKind::RawOrTiff, true},
    {"TIF", FileKind::RawOrTiff, true}, {"CRW", FileKind::RawOrTiff, true},
    {"CR3", FileKind::RawOrTiff, true}, {"SRW", FileKind::RawOrTiff, true},
    {"BAY", FileKind::RawOrTiff, true}, {"RAW", FileKind::RawOrTiff, true},
};

const SuffixEntry* find(const QString& suffix, Qt::CaseSensitivity cs) {
    for (const SuffixEntry& entry : kSuffixes) {
        if (suffix.compare(QLatin1String(entry.suffix), cs) == 0)
            return &entry;
    }
    // Both callers must test for null before they read the entry.
    return nullptr;
}

} // namespace

FileKind kindOfSuffix(const QString& suffix, Qt::CaseSensitivity cs) {
    const SuffixEntry* entry = find(suffix, cs);
    return entry ? entry->kind : FileKind::NotRepairable;
}

FileKind listedKindOfSuffix(const QString& suffix, Qt::CaseSensitivity cs) {
    const SuffixEntry* entry = find(suffix, cs);
    // HEIF is found but not listed, so it gives NotRepairable here and Heic from kindOfSuffix.
    return entry && entry->listed ? entry->kind : FileKind::NotRepairable;
}

FileKind kindOfName(const QString& name) {
    // "a.CR2.jpg" yields "jpg" and so Jpeg; a name without a dot yields an empty suffix.
    return kindOfSuffix(QFileInfo(name).suffix());
}

} // namespace lumivex
