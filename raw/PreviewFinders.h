#pragma once
// One preview finder per format: a pure function of the byte source that says where the file's JPEG
// previews lie and how they are to be numbered and named. Writing them is the frame's work
// (raw/PreviewJob.h); nothing here touches files or program state.
#include "raw/PreviewSource.h"

#include <QString>

#include <initializer_list>
#include <vector>

namespace lumivex::raw {

struct NumberedCandidate {
    Candidate candidate;
    int number; // the output is <base>_<number><extension>
};

struct Found {
    std::vector<NumberedCandidate> previews; // written in this order; empty candidates are skipped
    QString extension = QStringLiteral(".jpg");
    bool leadingFF = false; // the byte FF is written in front of each preview (its first byte is lost)
    int bigEndian = -1;     // the byte order the finder settled on (1 big, 0 little), -1 when none

    // Candidate i as number i + 1.
    static Found numbered(std::initializer_list<Candidate> candidates,
                          const QString& extension = QStringLiteral(".jpg"), bool leadingFF = false) {
        Found f;
        int number = 1;
        for (const Candidate& c : candidates)
            f.previews.push_back({c, number++});
        f.extension = extension;
        f.leadingFF = leadingFF;
        return f;
    }
};

using PreviewFinder = Found (*)(const PreviewSource&);

Found findArwPreviews(const PreviewSource& s);
Found findBayPreviews(const PreviewSource& s);
Found findCr2Previews(const PreviewSource& s);
Found findCr3Previews(const PreviewSource& s);
Found findCrwPreviews(const PreviewSource& s);
Found findDngPreviews(const PreviewSource& s);
Found findErfPreviews(const PreviewSource& s);
Found findMrwPreviews(const PreviewSource& s);
Found findNefPreviews(const PreviewSource& s);
Found findNrwPreviews(const PreviewSource& s);
Found findOrfPreviews(const PreviewSource& s);
Found findPefPreviews(const PreviewSource& s);
Found findRafPreviews(const PreviewSource& s);
Found findRawPreviews(const PreviewSource& s);
Found findRw2Previews(const PreviewSource& s);
Found findSr2Previews(const PreviewSource& s);
Found findSrfPreviews(const PreviewSource& s);
Found findSrwPreviews(const PreviewSource& s);
Found findTiffPreviews(const PreviewSource& s); // TIFF and TIF

} // namespace lumivex::raw
