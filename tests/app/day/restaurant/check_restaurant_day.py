#!/usr/bin/env python3
"""The restaurant day's own arithmetic: what the day should have left behind.

  check_restaurant_day.py count DAY SHOP
      What the cashier counts at the close, as shell assignments: the drawer
      (the cash it should hold less the shop's short), the card slips, the
      checks and the other non-cash tenders.
  check_restaurant_day.py check DAY SHOP DATABASE FOLDER
      Recomputes every order of the day (its lines, modifiers, tax, tip,
      payments and change), the tables, the kitchen's quantities and the shift,
      and compares them with the database (a SQLite file, or
      mariadb://user:password@host:port/name), the kitchen tickets
      (FOLDER/kitchen/NN.pdf, NN the event that printed it), the receipts
      (FOLDER/receipts/<order>.pdf), the printed reports (sales-report.pdf,
      payments-report.pdf), the shift screen's figures (shift-screen.txt),
      the orders the walk wrote down (day-orders.txt: "order|number") and
      what stood under each order's change (day-change.txt: "order|the
      status its ticket showed|whether its kitchen ticket had printed").
      Prints each difference; exits 1 when there is one.

Money is decimal, rounded half up to the cent.
"""

import collections
import os
import re
import sys
from decimal import Decimal

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from daycheck import (NUMBER, ZERO, Checker, Database, Till, cents, content_lines, document_there, fields,  # noqa: E402
                      money, pdf_text, run_commands, totals_line)
from check_day import CARD, CASH, check_shift_screen  # noqa: E402

TENDERS = {"cash": CASH, "card": CARD}
FREE = "Available"


class Shop(Till):
    def __init__(self, path):
        self.tables = collections.OrderedDict()
        self.items = collections.OrderedDict()
        self.modifiers = collections.OrderedDict()
        super().__init__(path)

    def line(self, f):
        if f[0] == "table":
            self.tables[f[1]] = (int(f[2]), int(f[3]), int(f[4]))
        elif f[0] == "item":
            self.items[f[1]] = {"name": f[2], "category": f[3], "price": money(f[4])}
        elif f[0] == "employee":
            self.employee = f[1]
        elif f[0] == "modifier":
            self.modifiers[f[2]] = {"category": f[1], "price": money(f[3])}


class Line:
    """An ordered item with its modifiers: (name, price) each."""

    def __init__(self, text, shop):
        parts = text.split("+")
        head, _, seat = parts[0].strip().partition("@")
        # The seat (or check) the line is for: the first unless given.
        self.seat = seat or "1"
        sku, qty = head.split("x")
        if sku not in shop.items:
            raise ValueError("an unknown SKU %s" % sku)
        self.sku, self.qty = sku, int(qty)
        self.name = shop.items[sku]["name"]
        self.price = shop.items[sku]["price"]
        self.modifiers = []
        for part in parts[1:]:
            name, _, price = part.strip().partition(":")
            if price:
                self.modifiers.append((name, money(price), True))
            elif name in shop.modifiers:
                self.modifiers.append((name, shop.modifiers[name]["price"], False))
            else:
                raise ValueError("an unknown modifier %s" % name)

    @property
    def net(self):
        # The modifiers are priced a unit of the item.
        return self.qty * (self.price + sum((p for _, p, _ in self.modifiers), ZERO))


def parse_lines(text, shop):
    return [Line(part, shop) for part in text.split(",") if part.strip()]


def parse_tenders(text):
    tenders = []
    for part in text.split(","):
        part = part.strip()
        if not part:
            continue
        word, value = part.split("=", 1)
        reference = None
        if ":" in value:
            reference, value = value.rsplit(":", 1)
        tenders.append((TENDERS[word], money(value), reference))
    return tenders


