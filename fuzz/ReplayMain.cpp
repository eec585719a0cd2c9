// Runs a libFuzzer entry point over files and folders given on the command line, without libFuzzer.
// Used by CTest so that every corpus input and every past crasher is replayed on each build.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fs = std::filesystem;

static bool replayFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    return true;
}

int main(int argc, char** argv) {
    int replayed = 0;
    int missing = 0;
    for (int i = 1; i < argc; ++i) {
        const fs::path root(argv[i]);
        std::error_code ec;
        if (fs::is_regular_file(root, ec)) {
            replayed += replayFile(root);
            continue;
        }
        if (!fs::is_directory(root, ec)) {
            // A folder named but not there would replay nothing and pass.
            std::fprintf(stderr, "no such file or folder: %s\n", argv[i]);
            ++missing;
            continue;
        }
        for (const auto& entry : fs::recursive_directory_iterator(root, ec)) {
            if (entry.is_regular_file() && entry.path().filename().string()[0] != '.')
                replayed += replayFile(entry.path());
        }
    }
    std::printf("replayed %d inputs\n", replayed);
    return missing == 0 ? 0 : 1;
}
