#pragma once

#include <functional>

class MainWindow;

// The program's main(): the command line, the desktop identity, the main window and the
// event loop. beforeShow sees the main window just before it is shown; the start-up
// benchmark watches it there, so that it measures the program exactly as it starts.
int programMain(int &argc, char **argv, const std::function<void(MainWindow &)> &beforeShow = {});
