/*
 * Returns the runtime to its start-up state between tests, while keeping the Qt application,
 * initialisers, finalisers and version stamp.
 */
#include "framework/TestSupport.h"

#include "framework/Dialogs.h"
#include "framework/Picture.h"
#include "framework/RuntimeState.h"
#include "framework/Window.h"

void ResetRuntimeForTesting() {
    DisposeAllWindows();
    auto& runtime = Runtime();
    runtime.application.reset();
    runtime.exceptionHelper = nullptr;
    // Clearing this lets a later Quit and RuntimeRun act again.
    runtime.quitting = false;
    runtime.reportedUnhandled = false;
    runtime.exitCode = 0;
    SetMsgBoxHandler({});
    SetBeepHandler({});
    Picture::SetResourcesFolder({});
}
