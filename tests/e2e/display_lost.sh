#!/usr/bin/env bash
# The display goes away under a running calculator that has the focus in a text field:
# Qt then ends the process itself, and it must end with an ordinary exit status, not
# with a signal.
source "$(dirname "$0")/lib.sh"

start_display
start_program
CALCULATOR=$(open_calculator)
click_field "$CALCULATOR" "$K_FIELD"
xdotool key 5
# The display goes only once the field holds the 5.
wait_until 100 field_reads "$CALCULATOR" "$K_FIELD" 5 ||
    fail "kFld reads \"$(field_text "$CALCULATOR" "$K_FIELD")\"; expected \"5\""
stop_display
wait_for_program_end 10 status
if ((status == 0 || status >= 128)); then
    fail "exit status $status after the display went away, expected a failure status below 128"
fi
echo "PASS: the program ended with status $status when its display went away"
