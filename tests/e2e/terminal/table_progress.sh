# A long radial table with standard error on the terminal: while the rows
# are written, a progress line there counts them, and it is erased before
# the report. With standard error redirected, nothing but the report shows.
source "$(dirname "$0")/common.bash"

counting() { screen_text | grep -qE '^  [0-9]+/1000000 rows  [0-9]+ rows/s  .* left$'; }
ended() { [ -s "$WORK/rc" ] && screen_text | grep -qF ENDED; }

start 80 25 "solve 26 20 --table $WORK/t.csv --points 1000000"
wait_long 60 counting
wait_long 110 ended
[ "$(cat "$WORK/rc")" = 0 ] || fail "exit code $(cat "$WORK/rc")"
expect_row 1 "Z          26"
screen_text | grep -qF "rows" && fail "the progress line was not erased"
[ "$(wc -l < "$WORK/t.csv")" = 1000001 ] || fail "the table has $(wc -l < "$WORK/t.csv") lines"
T kill-server
rm -f "$WORK/rc"

start 80 25 "solve 26 20 --table $WORK/t2.csv --points 200000 2> $WORK/err"
wait_long 60 ended
[ "$(cat "$WORK/rc")" = 0 ] || fail "exit code $(cat "$WORK/rc")"
expect_row 1 "Z          26"
[ -e "$WORK/err" ] && [ ! -s "$WORK/err" ] || fail "standard error holds: $(cat -A "$WORK/err")"
echo "PASS: the progress line of a long table"
