#!/usr/bin/env python3
"""The jeweller's day's own arithmetic: what the day should have left behind.

  check_jewelry_day.py count PLAN SHOP
      What the cashier counts at the close, as shell assignments (the drawer
      less the shop's short, the checks, the card slips, the other tenders).
  check_jewelry_day.py check PLAN SHOP DATABASE FOLDER
      Recomputes the day from the plan and the shop alone and compares it
      with the database, with the printed reports in FOLDER (stock-report.pdf,
      sales-report.pdf, sales-report-karat.pdf, payments-report.pdf,
      receipts/NN.pdf; a document's text may stand in place of its PDF as
      NAME.txt), the shift screen's figures (shift-screen.txt) and the
      customer screen's (screens.txt). Prints each difference, then a last
      line with the number of comparisons; exits 1 when there is a
      difference.

Money is decimal, rounded half up to the cent. A line's discount is its
percent of the line's price times its quantity, rounded to the cent; the
order's discount is the sum of its lines'. The shop's tax is charged on the
price before the discount, each line's exact tax summed and rounded once for
the order. A return gives back the piece's price and its tax in cash; a
return of a sale's pieces (of=) gives back what their sale lines took, their
discount too (returned whole, what the sale took to the cent), by that
sale's first tender.
"""

import collections
import os
import re
import sys
from decimal import Decimal

# The shop's day checker and the wholesale day's reading of the customer
# screen serve here as they stand.
here = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [os.path.join(here, ".."), os.path.join(here, "..", "wholesale")]
import check_day  # noqa: E402
from daycheck import (ZERO, Checker, Database, NUMBER, cents, content_lines, document_there, fields,  # noqa: E402
                      money, pdf_text, run_commands, totals_line)
from check_day import (CASH, TENDERS, Day, allocate_line_taxes, check_day_tenders, check_orders,  # noqa: E402
                       check_payments_report, check_receipts, check_shift, check_stock, customer_names)
from check_wholesale_day import SUMMARY, read_screens, screen_money, shown_orders  # noqa: E402


class Shop(check_day.Shop):
    """The shop of the shop's day checker, with its category, karats, the
    karat, weight and cost of each piece, each customer's ring size and the
    karat the second sales report is narrowed to."""

    def __init__(self, path):
        super().__init__(path)
        self.karats = collections.OrderedDict()
        self.customers = collections.OrderedDict()
        for f in map(fields, content_lines(path)):
            if f[0] == "category":
                self.category = f[1]
            elif f[0] == "karat":
                self.karats[f[1]] = int(f[2])
            elif f[0] == "product":
                self.products[f[1]].update(karat=f[5], weight=f[6], cost=money(f[7]))
            elif f[0] == "customer":
                self.customers[f[1]] = f[2]
            elif f[0] == "report karat":
                self.report_karat = f[1]

    def karat_of(self, sku):
        return self.products[sku]["karat"]


class Step:
    """One line of the plan and what it should come to."""

    def __init__(self, line, shop):
        f = fields(line) + [""]
        self.number, self.kind, self.customer = int(f[0]), f[1], f[2]
        if self.kind not in ("sale", "return"):
            raise ValueError("step %d: unknown kind %s" % (self.number, self.kind))
        self.certificate = None
        self.lines, self.rates = [], []
        self.of = None
        for part in filter(None, f[3].split(",")):
            if part.startswith("of="):
                self.of = int(part[3:])
                continue
            part, _, rate = part.partition("@")
            sku, qty = part.split("x")
            if sku not in shop.products:
                raise ValueError("step %d sells an unknown SKU %s" % (self.number, sku))
            self.lines.append((sku, int(qty)))
            self.rates.append(Decimal(rate or 0))
        self.nets = [shop.price(sku) * qty for sku, qty in self.lines]
        self.discounts = [cents(net * rate / 100) for net, rate in zip(self.nets, self.rates)]
        self.discount = sum(self.discounts, ZERO)
        self.subtotal = sum(self.nets, ZERO)
        self.tax = cents(self.subtotal * shop.rate / 100)
        self.line_taxes = allocate_line_taxes(self.nets, shop.rate)
        self.total = self.subtotal + self.tax - self.discount
        self.tenders = []
        for part in filter(None, f[4].split(",")):
            word, value = part.split("=", 1)
            self.tenders.append((TENDERS[word.strip()], money(value), None))
        self.handed = collections.Counter()
        for kind, amount, _ in self.tenders:
            self.handed[kind] += amount
        self.refunds = collections.Counter()
        self.change = ZERO
        if self.kind == "sale":
            self.change = sum(self.handed.values(), ZERO) - self.total
            if self.change < 0:
                raise ValueError("step %d is paid %s short" % (self.number, -self.change))
            if self.change:
                self.refunds[CASH] += self.change
        else:
            self.refunds[CASH] += self.total

    settled = True

    @property
    def sign(self):
        return -1 if self.kind == "return" else 1