class Order:
    def __init__(self, key, kind, table=None):
        self.key, self.kind, self.table = key, kind, table
        self.guest, self.guests = "", 0
        self.lines = []
        self.tenders = []
        self.tip = ZERO
        self.fulfilled = collections.Counter()
        self.paid = False

    def totals(self, shop):
        self.subtotal = sum((l.net for l in self.lines), ZERO)
        self.tax = cents(self.subtotal * shop.rate / 100)
        self.total = self.subtotal + self.tax + self.tip
        self.handed = collections.Counter()
        for kind, amount, _ in self.tenders:
            self.handed[kind] += amount
        self.change = sum(self.handed.values(), ZERO) - self.total
        if self.change < 0:
            raise ValueError("order %s is paid %s short" % (self.key, -self.change))

    @property
    def ordered(self):
        units = collections.Counter()
        for l in self.lines:
            units[l.sku] += l.qty
        return units


class Day:
    """The day's events and what they come to."""

    def __init__(self, path, shop):
        self.orders = collections.OrderedDict()
        self.tickets = []  # (event number, order, the lines the ticket sends)
        self.tables = {name: [row, column, span] for name, (row, column, span) in shop.tables.items()}
        self.paid_in_turn = []
        for number, line in enumerate(content_lines(path), 1):
            f = fields(line)
            event = f[0]
            if event == "seat":
                order = self.orders.setdefault(f[1], Order(f[1], "DineIn", f[2]))
                order.guest, count = f[3].split(":")
                order.guests = int(count)
            elif event in ("order", "add"):
                order = self.orders[f[1]]
                new = parse_lines(f[3], shop)
                order.lines += new
                self.tickets.append((number, order, new))
            elif event == "delivery":
                order = self.orders.setdefault(f[1], Order(f[1], "Delivery"))
                order.lines = parse_lines(f[2], shop)
                order.tenders = parse_tenders(f[3])
                order.paid = True
                self.paid_in_turn.append(order)
                self.tickets.append((number, order, order.lines))
            elif event == "kitchen":
                order = self.orders[f[1]]
                for part in f[2].split(","):
                    sku, qty = part.strip().split("x")
                    order.fulfilled[sku] += int(qty)
            elif event == "move":
                row, column = f[2].split(":")
                self.tables[f[1]][0:2] = [int(row), int(column)]
            elif event == "pay":
                order = self.orders[f[1]]
                order.tenders = parse_tenders(f[3])
                order.tip = money(f[4]) if len(f) > 4 and f[4] else ZERO
                order.paid = True
                self.paid_in_turn.append(order)
            else:
                raise ValueError("an unknown event %s" % line)
        for order in self.orders.values():
            order.totals(shop)
            over = order.fulfilled - order.ordered
            if over:
                raise ValueError("order %s: the kitchen makes more than was ordered: %s" % (order.key, dict(over)))
        self.taken = collections.Counter()
        self.given = collections.Counter()
        for order in self.orders.values():
            self.taken.update(order.handed)
            if order.change:
                self.given[CASH] += order.change
        self.cash_should_have = shop.float + self.taken[CASH] - self.given[CASH]
        self.drawer = self.cash_should_have - shop.short


def count(day_path, shop_path):
    shop = Shop(shop_path)
    day = Day(day_path, shop)
    print("drawerCount=%s" % day.drawer)
    print("countedChecks=0.00")
    print("countedCards=%s" % cents(day.taken[CARD]))
    print("countedOther=0.00")
    return 0


# --- the comparisons -------------------------------------------------------

def written_orders(c, folder):
    path = os.path.join(folder, "day-orders.txt")
    if not os.path.exists(path):
        c.note("the walk wrote no order numbers (%s)" % path)
        return {}
    return dict(fields(line)[:2] for line in content_lines(path))


def check_orders(c, db, day, shop, numbers):
    """Every order against the day; its key and number by the day's name."""
    stored = {r[1]: r for r in db.rows(
        "SELECT qeluid, NativeID, OrderType, OrderStatus, OrderTotal, GratuityAmount, GratuityPaidToEmployeeNo "
        "FROM OrderHeader "
        "WHERE COALESCE(isactive,'Y')<>'N'")}
    c.same("orders stored", len(stored), len(day.orders))
    found = {}
    for order in day.orders.values():
        number = numbers.get(order.key)
        row = stored.get(number)
        if row is None:
            c.note("order %s: no stored order numbered %s" % (order.key, number))
            continue
        found[order.key] = row
        uid, _, kind, status, total, tip, employee = row
        what = "order %s" % order.key
        c.same(what + " type", kind, order.kind)
        c.same(what + " status", status, "Settled" if order.paid else "New")
        c.same(what + " total", money(total), order.total)
        c.same(what + " tip", money(tip) or ZERO, order.tip)
        if order.tip:
            c.same(what + " tip's employee", employee_name(db, employee), shop.employee)
        check_lines(c, db, what, uid, order, shop)
        check_money(c, db, what, uid, order)
    return found


