#!/usr/bin/env bash
# Another program owns the clipboard and has stopped, so it never answers: moving the
# focus and opening the Edit menu must not wait for it. Qt gives up on such an owner
# after its clipboard timeout, so a step that waited takes at least that long, however
# fast the machine; one that did not takes what the machine needs, under 2 s even with
# every core busy. Only those two steps are timed, each against that timeout.
source "$(dirname "$0")/lib.sh"

# Fails the test if the step that started at $1 (in ms) took as long as Qt waits for a
# clipboard owner; $2 names the step.
expect_no_clipboard_wait() {
    local took=$(($(now_ms) - $1))
    ((took < QT_CLIPBOARD_TIMEOUT_MS)) ||
        fail "$2 took $took ms, as long as Qt waits for a clipboard owner that does not answer"
    echo "$2 took $took ms"
}

# Whether a program other than the stopped owner $1 owns the clipboard.
clipboard_taken_from() {
    local owner
    owner=$(selection_owner CLIPBOARD)
    [[ "$owner" != "$1" && "$owner" != 0x0 ]]
}

start_display
start_program
CALCULATOR=$(open_calculator)
# Where the steps click, asked of the program before the clock runs.
n_field=$(control_point "$CALCULATOR" text "$N_FIELD")
edit_title=$(control_point "$CALCULATOR" "menu item" Edit)
own_selection stale
stalled_owner=$(selection_owner CLIPBOARD)
kill -STOP "$OWNER_PID"

started=$(now_ms)
click_point "$CALCULATOR" "$n_field"
xdotool key 5
wait_until 200 field_reads "$CALCULATOR" "$N_FIELD" 5 ||
    fail "nFld reads \"$(field_text "$CALCULATOR" "$N_FIELD")\" 20 s after a click into it" \
        "and a 5; expected \"5\""
expect_no_clipboard_wait "$started" "Clicking into nFld and typing 5"

started=$(now_ms)
click_point "$CALCULATOR" "$edit_title"
menu=$(wait_for_menu "$CALCULATOR") || fail "no Edit menu shown within 20 s of a click on its title"
expect_no_clipboard_wait "$started" "Opening the Edit menu"

# Escape leaves the keyboard focus on the menu bar; a click into nFld brings it back,
# once the menu is gone: until then the menu holds the pointer, and would take the
# click. nFld is then copied, which takes the clipboard from the stopped owner, and
# read back through it.
xdotool key Escape
wait_for_menu_closed "$menu" || fail "the Edit menu was still open 20 s after Escape"
click_point "$CALCULATOR" "$n_field"
xdotool key ctrl+a ctrl+c
# Asked before the copy has taken the clipboard from it, the stopped owner would never
# answer.
wait_until 100 clipboard_taken_from "$stalled_owner" ||
    fail "Ctrl+C in nFld did not take the clipboard from the stopped owner"
text=$(wait_for_clipboard 5) || fail "nFld read back \"$text\" through the clipboard; expected \"5\""
echo "PASS: with a stopped clipboard owner, neither a click into nFld nor the Edit menu waited for it"

xdotool key --clearmodifiers ctrl+q
wait_for_program_end 5
