# Writes the products workbook of the import tests with an independent
# writer: xls_products.py <path>
#   "Sheet1": a header, then product ids and SKUs as number cells, names with
#   accents, prices and quantities (one of them a fraction), categories by
#   name in any letter case, one row without a category and one without a
#   name (which the import refuses); a second sheet that is not read
import sys

import xlwt

book = xlwt.Workbook(encoding="utf-8")
sheet = book.add_sheet("Sheet1")
for column, name in enumerate(["Id", "Sku", "Name", "Price", "Quantity", "Category"]):
    sheet.write(0, column, name)
rows = [
    (1001, 4006381333931, "Crème brûlée torch", 12.5, 3, "Kitchen Tools"),
    (1002, 9780201379624, "  Ölkanne  ", 4.25, 10, ""),
    (1003, 5012345678900, "", 1.0, 1, "Garden"),
    (1004, 5012345678917, "Hose reel", 30.0, 2.5, "garden"),
    (1005, 5012345678924, "Whisk", 3.0, 0, "KITCHEN TOOLS"),
]
for index, row in enumerate(rows, start=1):
    for column, value in enumerate(row):
        sheet.write(index, column, value)
book.add_sheet("Other").write(0, 0, "not imported")
book.save(sys.argv[1])
