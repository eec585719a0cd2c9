// Walks the scan data of each JPEG file given, as the decode check does, and prints what the walk found:
// where the data first reads wrong, how much of it reads right before and after, the restart markers out
// of place and what the walk cost. A tool for looking at damaged files; it repairs nothing.
#include "jpeg/ScanCheck.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList files = app.arguments().mid(1);
    if (files.isEmpty() || files.first() == "--help") {
        out << "usage: scan-walk [--whole] [--search] FILE...\n"
               "  --whole   the files hold all their data (their own EOI ends the last scan)\n"
               "  --search  where the data reads wrong, also look for a symbol a bit off and for a table\n"
               "            standing in for one that looks sound\n";
        return files.isEmpty() ? 2 : 0;
    }
    bool whole = false, search = false;
    int status = 0;
    for (const QString& path : files) {
        if (path == "--whole" || path == "--search") {
            (path == "--whole" ? whole : search) = true;
            continue;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            out << path << "\tcannot be read\n";
            status = 1;
            continue;
        }
        const QByteArray bytes = file.readAll();
        const lumivex::ByteReader stream(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                         size_t(bytes.size()));
        const lumivex::jpeg::ScanCheck c = lumivex::jpeg::checkScans(stream, whole);
        out << path << "\twalked " << c.walked << " mcus " << c.mcus << " firstWrong " << c.firstWrong
            << " readRight " << c.readRight << " rightAfterWrong " << c.rightAfterWrong << " longestAfter "
            << c.longestRightAfterWrong << " endedEarly " << c.endedEarly << " markersOutOfPlace "
            << c.markersOutOfPlace << " damagedEntryUsed " << c.damagedEntryUsed << " intervalShown "
            << c.restartIntervalShown << " firstWrongScan " << c.firstWrongScan << " orderedScans "
            << c.restartOrder.scans << " restartMarks " << qulonglong(c.restartOrder.markCount()) << " behindJunk " << c.markersBehindJunk << " inStep "
            << c.inStep << " backInStep " << c.backInStep << " photosDataEndsAt " << c.photosDataEndsAt
            << " notThePhotosFrom " << c.notThePhotosFrom << " picture " << c.pictureMade() << " clean "
            << c.readsClean() << " bytesLookedAt/size "
            << double(c.bytesLookedAt) / double(std::max<qint64>(bytes.size(), 1)) << "\n";
        if (search && c.walked && !c.readsClean()) {
            const lumivex::jpeg::BytePatch mend = lumivex::jpeg::symbolOneBitOff(stream, whole);
            out << "\tsymbol a bit off: " << (mend.at >= 0 ? QString("byte %1 made %2").arg(mend.at).arg(mend.value, 2, 16, QChar('0')) : QString("none")) << "\n";
            const lumivex::jpeg::TableStandIn standIn = lumivex::jpeg::soundTableStandIn(stream, c, whole);
            out << "\ttable standing in: "
                << (standIn.segment.empty() ? QString("none")
                                            : QString("before scan %1: %2").arg(standIn.beforeScan).arg(QString(QByteArray(reinterpret_cast<const char*>(standIn.segment.data()), int(standIn.segment.size())).toHex())))
                << "\n";
        }
    }
    return status;
}
