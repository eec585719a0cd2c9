/*
 * Carries a JPEG job's state between the global record g_data and a JpegJob that works on its own
 * copies of the lists and tables. jobFromRecord turns the record's linked lists into vectors and
 * loads the facts, settings and tables; storeInRecord writes the analysis back. A caller takes
 * resultsMark before the work and hands it to storeInRecord afterwards. The analysis replaces what
 * the record held, while outputs are appended from the mark on, so storing twice with one mark
 * would list the same results twice.
 */
#include "jpeg/JpegRecord.h"

#include "app/GlobalData.h"
#include "jpeg/SaveFile.h"
#include "jpeg/jpg_repair.h"

#include <cstring>

namespace lumivex::jpeg {

namespace {

// The copy keeps each node's Value part and drops its link; a null head gives an empty vector.
template <typename Value, typename Node> std::vector<Value> valuesOf(const Node* node) {
    std::vector<Value> values;
    for (; node; node = node->m_pNext)
        values.push_back(*node);
    return values;
}

// Replaces the record's list with nodes holding `values`, in order.
template <typename Value, typename Node>
void storeList(NodeList<Node>& list, const std::vector<Value>& values) {
    // The old nodes can go first because `values` holds copies; the loop then takes a null head to
    // mean an empty list.
    releaseList(list);
    list.tail = nullptr;
    for (const Value& value : values) {
        auto* node = new Node;
        static_cast<Value&>(*node) = value;
        if (!list.head)
            list.head = list.tail = node;
        else
            list.tail = list.tail->m_pNext = node;
    }
}

// One field of the job and its field in the state record: the same value, an array copied whole.
template <typename To, typename From> void copyField(To& to, const From& from) {
    to = from;
}
// Arrays cannot be assigned, so this overload takes them; both sides must agree in element type
// and size or the call does not compile.
template <typename T, size_t N> void copyField(T (&to)[N], const T (&from)[N]) {
    std::memcpy(to, from, sizeof to);
}

// Every table field of the job beside its field in the state record, in one list, so that loading and
// storing cannot drift apart.
template <typename State, typename Pair> void pairTableFields(State& t, Pair pair) {
    pair(t.dqtMode, g_data.m_nDqtMode);
    pair(t.dqtSegmentCount, g_data.m_nDqtSegmentCount);
    pair(t.dqtRebuildIndex, g_data.m_nDqtRebuildIndex);
    pair(t.dqtPrefixes, g_data.m_bufDqtPrefixes);
    pair(t.quantLookupPending, g_data.m_bQuantLookupPending);
    pair(t.quantTwoTableFilled, g_data.m_bQuantTwoTableFilled);
    pair(t.quantThreeTableFilled, g_data.m_bQuantThreeTableFilled);
    pair(t.dqtOut67, g_data.m_bufDqtOut67);
    pair(t.dqtOut132, g_data.m_bufDqtOut132);
    pair(t.dqtOut197, g_data.m_bufDqtOut197);
    pair(t.dhtSegmentCount, g_data.m_nDhtSegmentCount);
    pair(t.dhtTableOffsets, g_data.m_nDhtTableOffsets);
    pair(t.dhtTableHeaders, g_data.m_bufDhtTableHeaders);
    pair(t.dhtReplacement, g_data.m_bufDhtReplacement);
    pair(t.dhtReplacementLength, g_data.m_nDhtReplacementLength);
}

void loadTables(TableState& t) {
    pairTableFields(t, [](auto& value, const auto& record) { copyField(value, record); });
}

void storeTables(const TableState& t) {
    // With the job side const, a copy in the wrong direction would not compile.
    pairTableFields(t, [](const auto& value, auto& record) { copyField(record, value); });
}

} // namespace

JpegJob jobFromRecord(const ByteReader& input) {
    JpegJob job(input);
    job.fileName = g_data.m_strFileName;
    job.workFolder = g_data.m_strTempRepairedPath;
    job.thumbnailsOn = g_data.m_nThumbnailOption == kThumbnailOptionOn;
    job.runGoing = g_data.m_bRepairRunning.load() == 1;
    // The names and the stop flag are reached through pointers into the record, so a stop request
    // raised during the work can still be seen by the job.
    job.names = &g_data.m_runOutputNames;
    job.stop = StopPoll(&g_data.m_bStopRequested);

    job.context = g_data.m_scanContext;
    job.mainList = valuesOf<Segment>(g_data.m_pMarkerList.head);
    job.thumbList = valuesOf<Segment>(g_data.m_pThumbMarkerList.head);
    job.strays = valuesOf<StrayMarker>(g_data.m_pStrayMarkerList.head);
    std::memcpy(job.facts.dqtPrefixes, g_data.m_bufDqtPrefixes, sizeof job.facts.dqtPrefixes);
    job.facts.dqtSegmentCount = g_data.m_nDqtSegmentCount;
    job.facts.dhtSegmentCount = g_data.m_nDhtSegmentCount;
    job.facts.sofTq3 = g_data.m_nSofTq3;
    job.facts.thumbnailsFound = g_data.m_bThumbnailsFound == 1;
    job.analysedSize = g_data.m_nAnalysedFileSize;
    job.originalSize = g_data.m_nOriginalFileSize;
    job.scanEmbedded = g_data.m_bScanEmbedded == 1;
    job.sosOffset = g_data.m_nSosOffset;
    job.outSosOffset = g_data.m_nOutSosOffset;
    loadTables(job.tables);
    // Only the running count comes over, not the earlier saved items themselves.
    job.savedItemCount = g_data.m_nSavedItemCount;
    return job;
}

ResultsMark resultsMark(const JpegJob& job) {
    return {job.listedNames.size(), job.savedItems.size(), job.invalidFiles};
}

void storeInRecord(const JpegJob& job, const ResultsMark& since) {
    storeList(g_data.m_pMarkerList, job.mainList);
    storeList(g_data.m_pThumbMarkerList, job.thumbList);
    storeList(g_data.m_pStrayMarkerList, job.strays);
    g_data.m_scanContext = job.context;
    // Must run before the facts are written: tables and facts both carry the DQT prefixes and the
    // DQT and DHT segment counts, and both go to the same record fields, so the later write wins.
    // With a DQT count of 1 in the tables and 2 in the facts, the record ends at 2.
    storeTables(job.tables);
    // What the recorders noted last: the order check reads it.
    std::memcpy(g_data.m_bufDqtPrefixes, job.facts.dqtPrefixes, sizeof job.facts.dqtPrefixes);
    g_data.m_nDqtSegmentCount = job.facts.dqtSegmentCount;
    g_data.m_nDhtSegmentCount = job.facts.dhtSegmentCount;
    g_data.m_nSofTq3 = job.facts.sofTq3;
    // Only raised here: a job that found none leaves an earlier 1 standing.
    if (job.facts.thumbnailsFound)
        g_data.m_bThumbnailsFound = 1;
    g_data.m_nAnalysedFileSize = job.analysedSize;
    g_data.m_nOriginalFileSize = job.originalSize;
    g_data.m_bScanEmbedded = job.scanEmbedded ? 1 : 0;
    g_data.m_nSosOffset = job.sosOffset;
    g_data.m_nOutSosOffset = job.outSosOffset;

    g_data.m_listRepairOutputs << job.listedNames.mid(since.listed);
    // Adds the difference only: with 4 in the record, a mark of 1 and a job count of 3, the record
    // becomes 6.
    g_data.m_nInvalidFiles += job.invalidFiles - since.invalid;
    for (int i = since.saved; i < job.savedItems.size(); ++i) {
        const SavedItem& item = job.savedItems[i];
        auto* node = new SavedItemNode;
        node->m_strPath = item.path;
        node->m_strDisplayName = item.displayName;
        node->m_nIndex = item.index;
        node->m_nSaveCount = item.saveCount;
        node->m_nThumbnailNo = item.thumbnailNo;
        node->m_nStatus = item.status;
        node->m_nFlow = item.flow;
        auto& list = g_data.m_pSavedItems;
        if (!list.head)
            list.head = list.tail = node;
        else
            list.tail = list.tail->m_pNext = node;
    }
    // Assigned, not added, because the job's count began at the record's.
    g_data.m_nSavedItemCount = job.savedItemCount;
}

} // namespace lumivex::jpeg
