# Helpers for the terminal scripts: each script runs the real binary in its
# own tmux server (its own -L socket, a fixed size), types with send-keys and
# reads the screen with capture-pane. Sourced, not run; $1 of the script is
# the binary.
set -euo pipefail

if ! command -v tmux >/dev/null 2>&1; then
  echo "SKIP: tmux is not installed"
  exit 0
fi

BIN=$(realpath "$1")
WORK=$(mktemp -d "${TMPDIR:-/tmp}/tfion-term-XXXXXX")
SOCKET="tfion-$$-$(basename "$0" .sh)"
unset NO87 TMUX
T() { tmux -L "$SOCKET" -f /dev/null "$@"; }
cleanup() {
  tmux -L "$SOCKET-outer" kill-server >/dev/null 2>&1 || true
  T kill-server >/dev/null 2>&1 || true
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  echo "--- screen:"
  T capture-pane -p 2>/dev/null | cat -A | sed 's/\$$//' || true
  exit 1
}

# start COLUMNS ROWS [REDIRECTIONS] [ENV=VALUE...]: the binary in a pane of
# that size, run by a wrapper that records the terminal settings before and
# after it, its pid and exit code, and then writes ENDED.
start() {
  local columns=$1 rows=$2 redirect=${3:-}
  shift 3 || shift $#
  cat > "$WORK/wrapper.sh" <<WRAP
cd "$WORK"
stty -g > "$WORK/stty.before"
env $* sh -c 'echo \$\$ > "$WORK/pid"; exec "$BIN" $redirect'
echo \$? > "$WORK/rc"
stty -g > "$WORK/stty.after"
printf ENDED
exec sleep 600
WRAP
  T new-session -d -x "$columns" -y "$rows" "bash --norc --noprofile $WORK/wrapper.sh"
  T set-option -g status off >/dev/null
}

screen_text() { T capture-pane -p; }
# Row n of the screen, counted from 1, trailing blanks removed.
row() { screen_text | sed -n "${1}p"; }

# wait_for TEXT: polls the screen for the text, at most 10 seconds.
wait_for() {
  local tries=0
  until screen_text | grep -qF -- "$1"; do
    tries=$((tries + 1))
    [ $tries -lt 100 ] || fail "waited in vain for: $1"
    sleep 0.1
  done
}

# wait_for_file FILE: polls for a file the wrapper writes, at most 10 seconds.
wait_for_file() {
  local tries=0
  until [ -s "$1" ]; do
    tries=$((tries + 1))
    [ $tries -lt 100 ] || fail "waited in vain for $1"
    sleep 0.1
  done
}

# wait_long SECONDS TEST...: polls until the command TEST... holds, at most
# SECONDS (for long work, which takes many times longer in a sanitizer build).
wait_long() {
  local limit=$(($1 * 10)) tries=0
  shift
  until "$@"; do
    tries=$((tries + 1))
    [ $tries -lt $limit ] || fail "waited in vain for: $*"
    sleep 0.1
  done
}

keys() { T send-keys "$@"; }
# Types literal text (no key names).
type_text() { T send-keys -l -- "$1"; }

wait_for_end() {
  wait_for_file "$WORK/rc"
  wait_for ENDED
}

expect_terminal_restored() {
  wait_for_end
  [ "$(cat "$WORK/rc")" = 0 ] || fail "exit code $(cat "$WORK/rc")"
  cmp -s "$WORK/stty.before" "$WORK/stty.after" ||
    fail "terminal settings changed: $(cat "$WORK/stty.before") -> $(cat "$WORK/stty.after")"
}

# The line editor echoes each key as it is typed. Types 1 at the question
# on screen and reports whether it shows before Enter; Backspace takes it
# away again.
editor_echoes() {
  local before
  before=$(screen_text)
  type_text 1
  local tries=0
  while [ $tries -lt 20 ]; do
    [ "$(screen_text)" != "$before" ] && { keys BSpace; sleep 0.2; return 0; }
    tries=$((tries + 1))
    sleep 0.1
  done
  keys BSpace
  return 1
}

expect_echo() {
  editor_echoes || fail "a typed key is not echoed at once"
}

