#!/usr/bin/env bash
# A screen reader or voice control presses the calculator's buttons over AT-SPI (see
# accessible_press.py): Calculate shows the results, and on an empty k its message box,
# the focus then in k; Clear empties the window; "?" opens the help text.
source "$(dirname "$0")/lib.sh"

start_display
start_program
CALCULATOR=$(open_calculator)
type_inputs "$CALCULATOR" 10 82 .0025
timeout 60 "$PYTHON" "$E2E_DIR/accessible_press.py" "$CALCULATOR" ||
    fail "the presses over AT-SPI did not do what a mouse press does"
echo "PASS: over AT-SPI, Calculate showed H 0.1923238, Clear emptied the window, Calculate" \
    "on an empty k showed its message and then focused k, and \"?\" opened the help text"
