#include "jpeg/JpegRecord.h"

#include "app/GlobalData.h"
#include "jpeg/SaveFile.h"
#include "jpeg/jpg_repair.h"

#include <cstring>

namespace lumivex::jpeg {

namespace {

template <typename Value, typename Node> std::vector<Value> valuesOf(const Node* node) {
    std::vector<Value> values;
    for (; node; node = node->m_pNext)
        values.push_back(*node);
    return values;
}

// Replaces the record's list with nodes holding `values`, in order.
template <typename Value, typename Node>
void storeList(NodeList<Node>& list, const std::vector<Value>& values) {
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

void loadTables(TableState& t) {
    t.dqtMode = g_data.m_nDqtMode;
    t.dqtSegmentCount = g_data.m_nDqtSegmentCount;
    t.dqtRebuildIndex = g_data.m_nDqtRebuildIndex;
    std::memcpy(t.dqtPrefixes, g_data.m_bufDqtPrefixes, sizeof t.dqtPrefixes);
    t.quantLookupPending = g_data.m_bQuantLookupPending;
    t.quantTwoTableFilled = g_data.m_bQuantTwoTableFilled;
    t.quantThreeTableFilled = g_data.m_bQuantThreeTableFilled;
    std::memcpy(t.dqtOut67, g_data.m_bufDqtOut67, sizeof t.dqtOut67);
    std::memcpy(t.dqtOut132, g_data.m_bufDqtOut132, sizeof t.dqtOut132);
    std::memcpy(t.dqtOut197, g_data.m_bufDqtOut197, sizeof t.dqtOut197);
    t.dhtSegmentCount = g_data.m_nDhtSegmentCount;
    std::memcpy(t.dhtTableOffsets, g_data.m_nDhtTableOffsets, sizeof t.dhtTableOffsets);
    std::memcpy(t.dhtTableHeaders, g_data.m_bufDhtTableHeaders, sizeof t.dhtTableHeaders);
    std::memcpy(t.dhtReplacement, g_data.m_bufDhtReplacement, sizeof t.dhtReplacement);
    t.dhtReplacementLength = g_data.m_nDhtReplacementLength;
}

void storeTables(const TableState& t) {
    g_data.m_nDqtMode = t.dqtMode;
    g_data.m_nDqtSegmentCount = t.dqtSegmentCount;
    g_data.m_nDqtRebuildIndex = t.dqtRebuildIndex;
    std::memcpy(g_data.m_bufDqtPrefixes, t.dqtPrefixes, sizeof t.dqtPrefixes);
    g_data.m_bQuantLookupPending = t.quantLookupPending;
    g_data.m_bQuantTwoTableFilled = t.quantTwoTableFilled;
    g_data.m_bQuantThreeTableFilled = t.quantThreeTableFilled;
    std::memcpy(g_data.m_bufDqtOut67, t.dqtOut67, sizeof t.dqtOut67);
    std::memcpy(g_data.m_bufDqtOut132, t.dqtOut132, sizeof t.dqtOut132);
    std::memcpy(g_data.m_bufDqtOut197, t.dqtOut197, sizeof t.dqtOut197);
    g_data.m_nDhtSegmentCount = t.dhtSegmentCount;
    std::memcpy(g_data.m_nDhtTableOffsets, t.dhtTableOffsets, sizeof t.dhtTableOffsets);
    std::memcpy(g_data.m_bufDhtTableHeaders, t.dhtTableHeaders, sizeof t.dhtTableHeaders);
    std::memcpy(g_data.m_bufDhtReplacement, t.dhtReplacement, sizeof t.dhtReplacement);
    g_data.m_nDhtReplacementLength = t.dhtReplacementLength;
}

} // namespace

JpegJob jobFromRecord(const ByteReader& input) {
    JpegJob job;
    job.input = input;
    job.fileName = g_data.m_strFileName;
    job.workFolder = g_data.m_strTempRepairedPath;
    job.thumbnailsOn = g_data.m_nThumbnailOption == kThumbnailOptionOn;
    job.runGoing = g_data.m_bRepairRunning.load() == 1;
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
    storeTables(job.tables);
    // What the recorders noted last: the order check reads it.
    std::memcpy(g_data.m_bufDqtPrefixes, job.facts.dqtPrefixes, sizeof job.facts.dqtPrefixes);
    g_data.m_nDqtSegmentCount = job.facts.dqtSegmentCount;
    g_data.m_nDhtSegmentCount = job.facts.dhtSegmentCount;
    g_data.m_nSofTq3 = job.facts.sofTq3;
    if (job.facts.thumbnailsFound)
        g_data.m_bThumbnailsFound = 1;
    g_data.m_nAnalysedFileSize = job.analysedSize;
    g_data.m_nOriginalFileSize = job.originalSize;
    g_data.m_bScanEmbedded = job.scanEmbedded ? 1 : 0;
    g_data.m_nSosOffset = job.sosOffset;
    g_data.m_nOutSosOffset = job.outSosOffset;

    g_data.m_listRepairOutputs << job.listedNames.mid(since.listed);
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
    g_data.m_nSavedItemCount = job.savedItemCount;
}

} // namespace lumivex::jpeg
