/*
 * Closing just nulls the pointer; no platform call is made.
 */
#include "ui/core/qelMutex.h"

qelMutex::~qelMutex() { close(); }

void qelMutex::close() { handle = nullptr; }
