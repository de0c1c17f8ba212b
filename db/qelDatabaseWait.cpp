#include "db/qelDatabaseWait.h"

namespace {

qelDatabaseWait::Listener* current = nullptr;

}  // namespace

void qelDatabaseWait::setListener(Listener* listener) { current = listener; }

qelDatabaseWait::qelDatabaseWait() : since(std::chrono::steady_clock::now()) {}

qelDatabaseWait::~qelDatabaseWait() {
    if (told && current) current->waitEnded();
}

bool qelDatabaseWait::goOn() {
    if (!current) return true;
    told = true;
    const auto waited = std::chrono::steady_clock::now() - since;
    return current->waiting(static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(waited).count()));
}