def employee_name(db, key):
    rows = db.rows("SELECT FirstName, LastName FROM Employee WHERE qeluid=?", key or "")
    return "%s %s" % rows[0] if rows else None


def check_lines(c, db, what, uid, order, shop):
    lines = db.rows("SELECT qeluid, Sku, OrderQuantity, UnitPrice, AddOnsPricePerUnit, COALESCE(Tax1Amount,0)+"
                    "COALESCE(Tax2Amount,0)+COALESCE(Tax3Amount,0), COALESCE(OrderQuantityPrintedToKitchen,0), "
                    "COALESCE(FullfilledQuantity,0), SeatOrCheckNo FROM OrderDetail WHERE OrderID=? AND COALESCE(isactive,'Y')<>'N' "
                    "ORDER BY NativeID", uid)
    addons = collections.defaultdict(list)
    for detail, description, price in db.rows("SELECT OrderDetailID, Description, Price FROM OrderDetailAddOn "
                                              "WHERE OrderID=? AND COALESCE(isactive,'Y')<>'N' ORDER BY NativeID",
                                              uid):
        addons[detail].append((description, money(price)))
    found = [(sku, int(Decimal(qty)), money(price), seat, [a for a in addons.get(key, [])])
             for key, sku, qty, price, _, _, _, _, seat in lines]
    c.same(what + " lines (SKU, quantity, price, seat, modifiers)", found,
           [(l.sku, l.qty, l.price, l.seat, [(n, p) for n, p, _ in l.modifiers]) for l in order.lines])
    c.same(what + " modifiers a unit", [money(r[4]) or ZERO for r in lines],
           [sum((p for _, p, _ in l.modifiers), ZERO) for l in order.lines])
    c.same(what + " tax", sum((money(r[5]) for r in lines), ZERO), order.tax)
    sent = collections.Counter()
    done = collections.Counter()
    for r in lines:
        sent[r[1]] += int(Decimal(r[6]))
        done[r[1]] += int(Decimal(r[7]))
    c.same(what + " units sent to the kitchen", dict(sent), dict(order.ordered))
    c.same(what + " units the kitchen made", {k: v for k, v in done.items() if v}, dict(order.fulfilled))


def sums_by_type(db, table, amount, uid=None):
    where = "COALESCE(isactive,'Y')<>'N'" + (" AND OrderID=?" if uid else "")
    found = {}
    for kind, value in db.rows("SELECT PaymentType, SUM(%s) FROM %s WHERE %s GROUP BY PaymentType"
                               % (amount, table, where), *([uid] if uid else [])):
        if money(value):
            found[kind] = money(value)
    return found


def check_money(c, db, what, uid, order):
    c.same(what + " payments", sums_by_type(db, "OrderPayment", "PaymentAmount", uid),
           {k: v for k, v in order.handed.items() if v})
    c.same(what + " change", sums_by_type(db, "Refund", "RefundAmount", uid),
           {CASH: order.change} if order.change else {})


def check_tables(c, db, day):
    rows = db.rows("SELECT Name, StartRow, StartColumn, ColumnSpan, RowSpan, COALESCE(Status,''), "
                   "COALESCE(GuestName,''), COALESCE(GuestCount,0), COALESCE(OrderID,'') FROM FloorLayoutItem "
                   "WHERE COALESCE(isactive,'Y')<>'N'")
    c.same("the floor plan's tables", sorted(r[0] for r in rows), sorted(day.tables))
    for name, row, column, span, rows_spanned, status, guest, guests, order in rows:
        if name not in day.tables:
            continue
        c.same("table %s place (row, column, columns, rows)" % name,
               tuple(int(Decimal(v)) for v in (row, column, span, rows_spanned)), tuple(day.tables[name]) + (1,))
        # Every table is freed once its order is paid.
        c.same("table %s at the close (status, guest, guests, order)" % name,
               (status or FREE, guest, int(Decimal(guests)), order), (FREE, "", 0, ""))


