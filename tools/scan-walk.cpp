// Walks the scan data of each JPEG file given, as the decode check does, and prints what the walk found:
// where the data first reads wrong, how much of it reads right before and after, the restart markers out
// of place and what the walk cost; what it read of the first scan, and what PhotoEvidence makes of that with
// the file's own thumbnail. A tool for looking at damaged files; it repairs nothing.
#include "jpeg/DecodeCheck.h"
#include "jpeg/JpegJob.h"
#include "jpeg/PhotoEvidence.h"
#include "jpeg/ScanCheck.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

// Takes the arguments from left to right, options and file names mixed, and deals with each file
// in one pass of the loop. The thumbnail comes first, because the walk may ask it about flat
// pictures through a callback. checkScans then gives the one result that the first-scan line, the
// verdict and the search draw on. Layout trials and the search are handed the stream again, each
// for its own result. Options and the exit status carry over from file to file.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList files = app.arguments().mid(1);
    // Help is recognised only as the first argument. Status 2 marks a call without arguments,
    // while asked-for help ends with 0.
    if (files.isEmpty() || files.first() == "--help") {
        out << "usage: scan-walk [--whole] [--search] [--thumbnail-of=FILE] FILE...\n"
               "  --whole   the files hold all their data (their own EOI ends the last scan)\n"
               "  --search  where the data reads wrong, also look for a symbol a bit off and for a table\n"
               "            standing in for one that looks sound\n"
               "  --thumbnail-of=FILE  weigh the data with FILE's own thumbnail (a repaired output has "
               "none)\n";
        return files.isEmpty() ? 2 : 0;
    }
    // An option holds for the files named after it and stays on to the end of the list, so "a.jpg
    // --whole b.jpg" walks only b.jpg as whole.
    bool whole = false, search = false;
    QString thumbnailOf;
    int status = 0;
    for (const QString& path : files) {
        if (path == "--whole" || path == "--search") {
            (path == "--whole" ? whole : search) = true;
            continue;
        }
        if (path.startsWith("--thumbnail-of=")) {
            // Everything after the first '=' is kept, so "--thumbnail-of=a=b.jpg" names a=b.jpg.
            // With nothing after the '=', later files go back to their own thumbnails.
            thumbnailOf = path.section('=', 1);
            continue;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            out << path << "\tcannot be read\n";
            // An unreadable file sets the exit status but doesn't stop the files after it.
            status = 1;
            continue;
        }
        const QByteArray bytes = file.readAll();
        // The reader gets a pointer into bytes, which must stay unchanged and alive for the whole
        // pass.
        const lumivex::ByteReader stream(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                         size_t(bytes.size()));
        // Made anew for each file and sized by the file walked, even when the thumbnail comes from
        // another one.
        lumivex::jpeg::DecodeBudget budget(bytes.size());
        QFile other(thumbnailOf);
        const QByteArray otherBytes =
            !thumbnailOf.isEmpty() && other.open(QIODevice::ReadOnly) ? other.readAll() : QByteArray();
        const lumivex::jpeg::PictureSketch thumbnail = lumivex::jpeg::ownThumbnailOf(
            thumbnailOf.isEmpty()
                ? stream
                : lumivex::ByteReader(reinterpret_cast<const uint8_t*>(otherBytes.constData()),
                                      size_t(otherBytes.size())),
            budget, {});
        // As the repair walks a photo: its thumbnail tells whether zeros behind the first byte are data.
        lumivex::jpeg::DataEnding ending(whole);
        // Without a thumbnail the callback isn't set here. The lambda holds thumbnail by
        // reference, so thumbnail must outlive every use of ending.
        if (!thumbnail.empty())
            ending.flatPictureShown = [&thumbnail](const lumivex::jpeg::PictureSketch& picture) {
                return lumivex::jpeg::thumbnailShowsFlatPicture(thumbnail, picture);
            };
        const lumivex::jpeg::ScanCheck c = lumivex::jpeg::checkScans(stream, ending);
        // The last figure is bytes looked at per byte of file: 3000 looked at in a file of 2000
        // prints 1.5. An empty file is divided by 1 instead of 0.
        out << path << "\twalked " << c.walked << " mcus " << c.mcus << " firstWrong " << c.firstWrong
            << " readRight " << c.readRight << " rightAfterWrong " << c.rightAfterWrong << " longestAfter "
            << c.longestRightAfterWrong << " endedEarly " << c.endedEarly << " markersOutOfPlace "
            << c.markersOutOfPlace << " damagedEntryUsed " << c.damagedEntryUsed << " intervalShown "
            << c.restartIntervalShown << " firstWrongScan " << c.firstWrongScan << " orderedScans "
            << c.restartOrder.scans << " restartMarks " << qulonglong(c.restartOrder.markCount())
            << " behindJunk " << c.markersBehindJunk << " inStep " << c.inStep << " backInStep "
            << c.backInStep << " photosDataEndsAt " << c.photosDataEndsAt << " notThePhotosFrom "
            << c.notThePhotosFrom << " clean " << c.readsClean() << " bytesLookedAt/size "
            << double(c.bytesLookedAt) / double(std::max<qint64>(bytes.size(), 1)) << "\n";
        const lumivex::jpeg::FirstScanFacts& f = c.firstScan;
        if (f.walked)
            out << "\tfirst scan: mcus " << f.mcus << " perRow " << f.mcusPerRow << " data " << f.dataStart
                << ".." << f.dataEnd << " firstWrong " << f.firstWrongMcu << " at " << f.firstWrongAt
                << " inStepBy " << f.inStepByMcu << " short " << f.mcusShort << " over " << f.bytesOver
                << " encoderEnd " << f.endedAsAnEncoderEnds << " eoi " << f.endedAtEoi << " rightToEnd "
                << f.readRightToItsEnd << " leftStep " << f.leftStepAt << "@" << f.leftStepMcu << " cameBack "
                << f.cameBackFrom << "@" << f.cameBackMcu << " rowsApart start/since/overall "
                << f.rowsApartFromStart << f.rowsApartSinceWrong << f.rowsApartOverall << " zeros "
                << f.zeroRunAt << "@" << f.zeroRunMcu << "\n";
        // Tries four h and v pairs, each with a checkScansAs call of its own; the cost printed
        // above doesn't include them.
        if (f.walked && f.othersOneByOne) {
            out << "\tlayouts:";
            for (const auto& [h, v] : {std::pair{1, 1}, std::pair{2, 1}, std::pair{1, 2}, std::pair{2, 2}}) {
                const lumivex::jpeg::FirstScanFacts a = lumivex::jpeg::checkScansAs(stream, whole, {}, h, v).firstScan;
                // Counted from the start of the scan data: data at 600 and a first wrong byte at
                // 1500 print 900. -1 means no wrong place was found, which keeps it apart from 0,
                // wrong at the very start.
                out << " " << h << "x" << v << ": right " << (a.firstWrongAt >= 0 ? a.firstWrongAt - a.dataStart : -1)
                    << " B mcu " << a.firstWrongMcu << "/" << a.mcus << " toEnd " << a.readRightToItsEnd << " short "
                    << a.mcusShort << " over " << a.bytesOver << " enc " << a.endedAsAnEncoderEnds << ";";
            }
            out << "\n";
        }
        // An empty thumbnail is passed as null, so the verdict then rests on the walk alone.
        const lumivex::jpeg::PhotoDataVerdict verdict =
            lumivex::jpeg::judgePhotosData(c, thumbnail.empty() ? nullptr : &thumbnail);
        if (f.walked && f.picture && !thumbnail.empty()) {
            // Within this block the name whole means the comparison and hides the --whole flag,
            // which the search below uses again.
            const lumivex::jpeg::ThumbnailComparison whole =
                lumivex::jpeg::compareWithThumbnail(*f.picture, 0, f.picture->rows(), thumbnail);
            out << "\tthumbnail over the whole picture: correlation " << whole.correlation << " of "
                << whole.cells << " cells; over its top rows:";
            // Goes up by one to 4 rows, then doubles: a picture of 20 rows is compared at 1, 2, 3,
            // 4, 8 and 16. The full height is left out, as it was printed just before.
            for (int rows = 1; rows < f.picture->rows(); rows = rows < 4 ? rows + 1 : rows * 2) {
                const lumivex::jpeg::ThumbnailComparison top =
                    lumivex::jpeg::compareWithThumbnail(*f.picture, 0, rows, thumbnail);
                out << " " << rows << " of " << f.picture->rows() << ": " << top.correlation;
            }
            out << "\n";
        }
        out << "\tverdict: picture " << verdict.pictureMade << " endsAt " << verdict.photosDataEndsAt << " ("
            << verdict.because << ")" << (thumbnail.empty() ? ", no thumbnail" : "");
        for (const lumivex::ByteRange& cut : verdict.dataCuts)
            out << ", cut " << cut.begin << ".." << cut.end;
        out << "\n";
        // The search runs only where a walk took place and found something amiss.
        if (search && c.walked && !c.readsClean()) {
            const lumivex::jpeg::BytePatch mend = lumivex::jpeg::symbolOneBitOff(stream, whole);
            // A negative offset means nothing was found, as 0 is a real position. The value is
            // padded to two hex digits, so 10 prints as 0a.
            out << "\tsymbol a bit off: " << (mend.at >= 0 ? QString("byte %1 made %2").arg(mend.at).arg(mend.value, 2, 16, QChar('0')) : QString("none")) << "\n";
            const lumivex::jpeg::TableStandIn standIn = lumivex::jpeg::soundTableStandIn(stream, c, whole);
            out << "\ttable standing in: "
                << (standIn.segment.empty() ? QString("none")
                                            : QString("before scan %1: %2").arg(standIn.beforeScan).arg(QString(QByteArray(reinterpret_cast<const char*>(standIn.segment.data()), int(standIn.segment.size())).toHex())))
                << "\n";
        }
    }
    // Damage found in a file doesn't change the status; only a file that couldn't be opened makes
    // it 1.
    return status;
}
