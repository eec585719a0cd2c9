// Linked into every test program: before anything else runs, the program makes one fresh folder in the
// temporary folder it was given and points HOME, TMPDIR and the XDG folders into it. Whatever the test,
// Qt (QtProject.conf, the runtime folder) or the program (its private folder, settings) writes then lands
// there, never in the user's home or the shared temporary folder, and the folder goes with all it holds
// when the program ends. Processes the test starts inherit the folders and make none of their own.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kMarker[] = "LUMIVEX_TEST_OWN_FOLDERS";

// Removes path and everything below it without following a link; a folder a test left closed is opened
// first.
void removeTree(const std::string& path) {
    struct stat info;
    if (lstat(path.c_str(), &info) != 0)
        return;
    if (S_ISDIR(info.st_mode)) {
        chmod(path.c_str(), 0700);
        if (DIR* folder = opendir(path.c_str())) {
            while (const dirent* entry = readdir(folder)) {
                if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                    removeTree(path + '/' + entry->d_name);
            }
            closedir(folder);
        }
        rmdir(path.c_str());
    } else {
        unlink(path.c_str());
    }
}

class OwnFolders {
public:
    OwnFolders() {
        if (std::getenv(kMarker))
            return; // started by a test: it works in the folders of the test that started it
        const char* given = std::getenv("TMPDIR");
        std::string name = std::string(given && *given ? given : "/tmp") + "/lumivex-test-XXXXXX";
        if (!mkdtemp(&name[0])) {
            std::fprintf(stderr, "no folder of the test's own in %s: %s\n", name.c_str(),
                         std::strerror(errno));
            std::exit(1);
        }
        m_root = name;
        m_owner = getpid();
        // Others may pass through the folder and its temporary folder, not list them: a test that runs
        // something as another user needs a way down to that user's folder.
        chmod(m_root.c_str(), 0711);
        setenv(kMarker, m_root.c_str(), 1);
        const struct {
            const char* variable;
            const char* folder;
            mode_t mode;
        } places[] = {
            {"TMPDIR", "tmp", 0711},
            {"HOME", "home", 0700},
            {"XDG_CONFIG_HOME", "config", 0700},
            {"XDG_DATA_HOME", "data", 0700},
            {"XDG_CACHE_HOME", "cache", 0700},
            {"XDG_STATE_HOME", "state", 0700},
            {"XDG_RUNTIME_DIR", "runtime", 0700},
        };
        for (const auto& place : places) {
            const std::string path = m_root + '/' + place.folder;
            mkdir(path.c_str(), place.mode);
            chmod(path.c_str(), place.mode);
            setenv(place.variable, path.c_str(), 1);
        }
    }

    ~OwnFolders() {
        // Only the process that made it: a forked child that ends must not take its parent's folder.
        if (!m_root.empty() && getpid() == m_owner)
            removeTree(m_root);
    }

private:
    std::string m_root;
    pid_t m_owner = 0;
};

// Before every other static object of the program: none of them may see the shared folders.
__attribute__((init_priority(101))) OwnFolders g_ownFolders;

} // namespace
