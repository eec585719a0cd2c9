// Prints what the platform layer reads of the display: "<dpi> <work width> <work height>".
#include "platform/PlatformDisplay.h"

#include <cstdio>

int main() {
    const platform::DisplayInfo info = platform::PrimaryDisplayInfo();
    std::printf("%d %d %d\n", info.dpiX, info.workAreaWidth, info.workAreaHeight);
    return 0;
}
