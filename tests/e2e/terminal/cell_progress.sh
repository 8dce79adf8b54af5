# A cell table with standard output redirected and standard error on the
# terminal: while the states are solved, a progress line there counts them,
# and it is erased at the end; the table holds every state.
source "$(dirname "$0")/common.bash"

counting() { screen_text | grep -qE '^  [0-9]+/3362 states  [0-9.]+ states/s  .* left$'; }
ended() { [ -s "$WORK/rc" ] && screen_text | grep -qF ENDED; }

start 80 25 "cell 13 --mass 26.9815385 --density 1e-4:1e4:82 --temperature 0.01:1e5:41 --jobs 1 > $WORK/t.csv"
wait_long 60 counting
wait_long 300 ended
[ "$(cat "$WORK/rc")" = 0 ] || fail "exit code $(cat "$WORK/rc")"
screen_text | grep -qF "states" && fail "the progress line was not erased"
[ "$(wc -l < "$WORK/t.csv")" = 3363 ] || fail "the table has $(wc -l < "$WORK/t.csv") lines"
echo "PASS: the progress line of a cell table"
