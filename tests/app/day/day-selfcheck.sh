# Sourced by the day tests beside day-common.sh; each day's own cases stand
# in a file of their own (<day>_faults.sh, its function dayFaultCases).
#
# The checker's self-check. faultCase CHANGE EXPECTED makes one change (a
# shell command run in a copy of the day's files that dayKept names, where the
# copy of an SQLite database is faulty.db), runs the day's own checkFaulty
# DATABASE FOLDER on the copies and requires exactly the differences EXPECTED
# (their names, one a line). sqlFault SQL EXPECTED changes the database copy.
faultCase() {
  local change="$1" expected="$2" faulty="$work/faulty" where="$database" pattern found
  rm -rf "$faulty"
  mkdir -p "$faulty"
  for pattern in "${dayKept[@]}"; do
    # shellcheck disable=SC2086 # the pattern is meant to match here
    (cd "$work" && cp -r $pattern "$faulty/" 2>/dev/null)
  done
  if [ -n "${db:-}" ]; then
    sqlite3 "$db" ".backup '$faulty/faulty.db'"
    where="$faulty/faulty.db"
  fi
  (cd "$faulty" && eval "$change") || fail "the fault could not be made: $change"
  found="$(checkFaulty "$where" "$faulty" | sed '$d' | sed -E 's/:.*//')"
  [ "$found" = "$expected" ] || fail "after \"$change\" the checker reported: $found"
}
sqlFault() { faultCase "sqlite3 faulty.db $(printf '%q' "$1")" "$2"; }
# textFault DOCUMENT EDIT EXPECTED [TOOL] puts the printout's text (pdftotext
# -layout) in place of the PDF and changes it by the script EDIT of TOOL
# ("sed -i" unless named, "sed -i -E", "perl -pi -e").
textFault() {
  local text="${1%.pdf}.txt"
  faultCase "pdftotext -layout $1 $text && rm $1 && ${4:-sed -i} $(printf '%q' "$2") $text" "$3"
}
