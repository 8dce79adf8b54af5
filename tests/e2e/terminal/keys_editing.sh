# Esc clears the answer, Backspace deletes before the cursor, Tab fills to the next multiple of 8.
source "$(dirname "$0")/common.bash"
edit_answer 12\ \ \ \ \ \ 4 text:99 pause Escape pause text:123 BSpace Tab text:4
echo "PASS: keys_editing"
