#pragma once
// The doors between the state record and a JpegJob: the engine's named routines fill a job from what
// the record holds of the file under analysis, run the work on it, and write the record's fields back.
#include "jpeg/JpegJob.h"

namespace lumivex::jpeg {

// A job over `input` with the analysis, the names and the settings the state record holds.
JpegJob jobFromRecord(const ByteReader& input);

// How much of a job's results the record already has: a door writes only what its own call added.
struct ResultsMark {
    int listed = 0;
    int saved = 0;
    int invalid = 0;
};
ResultsMark resultsMark(const JpegJob& job);

// Writes the job's analysis (lists, counts, flags, table lookups) into the record, and its results
// from `since` on: output names, invalid files, saved items and their count.
void storeInRecord(const JpegJob& job, const ResultsMark& since);

} // namespace lumivex::jpeg
