# On a 100x30 terminal the dialogue is 100 columns wide and scrolls in 29
# text rows, with row 30 kept for the legend.
source "$(dirname "$0")/common.bash"

start 100 30
wait_for "Carga nuclear  Z=?"
# 19 characters of prompt, 90 blanks and "10": the echo fills row 4 to its
# 100th column and continues on row 5 with the last 11 characters.
type_text "$(printf '%90s' '')10"; keys Enter
wait_for "no. electrones (N<Z) N=?"
expect_row 5 "         10"
type_text 9; keys Enter
wait_for "mero de puntos [500]?"
keys Enter
wait_for "Radio maximo xo ?"
type_text 12.5; keys Enter
for radius in 12 11 13 11.5 12.2 12.4 12.3 12.35 12.25 12.28; do
  wait_for "x0=?"
  before=$(screen_text)
  type_text "$radius"; keys Enter
  tries=0
  until [ "$(screen_text)" != "$before" ] && screen_text | grep -v '^ *$' | tail -1 | grep -q "x0=?"; do
    tries=$((tries + 1)); [ $tries -lt 100 ] || fail "no new radius question"; sleep 0.1
  done
done
sleep 0.3
[ "$(row 1)" != "Solucion del modelo Thomas Fermi para iones" ] || fail "the dialogue did not scroll"
case "$(row 29)" in *"x0=?"*) ;; *) fail "the question is not on row 29" ;; esac
expect_row 30 ""
expect_colours 1 30
answer_to_the_end
expect_terminal_restored
echo "PASS: 100x30"
