/*
 * Holds the runtime's process-wide state in the single object that Runtime() creates on first use
 * and never destroys.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/RuntimeException.h"

class Application;
class QApplication;

// The runtime's process-wide state, shared by the framework's own files.
struct RuntimeState {
    std::unique_ptr<QApplication> qtApplication;
    std::vector<std::function<void()>> initializers;
    std::vector<std::function<void()>> finalizers;
    ExceptionHelper exceptionHelper = nullptr;
    double versionStamp = 0.0;
    std::shared_ptr<Application> application;
    // Set by the first Quit, whose code alone is kept in exitCode.
    bool quitting = false;
    bool reportedUnhandled = false;
    int exitCode = 0;
};

RuntimeState& Runtime();
