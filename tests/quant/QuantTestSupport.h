#pragma once
// Shared helpers of the quantization tests: the quality-scaled Annex K tables, computed here on their own,
// segment builders, and one lookup run the way the stream writers run it.
#include "app/GlobalData.h"
#include "quant/QuantCatalogue.h"
#include "quant/Quantization.h"

#include <QByteArray>
#include <QList>

#include <cstring>

namespace quanttest {

// ITU-T T.81 Tables K.1 and K.2, row by row.
inline const int kLuminance[64] = {16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
                                   14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
                                   18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
                                   49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
inline int chrominance(int row, int col) {
    static const int kTop[4][4] = {{17, 18, 24, 47}, {18, 21, 26, 66}, {24, 26, 56, 99}, {47, 66, 99, 99}};
    return row < 4 && col < 4 ? kTop[row][col] : 99;
}

// Zigzag order by walking the anti-diagonals, alternating direction.
inline QList<int> zigzagToNatural() {
    QList<int> order;
    for (int d = 0; d < 15; ++d) {
        for (int k = 0; k <= d; ++k) {
            const int row = d % 2 == 0 ? d - k : k;
            const int col = d - row;
            if (row < 8 && col < 8)
                order.append(row * 8 + col);
        }
    }
    return order;
}

// The table at quality q: factor 5000 / q (integer) below 50, 200 - 2q from 50 on, values kept in 1..255.
inline QByteArray qualityTable(int q, bool chroma) {
    const int scale = q < 50 ? 5000 / q : 200 - 2 * q;
    QByteArray table;
    for (int natural : zigzagToNatural()) {
        const int base = chroma ? chrominance(natural / 8, natural % 8) : kLuminance[natural];
        table.append(char(qBound(1, (base * scale + 50) / 100, 255)));
    }
    return table;
}
inline QByteArray lum(int q) {
    return qualityTable(q, false);
}
inline QByteArray chroma(int q) {
    return qualityTable(q, true);
}

inline QByteArray segment(const QList<QByteArray>& tables) {
    const int length = 2 + 65 * tables.size();
    QByteArray s("\xFF\xDB", 2);
    s.append(char(length >> 8)).append(char(length & 0xFF));
    for (int i = 0; i < tables.size(); ++i)
        s.append(char(i)).append(tables[i]);
    return s;
}
inline QByteArray qualityPair(int q) {
    return segment({lum(q), chroma(q)});
}
inline QByteArray qualityTriple(int q) {
    return segment({lum(q), chroma(q), chroma(q)});
}
// The 69 bytes of an entry that end with its table t, as a one-table lookup hands them back.
inline QByteArray oneTable(const QByteArray& entry, int t) {
    return entry.mid(65 * t, 69);
}
inline QByteArray tableOf(const QByteArray& entry, int t) {
    return entry.mid(5 + 65 * t, 64);
}

// Entry n (from 1) of group v of a family's list; v = 0 for a family without groups.
inline QByteArray twoTableEntry(const lumivex::quant::FamilyCatalogue& c, int v, int n) {
    for (int i = 0; i < c.twoTableCount; ++i) {
        if ((v == 0 || c.twoTable[i][5] == v) && --n == 0)
            return QByteArray(reinterpret_cast<const char*>(c.twoTable[i]), 134);
    }
    return {};
}
inline QByteArray threeTableEntry(const lumivex::quant::FamilyCatalogue& c, int v, int n) {
    for (int i = 0; i < c.threeTableCount; ++i) {
        if ((v == 0 || c.threeTable[i][5] == v) && --n == 0)
            return QByteArray(reinterpret_cast<const char*>(c.threeTable[i]), 199);
    }
    return {};
}

inline QByteArray prefix(std::initializer_list<int> values) {
    QByteArray p;
    for (int v : values)
        p.append(char(v));
    return p;
}

struct Lookup {
    int mode = 132;
    int twoFilled = 0;
    int threeFilled = 0;
    int index = 0;
    int segmentCount = 0;
    QByteArray prefixes[3];
};

struct LookupResult {
    bool hit = false;
    bool returnedOutput = false; // the address handed back is the buffer of the mode
    QByteArray output;           // the buffer of the mode afterwards
    bool otherBuffersUntouched = false;
};

constexpr char kSentinel = char(0xA5);

// One lookup as a writer makes it: state set, pending 1, a fresh matcher on the stack.
inline LookupResult runLookup(const Lookup& in) {
    g_data.m_nDqtMode = in.mode;
    g_data.m_bQuantTwoTableFilled = in.twoFilled;
    g_data.m_bQuantThreeTableFilled = in.threeFilled;
    g_data.m_nDqtRebuildIndex = in.index;
    g_data.m_nDqtSegmentCount = in.segmentCount;
    g_data.m_bQuantLookupPending = 1;
    for (int i = 0; i < 3; ++i) {
        std::memset(g_data.m_bufDqtPrefixes[i], 0, 25);
        std::memcpy(g_data.m_bufDqtPrefixes[i], in.prefixes[i].constData(),
                    size_t(qMin(25, int(in.prefixes[i].size()))));
    }
    std::memset(g_data.m_bufDqtOut67, kSentinel, sizeof g_data.m_bufDqtOut67);
    std::memset(g_data.m_bufDqtOut132, kSentinel, sizeof g_data.m_bufDqtOut132);
    std::memset(g_data.m_bufDqtOut197, kSentinel, sizeof g_data.m_bufDqtOut197);

    const uint8_t* returned = Quantization().MatchStandardTable();

    LookupResult r;
    r.hit = g_data.m_bQuantLookupPending == 0;
    struct Buffer {
        int mode;
        uint8_t* data;
        int size;
    };
    const Buffer buffers[] = {
        {67, g_data.m_bufDqtOut67, 69}, {132, g_data.m_bufDqtOut132, 134}, {197, g_data.m_bufDqtOut197, 199}};
    r.otherBuffersUntouched = true;
    for (const Buffer& b : buffers) {
        const QByteArray bytes(reinterpret_cast<const char*>(b.data), b.size);
        if (b.mode == in.mode) {
            r.output = bytes;
            r.returnedOutput = returned == b.data;
        } else if (bytes != QByteArray(b.size, kSentinel)) {
            r.otherBuffersUntouched = false;
        }
    }
    if (!r.hit) {
        // A miss hands back the one zero byte and leaves the buffer of the mode as it was.
        r.returnedOutput = returned == g_data.m_bufDqtNone && g_data.m_bufDqtNone[0] == 0 &&
                           (r.output.isEmpty() || r.output == QByteArray(r.output.size(), kSentinel));
    }
    return r;
}

} // namespace quanttest
