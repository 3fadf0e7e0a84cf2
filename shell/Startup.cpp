/*
 * Starts and runs the program. RunProgram initialises the runtime, passes any exception from that
 * to Main, and afterwards runs the finalisers and returns RuntimeExit's value even when Main
 * throws. Main takes the startup path only when initialisation raised nothing: it installs the
 * exception helper and version stamp, creates the application in EarlyStartup, hands LateStartup
 * to RunFrameworkInitialization and enters RuntimeRun. Any exception from initialisation or that
 * path ends in UnhandledException. The application comes from VeltranoquisenaryClass, gets version
 * data and MenuBar1, and is registered; LateStartup opens AboutWnd as the default view.
 */
#include "shell/Startup.h"

#include "framework/Application.h"
#include "framework/Cast.h"
#include "framework/Runtime.h"
#include "framework/RuntimeException.h"
#include "shell/AboutWnd.h"
#include "shell/MenuBar1.h"
#include "shell/Veltranoquisenary.h"

std::shared_ptr<Application> VeltranoquisenaryClass() {
    return std::make_shared<Veltranoquisenary>();
}

int RunProgram(ApplicationClass applicationClass) {
    // Holds a failure of initialisation so that Main reports it instead of starting the
    // application.
    std::exception_ptr pending;
    try {
        RuntimeInit();
        RuntimePerformInitializers();
    } catch (...) {
        pending = std::current_exception();
    }
    try {
        Main(applicationClass, pending);
    } catch (...) {
        // Main takes every exception and its report raises none; should one still come
        // through, nothing is left to take it, and the finalisers and the exit must run.
    }
    RuntimePerformFinalizers();
    return RuntimeExit();
}

void Main(ApplicationClass applicationClass, std::exception_ptr pending) {
    if (!pending) {
        try {
            RuntimeSetExceptionHelper(CallFunctionWithExceptionHandling);
            RuntimeSetVersionStamp(ToolchainRelease());
            EarlyStartup(applicationClass);
            RunFrameworkInitialization(LateStartup);
            RuntimeRun();
        } catch (...) {
            pending = std::current_exception();
        }
    }
    if (pending) {
        UnhandledException(pending);
    }
}

void EarlyStartup(ApplicationClass applicationClass) {
    RuntimeInitExternalClasses();
    InitPluginEntrypoints();
    InitFileTypes();
    NewAppInstance(applicationClass);
    ApplicationAddMenuHandlers();
}

void InitFileTypes() {}

void NewAppInstance(ApplicationClass applicationClass) {
    auto application = Cast<Application>(applicationClass());
    application->Constructor();
    // Major, minor and bug versions are the project's own, from CMake.
    application->_x_SetVersionData(VQ_VERSION_MAJOR, VQ_VERSION_MINOR, VQ_VERSION_BUG, 0, 3, "", "",
                                   "");
    // The menu bar is attached before RuntimeRegisterAppObject registers the application.
    application->MenuBar(MenuBar1());
    RuntimeRegisterAppObject(application);
}

void ApplicationAddMenuHandlers() {}

void LateStartup() { MakeDefaultView(); }

void MakeDefaultView() { AboutWnd(); }

// Only a RuntimeException comes back as the returned pointer; any other exception leaves this
// function, and a null return means the function ran through.
std::exception_ptr CallFunctionWithExceptionHandling(void (*function)(void*), void* value) {
    try {
        function(value);
    } catch (const RuntimeException&) {
        return std::current_exception();
    }
    return nullptr;
}

// Compiler major plus minor tenths: GCC 13 with minor 2 gives 13.2.
double ToolchainRelease() {
#if defined(__clang__)
    return __clang_major__ + __clang_minor__ / 10.0;
#else
    return __GNUC__ + __GNUC_MINOR__ / 10.0;
#endif
}
