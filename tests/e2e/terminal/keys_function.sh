# Function keys carry no text: F1 and F12 change nothing.
source "$(dirname "$0")/common.bash"
edit_answer 10 text:1 F1 F12 text:0
echo "PASS: keys_function"
