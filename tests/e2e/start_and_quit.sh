#!/usr/bin/env bash
# The program opens its calculator window by itself, once the About window has had its
# 4 s, and ends with status 0 on Ctrl+Q.
source "$(dirname "$0")/lib.sh"

start_display
start_program
open_calculator >/dev/null
xdotool key --clearmodifiers ctrl+q
wait_for_program_end 5 status
((status == 0)) || fail "exit status $status, expected 0"
echo "PASS: the calculator window opened and Ctrl+Q ended the program with status 0"
