#pragma once
// Program-wide HEIC state handed from the check and the scans to the rebuild and the tile copy.
// Written only on the repair worker thread, except by the layout classification of the advanced-repair
// link, which runs on the user-interface thread while no repair runs.
#include <cstdint>

extern bool g_bHeicMetaBeforeMdat;    // the last box-order test found ftyp, meta, tile data
extern bool g_bHeicMdatBeforeMeta;    // the last box-order test found ftyp, mdat, meta
extern uint32_t g_nHeicMetaPos;       // meta box position in the damaged file (meta-first)
extern uint32_t g_nHeicMetaToIinf;    // meta box start to the iinf type in the damaged file
extern uint32_t g_nSampleHeicMetaPos; // the same two values of a sample file
extern uint32_t g_nSampleHeicMetaToIinf;