# Checks every cell of the given rows (1-based, inclusive) for a light grey
# background, and blue for every character that is not blank. tmux keeps
# cleared cells apart from written ones, so a second tmux client, attached
# inside a pane of another server with a terminal type without back colour
# erase, draws each cell of the screen explicitly; that pane is read.
expect_colours() {
  local first=$1 last=$2 columns rows
  columns=$(T display -p '#{window_width}')
  rows=$(T display -p '#{window_height}')
  tmux -L "$SOCKET-outer" -f /dev/null new-session -d -x "$columns" -y "$rows" \
    "TERM=tmux tmux -L $SOCKET attach"
  tmux -L "$SOCKET-outer" set-option -g status off >/dev/null
  sleep 1
  tmux -L "$SOCKET-outer" capture-pane -p -e -N > "$WORK/cells"
  tmux -L "$SOCKET-outer" kill-server >/dev/null 2>&1 || true
  perl -CS -Mutf8 -e '
    my ($first, $last, $columns) = @ARGV[0..2];
    open my $in, "<:encoding(UTF-8)", $ARGV[3] or die;
    my ($fg, $bg, $n) = (39, 49, 0);
    while (my $line = <$in>) {
      chomp $line; $n++;
      my $cells = 0;
      while ($line =~ /\G(?:\e\[([0-9;]*)m|(.))/gc) {
        if (defined $1) {
          for my $p (split /;/, ($1 eq "" ? "0" : $1)) {
            if ($p == 0) { ($fg, $bg) = (39, 49) }
            elsif (($p >= 30 && $p <= 39) || ($p >= 90 && $p <= 97)) { $fg = $p }
            elsif (($p >= 40 && $p <= 49) || ($p >= 100 && $p <= 107)) { $bg = $p }
          }
          next;
        }
        $cells++;
        next if $n < $first || $n > $last;
        die "row $n column $cells: background $bg, not light grey\n" if $bg != 47;
        die "row $n column $cells: \"$2\" in colour $fg, not blue\n" if $2 ne " " && $fg != 34;
      }
      die "row $n has $cells cells, not $columns\n"
        if $n >= $first && $n <= $last && $cells != $columns;
    }
    die "only $n rows\n" if $n < $last;
  ' "$first" "$last" "$columns" "$WORK/cells" || fail "colours (see above)"
}

# Answers whatever question stands on the last line until the program ends:
# no further radius, m = 5, no particular values, no results file.
answer_to_the_end() {
  local last="" line tries=0
  while [ ! -s "$WORK/rc" ]; do
    line=$(screen_text | grep -v '^ *$' | tail -1)
    if [ "$line" != "$last" ]; then
      case "$line" in
        *"x0=?") type_text "-1"; keys Enter ;;
        *"electrones m=") type_text 5; keys Enter ;;
        *"[ninguno] x=?") type_text 0; keys Enter ;;
        *"[n]?") type_text n; keys Enter ;;
        *) line=$last ;;
      esac
      last=$line
    fi
    tries=$((tries + 1))
    [ $tries -lt 300 ] || fail "the program did not end"
    sleep 0.1
  done
}

# answer_first_questions [X0]: Z = 10, N = 9, the default NP and the radius
# (12.5 unless given).
answer_first_questions() {
  wait_for "Carga nuclear  Z=?"
  type_text 10; keys Enter
  wait_for "no. electrones (N<Z) N=?"
  type_text 9; keys Enter
  wait_for "mero de puntos [500]?"
  keys Enter
  wait_for "Radio maximo xo ?"
  type_text "${1:-12.5}"; keys Enter
}

# The first four questions answered and the first pass shown.
first_questions() {
  answer_first_questions
  wait_for "f(0)="
}

expect_row() {  # expect_row N TEXT: row N reads exactly TEXT (trailing blanks aside)
  local actual
  actual=$(row "$1")
  [ "$actual" = "$2" ] || fail "row $1 reads '$actual', not '$2'"
}

# edit_answer EXPECTED STEP...: at the Z question, plays the steps (text:X
# types X literally, pause waits a little, anything else is a tmux key
# name), presses Enter and checks the echoed answer on row 4.
edit_answer() {
  local expected=$1
  shift
  start 80 25
  wait_for "Carga nuclear  Z=?"
  expect_echo
  local step
  for step in "$@"; do
    case "$step" in
      text:*) type_text "${step#text:}" ;;
      pause) sleep 0.2 ;;
      *) keys "$step" ;;
    esac
  done
  keys Enter
  wait_for "no. electrones (N<Z) N=?"
  expect_row 4 "Carga nuclear  Z=? $expected"
}
