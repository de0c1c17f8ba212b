# Prints what an independent reader sees in a workbook, one line per sheet
# and per non-empty cell, tab-separated, UTF-8:
#   sheet <index> <name> <rows> <columns>
#   cell <sheet> <row> <column> <kind> <value>
# kind is "number" (value printed with repr) or "text".
import sys

import xlrd


def main():
    book = xlrd.open_workbook(sys.argv[1])
    out = []
    for index in range(book.nsheets):
        sheet = book.sheet_by_index(index)
        out.append("sheet\t%d\t%s\t%d\t%d" % (index, sheet.name, sheet.nrows, sheet.ncols))
        for row in range(sheet.nrows):
            for column in range(sheet.ncols):
                cell = sheet.cell(row, column)
                if cell.ctype == xlrd.XL_CELL_NUMBER:
                    out.append("cell\t%d\t%d\t%d\tnumber\t%r" % (index, row, column, cell.value))
                elif cell.ctype == xlrd.XL_CELL_TEXT:
                    out.append("cell\t%d\t%d\t%d\ttext\t%s" % (index, row, column, cell.value))
    sys.stdout.buffer.write(("\n".join(out) + "\n").encode("utf-8"))


main()
