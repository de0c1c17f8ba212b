/*
 * Counts the steps of a save in one State shared by the whole process.
 */
#include "records/SaveFaults.h"

namespace {

struct State {
    bool armed = false;
    int failingStep = 0;
    int asked = 0;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

void SaveFaults::failAt(int step) {
    state() = State{step > 0, step, 0};
}

void SaveFaults::count() { state() = State{true, 0, 0}; }

int SaveFaults::steps() { return state().asked; }

void SaveFaults::disarm() { state() = State{}; }

bool SaveFaults::fails() {
    State& s = state();
    if (!s.armed) return false;
    ++s.asked;
    // After failAt(3) the third call returns true and the fourth false again, as the count has
    // moved on.
    return s.failingStep > 0 && s.asked == s.failingStep;
}