def ticket_lines(text):
    """The item lines of a kitchen ticket: (quantity, name) and ("> ", modifier)."""
    found = []
    for line in text.splitlines():
        line = line.strip()
        m = re.fullmatch(r"(\d+)\s+(.+)", line)
        if line.startswith(">"):
            found.append((">", line[1:].strip()))
        elif m:
            found.append((int(m.group(1)), m.group(2).strip()))
    return found


def check_tickets(c, day, folder, stored, numbers):
    kitchen = os.path.join(folder, "kitchen")
    # A ticket's text may stand in place of its PDF.
    printed = sorted(re.sub(r"\.txt$", ".pdf", n) for n in os.listdir(kitchen) if re.search(r"\.(pdf|txt)$", n)) \
        if os.path.isdir(kitchen) else []
    c.same("kitchen tickets printed", printed, ["%02d.pdf" % n for n, _, _ in day.tickets])
    for number, order, lines in day.tickets:
        path = os.path.join(kitchen, "%02d.pdf" % number)
        if not document_there(path):
            continue
        text = pdf_text(path)
        what = "kitchen ticket %02d (order %s)" % (number, order.key)
        m = re.search(r"Order Number:\s*(\S+)", text)
        c.same(what + " order number", m.group(1) if m else None, numbers.get(order.key))
        m = re.search(r"Table:[ \t]*(\S*)", text)
        c.same(what + " table", m.group(1) if m and m.group(1) else None, order.table)
        expected = []
        for l in lines:
            expected.append((l.qty, l.name))
            expected += [(">", n) for n, _, _ in l.modifiers]
        c.same(what + " lines", ticket_lines(text), expected)


def check_receipts(c, day, folder):
    for order in day.orders.values():
        path = os.path.join(folder, "receipts", "%s.pdf" % order.key)
        if not order.paid:
            continue
        if not document_there(path):
            c.note("receipt of order %s was not printed" % order.key)
            continue
        text = pdf_text(path)
        figures = [("Subtotal", order.subtotal), ("Tax", order.tax), ("Total", order.total), ("Change", order.change)]
        if order.tip:
            figures.append(("Tip Amount", order.tip))
        for caption, value in figures:
            found = re.search(r"%s:\s*(%s)" % (caption, NUMBER), text)
            c.same("receipt %s %s" % (order.key, caption), money(found.group(1)) if found else None, value)


def check_change(c, day, folder):
    """The change of a paid order is told on its screen as soon as it is
    stored: the ticket shows it settled, its kitchen ticket not printed yet."""
    path = os.path.join(folder, "day-change.txt")
    told = [tuple(fields(line)[:3]) for line in content_lines(path)] if os.path.exists(path) else []
    c.same("the screen when the change is told (order, status, kitchen ticket printed)", told,
           [(o.key, "Settled", "no") for o in day.paid_in_turn if o.change])


