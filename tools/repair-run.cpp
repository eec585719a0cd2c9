// Headless runner: sends each file down the same per-file road as the repair run and prints, per input,
// its path, a tab, the row status (5 outputs, 3 no output, 2 failed), a tab, and the output names
// relative to the work folder separated by '|'.
//
//   repair-run [--work DIR] [--sample FILE] FILE...
#include "common/OutputPlaces.h"
#include "runs/RepairRoad.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

#include <cstdio>

namespace {

void quiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Engine diagnostics and decoder warnings would drown the result lines; only fatal errors remain.
    if (type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

int usage() {
    std::fprintf(stderr, "usage: repair-run [--work DIR] [--sample FILE] FILE...\n");
    return 64;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    QString work = lumivex::places::workFolderPath();
    QString sample;
    QStringList inputs;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if ((args[i] == "--work" || args[i] == "--sample") && i + 1 < args.size()) {
            (args[i] == "--work" ? work : sample) = args[i + 1];
            ++i;
        } else if (args[i].startsWith("--")) {
            return usage();
        } else {
            inputs << args[i];
        }
    }
    if (inputs.isEmpty())
        return usage();

    lumivex::runs::BeginRun(QDir(work).absolutePath());
    for (const QString& input : inputs) {
        const lumivex::runs::RoadResult result = lumivex::runs::RepairOneFile(input, sample);
        std::printf("%s\t%d\t%s\n", qPrintable(input), int(result.status),
                    qPrintable(result.outputs.join('|')));
        std::fflush(stdout);
    }
    lumivex::runs::EndRun();
    return 0;
}
