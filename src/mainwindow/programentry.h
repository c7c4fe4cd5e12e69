#pragma once

#include <functional>
#include <memory>

class MainWindow;

// The body of main() once the application object exists: shows the splash
// image for splashMs milliseconds, makes the window and runs its start-up
// sequence. When that returns 0 the window is shown and the event loop runs,
// and its result is returned; otherwise the window is never shown and the
// result is 0. The window is destroyed before the splash screen.
int runProgram(const std::function<std::unique_ptr<MainWindow>()> &makeWindow, int splashMs = 1000);