def read_plan(path, shop):
    steps = [Step(line, shop) for line in content_lines(path)]
    if [s.number for s in steps] != list(range(1, len(steps) + 1)):
        raise ValueError("the plan's steps are not numbered 1, 2, 3 ...")
    # A return of a sale goes back by that sale's first tender.
    for step in steps:
        if step.kind == "return" and step.of and steps[step.of - 1].tenders:
            step.refunds = collections.Counter({steps[step.of - 1].tenders[0][0]: step.total})
    return steps


def count(plan, shop_path):
    shop = Shop(shop_path)
    day = Day(read_plan(plan, shop), shop)
    other = sum((v for k, v in day.taken.items() if k not in (CASH, "Check", "CreditCard", "GiftCard")), ZERO)
    print("drawerCount=%s" % day.drawer)
    # A check given back is no longer in the drawer.
    print("countedChecks=%s" % cents(day.taken["Check"] - day.given["Check"]))
    print("countedCards=%s" % cents(day.taken["CreditCard"]))
    print("countedOther=%s" % cents(other))
    return 0


ACTIVE = "COALESCE(%sisactive,'Y')<>'N'"


def check_karats(c, db, shop):
    stored = db.rows("SELECT Name, SortOrder FROM Karat WHERE %s ORDER BY NativeID" % (ACTIVE % ""))
    c.same("the karats stored (name, sort order)", [(n, int(Decimal(o))) for n, o in stored],
           list(shop.karats.items()))


def check_pieces(c, db, shop):
    """Every piece as the product editor should have stored it."""
    stored = {row[0]: row[1:] for row in db.rows(
        "SELECT p.Sku, p.Name, p.Price, p.ProductCost, k.Name, p.Weight, g.Name FROM Product p "
        "LEFT JOIN Karat k ON k.qeluid = p.KaratID LEFT JOIN Category g ON g.qeluid = p.CategoryID "
        "WHERE %s" % (ACTIVE % "p."))}
    for sku, piece in shop.products.items():
        row = stored.get(sku)
        c.same("the piece %s (name, price, cost, karat, weight, category)" % sku,
               None if row is None else (row[0], money(row[1]), money(row[2]), row[3], row[4], row[5]),
               (piece["name"], piece["price"], piece["cost"], piece["karat"], piece["weight"], shop.category))


def piece_name(shop, sku):
    """A piece as the sale screen names it: its weight and karat after it."""
    piece = shop.products[sku]
    return "%s (%s/%s)" % (piece["name"], piece["weight"], piece["karat"])


