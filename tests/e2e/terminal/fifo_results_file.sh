# The results file named as a FIFO. While its open waits for a reader, the
# terminal shows the answer's line end with the cursor hidden, and SIGTERM
# ends the program within a second with the terminal restored. With a reader
# that never reads, the write that fills the FIFO gives way to SIGTERM in the
# same way.
source "$(dirname "$0")/common.bash"

# answer_until_file_name NP: Z = 10, N = 9, the grid, x0 = 12.5, then no
# further radius, m = 5, no particular value, "s" and the name "fifo".
answer_until_file_name() {
  wait_for "Carga nuclear  Z=?"
  type_text 10; keys Enter
  wait_for "no. electrones (N<Z) N=?"
  type_text 9; keys Enter
  wait_for "mero de puntos [500]?"
  type_text "$1"; keys Enter
  wait_for "Radio maximo xo ?"
  type_text 12.5; keys Enter
  wait_for "x0=?"
  type_text -1; keys Enter
  wait_for "electrones m="
  type_text 5; keys Enter
  wait_for "[ninguno] x=?"
  type_text 0; keys Enter
  wait_for "(s/n) [n]?"
  type_text s; keys Enter
  wait_for "fichero de salida:"
  type_text fifo; keys Enter
}

# expect_quick_end: the program ends within a second of the signal.
expect_quick_end() {
  local tries=0
  until [ -s "$WORK/rc" ]; do
    tries=$((tries + 1))
    [ $tries -le 10 ] || fail "still running a second after SIGTERM"
    sleep 0.1
  done
  expect_terminal_restored
  [ "$(T display -p '#{cursor_flag}')" = 1 ] || fail "the cursor is hidden after the end"
}

mkfifo "$WORK/fifo"
start 80 25
answer_until_file_name ""
wait_for "fichero de salida: fifo"
sleep 0.5
[ ! -s "$WORK/rc" ] || fail "the open of a FIFO without a reader did not wait"
[ "$(T display -p '#{cursor_flag}')" = 0 ] || fail "the cursor is shown while the open waits"
kill -TERM "$(cat "$WORK/pid")"
expect_quick_end
T kill-server
rm -f "$WORK"/rc "$WORK"/pid "$WORK"/stty.*

# A reader that holds the FIFO open and reads nothing: 16383 rows fill it.
sleep 60 < "$WORK/fifo" &
reader=$!
trap 'kill $reader 2>/dev/null || true; cleanup' EXIT
start 80 25
answer_until_file_name 16383
wait_for "fichero de salida: fifo"
sleep 1
[ ! -s "$WORK/rc" ] || fail "the rows did not fill the FIFO"
[ "$(T display -p '#{cursor_flag}')" = 0 ] || fail "the cursor is shown while the write waits"
kill -TERM "$(cat "$WORK/pid")"
expect_quick_end
echo "PASS: a FIFO as the results file"
