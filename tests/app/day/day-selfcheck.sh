# Sourced by the day tests beside day-common.sh; each day's own cases stand
# in a file of their own (<day>_faults.sh, its function dayFaultCases).
#
# The checker's self-check. faultCase CHANGE EXPECTED makes one change (a
# shell command run in a copy of the day's files that dayKept names), runs
# the day's own checkFaulty DATABASE FOLDER on the copies and requires exactly
# the differences EXPECTED (their names, one a line). sqlFault SQL EXPECTED
# changes a copy of the day's database instead, on either backend: an SQLite
# file copied beside the files, a MariaDB database copied to one on the same
# server (the case after it gets back the day's state of what it changed; the
# copy goes with the day's database, dropDatabase). Each case adds a row to
# the table $shots/day-self-check.txt.
selfCheckHere="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
selfCheckRows=0
selfCheckTable() {
  local table="$shots/day-self-check.txt"
  [ "$selfCheckRows" -gt 0 ] || printf '| change | differences required | |\n|---|---|---|\n' >"$table"
  selfCheckRows=$((selfCheckRows + 1))
  printf '| %s | %s | %s |\n' "$(tr -s '\n ' ' ' <<<"$1" | sed 's/ $//')" "$(tr '\n' ';' <<<"$2" | sed 's/;$//; s/;/; /g')" \
    "$3" >>"$table"
}
faultCase() { makeFault "$1" "$1" "$2" ""; }
sqlFault() {
  makeFault "$1" "python3 $(printf '%q' "$selfCheckHere/daycheck.py") sql \"\$faultyDatabase\" $(printf '%q' "$1")" \
    "$2" copy
}
# textFault DOCUMENT EDIT EXPECTED [TOOL] puts the printout's text (pdftotext
# -layout) in place of the PDF and changes it by the script EDIT of TOOL
# ("sed -i" unless named, "sed -i -E", "perl -pi -e").
textFault() {
  local text="${1%.pdf}.txt"
  makeFault "$1: ${4:-sed -i} $2" "pdftotext -layout $1 $text && rm $1 && ${4:-sed -i} $(printf '%q' "$2") $text" "$3" ""
}
# bumpFault DOCUMENT PATTERN DELTA EXPECTED [WHICH] changes one number of the
# document's text (a printout's text in place of its PDF) by DELTA: the
# WHICH-th (from the end when negative; the last unless given) on the first
# line that matches PATTERN, a Python regular expression (daycheck.py bump).
bumpFault() {
  local text="$1" make=""
  if [ "${1%.pdf}" != "$1" ]; then
    text="${1%.pdf}.txt"
    make="pdftotext -layout $1 $text && rm $1 && "
  fi
  makeFault "$1: number ${5:--1} of the line of $2 +$3" \
    "${make}python3 $(printf '%q' "$selfCheckHere/daycheck.py") bump $text $(printf '%q' "$2") $3 ${5:--1}" "$4" ""
}
# makeFault LABEL CHANGE EXPECTED COPY: the case; COPY not empty where the
# change needs a copy of the database ($faultyDatabase names it).
makeFault() {
  local label="$1" change="$2" expected="$3" copy="$4" faulty="$work/faulty" where="$database" pattern found
  rm -rf "$faulty"
  mkdir -p "$faulty"
  for pattern in "${dayKept[@]}"; do
    # shellcheck disable=SC2086 # the pattern is meant to match here
    (cd "$work" && cp -r $pattern "$faulty/" 2>/dev/null)
  done
  if [ -n "$copy" ]; then
    where="$(python3 "$selfCheckHere/daycheck.py" copy "$database" "$faulty")" || fail "the database could not be copied"
    export faultyDatabase="$where"
  fi
  (cd "$faulty" && eval "$change") || fail "the fault could not be made: $label"
  found="$(checkFaulty "$where" "$faulty" | sed '$d' | sed -E 's/:.*//')"
  if [ "$found" != "$expected" ]; then
    selfCheckTable "$label" "$expected" "WRONG: $(tr '\n' ';' <<<"$found")"
    fail "after \"$label\" the checker reported: $found"
  fi
  selfCheckTable "$label" "$expected" ok
}
