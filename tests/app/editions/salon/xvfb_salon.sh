#!/usr/bin/env bash
# The salon edition on the real program, on a private X server without a
# window manager: the administrator logs in for the first time over a
# database that holds two stylists, the opening hours and a day of
# appointments; the dashboard shows the book of that day; a double click on
# a free cell opens "New Appointment", which is left with Cancel and Yes;
# an appointment dragged with the pointer is stored once, after the question,
# where it was let go. Screenshots of the book, the dialog and the move go to
# the folder given.
# Exits 77 (skipped) when Xvfb, xdotool, ImageMagick or sqlite3 is missing.
set -u
program="$1"
shots="$2"

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/../../../xvfb-display.sh"
requireTools Xvfb xdotool import xwininfo sqlite3

startDisplay
mkdir -p "$shots"
startEdition QoSalon

# The salon's data: two stylists, 9:00 to 17:00 every day, four appointments today.
today="$(date +%Y%m%d)"
stamp="20260101000000000"
q() { sqlite3 "$db" "$1"; }
hours=""
for day in Sunday Monday Tuesday Wednesday Thursday Friday Saturday; do
  hours="$hours, ${day}StartHour = '9', ${day}StartMinute = '0', ${day}EndHour = '17', ${day}EndMinute = '0'"
done
row() {
  echo "('$1', '1', 'Y', 'c-1', '$2', '$3', '$today', '$4', $5, '$6', '$7', 'N', '20260101', '$stamp')"
}
q "
INSERT INTO Employee(qeluid, locationid, isactive, FirstName, LastName, UserName, IsServiceStaff, lastupdatedate,
  updatedatetime) VALUES ('e-1', '1', 'Y', 'Ann', 'Ash', 'ann', 'Y', '20260101', '$stamp'),
  ('e-2', '1', 'Y', 'Bob', 'Birch', 'bob', 'Y', '20260101', '$stamp');
INSERT INTO Customer(qeluid, locationid, isactive, FirstName, LastName, Name, lastupdatedate, updatedatetime)
  VALUES ('c-1', '1', 'Y', 'Cora', 'Client', 'Cora Client', '20260101', '$stamp');
INSERT INTO Appointment(qeluid, locationid, isactive, CustomerID, Name, ServiceName, AppointmentDate, AppointmentTime,
  AppointmentLengthInMinutes, AppointmentStatus, ScheduleeID, IsCheckedOut, lastupdatedate, updatedatetime) VALUES
  $(row a-1 'Cora Client' Cut 0930 30 ACTIVE e-1), $(row a-2 'Cora Client' Colour 1000 60 WAITING e-2),
  $(row a-3 'Dan Doe' Trim 1130 45 INPROGRESS e-1), $(row a-4 'Eve East' Wash 1400 30 NOSHOW e-2);" ||
  fail "the salon's data could not be stored"
# The opening hours live in the business settings row, made at first use.
[ "$(q "SELECT COUNT(*) FROM BusinessSettings")" = "0" ] &&
  q "INSERT INTO BusinessSettings(qeluid, locationid, isactive, lastupdatedate, updatedatetime)
     VALUES ('b-1', '1', 'Y', '20260101', '$stamp')"
q "UPDATE BusinessSettings SET ${hours#, }" || fail "the opening hours could not be stored"

# The first login: the built-in password, then one of the administrator's own.
firstLogin
shot xvfb-salon-book

# A free cell of Bob's column at 15:00 opens the appointment dialog.
# (A loaded machine may take the first click as two single ones: try again.)
for _ in 1 2 3; do
  doubleClick 1045 535
  for _ in $(seq 1 50); do
    [ -n "$(titled '^New Appointment$')" ] && break 2
    sleep 0.1
  done
done
waitFor '^New Appointment$'
shot xvfb-salon-new-appointment
xdotool key --window "$(titled '^New Appointment$')" Escape
settle
[ -n "$(titled '^New Appointment$')" ] || fail "Escape ended the appointment dialog"
# Cancel asks whether to discard the visit: Yes.
clickIn '^New Appointment$' 1045 639
waitFor '^Confirm Cancel$'
xdotool key Return

waitFor '^New Appointment$' gone

# Ann's 9:30 appointment dragged to 15:00 with the real pointer: one question, one write.
mouseDown 620 190
for y in 250 350 450 535; do
  xdotool mousemove 620 "$y"
  settle
done
[ "$(q "SELECT AppointmentTime FROM Appointment WHERE qeluid = 'a-1'")" = "0930" ] ||
  fail "the appointment was stored while it was dragged"
xdotool mouseup 1
waitFor '^Confirm appointment move$'
shot xvfb-salon-move-question
xdotool key Return
waitFor '^Confirm appointment move$' gone
shot xvfb-salon-moved

stopProgram || fail "no clean end"
[ "$(q "SELECT AppointmentTime || ' ' || ScheduleeID FROM Appointment WHERE qeluid = 'a-1'")" = "1500 e-1" ] ||
  fail "the dragged appointment is not at 15:00: $(q "SELECT * FROM Appointment WHERE qeluid = 'a-1'")"
[ "$(q "SELECT COUNT(*) FROM Appointment")" = "4" ] || fail "the book changed: $(q "SELECT * FROM Appointment")"
echo "the salon book showed a day of appointments and opened a new appointment"
exit 0
