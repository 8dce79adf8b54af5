# At the terminal, a failure and a stop end with "Hit any key to return to
# system" and wait for a key: after "Division by zero" at line 150 the
# notice follows one empty row below the report; Ctrl+C at a question writes
# "*Break*" right after the typed text and the notice on the next row.
source "$(dirname "$0")/common.bash"

start 80 25
answer_first_questions 0
wait_for "Hit any key to return to system"
expect_row 7 "Radio maximo xo ? 0"
expect_row 8 ""
report=$(row 9)
case "$report" in
  "Division by zero in line 150 of module KORVAN   at address "????:????) ;;
  *) fail "row 9 reads '$report'" ;;
esac
expect_row 10 ""
expect_row 11 "Hit any key to return to system"
sleep 0.5
[ ! -s "$WORK/rc" ] || fail "the program ended without waiting for a key"
keys x
expect_terminal_restored
T kill-server
rm -f "$WORK"/rc "$WORK"/pid "$WORK"/stty.*

start 80 25
wait_for "Carga nuclear  Z=?"
type_text 12
wait_for "Carga nuclear  Z=? 12"
keys C-c
wait_for "Hit any key to return to system"
expect_row 4 "Carga nuclear  Z=? 12*Break*"
expect_row 5 "Hit any key to return to system"
sleep 0.5
[ ! -s "$WORK/rc" ] || fail "the program ended without waiting for a key"
keys Enter
expect_terminal_restored
echo "PASS: failure and Ctrl+C wait for a key"