def check_lines(c, db, steps, shop, by_step):
    """Each line of an order: the piece by its name with weight and karat,
    the cost it was sold at and its discount."""
    for step in steps:
        if step.number not in by_step:
            continue
        uid, native = by_step[step.number]
        stored = db.rows("SELECT Sku, Name, ProductCost, DiscountRate FROM OrderDetail WHERE OrderID=? AND %s "
                         "ORDER BY NativeID" % (ACTIVE % ""), uid)
        c.same("step %d (order %s) lines (SKU, name, cost, discount %%)" % (step.number, native),
               [(sku, name, money(cost), Decimal(rate or 0).normalize()) for sku, name, cost, rate in stored],
               [(sku, piece_name(shop, sku), shop.products[sku]["cost"], rate.normalize())
                for (sku, _), rate in zip(step.lines, step.rates)])


def check_receipt_pieces(c, folder, steps, shop):
    """The pieces on each printed receipt (name with weight and karat,
    quantity, amount before tax) and its discount."""
    for number in shop.receipts:
        path = os.path.join(folder, "receipts", "%02d.pdf" % number)
        if not document_there(path):
            continue
        step = steps[number - 1]
        text = pdf_text(path)
        found = re.findall(r"(?m)^\s*(\S.*?\))\s+(\d+)\s+(%s)\s*$" % NUMBER, text)
        c.same("receipt %02d.pdf pieces (name, qty, amount)" % number,
               [(name, int(qty), money(amount)) for name, qty, amount in found],
               [(piece_name(shop, sku), qty, net) for (sku, qty), net in zip(step.lines, step.nets)])
        discount = re.search(r"Discount:\s*(%s)" % NUMBER, text)
        c.same("receipt %02d.pdf Discount" % number, None if not discount else money(discount.group(1)),
               step.discount)


def check_customers(c, db, shop):
    names = customer_names(db)
    sizes = {uid: size for uid, size in db.rows("SELECT qeluid, RingSize FROM Customer WHERE %s" % (ACTIVE % ""))}
    for name, size in shop.customers.items():
        keys = [uid for uid, known in names.items() if name in known and uid in sizes]
        c.same("the ring size of %s" % name, [sizes[k] for k in keys], [size])


class Sales:
    """What the sales report should show per piece: the sales with their tax
    less their discount, the pieces sold, the returns likewise, the cost of
    the pieces sold and not returned and the profit (what they were sold for,
    before tax and after the discount, less their cost)."""

    def __init__(self, steps, shop):
        self.rows = {sku: [ZERO, 0, ZERO, 0, ZERO, ZERO] for sku in shop.products}
        for step in steps:
            for (sku, qty), net, tax, discount in zip(step.lines, step.nets, step.line_taxes, step.discounts):
                row = self.rows[sku]
                cost = shop.products[sku]["cost"] * qty
                if step.kind == "return":
                    row[2] += net + tax - discount
                    row[3] += qty
                else:
                    row[0] += net + tax - discount
                    row[1] += qty
                row[4] += step.sign * cost
                row[5] += step.sign * (net - discount - cost)

    def of(self, skus):
        return {sku: tuple(self.rows[sku]) for sku in skus}

    def totals(self, skus):
        return tuple(sum((self.rows[sku][i] for sku in skus), ZERO) for i in (0, 2, 4, 5))


def report_rows(text, shop):
    """The rows of a report's pieces: SKU -> (name, the cells after the SKU)."""
    rows = {}
    for line in text.splitlines():
        cells = re.split(r"\s{2,}", line.strip())
        if len(cells) >= 3 and cells[1] in shop.products:
            rows[cells[1]] = (cells[0], cells[2:])
    return rows


def check_sales_report(c, text, what, shop, sales, skus):
    rows = report_rows(text, shop)
    found = {}
    for sku, (name, cells) in rows.items():
        numbers = re.findall(NUMBER, " ".join(cells[1:]))
        found[sku] = (name, cells[0]) + tuple(money(n) if "." in n else int(n) for n in numbers)
    expected = {sku: (shop.products[sku]["name"], shop.products[sku]["weight"]) + row
                for sku, row in sales.of(skus).items()}
    for sku in sorted(set(found) | set(expected)):
        c.same("the %s's %s (name, weight, sales, qty, returns, qty, cost, profit)" % (what, sku),
               found.get(sku), expected.get(sku))
    totals = totals_line(text)
    c.same("the %s's totals (sales, returns, cost, profit)" % what,
           None if not totals else tuple(cents(t) for t in totals), sales.totals(skus))


