#pragma once
// The primary display as the operating system reports it, read before the application object exists
// (the start-up display factor must be known before Qt reads its scaling variables).

namespace platform {

struct DisplayInfo {
    int dpiX = 96;         // horizontal dots per inch; 96 when the display cannot be asked
    int workAreaWidth = 0; // the desktop minus panels; 0 x 0 when it cannot be read
    int workAreaHeight = 0;
};

DisplayInfo PrimaryDisplayInfo();

} // namespace platform
