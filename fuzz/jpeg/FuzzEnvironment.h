#pragma once
// What the JPEG fuzz targets share: an application object for the image readers, a private temp folder
// (the engine's scratch and work folders live below it) and the input written there as a file.
#include "common/OutputPlaces.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>

namespace jpegfuzz {

// The decoder's complaints about broken inputs are expected by the thousand; they only slow the run.
inline void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

struct FuzzEnvironment {
    FuzzEnvironment() {
        static int argc = 1;
        static char name[] = "fuzz_jpeg";
        static char* argv[] = {name, nullptr};
        qInstallMessageHandler(quiet);
        app = std::make_unique<QCoreApplication>(argc, argv);
        qputenv("TMPDIR", root.path().toLocal8Bit());
        work = root.path() + "/" + lumivex::places::kWorkFolderName;
        QDir().mkpath(work);
    }
    // Writes the input as input.jpg; empty when it cannot be written.
    QString writeInput(const uint8_t* data, size_t size) const {
        const QString input = root.path() + "/input.jpg";
        QFile file(input);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
            return QString();
        return input;
    }
    QTemporaryDir root;
    std::unique_ptr<QCoreApplication> app;
    QString work;
};

} // namespace jpegfuzz
