#!/bin/sh
# Runs unanswered_check and holds its output to what the watch must say:
# each unanswered wait fails its own function, named, and the last function
# still runs and passes.
#   tests/support/unanswered_check.sh BINARY
out=$("$1" 2>&1)
echo "$out"
status=0
expect() {
    printf '%s\n' "$out" | grep -qF -- "$1" || { echo "MISSING: $1"; status=1; }
}
expect 'FAIL!  : UnansweredCheck::aBox() Nobody answered the box "Surprise" saying "Nobody expects me."'
expect 'FAIL!  : UnansweredCheck::aDialog() Nobody answered the dialog "New Game"'
expect 'FAIL!  : UnansweredCheck::aConversation() Nobody answered the conversation at "Robin: Is anyone there? / '
expect 'FAIL!  : UnansweredCheck::boxAfterBox() Nobody answered the box "Again" saying "Box 0."'
expect 'PASS   : UnansweredCheck::theNextFunctionRuns()'
exit $status
