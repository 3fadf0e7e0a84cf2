#!/usr/bin/env bash
# A double-click in a field selects the whole number that it holds, and Ctrl+C then
# copies exactly what the field shows: the results of the first worked example, p
# ".999999990" and H "0.1923238", and the determinant ".0025" typed in. Qt's own word
# selection stops at the point, and would copy "999999990".
source "$(dirname "$0")/lib.sh"

# Double-clicks the middle of the field named $1 and copies; fails the test unless the
# clipboard then holds $2, the field's whole text.
expect_double_click_copies() {
    local point text
    point=$(control_point "$CALCULATOR" text "$1")
    double_click_point "$CALCULATOR" "$point"
    xdotool key ctrl+c
    text=$(wait_for_clipboard "$2") ||
        fail "a double-click on the field \"$1\" and Ctrl+C copied \"$text\"; the field holds \"$2\""
}

start_display
start_program
CALCULATOR=$(open_calculator)
type_inputs "$CALCULATOR" 10 82 .0025
click_control "$CALCULATOR" "push button" Calculate
wait_until 100 field_reads "$CALCULATOR" "$H_FIELD" 0.1923238 ||
    fail "H reads \"$(field_text "$CALCULATOR" "$H_FIELD")\" after Calculate; expected \"0.1923238\""

expect_double_click_copies "$P_FIELD" .999999990
expect_double_click_copies "$H_FIELD" 0.1923238
expect_double_click_copies "$DET_FIELD" .0025
echo "PASS: a double-click and Ctrl+C copied p, H and the determinant whole"

xdotool key --clearmodifiers ctrl+q
wait_for_program_end 5
