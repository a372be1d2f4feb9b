#pragma once

// Takes the keyboard focus back to the main window (the lists do so when clicked, so that
// the wheel and the arrow keys reach them).
void FocusMainWindow();
