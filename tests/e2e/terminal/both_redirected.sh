# Standard input and output both redirected, started from a terminal: the
# run writes only its output file, and the user's terminal is not touched
# (nothing drawn, settings unchanged, and, where strace exists, no /dev/tty
# opened and no terminal setting read or changed).
source "$(dirname "$0")/common.bash"

printf '10\r\n9\r\n\r\n12.5\r\n-1\r\n5\r\n0\r\nn\r\n' > "$WORK/in.txt"
start 80 25 "< $WORK/in.txt > $WORK/out.txt"
wait_for_end
expect_terminal_restored
T capture-pane -p -e | grep -q $'\e\\[' && fail "something was drawn on the terminal"
[ "$(screen_text | grep -v '^ *$')" = "ENDED" ] || fail "the terminal shows more than the wrapper's ENDED"
grep -qa "Carga nuclear  Z=? 10" "$WORK/out.txt" || fail "the output file lacks the dialogue"
if command -v strace >/dev/null 2>&1; then
  if strace -f -o "$WORK/trace" -e trace=open,openat,ioctl "$BIN" < "$WORK/in.txt" > /dev/null 2>&1; then
    ! grep -q '/dev/tty' "$WORK/trace" || fail "/dev/tty was opened"
    # The only terminal calls allowed are the tests whether a stream is a
    # terminal, which fail on the redirected files.
    ! grep -E 'TCSETS|TCSAFLUSH|TIOCGWINSZ|TCGETS' "$WORK/trace" | grep -qv 'ENOTTY' ||
      fail "a terminal setting was read or changed"
  else
    echo "NOTE: strace cannot trace here; the system calls are not checked"
  fi
fi
echo "PASS: both redirected"
