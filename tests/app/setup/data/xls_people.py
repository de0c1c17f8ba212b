# Writes a workbook of people with dates in date cells, as a spreadsheet
# program writes them (day numbers in date formats), with an independent
# writer: xls_people.py <path> <kind>
#   customers - "Sheet1": first and last name, street, town, date of birth,
#               anniversary, customer since
#   employees - "Sheet1": first and last name, street, town, date of birth,
#               anniversary, hire and termination dates, in a workbook that
#               counts its days from 1904
import sys
from datetime import date, datetime

import xlwt

# The date columns' formats, from the fifth column on: two the file defines,
# two built in.
FORMATS = [xlwt.easyxf(num_format_str=f) for f in ("YYYY-MM-DD", "DD/MM/YYYY", "D-MMM-YY", "M/D/YY H:MM")]

PEOPLE = {
    "customers": [
        ("Ada", "Lane", "1 Road", "Town", date(1980, 3, 15), date(2005, 6, 1), date(2019, 11, 30)),
        ("Ben", "Ode", "2 Road", "Town", date(1999, 12, 31), None, datetime(2024, 2, 29, 14, 30)),
    ],
    "employees": [
        ("Cy", "Moss", "3 Road", "Town", date(1980, 3, 15), date(2010, 9, 9), date(2015, 1, 5), date(2023, 7, 31)),
    ],
}

kind = sys.argv[2]
book = xlwt.Workbook(encoding="utf-8")
book.dates_1904 = kind == "employees"
sheet = book.add_sheet("Sheet1")
for index, row in enumerate(PEOPLE[kind]):
    for column, value in enumerate(row):
        if isinstance(value, date):
            sheet.write(index, column, value, FORMATS[column - 4])
        elif value is not None:
            sheet.write(index, column, value)
book.save(sys.argv[1])
