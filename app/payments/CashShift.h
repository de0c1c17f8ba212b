#pragma once
// Cash moves the drawer, and the drawer is counted by the cashier's shift:
// cash is taken or given back only while the cashier's shift is open, so
// that its close counts it.

class qelComponent;

// True when the logged-in cashier has an open shift, or the edition keeps
// no shifts. Otherwise the cashier is asked, over owner, to start it now
// (the start screen); true when a shift is open after that.
bool cashShiftReady(qelComponent* owner);
