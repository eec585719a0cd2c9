#pragma once
// The repair engine. One object per piece of work, made on the caller's stack. The JPEG routines keep
// their lists in the state record; the HEIC and RAW routines come from the two bases.
#include "heic/HeicReconstruction.h"
#include "raw/RawPreviewExtraction.h"

#include <QObject>
#include <QString>

class jpg_repair : public QObject, public HeicReconstruction, public RawPreviewExtraction {
    Q_OBJECT
public:
    jpg_repair();
    ~jpg_repair() override;

signals:
    void JpgSlotCall(QString);

public slots:
    void jpgSlot(QString ss);
};
