# Shared steps of the end-to-end tests, sourced by each with the built program as the
# test's first argument: a virtual X display and a session bus of the test's own, the
# program on them, and its windows and controls found by what they are.
#
# Each function does one thing. One that finds something prints it on standard output
# (CALCULATOR=$(open_calculator)); one that gives back what the shell itself must keep,
# an open lock or a child's exit status, puts it in the variable that the caller names.
# One that waits for a state returns 1 when the state did not come, and the caller says
# what that means; one that cannot do its job, such as a click on a control that is not
# there, fails the test itself, which ends it from within $(...) too, by set -e. The
# globals below only record what the test started and must end: the program, the X
# server, an xclip, the display locks.
set -euo pipefail

PROGRAM=${1:?usage: $0 PROGRAM}
E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# Debian's Python, which has pyatspi; another one first on the PATH may not. It leaves
# no compiled copy of locate.py in the source tree when accessible_press.py imports it.
PYTHON=/usr/bin/python3
export PYTHONDONTWRITEBYTECODE=1
# Qt gives up on a clipboard owner that does not answer after 5 s (QXcbClipboard's
# clipboard_timeout): a step that waited for one takes at least that long, however fast
# the machine.
QT_CLIPBOARD_TIMEOUT_MS=5000

# The calculator's fields, by the captions that name them for a screen reader.
K_FIELD="Number of Variables (2-99):"
N_FIELD="Number of Participants (> 30):"
DET_FIELD="Determinant:"
H_FIELD="H:"
DF_FIELD="df:"
P_FIELD="p:"

# Runs the test script again, with its arguments, under a session bus of its own, and
# ends with its status. The program and locate.py meet on the accessibility bus that
# the session bus starts when first asked. That bus puts its socket under
# XDG_RUNTIME_DIR, or else at one path in ~/.cache for every run of the user, where a
# run beside this one would take it over: each run has a folder of its own.
rerun_with_own_session_bus() {
    local runtime status=0
    runtime=$(mktemp -d)
    E2E_SESSION_BUS=1 XDG_RUNTIME_DIR=$runtime dbus-run-session -- bash "$@" || status=$?
    rm -rf "$runtime"
    exit "$status"
}

if [[ -z "${E2E_SESSION_BUS:-}" ]]; then
    rerun_with_own_session_bus "$0" "$@"
fi

export QT_QPA_PLATFORM=xcb
# Qt describes itself over AT-SPI only when asked to or when a screen reader is on.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

E2E_LOG=$(mktemp)
XVFB_LOG=$(mktemp)
XVFB_PID=""
PROGRAM_PID=""
OWNER_PID=""
declare -A DISPLAY_LOCKS=() # display number -> the descriptor that holds its lock
# A command to start the program through, such as an X protocol tracer; none by default.
PROGRAM_LAUNCHER=()

e2e_cleanup() {
    if [[ -n "$PROGRAM_PID" ]]; then kill "$PROGRAM_PID" 2>/dev/null || true; fi
    # A stopped owner takes no signal but SIGKILL until it goes on.
    if [[ -n "$OWNER_PID" ]]; then
        kill -CONT "$OWNER_PID" 2>/dev/null || true
        kill "$OWNER_PID" 2>/dev/null || true
    fi
    stop_display
    rm -f "$E2E_LOG" "$XVFB_LOG"
}
trap e2e_cleanup EXIT
# Stopped from outside, as by Ctrl+C or a reader of its output gone, the test still ends
# its server and program.
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 141' PIPE
trap 'exit 143' TERM

fail() {
    echo "FAIL: $*" >&2
    echo "--- program output ---" >&2
    cat "$E2E_LOG" >&2
    if [[ -s "$XVFB_LOG" ]]; then
        echo "--- virtual display output ---" >&2
        cat "$XVFB_LOG" >&2
    fi
    exit 1
}

# --- Waiting ---------------------------------------------------------------------------

