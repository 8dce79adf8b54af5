# Ctrl+Left and Ctrl+Right move by words.
source "$(dirname "$0")/common.bash"
edit_answer 10\ 88\ 5 text:10\ 99\ 7 C-Left C-Left text:88 C-Right text:5
echo "PASS: keys_ctrl_words"
