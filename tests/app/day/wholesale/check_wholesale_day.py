#!/usr/bin/env python3
"""The wholesale day's own arithmetic: what the day should have left behind.

  check_wholesale_day.py total PLAN SHOP STEP
      Prints the total the order of that step comes to.
  check_wholesale_day.py tenders PLAN SHOP STEP
      Prints the cash installments of that step's order, one a line.
  check_wholesale_day.py pieces PLAN SHOP STEP
      Prints how many payment rows the payment on account of that step is
      saved as: one per open invoice it reaches, one for what stays on
      account.
  check_wholesale_day.py check PLAN SHOP DATABASE FOLDER
      Recomputes the day from the plan and the shop alone and compares it
      with the database (a SQLite file, or mariadb://user:password@host:port/
      name) and with the customer screen's figures read into FOLDER/
      screens.txt ("customer|name|figure=value|..." a line, the order
      history as Orders=number:total ..., newest first). Prints each
      difference, then what each customer owes on account and a last line
      with the number of comparisons; exits 1 when there is a difference.

Money is decimal, rounded half up to the cent. A customer's balance is what
the customer owes: sales, settled or on account, - returns - payments +
refunds. A payment on account goes to the customer's open invoices (orders
not settled that still ask for money), the oldest first, each up to what it
still asks; the rest stays on account.
"""

import os
import re
import sys
from decimal import Decimal

# The shop's day checker reads the shop, the database and the plan's lines
# the same way.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from daycheck import (NUMBER, ZERO, Checker, Database, cents, content_lines, document_there, fields,  # noqa: E402
                      money, pdf_text, read_screens as screen_figures, run_commands, totals_line)
from check_day import CASH, Shop, allocate_line_taxes, customer_names  # noqa: E402

ACTIVE = "COALESCE(isactive,'Y')<>'N'"
# The customer screen's summary rows, as the walk reads them.
SUMMARY = ("Sales", "Returns", "Payments", "Refunds", "Change", "Balance")


class Step:
    def __init__(self, line, shop):
        f = fields(line) + ["", ""]
        self.number, self.kind, self.customer = int(f[0]), f[1], f[2]
        if self.kind not in ("sale", "settled", "installments", "payment"):
            raise ValueError("step %d: unknown kind %s" % (self.number, self.kind))
        self.lines = []
        for part in filter(None, f[3].split(",")):
            sku, qty = part.split("x")
            if sku not in shop.products:
                raise ValueError("step %d sells an unknown SKU %s" % (self.number, sku))
            self.lines.append((sku, int(qty)))
        nets = [shop.price(sku) * qty for sku, qty in self.lines]
        self.nets = nets
        self.line_taxes = allocate_line_taxes(nets, shop.rate)
        self.subtotal = sum(nets, ZERO)
        self.tax = cents(self.subtotal * shop.rate / 100)
        self.total = self.subtotal + self.tax
        # The cash handed: on account, the whole total of a settled order, or
        # the installments on an order, "rest" the last of a total paid in
        # full and then settled.
        self.tenders = []
        self.settled = self.kind == "settled"
        if self.kind == "payment":
            self.tenders = [money(f[4].split("=", 1)[1])]
        elif self.kind == "settled":
            self.tenders = [self.total]
        elif self.kind == "installments":
            for part in f[4].split(","):
                value = part.split("=", 1)[1]
                self.settled = value == "rest"
                self.tenders.append(self.total - sum(self.tenders, ZERO) if self.settled else money(value))
        self.cash = sum(self.tenders, ZERO)

    @property
    def order(self):
        return self.kind != "payment"


def read_plan(path, shop):
    return [Step(line, shop) for line in content_lines(path)]


def allocate(steps):
    """Where the payments went: each order step's payments in the order they
    were saved, and each payment step's rows: (order step or None, amount)."""
    paid = {s.number: list(s.tenders) for s in steps if s.order}
    pieces = {}
    for step in steps:
        if step.kind != "payment":
            continue
        left = step.cash
        pieces[step.number] = []
        for order in steps:
            if not order.order or order.settled or order.customer != step.customer or order.number > step.number:
                continue
            take = min(left, order.total - sum(paid[order.number], ZERO))
            if take > 0:
                paid[order.number].append(take)
                pieces[step.number].append((order, take))
                left -= take
        if left > 0:
            pieces[step.number].append((None, left))
    return paid, pieces


