# Writes a workbook with an independent writer: xls_make.py <path> <kind>
#   basic  - "Sheet1": a header, integers, doubles, non-ASCII text, an empty
#            cell; a second sheet with a non-ASCII name
#   many   - "Sheet1": 3000 rows of distinct texts, so that the shared string
#            table runs over several records
import sys

import xlwt


def basic(book):
    sheet = book.add_sheet("Sheet1")
    for column, name in enumerate(["Name", "Price", "Count", "Note"]):
        sheet.write(0, column, name)
    rows = [
        ("Café crème", 3.14159265, 42, "ÄÖÜ äöü ß"),
        ("Ελληνικά", -2.5, 0, "日本語"),
        ("  padded  ", 1e6, 123456789, None),
    ]
    for index, row in enumerate(rows, start=1):
        for column, value in enumerate(row):
            if value is not None:
                sheet.write(index, column, value)
    other = book.add_sheet("Prix €")
    other.write(0, 0, "x")
    other.write(2, 3, 7.25)


def many(book):
    sheet = book.add_sheet("Sheet1")
    for row in range(3000):
        sheet.write(row, 0, "row %05d ünïcödé text" % row)
        sheet.write(row, 1, row)


def main():
    book = xlwt.Workbook(encoding="utf-8")
    {"basic": basic, "many": many}[sys.argv[2]](book)
    book.save(sys.argv[1])


main()
