# SIGTERM, SIGHUP and the other ending signals (QUIT, USR1, ALRM), each in a
# run of its own, while a question waits: the program ends through its
# normal end, with exit code 0, the cursor shown and the terminal settings
# as they were.
source "$(dirname "$0")/common.bash"

for signal in TERM HUP QUIT USR1 ALRM; do
  start 80 25
  wait_for "Carga nuclear  Z=?"
  type_text 10; keys Enter
  wait_for "no. electrones (N<Z) N=?"
  wait_for_file "$WORK/pid"
  kill -"$signal" "$(cat "$WORK/pid")"
  expect_terminal_restored
  [ "$(T display -p '#{cursor_flag}')" = 1 ] || fail "the cursor is hidden after SIG$signal"
  expect_row 4 "Carga nuclear  Z=? 10"
  T kill-server
  rm -f "$WORK"/rc "$WORK"/pid "$WORK"/stty.*
done
# The interrupt signal is Ctrl+Break: "*Break*" right after the prompt, then
# the end (after any key once the end waits for one).
start 80 25
wait_for "Carga nuclear  Z=?"
wait_for_file "$WORK/pid"
kill -INT "$(cat "$WORK/pid")"
wait_for "Carga nuclear  Z=? *Break*"
tries=0
until [ -s "$WORK/rc" ]; do
  screen_text | grep -q "Hit any key" && keys x
  tries=$((tries + 1)); [ $tries -lt 100 ] || fail "no end after the interrupt"; sleep 0.1
done
expect_terminal_restored
echo "PASS: the ending signals and SIGINT"