class Figures:
    """A customer's figures from the plan: everything sold to the customer,
    settled or on account, everything the customer paid, and what the
    customer still owes. The day has no returns, no refunds and no change."""

    def __init__(self, steps, customer):
        mine = [s for s in steps if s.customer == customer]
        self.sales = sum((s.total for s in mine if s.order), ZERO)
        self.returns = ZERO
        self.payments = sum((s.cash for s in mine), ZERO)
        self.refunds = ZERO
        self.change = ZERO
        self.balance = self.sales - self.returns - self.payments + self.refunds + self.change

    def summary(self):
        return dict(zip(SUMMARY, (self.sales, self.returns, self.payments, self.refunds, self.change, self.balance)))


def customer_keys(db, shop):
    names = customer_names(db)
    return {name: uid for uid, known in names.items() for name in shop.customers if name in known}


def check_orders(c, db, steps, keys):
    orders = db.rows("SELECT qeluid, NativeID, OrderStatus, OrderTotal, CustomerID FROM OrderHeader WHERE %s "
                     "ORDER BY NativeID" % ACTIVE)
    planned = [s for s in steps if s.order]
    paid_by_order, _ = allocate(steps)
    c.same("orders stored", len(orders), len(planned))
    for step, (uid, native, status, total, customer) in zip(planned, orders):
        what = "step %d (order %s)" % (step.number, native)
        c.same(what + " status", status, "Settled" if step.settled else "New")
        c.same(what + " total", money(total), step.total)
        c.same(what + " customer", customer, keys.get(step.customer))
        lines = db.rows("SELECT Sku, OrderQuantity, UnitPrice, COALESCE(Tax1Amount,0)+COALESCE(Tax2Amount,0)+"
                        "COALESCE(Tax3Amount,0), CustomerID FROM OrderDetail WHERE OrderID=? AND %s "
                        "ORDER BY NativeID" % ACTIVE, uid)
        c.same(what + " lines", [(sku, int(Decimal(qty))) for sku, qty, _, _, _ in lines], step.lines)
        c.same(what + " line prices", [money(p) * int(Decimal(q)) for _, q, p, _, _ in lines], step.nets)
        c.same(what + " line taxes", [money(t) for _, _, _, t, _ in lines], step.line_taxes)
        c.same(what + " line customers", {k for *_, k in lines}, {keys.get(step.customer)})
        paid = db.rows("SELECT PaymentType, PaymentAmount FROM OrderPayment WHERE OrderID=? AND %s "
                       "ORDER BY NativeID" % ACTIVE, uid)
        c.same(what + " payments", [(k, money(a)) for k, a in paid],
               [(CASH, a) for a in paid_by_order[step.number]])


def check_payments(c, db, steps, keys):
    """What the payments on account left on account, in the order they were
    taken."""
    stored = db.rows("SELECT CustomerID, PaymentType, PaymentAmount, PaymentDate FROM OrderPayment "
                     "WHERE COALESCE(OrderID,'')='' AND %s ORDER BY NativeID" % ACTIVE)
    _, pieces = allocate(steps)
    planned = [(s, a) for s in steps if s.kind == "payment" for o, a in pieces[s.number] if o is None]
    c.same("payments on account stored", len(stored), len(planned))
    days = {d for *_, d in stored}
    c.same("the days of the payments on account", len(days), 1 if planned else 0)
    for (step, left), (customer, kind, amount, _) in zip(planned, stored):
        c.same("step %d payment on account (customer, type, amount)" % step.number,
               (customer, kind, money(amount)), (keys.get(step.customer), CASH, left))


def check_stored_balances(c, db, steps, keys):
    """The balance each customer's row keeps, moved by every saved order and
    payment."""
    for customer, uid in sorted(keys.items()):
        stored = db.rows("SELECT Balance FROM Customer WHERE qeluid=?", uid)
        c.same("the stored balance of %s" % customer, stored and money(stored[0][0]),
               Figures(steps, customer).balance)


def read_screens(folder):
    """The customer screens' figures: customer -> {figure: value}."""
    return {row: figures for (_, row), figures in screen_figures(folder).items()}


def screen_money(text):
    """A figure as the summary shows it ("(-) 12.34", "-5.00"), as cents."""
    text = (text or "").replace("(+)", "").replace("(-)", "").replace(",", "").strip()
    try:
        return money(text)
    except ArithmeticError:
        return text