# Runs the command from $2 on every tenth of a second until it succeeds, at most $1
# times; returns 1 if it never did.
wait_until() {
    local tries=$1 try
    shift
    for ((try = 0; try < tries; try++)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# Runs the command from $2 on every tenth of a second until it prints something, at
# most $1 times, and prints that; returns 1 if it never printed anything.
wait_for_output() {
    local tries=$1 try output
    shift
    for ((try = 0; try < tries; try++)); do
        output=$("$@" || true)
        if [[ -n "$output" ]]; then
            printf '%s\n' "$output"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

process_ended() {
    ! kill -0 "$1" 2>/dev/null
}

# Milliseconds since the epoch.
now_ms() {
    echo $(($(date +%s%N) / 1000000))
}

# --- The display -----------------------------------------------------------------------

# Display numbers are handed out through lock files of ours, held with flock for the
# test's whole life, so that no two runs share a number: not those of one ctest, nor
# those of another build tree's ctest at the same time. Xvfb's own choice of a number
# (-displayfd alone) takes no lock file, and under load it gave tests a number that
# the program then could not connect to while other runs started and stopped their
# servers. The lock goes when the test and what it started have ended, however they
# end, so none is left stale; a server left running keeps its number from the others.
DISPLAY_LOCK_DIR=/tmp/veltranoquisenary-e2e-displays

# Reserves a display number, from $2 (100 unless given) upward, that no run of ours
# holds and no other X server or display proxy uses, and puts it in the variable named
# $1. Its lock is held until the test ends or release_display_number gives it back.
reserve_display_number() {
    local _number _fd _file
    # Open to all, as /tmp is, for the runs of every user; a lock file is only read.
    mkdir -p -m 1777 "$DISPLAY_LOCK_DIR"
    for ((_number = ${2:-100}; _number < 1000; _number++)); do
        _file=$DISPLAY_LOCK_DIR/$_number.lock
        [[ -e "$_file" ]] || : >>"$_file"
        exec {_fd}<"$_file"
        if flock -n "$_fd" && ! display_number_in_use "$_number"; then
            DISPLAY_LOCKS[$_number]=$_fd
            printf -v "$1" '%s' "$_number"
            return 0
        fi
        exec {_fd}>&-
    done
    fail "no free display number from ${2:-100} to 999"
}

# Gives back the display number $1 that reserve_display_number reserved.
release_display_number() {
    local fd=${DISPLAY_LOCKS[$1]}
    exec {fd}>&-
    unset "DISPLAY_LOCKS[$1]"
}

# Whether anything else answers or has answered on the number: an X server's lock file,
# or a socket that someone listens on, in the file system or in the abstract namespace.
display_number_in_use() {
    [[ -e /tmp/.X$1-lock ]] && return 0
    [[ -n "$(listening_sockets "$1")" ]]
}

# The inodes of the sockets that listen for clients of display :$1.
listening_sockets() {
    awk -v file="/tmp/.X11-unix/X$1" -v abstract="@/tmp/.X11-unix/X$1" \
        '($8 == file || $8 == abstract) && $4 == "00010000" { print $7 }' /proc/net/unix
}

# Whether the X server of process $2 alone listens for display :$1.
display_served_by() {
    local inodes inode sockets
    inodes=$(listening_sockets "$1")
    [[ -n "$inodes" ]] || return 1
    sockets=$(find "/proc/$2/fd" -lname 'socket:*' -printf '%l\n' 2>/dev/null)
    for inode in $inodes; do
        grep -qxF "socket:[$inode]" <<<"$sockets" || return 1
    done
}

# A 1024x768 display with no window manager, served by the Xvfb that this test
# started; DISPLAY points at it.
start_display() {
    local attempt number line numbers
    for attempt in 1 2 3 4 5; do
        reserve_display_number number
        # Xvfb writes the number to -displayfd once it listens and can take clients; it
        # ends instead if the number turns out to be taken by a server not ours.
        # -noreset: the server stays as it is when its last client leaves, such as the
        # check below, instead of starting over under the program's first connection.
        exec {numbers}< <(exec Xvfb ":$number" -displayfd 3 -screen 0 1024x768x24 \
            -nolisten tcp -noreset 3>&1 >/dev/null 2>>"$XVFB_LOG")
        XVFB_PID=$!
        # read succeeds only on a whole line, and fails at once if Xvfb ends first.
        if IFS= read -r -t 30 -u "$numbers" line && [[ "$line" == "$number" ]] &&
            display_served_by "$number" "$XVFB_PID"; then
            exec {numbers}<&-
            export DISPLAY=":$number"
            timeout 20 xdpyinfo >/dev/null 2>&1 && kill -0 "$XVFB_PID" 2>/dev/null &&
                return 0
            fail "the virtual display $DISPLAY does not answer"
        fi
        exec {numbers}<&-
        echo "display :$number could not be had (attempt $attempt); trying another" >>"$XVFB_LOG"
        stop_display
        release_display_number "$number"
    done
    fail "the virtual display did not start"
}

# Ends this test's X server and waits for it to be gone, so that the number is free
# again before its lock is given up.
stop_display() {
    if [[ -n "$XVFB_PID" ]]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
        XVFB_PID=""
    fi
}

# --- The program -----------------------------------------------------------------------

# Starts the program and waits until it shows its first window, the About window;
# fails the test if it shows none within 20 s, or if Qt refused the style that
# QT_STYLE_OVERRIDE names, which it would replace with its own without a word but in
# the log.
start_program() {
    "${PROGRAM_LAUNCHER[@]}" "$PROGRAM" >"$E2E_LOG" 2>&1 &
    PROGRAM_PID=$!
    about_window >/dev/null || fail "no About window within 20 s"
    if grep -q 'invalid style override' "$E2E_LOG"; then
        fail "Qt has no style \"${QT_STYLE_OVERRIDE:-}\""
    fi
}

# Waits up to $1 seconds for the program to end, and puts its exit status in the
# variable named $2, if one is named; fails the test if it is still running then.
wait_for_program_end() {
    local _status=0
    wait_until $(($1 * 10)) process_ended "$PROGRAM_PID" ||
        fail "the program was still running $1 s later"
    wait "$PROGRAM_PID" || _status=$?
    PROGRAM_PID=""
    if [[ -n "${2:-}" ]]; then printf -v "$2" '%s' "$_status"; fi
}

# --- Windows and controls --------------------------------------------------------------

# Runs locate.py (see there): finds windows and controls over AT-SPI.
locate() {
    "$PYTHON" "$E2E_DIR/locate.py" "$@"
}

# The shown window of the program titled $1, waited for up to 20 s.
window_titled() {
    timeout 20 xdotool search --sync --all --onlyvisible --limit 1 --pid "$PROGRAM_PID" \
        --name "^$1\$"
}

# The About window, the program's first: the one without a title. (The calculator is
# titled; AT-SPI and xwininfo give the About window the application's name, which Qt
# sets as _NET_WM_NAME but not as the title itself.)
about_window() {
    window_titled ""
}

# The calculator window: the one that shows the "Calculate" button. Waits up to 20 s.
calculator_window() {
    locate window "push button" Calculate || fail "no calculator window within 20 s"
}

# Gives the keyboard focus to window $1. No window manager runs here to do it. The
# program sees the focus arrive before any key or click sent after it, as the X server
# queues its events in order.
focus_window() {
    xdotool windowfocus --sync "$1"
}

# Waits for the calculator window, which the About window gives way to by itself after
# 4 s, and prints it once it is shown and has the keyboard focus. (A click or a key in
# the About window would have it give way at once, but the About window goes away under
# that click's or key's press, and on a loaded machine what Qt and the X server then
# keep of the press misleads later clicks and keys.)
open_calculator() {
    local calculator
    calculator=$(calculator_window)
    focus_window "$calculator" || fail "could not focus the calculator window"
    echo "$calculator"
}

# "x y": the middle of the control of role $2 named $3 in window $1, in that window's
# pixels, once it is shown (see locate.py for the roles); waits up to 20 s for it.
control_point() {
    locate point "$1" "$2" "$3" || fail "no $2 \"$3\" shown in window $1"
}

# Clicks at the point $2 ("x y") of window $1.
click_point() {
    local x y
    read -r x y <<<"$2"
    xdotool mousemove --window "$1" "$x" "$y" click 1
}

# Clicks twice at the point $2 ("x y") of window $1, quickly enough to be a double-click.
double_click_point() {
    local x y
    read -r x y <<<"$2"
    xdotool mousemove --window "$1" "$x" "$y" click --repeat 2 --delay 20 1
}

# Clicks the middle of the control of role $2 named $3 in window $1.
click_control() {
    local point
    point=$(control_point "$@")
    click_point "$1" "$point"
}

# Clicks into the field named $2 (see K_FIELD and the others) of window $1.
click_field() {
    click_control "$1" text "$2"
}

# Types k $2, n $3 and the determinant $4 into the calculator $1's fields, as a user
# does: a click into k, then Tab from field to field.
type_inputs() {
    click_field "$1" "$K_FIELD"
    xdotool type "$2"
    xdotool key Tab
    xdotool type "$3"
    xdotool key Tab
    xdotool type "$4"
}

# The text of the field named $2 of window $1, read as a screen reader reads it: it
# asks no clipboard.
field_text() {
    locate text "$1" text "$2" || fail "no field \"$2\" shown in window $1"
}

# Whether the field named $2 of window $1 holds exactly $3.
field_reads() {
    [[ "$(field_text "$1" "$2")" == "$3" ]]
}

# --- Menus -----------------------------------------------------------------------------

# The id of the menu that window $1 (an id in any base) shows, if it shows one: Qt maps
# each open menu as a window of its own at the top level, override-redirect and
# transient for the window whose menu bar opened it. Nothing else of the program's is
# both: it shows no tooltips.
shown_menu_of() {
    local owner window
    owner=$(printf '0x%x' "$1")
    for window in $(xwininfo -root -children 2>/dev/null | awk '$1 ~ /^0x/ { print $1 }'); do
        if xwininfo -id "$window" 2>/dev/null |
            awk '/Map State: IsViewable/ { viewable = 1 } /Override Redirect State: yes/ { popup = 1 }
                END { exit !(viewable && popup) }' &&
            xprop -id "$window" WM_TRANSIENT_FOR 2>/dev/null |
            awk -v owner="$owner" '/^WM_TRANSIENT_FOR/ && $NF == owner { mine = 1 } END { exit !mine }'
        then
            echo "$window"
            return
        fi
    done
}

# The menu that window $1 shows, waited for up to 20 s. A key meant for a menu and sent
# before it is shown could go to the window's focused field.
wait_for_menu() {
    wait_for_output 200 shown_menu_of "$1"
}

# Opens the menu titled $2 of window $1's menu bar with a click, and prints the menu
# once it is shown.
open_menu() {
    click_control "$1" "menu item" "$2"
    wait_for_menu "$1" || fail "no $2 menu shown within 20 s of a click on its title"
}

# Whether the menu $1 is no longer shown.
menu_closed() {
    ! xwininfo -id "$1" 2>/dev/null | awk '/Map State: IsViewable/ { viewable = 1 }
        END { exit !viewable }'
}

# Waits up to 20 s for the menu $1 to be gone.
wait_for_menu_closed() {
    wait_until 200 menu_closed "$1"
}

# --- Selections and the clipboard ------------------------------------------------------

# What the selection $1 (clipboard unless named) holds; nothing when no one answers
# within 2 s.
selection_text() {
    timeout 2 xclip -o -selection "${1:-clipboard}" 2>/dev/null || true
}

# Whether the selection $2 (clipboard unless named) holds exactly $1.
selection_holds() {
    [[ "$(selection_text "${2:-clipboard}")" == "$1" ]]
}

# Waits up to 10 s for the clipboard to hold exactly $1, and prints what it held last.
wait_for_clipboard() {
    if wait_until 100 selection_holds "$1"; then
        printf '%s\n' "$1"
        return 0
    fi
    selection_text
    return 1
}

# Puts the text $1 on the selection $2 (the clipboard unless named) through an xclip of
# the test's own, which stays its owner until another program takes it over; that
# xclip is OWNER_PID. Returns once the selection answers with the text.
own_selection() {
    local selection=${2:-clipboard}
    # -quiet keeps xclip in the foreground, so that OWNER_PID is the owner itself.
    printf '%s' "$1" | xclip -quiet -selection "$selection" >/dev/null 2>&1 &
    OWNER_PID=$!
    wait_until 100 selection_holds "$1" "$selection" ||
        fail "xclip did not own the $selection within 10 s"
}

# Waits until the xclip of own_selection has ended, as it does when a program takes
# the selection from it.
wait_for_owner_end() {
    wait_until 100 process_ended "$OWNER_PID" || return 1
    wait "$OWNER_PID" 2>/dev/null || true
    OWNER_PID=""
}

# The window that owns the selection $1 (such as CLIPBOARD), or 0x0. The X server
# answers this itself, so an owner that has stopped holds nobody up.
selection_owner() {
    "$PYTHON" "$E2E_DIR/selection_owner.py" "$1"
}
