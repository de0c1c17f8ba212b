/*
 * Holds the single pointer through which foundation reaches the platform's file layer, without
 * owning it.
 */
#include "foundation/qelFileSystem.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Null before any constructor runs, so get can test it even during start-up.
qelFileSystem* installed = nullptr;

}  // namespace

void qelFileSystem::install(qelFileSystem* system) { installed = system; }

qelFileSystem& qelFileSystem::get() {
    if (!installed) {
        std::fputs("qopos: a file was used before the platform's file layer was installed\n", stderr);
        std::abort();
    }
    return *installed;
}