def shown_orders(text):
    """The order history as read: "number:total" a row, newest first."""
    rows = []
    for part in (text or "").split():
        number, _, total = part.partition(":")
        rows.append((int(number) if number.isdigit() else number, screen_money(total)))
    return rows


def check_screens(c, folder, steps, shop):
    shown = read_screens(folder)
    numbered = list(enumerate((s for s in steps if s.order), 1))
    for customer in shop.customers:
        history = [(n, s.total) for n, s in reversed(numbered) if s.customer == customer]
        c.same("the order history of %s (order, total)" % customer,
               shown_orders(shown.get(customer, {}).get("Orders")), history)
        figures = Figures(steps, customer).summary()
        row = shown.get(customer, {})
        c.same("the customer screen of %s %s" % (customer, tuple(SUMMARY)),
               tuple(screen_money(row.get(k)) for k in SUMMARY), tuple(figures[k] for k in SUMMARY))


def customer_rows(text, shop):
    """The report's lines of the shop's customers: name -> the numbers after
    the name. The columns stand two spaces apart or more."""
    rows = {}
    for line in text.splitlines():
        cells = re.split(r"\s{2,}", line.strip())
        for i, cell in enumerate(cells):
            if cell in shop.customers:
                rows[cell] = [money(n) for n in re.findall(NUMBER, " ".join(cells[i + 1:]))]
    return rows


def report_text(folder, name, title):
    """A report printed at the close, or None when it is missing or is not
    that report."""
    path = os.path.join(folder, name)
    if not document_there(path):
        return None
    text = pdf_text(path)
    return text if title in text else None


def check_reports(c, folder, steps, shop):
    """The billing statements (every customer's balance and their total) and
    the customer balance sheet (each customer's figures)."""
    figures = {customer: Figures(steps, customer) for customer in shop.customers}
    billing = report_text(folder, "billing-report.pdf", "CUSTOMER BILLING SUMMARY")
    c.same("the billing statements printed", billing is not None, True)
    rows = customer_rows(billing or "", shop)
    for customer, f in figures.items():
        c.same("the billing statement of %s (balance)" % customer, rows.get(customer), [f.balance])
    totals = totals_line(billing or "")
    c.same("the billing statements' total balance", totals and [cents(t) for t in totals],
           [sum((f.balance for f in figures.values()), ZERO)])
    sheet = report_text(folder, "balance-report.pdf", "CUSTOMER SUMMARY REPORT")
    c.same("the customer balance sheet printed", sheet is not None, True)
    rows = customer_rows(sheet or "", shop)
    for customer, f in figures.items():
        c.same("the balance sheet of %s %s" % (customer, tuple(SUMMARY)), rows.get(customer),
               [f.sales, f.returns, f.payments, f.refunds, f.change, f.balance])


def check(plan, shop_path, database, folder):
    shop = Shop(shop_path)
    steps = read_plan(plan, shop)
    db = Database(database)
    c = Checker()
    keys = customer_keys(db, shop)
    c.same("the customers stored", sorted(keys), sorted(shop.customers))
    check_orders(c, db, steps, keys)
    check_payments(c, db, steps, keys)
    check_stored_balances(c, db, steps, keys)
    check_screens(c, folder, steps, shop)
    check_reports(c, folder, steps, shop)
    for customer in shop.customers:
        print("%s owes %s" % (customer, Figures(steps, customer).balance), file=sys.stderr)
    return c.report()


def step_of(steps, number):
    step = [s for s in steps if s.number == int(number)]
    if not step:
        sys.exit("no step %s in the plan" % number)
    return step[0]


def total(plan, shop_path, number):
    """Prints the total the plan gives step NUMBER."""
    print(step_of(read_plan(plan, Shop(shop_path)), number).total)
    return 0


def tenders(plan, shop_path, number):
    """Prints the cash installments of step NUMBER, one a line."""
    for amount in step_of(read_plan(plan, Shop(shop_path)), number).tenders:
        print(amount)
    return 0


def pieces(plan, shop_path, number):
    """Prints the number of rows the payment of step NUMBER is saved as."""
    steps = read_plan(plan, Shop(shop_path))
    step_of(steps, number)
    print(len(allocate(steps)[1].get(int(number), [])))
    return 0


if __name__ == "__main__":
    sys.exit(run_commands(sys.argv, {"total": (3, total), "tenders": (3, tenders), "pieces": (3, pieces),
                                     "check": (4, check)}, __doc__))
