#pragma once
// Start-up wiring of the widgets layer: the program's own message boxes and
// drive question become foundation's message services, and the widgets that
// open standard dialogs get their ask functions.

void installWidgetServices();
