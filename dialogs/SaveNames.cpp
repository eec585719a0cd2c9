/*
 * Works out which folder a saved output goes to, and which names are free or acceptable there,
 * reading the save in progress from g_data when no folder is passed in.
 */
#include "dialogs/SaveNames.h"

#include "app/GlobalData.h"
#include "common/OutputPlaces.h"

#include <QFileInfo>

namespace saving {

QString CopyName(int n, const QString& name) {
    return QStringLiteral("Copy(%1)_").arg(n) + name;
}

QString TargetFolderFor(const QString& outputFolder, const QString& name, const QString& suffix) {
    const lumivex::FileKind kind = lumivex::listedKindOfSuffix(suffix);
    return outputFolder + lumivex::places::subfolderOf(lumivex::places::folderOfOutput(name, kind));
}

QString CurrentTargetFolder() {
    // An explicitly set folder wins; the name and suffix are consulted only when it is empty.
    if (!g_data.m_strTargetFolder.isEmpty())
        return g_data.m_strTargetFolder;
    return TargetFolderFor(g_data.m_strSaveFolder, g_data.m_strTargetFileName, g_data.m_strCurrentSuffix);
}

bool IsTaken(const QString& path) {
    const QFileInfo info(path);
    // QFileInfo::exists follows links and is false for a dangling one, so links are tested
    // separately.
    return info.exists() || info.isSymLink();
}

QString NextFreeCopyName(const QString& folder, const QString& name, int32_t& counter) {
    QString candidate;
    do {
        // Counts before the first try: starting from 0 with "Copy(1)_" taken, it returns
        // "Copy(2)_" plus the name and leaves counter at 2.
        ++counter;
        candidate = CopyName(counter, name);
    } while (IsTaken(folder + candidate));
    return candidate;
}

bool IsAcceptableName(const QString& name) {
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

} // namespace saving
