// Every preview finder on one input as bytes, without files or the state record. Each must end on any
// bytes and name only previews numbered 1 to 3 (the frame skips candidates outside the input); CR3 may
// name its full size twice, once from its boxes and once from the stream search. The walk of a TIFF
// structure for a file cut short reads the input from its start and from a place the input chooses.
#include "raw/PreviewFinders.h"

#include <cstdint>
#include <cstdlib>

namespace {

const lumivex::raw::PreviewFinder kFinders[] = {
    lumivex::raw::findArwPreviews,  lumivex::raw::findBayPreviews, lumivex::raw::findCr2Previews,
    lumivex::raw::findCr3Previews,  lumivex::raw::findCrwPreviews, lumivex::raw::findDngPreviews,
    lumivex::raw::findErfPreviews,  lumivex::raw::findMrwPreviews, lumivex::raw::findNefPreviews,
    lumivex::raw::findNrwPreviews,  lumivex::raw::findOrfPreviews, lumivex::raw::findPefPreviews,
    lumivex::raw::findRafPreviews,  lumivex::raw::findRawPreviews, lumivex::raw::findRw2Previews,
    lumivex::raw::findSr2Previews,  lumivex::raw::findSrfPreviews, lumivex::raw::findSrwPreviews,
    lumivex::raw::findTiffPreviews,
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const lumivex::raw::PreviewSource source(data, size);
    lumivex::raw::noteTiffCutShort(source);
    if (size > 0)
        lumivex::raw::noteTiffCutShort(source, data[0] % 64);
    for (lumivex::raw::PreviewFinder finder : kFinders) {
        const lumivex::raw::Found found = finder(source);
        if (found.previews.size() > 4)
            std::abort();
        for (const lumivex::raw::NumberedCandidate& p : found.previews)
            if (p.number < 1 || p.number > 3)
                std::abort();
    }
    return 0;
}
