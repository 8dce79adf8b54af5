# Standard output redirected to a file, the keyboard typed on the terminal:
# the prompts and answers go to the file with CR LF, the screen is the
# terminal (/dev/tty), and the terminal settings come back as they were.
source "$(dirname "$0")/common.bash"

start 80 25 "> $WORK/out.txt"
tries=0
until grep -q "Carga nuclear" "$WORK/out.txt" 2>/dev/null; do
  tries=$((tries + 1)); [ $tries -lt 100 ] || fail "no question in the file"; sleep 0.1
done
# The screen is set up on the terminal: light grey, nothing written yet.
expect_colours 1 25
expect_echo
type_text 10; keys Enter
until grep -q "N<Z" "$WORK/out.txt"; do
  tries=$((tries + 1)); [ $tries -lt 200 ] || fail "no second question in the file"; sleep 0.1
done
screen_text | grep -qF "10" || fail "the answer is not echoed on the screen"
type_text 9; keys Enter
sleep 0.3; keys Enter
sleep 0.3; type_text 12.5; keys Enter
sleep 0.3; type_text -1; keys Enter
tries=0
until [ -s "$WORK/rc" ]; do
  case "$(tail -c 20 "$WORK/out.txt")" in
    *"m="|*"x=? "|*"[n]? ") answer=0
      case "$(tail -c 20 "$WORK/out.txt")" in *"m=") answer=5 ;; *"[n]? ") answer=n ;; esac
      size=$(stat -c %s "$WORK/out.txt"); type_text "$answer"; keys Enter
      until [ "$(stat -c %s "$WORK/out.txt")" != "$size" ] || [ -s "$WORK/rc" ]; do sleep 0.1; done ;;
  esac
  tries=$((tries + 1)); [ $tries -lt 300 ] || fail "the program did not end"; sleep 0.1
done
expect_terminal_restored
printf -v expected 'Carga nuclear  Z=? 10\r\nno. electrones (N<Z) N=? 9\r\nN\xa3mero de puntos [500]? \r\nRadio maximo xo ? 12.5\r\n'
grep -qaF "$expected" "$WORK/out.txt" || fail "the file lacks the dialogue: $(cat -A "$WORK/out.txt" | head -8)"
echo "PASS: redirected standard output"