def check_inventory_report(c, text, day, shop):
    """The jeweller's stock report: each piece's karat and weight, whether it
    is in stock and the value of the pieces in stock at their price."""
    rows = report_rows(text, shop)
    for sku, piece in shop.products.items():
        on_hand = day.stock(shop, sku)
        found = rows.get(sku)
        c.same("the stock report's %s (name, karat, weight, in stock, value)" % sku,
               None if found is None else (found[0],) + tuple(found[1][1:4]) + (money(found[1][4]),),
               (piece["name"], piece["karat"], piece["weight"], "Y" if on_hand > 0 else "N",
                piece["price"] * max(on_hand, 0)))


def check_customer_screen(c, folder, steps, shop, by_step):
    shown = read_screens(folder)
    for name in shop.customers:
        mine = [s for s in steps if s.customer == name]
        sales = sum((s.total for s in mine if s.kind == "sale"), ZERO)
        returns = sum((s.total for s in mine if s.kind == "return"), ZERO)
        payments = sum((sum(s.handed.values(), ZERO) for s in mine), ZERO)
        # The change handed back on a sale is change, apart from the refunds.
        change = sum((s.change for s in mine), ZERO)
        refunds = sum((sum(s.refunds.values(), ZERO) for s in mine), ZERO) - change
        row = shown.get(name, {})
        c.same("the customer screen of %s %s" % (name, SUMMARY), tuple(screen_money(row.get(k)) for k in SUMMARY),
               (sales, returns, payments, refunds, change, sales - returns - payments + refunds + change))
        c.same("the order history of %s (order, total)" % name, shown_orders(row.get("Orders")),
               [(int(by_step.get(s.number, ("", 0))[1]), s.sign * s.total) for s in reversed(mine)])


def check(plan, shop_path, database, folder):
    shop = Shop(shop_path)
    steps = read_plan(plan, shop)
    day = Day(steps, shop)
    db = Database(database)
    c = Checker()
    check_karats(c, db, shop)
    check_pieces(c, db, shop)
    check_customers(c, db, shop)
    by_step, _ = check_orders(c, db, steps, shop, os.path.join(folder, "day-orders.txt"))
    check_lines(c, db, steps, shop, by_step)
    check_day_tenders(c, db, day)
    check_stock(c, db, day, shop)
    check_shift(c, db, day, shop, os.path.join(folder, "shift-screen.txt"))
    sales = Sales(steps, shop)
    karat = [sku for sku in shop.products if shop.karat_of(sku) == shop.report_karat]
    reports = (
        ("stock-report.pdf", lambda t: check_inventory_report(c, t, day, shop)),
        ("sales-report.pdf", lambda t: check_sales_report(c, t, "sales report", shop, sales, list(shop.products))),
        ("sales-report-karat.pdf",
         lambda t: check_sales_report(c, t, "%s sales report" % shop.report_karat, shop, sales, karat)),
        ("payments-report.pdf", None),
    )
    for name, run in reports:
        path = os.path.join(folder, name)
        if not document_there(path):
            c.note("the report %s was not printed" % name)
        elif run:
            run(pdf_text(path))
        else:
            check_payments_report(c, db, path, day, by_step, steps)
    receipts = check_receipts(c, db, os.path.join(folder, "receipts"), steps, shop)
    check_receipt_pieces(c, folder, steps, shop)
    check_customer_screen(c, folder, steps, shop, by_step)
    return c.report("%d steps, %d receipts" % (len(steps), receipts),
                    "; the drawer should hold %s" % day.cash_should_have)


def main():
    return run_commands(sys.argv, {"count": (2, count), "check": (4, check)}, __doc__)


if __name__ == "__main__":
    sys.exit(main())
