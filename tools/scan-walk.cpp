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
        out << "usage: scan-walk [--whole] FILE...\n"
               "  --whole  the files hold all their data (their own EOI ends the last scan)\n";
        return files.isEmpty() ? 2 : 0;
    }
    bool whole = false;
    int status = 0;
    for (const QString& path : files) {
        if (path == "--whole") {
            whole = true;
            continue;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            out << path << "\tcannot be read\n";
            status = 1;
            continue;
        }
        const QByteArray bytes = file.readAll();
        const lumivex::jpeg::ScanCheck c = lumivex::jpeg::checkScans(
            lumivex::ByteReader(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())),
            whole);
        out << path << "\twalked " << c.walked << " mcus " << c.mcus << " firstWrong " << c.firstWrong
            << " readRight " << c.readRight << " rightAfterWrong " << c.rightAfterWrong << " longestAfter "
            << c.longestRightAfterWrong << " endedEarly " << c.endedEarly << " markersOutOfPlace "
            << c.markersOutOfPlace << " damagedEntryUsed " << c.damagedEntryUsed << " intervalShown "
            << c.restartIntervalShown << " clean " << c.readsClean() << " bytesLookedAt/size "
            << double(c.bytesLookedAt) / double(std::max<qint64>(bytes.size(), 1)) << "\n";
    }
    return status;
}
