#include "db/qelDatabaseWait.h"

namespace {

qelDatabaseWait::Listener* current = nullptr;
bool lastEndedByListener = false;

}  // namespace

void qelDatabaseWait::setListener(Listener* listener) { current = listener; }

qelDatabaseWait::qelDatabaseWait() : qelDatabaseWait(std::chrono::steady_clock::now()) {}

qelDatabaseWait::qelDatabaseWait(std::chrono::steady_clock::time_point start) : since(start) {
    lastEndedByListener = false;
}

qelDatabaseWait::~qelDatabaseWait() {
    if (told && current) current->waitEnded();
}

bool qelDatabaseWait::goOn() {
    if (!current) return true;
    told = true;
    const auto waited = std::chrono::steady_clock::now() - since;
    const bool goOn =
        current->waiting(static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(waited).count()));
    if (!goOn) lastEndedByListener = true;
    return goOn;
}

bool qelDatabaseWait::endedByListener() { return lastEndedByListener; }
