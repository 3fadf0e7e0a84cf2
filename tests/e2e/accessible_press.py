# The reader's side of accessible_press.sh: finds the calculator over AT-SPI, as a
# screen reader does, and presses its buttons through their Press action. k 10, n 82
# and the determinant .0025 are typed in already; the argument is the calculator's X
# window. Ends with status 1 and the reason on the first check that fails.
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

import locate
from locate import descendants, fail, showing

FIELDS = ["Number of Variables (2-99):", "Number of Participants (> 30):", "Determinant:",
          "H:", "df:", "p:"]
RESULTS = FIELDS[3:]
CALCULATOR = sys.argv[1]  # its X window


# Polls until the condition holds; the reader sees the program's changes only as it
# asks again, so the cache of what it saw is dropped before each try. An object that
# went away while the condition looked at it, such as a closing message box's, fails
# that try only: the program had not settled yet.
def wait_for(what, condition, app=None, seconds=10.0):
    deadline = time.monotonic() + seconds
    error = None
    while True:
        if app is not None:
            app.clearCache()
        try:
            value = condition()
        except GLib.GError as raised:
            value, error = None, raised
        if value:
            return value
        if time.monotonic() > deadline:
            fail("no " + what + " within %g s" % seconds +
                 ("" if error is None else "; the last try failed with: %s" % error))
        time.sleep(0.05)


def find(node, role, name):
    for child in descendants(node):
        if child.getRole() == role and child.name == name:
            return child
    return None


def calculator_app():
    for app in locate.applications():
        if find(app, pyatspi.ROLE_PUSH_BUTTON, "Calculate") is not None:
            return app
    return None


# How long the reader waits for the program to answer a call: a busy machine answers
# slowly, and the reader's own limit is under a second.
READER_TIMEOUT_MS = 5000


def press(button):
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail('"%s" offers no Press, only %s' % (button.name, names))
    # A press that waited for the message box it opens to be closed would never come
    # back, for the reader closes it only afterwards: the call would end in the reader's
    # timeout instead. Coming back at all, however slowly, shows that it did not wait.
    started = time.monotonic()
    try:
        action.doAction(names.index("Press"))
    except Exception as error:
        fail('pressing "%s" did not come back: after %.1f s (the reader waits %g s): %s' %
             (button.name, time.monotonic() - started, READER_TIMEOUT_MS / 1000, error))


Atspi.set_timeout(READER_TIMEOUT_MS, READER_TIMEOUT_MS)
app = wait_for("calculator among the accessible applications", calculator_app)
fields = {}
for name in FIELDS:
    fields[name] = wait_for('text field named "%s"' % name,
                            lambda: find(app, pyatspi.ROLE_TEXT, name), app)
wait_for('image named "Veltranoquisenary logo" (the banner)',
         lambda: find(app, pyatspi.ROLE_IMAGE, "Veltranoquisenary logo"), app)


def button(name, within=None):
    return wait_for('button "%s"' % name,
                    lambda: find(within or app, pyatspi.ROLE_PUSH_BUTTON, name), app)


question = button("?")
if question.description != "Shows the help text":
    fail('"?" is not described as "Shows the help text"')


def text(name):
    return fields[name].queryText().getText(0, -1)


def inputs():
    return [text(name) for name in FIELDS[:3]]


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)


def focused(name):
    return fields[name].getState().contains(pyatspi.STATE_FOCUSED)


wait_for("typed inputs", lambda: inputs() == ["10", "82", ".0025"], app)

press(button("Calculate"))
wait_for("H", lambda: text("H:") == "0.1923238" and showing(fields["H:"]), app)
if [text("df:"), text("p:")] != ["45", ".999999990"]:
    fail("df and p read " + str([text("df:"), text("p:")]))

press(button("Clear"))
wait_for("empty window",
         lambda: not any(text(name) for name in FIELDS) and
         not any(showing(fields[name]) for name in RESULTS), app)

# k is empty now: the press shows the message, and the call has come back meanwhile.
# The focus starts in n, from which the rejection must move it.
xdotool("mousemove", "--window", CALCULATOR,
        *locate.wait_for(lambda: locate.point(CALCULATOR, "text", FIELDS[1])).split(),
        "click", "1")
wait_for("focus in n", lambda: focused(FIELDS[1]), app)
press(button("Calculate"))
alert = wait_for("message box", lambda: next(
    (child for child in descendants(app) if child.getRole() == pyatspi.ROLE_ALERT and
     find(child, pyatspi.ROLE_LABEL, "Please enter the number of variables (2-99).")), None),
    app)
press(button("OK", alert))
wait_for("end of the message box", lambda: not any(
    child.getRole() == pyatspi.ROLE_ALERT for child in descendants(app)), app)
# The next key goes into k. With no window manager to hand the keyboard back to the
# calculator once the box has gone, the test does.
xdotool("windowfocus", "--sync", CALCULATOR)
xdotool("type", "7")
wait_for("7 in k once the message box closed", lambda: inputs() == ["7", "", ""], app)

press(button("?"))
wait_for("help window", lambda: any(
    child.getRole() == pyatspi.ROLE_FRAME and child.name == "Info" and showing(child)
    for child in descendants(app)), app)
