/*
 * Turns the reason stored with a row into two answers: whether trying again with a sample photo
 * makes sense, and one English line for the user. Both are plain switches over Reason that keep no
 * state. Write failures are not worded here but passed on to describeWriteError, which needs the
 * write part of the RowReason to be filled.
 */
#include "common/RowReason.h"

#include "common/Limits.h"

namespace lumivex {

namespace {

// A reason about the input as a file of the system (not there, not a regular file, above the size limit,
// not to be read, changed while it was read) or about the run (the work folder, an output that could not be
// written): a sample changes nothing the repair read or could not write.
bool aboutTheFileOrTheRun(Reason reason) {
    switch (reason) {
    case Reason::OutputNotWritten:
    case Reason::NotFound:
    case Reason::Folder:
    case Reason::NotAFile:
    case Reason::TooLarge:
    case Reason::CannotRead:
    case Reason::ChangedMeanwhile:
    case Reason::WorkFolderRefused:
    case Reason::NotRepairableKind:
        return true;
    default:
        return false;
    }
}

} // namespace

bool sampleMayHelp(Reason reason) {
    // Reasons about the file or the run are settled first; the switch below deals only with what
    // was found in the input's content.
    if (aboutTheFileOrTheRun(reason))
        return false;
    switch (reason) {
    // For these the image data is missing or damaged, the file has no structure to work on, or
    // memory ran out. A sample lends its header, which supplies none of that.
    case Reason::Empty:
    case Reason::NoJpegStructure:
    case Reason::HeicNotTiled:
    case Reason::ImageDataDamaged:
    case Reason::PhotoCutBeforeIt:
    case Reason::PreviewCutBeforeIt:
    case Reason::ImageDataCutShort:
    case Reason::NeedsMoreMemory:
        return false;
    // A reason listed in neither switch counts as one a sample may help with, so a new enumerator
    // gives true until it is added to one of them. Reasons whose text below suggests a sample,
    // such as NotRepaired or FrameSizeUnfit, must keep ending up here, or the text and this answer
    // would contradict each other.
    default:
        return true;
    }
}

QString describeReason(const RowReason& why) {
    // There is no default on purpose of the switch's shape: each reason but None returns its own
    // text, and None breaks out to the empty string at the end. Compilers that check switches over
    // enums can then point out an enumerator without a text.
    switch (why.reason) {
    case Reason::None:
        break;
    case Reason::OutputNotWritten:
        return describeWriteError(why.write);
    case Reason::ThumbnailLeftOut:
        // describeWriteError gives an empty string when no failure is set, which would leave this
        // line ending after the colon.
        return QStringLiteral("repaired without a thumbnail: ") + describeWriteError(why.write);
    case Reason::NotFound:
        return QStringLiteral("not found");
    case Reason::Folder:
        return QStringLiteral("is a folder");
    case Reason::NotAFile:
        return QStringLiteral("is not a regular file");
    case Reason::Empty:
        return QStringLiteral("is empty");
    case Reason::TooLarge:
        // The shift below drops any fraction: 1 << 30 is shown as 1, but a limit of 1.5 GiB would
        // be shown as 1 too, so such a value stops the build.
        static_assert(limits::kMaxInputFileSize % (int64_t(1) << 30) == 0, "the limit is told in GiB");
        return QStringLiteral("is larger than %1 GiB").arg(limits::kMaxInputFileSize >> 30);
    case Reason::CannotRead:
        // This is the row's own systemText, separate from the one inside why.write; without it the
        // brackets are left out.
        return why.systemText.isEmpty() ? QStringLiteral("cannot be read")
                                        : QStringLiteral("cannot be read (%1)").arg(why.systemText);
    case Reason::NoJpegStructure:
        return QStringLiteral("holds no JPEG structure");
    case Reason::DeclaresTooMuch:
        return QStringLiteral("the image declares more than its file can hold");
    case Reason::NotRepaired:
        return QStringLiteral("no sound photo could be made of it (a sample photo from the same camera "
                              "may help)");
    case Reason::NotRepairedWithSample:
        return QStringLiteral("no sound photo could be made of it with the sample");
    case Reason::ChangedMeanwhile:
        return QStringLiteral("changed or removed by another program while it was repaired");
    case Reason::WorkFolderRefused:
        return QStringLiteral("the work folder is no longer a folder of yours");
    case Reason::HeicNotTiled:
        return QStringLiteral("no grid of tiles of a known layout was found in it: only tiled HEIC photos "
                              "are rebuilt");
    case Reason::HuffmanTableDamaged:
        return QStringLiteral("a Huffman table of the file is damaged, and neither a known table nor the "
                              "standard one reads its image data (a sample photo from the same camera may "
                              "help)");
    case Reason::HuffmanTableMissing:
        return QStringLiteral("its image data needs a Huffman table the file does not hold, and the "
                              "standard one does not fit (a sample photo from the same camera may help)");
    case Reason::TooLargeToCheck:
        return QStringLiteral("the image is too large to be checked here: its check would take more memory "
                              "than allowed");
    case Reason::NotRepairableKind:
        return QStringLiteral("is not a kind of file it repairs (JPEG, HEIC or HEIF, camera RAW or TIFF)");
    case Reason::ImageDataDamaged:
        return QStringLiteral("its image data is damaged: no picture could be made of it");
    case Reason::PhotoCutBeforeIt:
        return QStringLiteral("the file ends before its photo: it was cut short");
    case Reason::PreviewCutBeforeIt:
        return QStringLiteral("the file ends before its preview: it was cut short");
    case Reason::ImageDataCutShort:
        return QStringLiteral("the file ends before its image data: it was cut short");
    case Reason::NeedsMoreMemory:
        return QStringLiteral("the photo needs more memory than it could get");
    case Reason::FrameSizeUnfit:
        return QStringLiteral(
            "the size its header states does not fit its image data (a sample photo from the "
            "same camera may help)");
    }
    return QString();
}

} // namespace lumivex
