#pragma once
// A test hook for the multi-row saves: every step of such a save asks
// whether it should fail, so that a test can make the n-th step fail and
// check that the database is left as it was. Off unless a test arms it.

class SaveFaults {
public:
    // The step-th step from now (1 = the next one) fails; 0 disarms.
    static void failAt(int step);
    // Counts the steps without failing any.
    static void count();
    // Steps asked since failAt or count.
    static int steps();
    static void disarm();
    // Called by each step: true when this step is to fail.
    static bool fails();
};
