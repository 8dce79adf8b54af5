# Left and Right move in the answer; Up and Down are refused and change nothing.
source "$(dirname "$0")/common.bash"
edit_answer 1394 text:129 Left Left text:3 Right text:4 Up Down
echo "PASS: keys_arrows"
