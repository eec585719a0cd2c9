#pragma once
// Output names within one repair run. Two inputs with the same name (a/x.jpg and b/x.jpg, or trip.day1.ARW
// and trip.day2.ARW) would write the same output name; the later one gets " (2)", " (3)"... before the
// extension so that no repair silently replaces another.
#include <QSet>
#include <QString>

#include <functional>

namespace lumivex {

// Whether an output name marks an embedded thumbnail: "_[T" + pass number + "]" in any letter case
// ("x_[T1].jpg", "x_[t12].jpeg"). The scanned-thumbnail flow numbers one pass per embedded image, so the
// number is not limited to one digit.
bool isThumbnailOutputName(const QString& name);

// "x.jpg" with n = 2 gives "x (2).jpg"; a name without extension gets the suffix at its end.
QString nameWithCounter(const QString& fileName, int n);

class RunOutputNames {
public:
    // Forgets every claim; called at the start of each run.
    void clear() { m_claimed.clear(); }

    // Returns `relativePath` when no earlier claim of this run holds it, otherwise the first free
    // variant with " (n)" before the extension; the returned name is claimed.
    QString claim(const QString& relativePath);

    bool isClaimed(const QString& relativePath) const { return m_claimed.contains(relativePath); }
    // Frees a claim whose file could not be written.
    void release(const QString& relativePath) { m_claimed.remove(relativePath); }

    // Called with the path of every output file of the run before the file is made (a caller that must
    // know what a run left, however it ended, notes it there first). When it returns false the file is
    // not made. Stays across clear().
    using BeforeMaking = std::function<bool(const QString& relativePath)>;
    void setBeforeMaking(BeforeMaking note) { m_beforeMaking = std::move(note); }
    bool noteBeforeMaking(const QString& relativePath) const {
        return !m_beforeMaking || m_beforeMaking(relativePath);
    }

private:
    QSet<QString> m_claimed;
    BeforeMaking m_beforeMaking;
};

} // namespace lumivex
