/*
 * Quits the application with code 0, after checking it runs on the user-interface thread.
 */
#include "framework/QuitMenuItem.h"

#include "framework/Runtime.h"
#include "framework/UiThread.h"

void QuitMenuItem::DefaultAction() {
    CheckUIThread();
    Quit(0);
}