def check_shift(c, db, day, shop, screen_file):
    card = cents(day.taken[CARD])
    # The tips of the orders paid in the shift, in its payments (the drawer
    # holds those paid in cash).
    tips = cents(sum((order.tip for order in day.orders.values() if order.paid), ZERO))
    expected = {"StartingTotal": shop.float, "CreditCardPayments": card, "NonCashPayments": card,
                "CashPayments": cents(day.taken[CASH]), "Refunds": ZERO, "ChangeGiven": cents(day.given[CASH]),
                "Paidouts": ZERO, "Tips": tips, "ShouldHave": day.cash_should_have, "Have": day.drawer,
                "ShortOver": day.drawer - day.cash_should_have, "GiftCertificates": ZERO,
                "NonCashShouldHave": card, "NonCashHave": card, "NonCashShortOver": ZERO}
    rows = db.rows("SELECT OutCreditCardPayments, OutCashPayments, OutCashRefunds, IsCheckedOut FROM CashierShift")
    c.same("shifts stored", len(rows), 1)
    for cards, cash, refunds, closed in rows[-1:]:
        c.same("the shift is closed", closed, "Y")
        c.same("the shift's card payments", money(cards), expected["CreditCardPayments"])
        c.same("the shift's cash payments", money(cash), expected["CashPayments"])
        c.same("the shift's cash refunds", money(refunds), expected["Refunds"] + expected["ChangeGiven"])
    check_shift_screen(c, screen_file, expected, non_cash_caption=False)


def check_sales_report(c, path, day, shop):
    text = pdf_text(path)
    sold = collections.Counter()
    for order in day.orders.values():
        if order.paid:
            for l in order.lines:
                sold[l.sku] += l.qty
    found = {}
    for line in text.splitlines():
        cells = re.split(r"\s{2,}", line.strip())
        if len(cells) >= 3 and cells[1] in shop.items:
            numbers = re.findall(NUMBER, " ".join(cells[2:]))
            if len(numbers) >= 6:
                found[cells[1]] = Decimal(numbers[-5])
    c.same("the sales report's quantities", found, {k: Decimal(v) for k, v in sold.items()})
    totals = totals_line(text)
    c.same("the sales report's total sales", totals[0] if totals else None,
           cents(sum((o.subtotal + o.tax for o in day.orders.values() if o.paid), ZERO)))


def check_payments_report(c, db, path, day, numbers):
    text = pdf_text(path)
    methods = dict(db.rows("SELECT Name, PaymentType FROM PaymentMethod"))
    names = sorted(methods, key=len, reverse=True)
    pattern = re.compile(r"^\s*\d\d/\d\d/\d{4}.*?\s(\d+)\s+(%s)\s.*?(%s)\s*$"
                         % ("|".join(re.escape(n) for n in names), NUMBER))
    per_order = collections.Counter()
    for line in text.splitlines():
        m = pattern.match(line)
        if m:
            per_order[(m.group(1), methods[m.group(2)])] += money(m.group(3))
    expected = collections.Counter()
    for order in day.orders.values():
        for kind, amount in order.handed.items():
            expected[(numbers.get(order.key, "?"), kind)] += amount
    c.same("the payments report by order and tender", dict(per_order), dict(expected))
    totals = totals_line(text)
    c.same("the payments report's total", totals[-1] if totals else None, cents(sum(day.taken.values(), ZERO)))


def check(day_path, shop_path, database, folder):
    shop = Shop(shop_path)
    day = Day(day_path, shop)
    db = Database(database)
    c = Checker()
    numbers = written_orders(c, folder)
    stored = check_orders(c, db, day, shop, numbers)
    c.same("the day's payments by tender", sums_by_type(db, "OrderPayment", "PaymentAmount"),
           {k: v for k, v in day.taken.items() if v})
    c.same("the day's change by tender", sums_by_type(db, "Refund", "RefundAmount"),
           {k: v for k, v in day.given.items() if v})
    check_tables(c, db, day)
    check_tickets(c, day, folder, stored, numbers)
    check_receipts(c, day, folder)
    check_change(c, day, folder)
    check_shift(c, db, day, shop, os.path.join(folder, "shift-screen.txt"))
    for name, run in (("sales-report.pdf", lambda p: check_sales_report(c, p, day, shop)),
                      ("payments-report.pdf", lambda p: check_payments_report(c, db, p, day, numbers))):
        path = os.path.join(folder, name)
        if document_there(path):
            run(path)
        else:
            c.note("the report %s was not printed" % name)
    return c.report("%d orders, %d kitchen tickets" % (len(day.orders), len(day.tickets)),
                    "; the drawer should hold %s" % day.cash_should_have)


if __name__ == "__main__":
    sys.exit(run_commands(sys.argv, {"count": (2, count), "check": (4, check)}, __doc__))
