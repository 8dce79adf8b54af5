# Ctrl+T shows the function-key legend on row 25 in the dialogue colours;
# scrolling the dialogue leaves it there; Ctrl+T again hides it.
source "$(dirname "$0")/common.bash"

legend="1       2       3       4       5       6       7       8       9       10"
start 80 25
wait_for "Carga nuclear  Z=?"
expect_echo
keys C-t
wait_for "$legend"
expect_row 25 "$legend"
expect_colours 1 25
type_text 10; keys Enter
wait_for "N<Z"
type_text 9; keys Enter
wait_for "mero de puntos"
keys Enter
wait_for "Radio maximo xo ?"
type_text 12.5; keys Enter
for radius in 12 11 13 11.5 12.2 12.4 12.3 12.35 12.25; do
  wait_for "x0=?"
  before=$(screen_text)
  type_text "$radius"; keys Enter
  tries=0
  until [ "$(screen_text)" != "$before" ] && screen_text | grep -v '^ *$' | grep -v "^1       2" | tail -1 | grep -q "x0=?"; do
    tries=$((tries + 1)); [ $tries -lt 100 ] || fail "no new radius question"; sleep 0.1
  done
done
[ "$(row 1)" != "Solucion del modelo Thomas Fermi para iones" ] || fail "the dialogue did not scroll"
case "$(row 24)" in *"x0=?"*) ;; *) fail "the question is not on row 24" ;; esac
expect_row 25 "$legend"
keys C-t
sleep 0.3
expect_row 25 ""
echo "PASS: legend row"
