# A whole session typed on an 80x25 terminal: the cleared blue-on-grey
# screen with the banner on row 1, the dialogue rows with the accented
# letter, scrolling that leaves row 25 alone, and at the end the text left on
# the terminal, the prompt below it and the terminal settings as before.
source "$(dirname "$0")/common.bash"

start 80 25
first_questions
expect_row 1 "Solucion del modelo Thomas Fermi para iones"
expect_row 2 "Velmoran    Mar-2003 v 2.1"
expect_row 3 ""
expect_row 4 "Carga nuclear  Z=? 10"
expect_row 5 "no. electrones (N<Z) N=? 9"
expect_row 6 "Número de puntos [500]?"
expect_row 7 "Radio maximo xo ? 12.5"
case "$(row 8)" in "f(0)= "*) ;; *) fail "row 8 is not the value at the origin" ;; esac
expect_colours 1 25

# More radii until the dialogue has scrolled past row 24.
for radius in 12 11 13 11.5 12.2 12.4 12.3 12.35 12.25; do
  wait_for "x0=?"
  prompts=$(screen_text | grep -c "x0=?" || true)
  type_text "$radius"; keys Enter
  tries=0
  until [ "$(screen_text | grep -c "x0=?" || true)" -gt "$prompts" ] ||
        ! screen_text | tail -n +2 | grep -q "Solucion"; do
    tries=$((tries + 1)); [ $tries -lt 100 ] || fail "no new radius question"; sleep 0.1
  done
done
wait_for "x0=?"
sleep 0.3
[ "$(row 1)" != "Solucion del modelo Thomas Fermi para iones" ] || fail "the dialogue did not scroll"
case "$(row 24)" in *"x0=?"*) ;; *) fail "the question is not on row 24" ;; esac
expect_row 25 ""
expect_colours 1 25

answer_to_the_end
expect_terminal_restored
# The shell's prompt (here the wrapper's ENDED) starts the row below the
# last output, with the cursor shown and plain colours again.
ended=$(screen_text | grep -n '^ENDED' | cut -d: -f1)
[ -n "$ended" ] || fail "ENDED is not at the start of a row"
[ -n "$(row $((ended - 1)))" ] || fail "an empty row between the last output and the prompt"
[ "$(T display -p '#{cursor_flag}')" = 1 ] || fail "the cursor is hidden"
T capture-pane -p -e | grep -q $'^\e\\[39m\e\\[49mENDED' || fail "ENDED is not in plain colours"
echo "PASS: whole session"
