#pragma once
// The operating system's name and version as the about box shows them. The Windows rules work on facts
// the platform layer gathers (version query and the two registry keys) and are kept pure for testing;
// other systems report their own name and version unchanged.
#include <QString>

#include <cstdint>

struct WindowsVersionFacts {
    bool versionQueryOk = false; // the kernel's version query answered
    uint32_t majorVersion = 0;
    uint32_t buildNumber = 0;
    // ProductName and CurrentVersion under "Windows NT\CurrentVersion" and under "Windows\CurrentVersion"
    QString ntProductName, ntCurrentVersion;
    QString productName, currentVersion;
};

struct OsLabels {
    QString name;
    QString version;
};

// Builds from 21996 on are Windows 11 although the registry still names Windows 10; a product name shorter
// than 7 characters is taken as unusable and both values come from the second key.
OsLabels FormatWindowsOsLabels(const WindowsVersionFacts& facts);

// The labels of the system this program runs on.
OsLabels CurrentOsLabels();
