# Home and End move to the start and the end of the answer.
source "$(dirname "$0")/common.bash"
edit_answer 1345 text:234 Home text:1 End text:5
echo "PASS: keys_home_end"
