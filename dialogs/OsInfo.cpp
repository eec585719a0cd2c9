/*
 * Turns raw Windows version facts into the name and version labels to display; the running
 * system's own labels come separately, straight from the platform layer.
 */
#include "dialogs/OsInfo.h"

#include "platform/PlatformCore.h"

namespace {

constexpr uint32_t kFirstWindows11Build = 21996;
constexpr int kShortestProductName = 7;

} // namespace

OsLabels FormatWindowsOsLabels(const WindowsVersionFacts& facts) {
    // When the version query did not answer, the build number is not consulted and the registry
    // labels below are used.
    if (facts.versionQueryOk && facts.buildNumber >= kFirstWindows11Build) {
        QString product = facts.ntProductName;
        if (product.size() < kShortestProductName)
            product = facts.productName;
        // Removing the old name from "Windows 10 Pro" leaves " Pro" with its space, so the result
        // reads "Windows 11 Pro"; build 22631 gives version "22631".
        product.remove(QStringLiteral("Windows 10"), Qt::CaseInsensitive);
        QString version;
        if (facts.buildNumber == 22000)
            version = QStringLiteral("21H2");
        else if (facts.buildNumber == 22621)
            version = QStringLiteral("22H2");
        else
            version = QString::number(facts.buildNumber);
        return {QStringLiteral("Windows ") + QString::number(11) + product, version};
    }
    if (facts.ntProductName.size() < kShortestProductName)
        return {facts.productName, facts.currentVersion};
    return {facts.ntProductName, facts.ntCurrentVersion};
}

OsLabels CurrentOsLabels() {
    return {platform::OsProductName(), platform::OsVersion()};
}
