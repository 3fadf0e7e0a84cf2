/*
 * Holds the running application's version numbers and texts and its menu bar; App hands out the
 * application kept in the runtime state.
 */
#include "framework/Application.h"

#include "framework/RuntimeState.h"
#include "framework/UiThread.h"

std::shared_ptr<Application> App() { return Runtime().application; }

Application::Application() = default;
Application::~Application() = default;

// Stores each version part as given, with no check that the numbers and the texts agree.
void Application::_x_SetVersionData(std::int64_t major, std::int64_t minor, std::int64_t bug,
                                    std::int64_t nonRelease, std::int64_t stageCode,
                                    const std::string& longVersion, const std::string& shortVersion,
                                    const std::string& packageInfo) {
    major_ = major;
    minor_ = minor;
    bug_ = bug;
    nonRelease_ = nonRelease;
    stageCode_ = stageCode;
    longVersion_ = longVersion;
    shortVersion_ = shortVersion;
    packageInfo_ = packageInfo;
}

void Application::MenuBar(std::shared_ptr<::MenuBar> bar) {
    // The menu bar may only be replaced from the UI thread, so the thread is checked before the
    // store.
    CheckUIThread();
    menuBar_ = std::move(bar);
}
