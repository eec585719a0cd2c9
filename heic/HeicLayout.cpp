/*
 * Answers the header rebuild's lookups from constant tables and keeps no state. A tile count is
 * matched against kLayouts to raise flags or find a dialog word; an iinf item count is matched
 * against a row of kRows, which names its layout by the same index as the flags. The template
 * functions decode hex text on each call and cut the wanted boxes out of it.
 */
#include "heic/HeicLayout.h"

#include <iterator>

namespace heic {

namespace {

// The two lists need not agree: 42 tiles raise the nine_ratio_Sixteen flag but have no word.
struct LayoutInfo {
    const char* word;
    uint16_t counts[3];     // tile counts that set the flag (0 = unused)
    uint16_t wordCounts[2]; // tile counts for which the dialog shows the word
};

// An entry's position is its HeicLayout value, so this order and the enum must change together. A
// tile count may select several layouts: 36 stands in entries 2 and 9, 25 in entries 3 and 12. A
// word count stands in one entry only, so the word is unambiguous.
const LayoutInfo kLayouts[kLayoutCount] = {
    {"standard_selfie", {6, 35, 55}, {6, 35}},
    {"standard", {48}, {48}},
    {"square_Iphone_OR_selfieThreeRatioFour_Android", {36}, {36}},
    {"square_selfieIphone_OR_FullPhotoAndroid", {25}, {25}},
    {"nine_ratio_Sixteen", {40, 42}, {40}},
    {"selfie_nine_ratio_Sixteen", {28}, {28}},
    {"Three_RatioFour", {49, 71}, {49, 71}},
    {"one_Ratio_one", {37, 50}, {37, 50}},
    {"Nine_Ratio_Sixteen", {41, 61}, {41, 61}},
    {"selfie_Three_Ratio_Four", {31, 36}, {31}},
    {"selfie_one_ratio_one", {26}, {26}},
    {"selfie_Nine_ratio_Sixteen", {29}, {29}},
    {"FullPhoto", {25, 33, 51}, {33, 51}},
    {"FullPhoto_selfie", {22}, {22}},
    {"High_MP_Camera", {267, 433}, {267, 433}},
    {"selfie_four_ratio_five", {43}, {43}},
};

const uint16_t kStandard[] = {51, 52, 53, 54, 55, 65, 66, 67};
const uint16_t kNineRatioSixteen[] = {43, 44, 45, 57, 58, 60, 63};
const uint16_t kSelfieNineRatioSixteen[] = {31, 33, 41, 42, 44};
const uint16_t kStandardSelfieSmall[] = {9};
const uint16_t kStandardSelfie[] = {38, 39, 40, 50, 52, 53, 54};
const uint16_t kSquareIphone[] = {39, 40, 41, 50, 51};
const uint16_t kSquareSelfie[] = {28, 30, 39, 40, 42};
// From here on the lists belong to mdat-first rows and hold the tile counts of kLayouts plus two:
// 49 and 71 become 51 and 73.
const uint16_t kThreeRatioFour[] = {51, 73};
const uint16_t kSelfieThreeRatioFour[] = {33, 38};
const uint16_t kOneRatioOne[] = {39, 52};
const uint16_t kSelfieOneRatioOne[] = {28};
const uint16_t kNineRatioSixteenWide[] = {43, 63};
const uint16_t kSelfieNineRatioSixteenWide[] = {31};
const uint16_t kFullPhoto[] = {27, 35, 53};
const uint16_t kFullPhotoSelfie[] = {24};
const uint16_t kHighMp[] = {269, 435};
const uint16_t kSelfieFourRatioFive[] = {45};

#define LUMIVEX_COUNTS(a) a, int(std::size(a))
// The zeros of an mdat-first row stand for values derived from the item count: 51 items mean grid
// item 49 and 48 tile records. StandardSelfie has two meta-first rows because 9 items go with grid
// item 7, the larger counts with 36.
const RebuildRow kRows[] = {
    {BoxOrder::MetaFirst, Standard, LUMIVEX_COUNTS(kStandard), 49, 48},
    {BoxOrder::MetaFirst, NineRatioSixteen, LUMIVEX_COUNTS(kNineRatioSixteen), 41, 40},
    {BoxOrder::MetaFirst, SelfieNineRatioSixteen, LUMIVEX_COUNTS(kSelfieNineRatioSixteen), 29, 28},
    {BoxOrder::MetaFirst, StandardSelfie, LUMIVEX_COUNTS(kStandardSelfieSmall), 7, 0},
    {BoxOrder::MetaFirst, StandardSelfie, LUMIVEX_COUNTS(kStandardSelfie), 36, 0},
    {BoxOrder::MetaFirst, SquareIphoneOrSelfieThreeRatioFourAndroid, LUMIVEX_COUNTS(kSquareIphone), 37, 36},
    {BoxOrder::MetaFirst, SquareSelfieIphoneOrFullPhotoAndroid, LUMIVEX_COUNTS(kSquareSelfie), 26, 25},
    {BoxOrder::MdatFirst, ThreeRatioFour, LUMIVEX_COUNTS(kThreeRatioFour), 0, 0},
    {BoxOrder::MdatFirst, SelfieThreeRatioFour, LUMIVEX_COUNTS(kSelfieThreeRatioFour), 0, 0},
    {BoxOrder::MdatFirst, OneRatioOne, LUMIVEX_COUNTS(kOneRatioOne), 0, 0},
    {BoxOrder::MdatFirst, SelfieOneRatioOne, LUMIVEX_COUNTS(kSelfieOneRatioOne), 0, 0},
    {BoxOrder::MdatFirst, NineRatioSixteenWide, LUMIVEX_COUNTS(kNineRatioSixteenWide), 0, 0},
    {BoxOrder::MdatFirst, SelfieNineRatioSixteenWide, LUMIVEX_COUNTS(kSelfieNineRatioSixteenWide), 0, 0},
    {BoxOrder::MdatFirst, FullPhoto, LUMIVEX_COUNTS(kFullPhoto), 0, 0},
    {BoxOrder::MdatFirst, FullPhotoSelfie, LUMIVEX_COUNTS(kFullPhotoSelfie), 0, 0},
    {BoxOrder::MdatFirst, HighMpCamera, LUMIVEX_COUNTS(kHighMp), 0, 0},
    {BoxOrder::MdatFirst, SelfieFourRatioFive, LUMIVEX_COUNTS(kSelfieFourRatioFive), 0, 0},
};
#undef LUMIVEX_COUNTS

// QByteArray::fromHex skips characters that are not hex digits, so the spaces in the literals do
// no harm.
QByteArray fromHex(const char* hex) {
    return QByteArray::fromHex(QByteArray(hex));
}

// The meta-first head as cameras write it: meta type with version and flags, a 34-byte hdlr ("pict"),
// dinf with a self-referencing dref, and pitm.
const char kMetaHead92[] = "6D65746100000000"
                           "000000226864 6C720000000000000000706963740000000000000000000000000000"
                           "0000002464696E66"
                           "0000001C647265660000000000000001"
                           "0000000C75726C2000000001"
                           "0000000E7069746D000000000000";

const char kFtyp[] = "00000018667479706865696300000000 6D69663168656963";

// The head begins at the meta type, without the box's size field, so the hdlr takes offsets 8 to
// 41.
constexpr int kMetaTypeAndFlags = 8;
constexpr int kHdlr34 = 34;
constexpr int kPitmSize = 14;

} // namespace

bool setLayoutFlagsForCount(uint32_t tileCount, int flags[kLayoutCount]) {
    bool any = false;
    for (int i = 0; i < kLayoutCount; ++i) {
        for (uint16_t c : kLayouts[i].counts) {
            // Zero marks an unused slot; without the first test a count of no tiles would match
            // every entry that has one.
            if (c != 0 && c == tileCount) {
                flags[i] = 1;
                any = true;
            }
        }
    }
    return any;
}

QString layoutWordForCount(uint32_t tileCount) {
    for (const LayoutInfo& layout : kLayouts)
        for (uint16_t c : layout.wordCounts)
            if (c != 0 && c == tileCount)
                return QString::fromLatin1(layout.word);
    return {};
}

QString layoutWord(int index) {
    if (index < 0 || index >= kLayoutCount)
        return {};
    return QString::fromLatin1(kLayouts[index].word);
}

const RebuildRow* rebuildRows(int& count) {
    count = int(std::size(kRows));
    return kRows;
}

bool rowAccepts(const RebuildRow& row, uint32_t itemCount) {
    for (int i = 0; i < row.acceptedCount; ++i)
        if (row.acceptedItemCounts[i] == itemCount)
            return true;
    return false;
}

QByteArray ftypTemplate() {
    return fromHex(kFtyp);
}

QByteArray metaHeadTemplate(int hdlrSize) {
    QByteArray head = fromHex(kMetaHead92);
    if (hdlrSize == kHdlr34)
        return head;
    // The 33-byte hdlr differs only in its size and a name of one zero byte instead of two.
    head[kMetaTypeAndFlags + 3] = char(33);
    // Offset 41 is the last byte of the hdlr; dinf and pitm move up by one. Any requested size
    // other than 34 ends up here.
    head.remove(kMetaTypeAndFlags + kHdlr34 - 1, 1);
    return head;
}

QByteArray mdatFirstMetaHead() {
    return fromHex(kMetaHead92).left(kMetaTypeAndFlags + kHdlr34);
}

// The item ID in the last two of these bytes is still zero.
QByteArray pitmTemplate() {
    return fromHex(kMetaHead92).right(kPitmSize);
}

} // namespace heic
