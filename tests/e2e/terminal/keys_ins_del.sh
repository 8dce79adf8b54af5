# Ins switches to inserting, Del deletes the character under the cursor.
source "$(dirname "$0")/common.bash"
edit_answer 234 text:124 Left IC text:3 Home DC
echo "PASS: keys_ins_del"
