#pragma once
// The tile layouts of phone-camera HEIC grids and what the header rebuild knows of each: the tile counts
// that select a layout, the iinf item counts it accepts, and the built-in header templates.
#include <QByteArray>
#include <QString>

#include <cstdint>

namespace heic {

constexpr int kLayoutCount = 16;

// Index of each layout flag (g_data.m_bHeicLayout[index]).
enum HeicLayout : int {
    StandardSelfie = 0,
    Standard = 1,
    SquareIphoneOrSelfieThreeRatioFourAndroid = 2,
    SquareSelfieIphoneOrFullPhotoAndroid = 3,
    NineRatioSixteen = 4,
    SelfieNineRatioSixteen = 5,
    ThreeRatioFour = 6,
    OneRatioOne = 7,
    NineRatioSixteenWide = 8,
    SelfieThreeRatioFour = 9,
    SelfieOneRatioOne = 10,
    SelfieNineRatioSixteenWide = 11,
    FullPhoto = 12,
    FullPhotoSelfie = 13,
    HighMpCamera = 14,
    SelfieFourRatioFive = 15,
};

// Sets flags[i] to 1 for every layout whose tile counts include `tileCount` (others are left alone).
// Returns whether any layout matched.
bool setLayoutFlagsForCount(uint32_t tileCount, int flags[kLayoutCount]);

// The word the advanced-repair dialog shows for a tile count; empty for counts without one.
QString layoutWordForCount(uint32_t tileCount);

// The word of a layout index.
QString layoutWord(int index);

enum class BoxOrder { None, MetaFirst, MdatFirst };

// One row of the rebuild table: a layout in one box order, with the iinf item counts it accepts.
struct RebuildRow {
    BoxOrder order;
    int layout;
    const uint16_t* acceptedItemCounts;
    int acceptedCount;
    int ilocItemCount; // grid item ID; 0 means "item count E - 2" (mdat-first rows)
    int tileRecords;   // 0 means "the tile count" (meta-first) or "E - 3" (mdat-first)
};

// The rows in the order they are tried.
const RebuildRow* rebuildRows(int& count);

bool rowAccepts(const RebuildRow& row, uint32_t itemCount);

// Header templates written in front of the copied item boxes.
QByteArray ftypTemplate();                 // 24 bytes
QByteArray metaHeadTemplate(int hdlrSize); // meta-first head: 92 bytes (hdlr 34) or 91 (hdlr 33)
QByteArray mdatFirstMetaHead();            // 42 bytes: meta type, version, flags and a 34-byte hdlr
QByteArray pitmTemplate();                 // 14 bytes

} // namespace heic
