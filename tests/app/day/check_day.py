#!/usr/bin/env python3
"""The day test's own arithmetic: what a shop's day should have left behind.

  check_day.py count PLAN SHOP
      What the cashier counts at the close, as shell assignments: the drawer
      (the cash it should hold less the shop's short), the checks, the card
      slips and the other non-cash tenders.
  check_day.py check PLAN SHOP DATABASE FOLDER
      Recomputes every order of the plan, the day's tenders, the shift and the
      stock, and compares them with the database (a SQLite file, or
      mariadb://user:password@host:port/name), the printed reports in FOLDER
      (stock-report.pdf, sales-report.pdf, payments-report.pdf, receipts/NN.pdf)
      and the shift screen's figures read into FOLDER/shift-screen.txt.
      A document's text may stand in FOLDER in place of its PDF, as NAME.txt.
      Prints each difference; exits 1 when there is one.

Money is decimal, rounded half up to the cent.
"""

import collections
import os
import re
import sys
from decimal import Decimal

from daycheck import (NUMBER, ZERO, Checker, Database, Till, cents, content_lines, document_there, fields, money, pdf_text,
                      run_commands, totals_line)

CASH, CHECK, CARD, GIFT = "Cash", "Check", "CreditCard", "GiftCard"
# The plan's tender words and the payment types the program stores.
TENDERS = {"cash": CASH, "check": CHECK, "card": CARD, "gift": GIFT}
WALK_IN = "walkin"
# The customer key the program stores on a walk-in customer's order.
WALK_IN_KEY = "99999999"
# The product the program sells gift certificates as.
CERTIFICATE_SKU = "giftcard"
# The steps of a layaway: its items placed with a first payment, paid for in
# parts, then handed over (a sale its payments pay) or cancelled (each
# payment given back as a refund, the item kept as removed); and a rental
# that comes back by its serial number. Only the hand-over makes an order.
LAYAWAY_STEPS = ("layaway", "layaway-pay", "layaway-cancel")
NO_ORDER_STEPS = LAYAWAY_STEPS + ("rental-return",)
# The kinds of step whose lines leave the shop sold.
SELLING_STEPS = ("sale", "handover", "rent")


# --- the shop and the plan -------------------------------------------------

class Shop(Till):
    def __init__(self, path):
        self.products = collections.OrderedDict()
        # The products rented out by their serial number, and the costs of
        # the products that have one.
        self.rentals = collections.OrderedDict()
        self.costs = {}
        self.customers = []
        # The steps whose receipt is printed.
        self.receipts = []
        super().__init__(path)

    def line(self, f):
        if f[0] == "product":
            self.products[f[1]] = {"name": f[2], "price": money(f[3]), "start": int(f[4])}
        elif f[0] == "rental":
            self.rentals[f[1]] = {"name": f[2], "price": money(f[3]), "serial": f[5]}
            self.costs[f[1]] = money(f[4])
        elif f[0] == "cost":
            self.costs[f[1]] = money(f[2])
        elif f[0] == "customer":
            self.customers.append(f[1])
        elif f[0] == "receipts":
            self.receipts = [int(n) for n in f[1].split()]

    def knows(self, sku):
        return sku in self.products or sku in self.rentals

    def price(self, sku):
        return (self.products.get(sku) or self.rentals[sku])["price"]

    def cost(self, sku):
        return self.costs.get(sku, ZERO)

    def name(self, sku):
        return (self.products.get(sku) or self.rentals[sku])["name"]


class Step:
    """One line of the plan and what it should come to."""

    def __init__(self, line, shop):
        f = fields(line)
        if len(f) != 5:
            raise ValueError("a plan line has five fields: %s" % line)
        self.number = int(f[0])
        self.kind, self.customer = f[1], f[2]
        self.of = None
        self.certificate = None
        self.lines = []
        for part in re.split(r"[,\s]+", f[3]):
            if not part:
                continue
            if part.startswith("of="):
                self.of = int(part[3:].lstrip("#"))
            elif part.startswith("GC:"):
                self.certificate = money(part[3:])
            else:
                sku, qty = part.split("x")
                if not shop.knows(sku) or (sku in shop.rentals) != (self.kind in ("rent", "rental-return")):
                    raise ValueError("step %d sells an unknown SKU %s" % (self.number, sku))
                self.lines.append((sku, int(qty)))
        if self.kind == "layaway" and len(self.lines) != 1:
            raise ValueError("step %d places one item on layaway" % self.number)
        self.tenders = []
        for part in f[4].split(","):
            part = part.strip()
            if not part or "=" not in part:
                continue
            word, value = part.split("=", 1)
            reference = None
            if ":" in value:
                reference, value = value.rsplit(":", 1)
            self.tenders.append((TENDERS[word.strip()], money(value), reference))
        self.price_lines(shop)
        self.handed = collections.Counter()
        for kind, amount, _ in self.tenders:
            self.handed[kind] += amount
        # The payments stored on the step's order: those handed over at the
        # step (a hand-over's are its layaway's, see take_layaway).
        self.paid = self.handed
        self.refunds = collections.Counter()
        self.change = ZERO
        if self.kind in ("sale", "giftcert", "void-paid", "rent"):
            self.change = sum(self.handed.values(), ZERO) - self.total
            if self.change < 0:
                raise ValueError("step %d is paid %s short" % (self.number, -self.change))
            if self.change:
                self.refunds[CASH] += self.change
        if self.kind == "return":
            self.refunds[CASH] += self.total
        if self.kind == "void-paid":
            for kind, kept in kept_of_payments(self.handed, self.change).items():
                self.refunds[kind] += kept
        if self.kind in ("return", "held-void"):
            self.handed.clear()

    def price_lines(self, shop):
        if self.certificate is not None:
            self.subtotal, self.tax = self.certificate, ZERO
        else:
            nets = [shop.price(sku) * qty for sku, qty in self.lines]
            self.subtotal = sum(nets, ZERO)
            self.tax = cents(sum(nets, ZERO) * shop.rate / 100)
        self.total = self.subtotal + self.tax

    def take_layaway(self, layaway, steps, shop):
        """A step on the layaway that step placed: its items, and what was
        paid on it up to this step. A hand-over's order is paid by all of
        it; a cancellation gives each payment back by its tender."""
        self.layaway = layaway
        self.lines = layaway.lines
        self.price_lines(shop)
        if self.kind == "layaway-pay":
            return
        paid = collections.Counter()
        for s in steps[layaway.number - 1:self.number - 1]:
            if s is layaway or getattr(s, "layaway", None) is layaway:
                paid.update(s.handed)
        if self.kind == "handover":
            self.paid = paid
        elif self.kind == "layaway-cancel":
            self.refunds = paid

    @property
    def makes_order(self):
        return self.kind not in NO_ORDER_STEPS

    @property
    def settled(self):
        return self.kind in ("sale", "giftcert", "return", "handover", "rent")

    @property
    def sign(self):
        return -1 if self.kind == "return" else 1


def kept_of_payments(handed, change):
    """What each tender kept of an order once its change was given: change comes
    off the cash first, then off the other tenders that are not cards, then off
    the cards."""
    kept = dict(handed)
    left = change
    order = [CASH] + sorted(k for k in kept if k not in (CASH, CARD)) + [CARD]
    for kind in order:
        if kind in kept and left:
            taken = min(kept[kind], left)
            kept[kind] -= taken
            left -= taken
    return {k: v for k, v in kept.items() if v}


def read_plan(path, shop):
    steps = [Step(line, shop) for line in content_lines(path)]
    numbers = [s.number for s in steps]
    if numbers != list(range(1, len(steps) + 1)):
        raise ValueError("the plan's steps are not numbered 1, 2, 3 ...: %s" % numbers)
    for step in steps:
        if step.kind in ("layaway-pay", "layaway-cancel", "handover"):
            if not step.of or step.of >= step.number or steps[step.of - 1].kind != "layaway":
                raise ValueError("step %d is not on a layaway placed before it" % step.number)
            step.take_layaway(steps[step.of - 1], steps, shop)
    return steps


def makes_order(step):
    """Whether the step makes an order of its own (the steps of the other
    days' plans all do)."""
    return getattr(step, "makes_order", True)


def order_payments(step):
    """The payments stored on the step's order, by tender."""
    return getattr(step, "paid", step.handed)


class Day:
    """The plan's totals."""

    def __init__(self, steps, shop):
        self.taken = collections.Counter()
        self.given = collections.Counter()
        self.sold = collections.Counter()
        self.returned = collections.Counter()
        # The layaway payments given back: their rows stay among the money
        # the shift took, out of the payments still standing.
        self.withdrawn = collections.Counter()
        for s in steps:
            self.taken.update(s.handed)
            self.given.update(s.refunds)
            if s.kind == "layaway-cancel":
                self.withdrawn.update(s.refunds)
            if s.kind in SELLING_STEPS:
                for sku, qty in s.lines:
                    self.sold[sku] += qty
            elif s.kind == "return":
                for sku, qty in s.lines:
                    self.returned[sku] += qty
        # Of the cash given back, the change handed back on sales (the rest
        # are refunds: returns and voids).
        self.change = sum((s.change for s in steps), ZERO)
        self.cash_should_have = shop.float + self.taken[CASH] - self.given[CASH]
        self.drawer = self.cash_should_have - shop.short
        self.non_cash = sum((v for k, v in self.taken.items() if k != CASH), ZERO)
        # Certificates taken in payment: no money to hand in at the close;
        # checks given back are no longer there (a card's money goes back
        # at its gateway).
        self.checks_given = sum((v for k, v in self.given.items() if k not in (CASH, CARD, GIFT)), ZERO)
        self.non_cash_to_hold = self.non_cash - self.taken[GIFT] - self.checks_given

    def stock(self, shop, sku):
        return shop.products[sku]["start"] - self.sold[sku] + self.returned[sku]

    def standing(self):
        """The payments still standing by tender: those taken, less the
        layaway payments given back."""
        return {k: v - self.withdrawn[k] for k, v in self.taken.items() if v - self.withdrawn[k]}


def count(plan, shop_path):
    shop = Shop(shop_path)
    return print_counts(Day(read_plan(plan, shop), shop))


def print_counts(day):
    """The day's counts at the close as shell assignments."""
    other = sum((v for k, v in day.taken.items() if k not in (CASH, CHECK, CARD, GIFT)), ZERO)
    print("drawerCount=%s" % day.drawer)
    print("countedChecks=%s" % cents(day.taken[CHECK] - day.given[CHECK]))
    print("countedCards=%s" % cents(day.taken[CARD]))
    print("countedOther=%s" % cents(other))
    return 0


# --- the comparisons -------------------------------------------------------

def allocate_line_taxes(nets, rate):
    """The taxes of an order's lines: each rounded to the cent, the cents the
    order's own rounding differs by on the line of the largest tax."""
    exact = [net * rate / 100 for net in nets]
    taxes = [cents(t) for t in exact]
    if exact:
        difference = cents(sum(exact, Decimal(0))) - sum(taxes, ZERO)
        largest = max(range(len(exact)), key=lambda i: (abs(exact[i]), -i))
        taxes[largest] += difference
    return taxes


def customer_names(db):
    names = {}
    for uid, name, first, last in db.rows("SELECT qeluid, Name, FirstName, LastName FROM Customer"):
        names[uid] = {n.strip() for n in (name or "", "%s %s" % (first or "", last or "")) if n.strip()}
    return names


def orders_of_steps(c, orders, steps, numbers_file):
    """The order each step made: as the walk wrote them down ("step|order
    number" a line), else one order a step in the order they were stored."""
    if not os.path.exists(numbers_file):
        return list(zip(steps, orders))
    by_number = {o[1]: o for o in orders}
    written = dict(fields(line)[:2] for line in content_lines(numbers_file))
    pairs = []
    for step in steps:
        order = by_number.get(written.get(str(step.number)))
        if order is None:
            c.note("step %d: no stored order numbered %s" % (step.number, written.get(str(step.number))))
        else:
            pairs.append((step, order))
    c.same("orders stored that no step made", sorted(set(by_number) - {o[1] for _, o in pairs}, key=int), [])
    return pairs


def check_orders(c, db, steps, shop, numbers_file):
    """Every order against its step; the lines of the settled orders with the
    taxes they should carry, for the sales report."""
    orders = db.rows("SELECT qeluid, NativeID, OrderStatus, OrderTotal, CustomerID FROM OrderHeader "
                     "WHERE COALESCE(isactive,'Y')<>'N' ORDER BY NativeID")
    steps = [s for s in steps if makes_order(s)]
    c.same("orders stored", len(orders), len(steps))
    names = customer_names(db)
    by_step = {}
    report_lines = []
    for step, (uid, native, status, total, customer) in orders_of_steps(c, orders, steps, numbers_file):
        what = "step %d (order %s, %s)" % (step.number, native, step.kind)
        by_step[step.number] = (uid, native)
        c.same(what + " status", status, "Settled" if step.settled else "Voided")
        c.same(what + " total", money(total), step.sign * step.total)
        if step.customer == WALK_IN:
            c.same(what + " customer", customer, WALK_IN_KEY)
        else:
            c.same(what + " customer", step.customer in names.get(customer, set()), True)
        lines = db.rows("SELECT Sku, OrderQuantity, UnitPrice, COALESCE(Tax1Amount,0)+COALESCE(Tax2Amount,0)+"
                        "COALESCE(Tax3Amount,0), ItemType, GiftCertificateID FROM OrderDetail WHERE OrderID=? "
                        "AND COALESCE(isactive,'Y')<>'N' ORDER BY NativeID", uid)
        if step.certificate is not None:
            c.same(what + " lines", len(lines), 1)
            for sku, qty, price, tax, item, gc in lines:
                c.same(what + " certificate line", (money(price) * int(Decimal(qty)), money(tax)),
                       (step.certificate, ZERO))
                check_certificate(c, db, what, gc, step, steps)
        else:
            stored = collections.Counter()
            for sku, qty, price, tax, item, gc in lines:
                stored[sku] += int(Decimal(qty))
                c.same("%s line %s price" % (what, sku), money(price), shop.price(sku) if shop.knows(sku) else None)
                c.same("%s line %s kind" % (what, sku), item == "RETURN", step.kind == "return")
            c.same(what + " lines", dict(stored), dict(collections.Counter(dict(step.lines))))
            known = [l for l in lines if shop.knows(l[0])]
            nets = [shop.price(l[0]) * int(Decimal(l[1])) for l in known]
            taxes = allocate_line_taxes(nets, shop.rate)
            c.same(what + " tax", sum((money(l[3]) for l in known), ZERO), step.tax)
            c.same(what + " line taxes", [money(l[3]) for l in known], taxes)
            if step.settled:
                report_lines += [(l[0], step.kind == "return", int(Decimal(l[1])), n + t)
                                 for l, n, t in zip(known, nets, taxes)]
        check_money_of_order(c, db, what, uid, step)
    return by_step, report_lines


def flag(text):
    return (text or "").strip().upper() in ("Y", "1", "TRUE")


def ending_of(layaway, steps):
    """The step that handed the layaway over or cancelled it, or None."""
    return next((s for s in steps if getattr(s, "layaway", None) is layaway
                 and s.kind in ("handover", "layaway-cancel")), None)


def check_layaways(c, db, steps, shop, by_step):
    """Each layaway of the plan as its screens left it: its item priced and
    taxed as its sale would be, its payments, and what became of it: handed
    over as the order of its hand-over step, whose payments they are, or
    cancelled, each payment given back as a refund of its method and the
    item kept as removed."""
    names = customer_names(db)
    items = db.rows("SELECT qeluid, CustomerID, Sku, OrderQuantity, UnitPrice, Tax1Rate, COALESCE(Tax1Amount,0)+"
                    "COALESCE(Tax2Amount,0)+COALESCE(Tax3Amount,0), ItemTotal, PaymentsTotal, COALESCE(Status,''), "
                    "COALESCE(OrderID,''), COALESCE(isactive,'Y') FROM Layaway ORDER BY NativeID")
    placed = [s for s in steps if s.kind == "layaway"]
    c.same("layaway items stored", len(items), len(placed))
    for step, (uid, customer, sku, qty, price, rate, tax, total, paid, status, order, active) in zip(placed, items):
        what = "layaway of step %d" % step.number
        end = ending_of(step, steps)
        handed = end is not None and end.kind == "handover"
        cancelled = end is not None and end.kind == "layaway-cancel"
        sale = by_step.get(end.number, ("", ""))[0] if handed else ""
        taken = collections.Counter()
        for s in steps:
            if s is step or (s.kind == "layaway-pay" and s.layaway is step):
                taken.update(s.handed)
        c.same(what + " customer", step.customer in names.get(customer, set()), True)
        c.same(what + " item", (sku, int(Decimal(qty))), step.lines[0])
        c.same(what + " price and rate", (money(price), Decimal(rate or 0)), (shop.price(sku), shop.rate))
        c.same(what + " tax", money(tax), step.tax)
        c.same(what + " total", money(total), step.total)
        c.same(what + " paid", money(paid), ZERO if cancelled else sum(taken.values(), ZERO))
        c.same(what + " status", (status, active),
               ("Handed Over", "Y") if handed else ("Removed", "N") if cancelled else ("", "Y"))
        c.same(what + " sale", order, sale)
        payments = db.rows("SELECT PaymentType, PaymentAmount, COALESCE(isactive,'Y'), COALESCE(OrderID,'') FROM "
                           "OrderPayment WHERE LayawayItemID=?", uid)
        standing, given_back = collections.Counter(), collections.Counter()
        for kind, amount, is_active, paid_order in payments:
            (given_back if is_active == "N" else standing)[kind] += money(amount)
        c.same(what + " payments standing", dict(standing), {} if cancelled else dict(taken))
        c.same(what + " payments given back", dict(given_back), dict(taken) if cancelled else {})
        c.same(what + " payments' order", sorted({p[3] or "none" for p in payments if p[2] != "N"}),
               [] if cancelled else [sale or "none"])
        refunds = collections.Counter()
        for kind, amount, note in db.rows("SELECT PaymentType, RefundAmount, Note FROM Refund WHERE LayawayItemID=? "
                                          "AND COALESCE(isactive,'Y')<>'N'", uid):
            refunds[kind] += money(amount)
        c.same(what + " refunds", dict(refunds), dict(taken) if cancelled else {})
        if handed:
            c.same(what + " sale's reference", db.rows("SELECT ReferenceType, ReferenceID FROM OrderHeader WHERE "
                                                      "qeluid=?", sale), [("LAYAWAY", uid)])


def check_costs(c, db, steps, shop, by_step):
    """The cost of every line a step sold: the product's."""
    for step in steps:
        if step.kind not in SELLING_STEPS or step.number not in by_step:
            continue
        uid, native = by_step[step.number]
        for sku, cost in db.rows("SELECT Sku, ProductCost FROM OrderDetail WHERE OrderID=? AND "
                                 "COALESCE(isactive,'Y')<>'N'", uid):
            c.same("step %d (order %s, %s) line %s cost" % (step.number, native, step.kind, sku), money(cost),
                   shop.cost(sku))


def check_rentals(c, db, steps, shop, by_step):
    """Each rental product's part as its rentals left it: rented out to the
    customer of the step that rented it, back in stock once returned with a
    line of the rental history (no late fee); the product's stock is not
    moved by a rental."""
    names = customer_names(db)
    for sku, rental in shop.rentals.items():
        out = [s for s in steps if s.kind == "rent" and sku in dict(s.lines)]
        back = [s for s in steps if s.kind == "rental-return" and sku in dict(s.lines)]
        what = "rental %s" % sku
        parts = db.rows("SELECT p.SerialNumber, p.IsInStock, COALESCE(p.RentedByCustomerID,''), "
                        "COALESCE(p.RentalStartDateTime,''), COALESCE(p.RentalLastReturnDateTime,'') FROM ProductPart p "
                        "JOIN Product d ON d.qeluid=p.ProductID WHERE d.Sku=? AND COALESCE(p.isactive,'Y')<>'N' AND "
                        "COALESCE(d.isactive,'Y')<>'N'", sku)
        c.same(what + " serial numbers", [p[0] for p in parts], [rental["serial"]])
        stock = db.rows("SELECT CurrentInventory FROM Product WHERE Sku=? AND COALESCE(isactive,'Y')<>'N'", sku)
        c.same(what + " stock", [Decimal(v or 0) for (v,) in stock], [Decimal(0)])
        history = db.rows("SELECT SerialNumber, RentedByCustomerID, RentalDateTime, RentalReturnDateTime, "
                          "RentalLateFeeAmount FROM ProductRentalHistory WHERE COALESCE(isactive,'Y')<>'N' "
                          "ORDER BY NativeID")
        c.same(what + " returns in the rental history", len(history), len(back))
        for serial, in_stock, renter, start, returned in parts[:1]:
            c.same(what + " in stock", flag(in_stock), len(back) >= len(out))
            c.same(what + " renter", bool(out) and out[-1].customer in names.get(renter, set()), bool(out))
            c.same(what + " rented and returned", (bool(start), bool(back) and returned >= start),
                   (bool(out), bool(back)))
            for row in history[-1:]:
                c.same(what + " rental history", (row[0], row[1], row[2], row[3], money(row[4])),
                       (serial, renter, start, returned, ZERO))
        for step in out:
            if step.number in by_step:
                uid, native = by_step[step.number]
                c.same("step %d (order %s, rent) part" % (step.number, native),
                       [(serial, Decimal(part or 0), Decimal(moved or 0)) for serial, part, moved in db.rows(
                           "SELECT SerialNumber, PartStockMoved, StockMovedQuantity FROM OrderDetail WHERE OrderID=? "
                           "AND Sku=?", uid, sku)], [(rental["serial"], Decimal(-1), Decimal(0))])


def sums_by_type(db, table, amount, uid):
    found = collections.Counter()
    for kind, value in db.rows("SELECT PaymentType, SUM(%s) FROM %s WHERE OrderID=? AND COALESCE(isactive,'Y')"
                               "<>'N' GROUP BY PaymentType" % (amount, table), uid):
        if money(value):
            found[kind] += money(value)
    return found


def check_money_of_order(c, db, what, uid, step):
    c.same(what + " payments", dict(sums_by_type(db, "OrderPayment", "PaymentAmount", uid)),
           {k: v for k, v in order_payments(step).items() if v})
    c.same(what + " refunds", dict(sums_by_type(db, "Refund", "RefundAmount", uid)),
           {k: v for k, v in step.refunds.items() if v})


def check_certificate(c, db, what, gc, step, steps):
    rows = db.rows("SELECT PurchaseValue, Value FROM GiftCertificate WHERE qeluid=?", gc or "")
    c.same(what + " certificate stored", len(rows), 1)
    spent = sum((amount for s in steps for kind, amount, ref in s.tenders
                 if kind == GIFT and ref and ref.lstrip("#") == str(step.number)
                 and s.kind != "held-void"), ZERO)
    # A voided paid order gave its certificate payment back.
    spent -= sum((amount for s in steps if s.kind == "void-paid" for kind, amount, ref in s.tenders
                  if kind == GIFT and ref and ref.lstrip("#") == str(step.number)), ZERO)
    for bought, value in rows:
        c.same(what + " certificate value", (money(bought), money(value)), (step.certificate, step.certificate))
    # What it was spent on: the gift-card payments that carry its number's
    # hash, of the orders not voided.
    used = db.rows("SELECT SUM(p.PaymentAmount) FROM OrderPayment p JOIN GiftCertificate g ON "
                   "p.ReferenceHash=g.CertificateNumberHash JOIN OrderHeader o ON o.qeluid=p.OrderID WHERE "
                   "g.qeluid=? AND p.PaymentType=? AND o.OrderStatus<>'Voided' AND COALESCE(p.isactive,'Y')<>'N'",
                   gc or "", GIFT)
    c.same(what + " certificate spent", money(used[0][0]) or ZERO, spent)


def check_day_tenders(c, db, day):
    def day_sums(table, amount):
        return {k: money(v) for k, v in db.rows("SELECT PaymentType, SUM(%s) FROM %s WHERE COALESCE(isactive,'Y')"
                                               "<>'N' GROUP BY PaymentType" % (amount, table)) if money(v)}
    c.same("the day's payments by tender", day_sums("OrderPayment", "PaymentAmount"), day.standing())
    c.same("the day's refunds by tender", day_sums("Refund", "RefundAmount"),
           {k: v for k, v in day.given.items() if v})


def check_stock(c, db, day, shop):
    stored = dict(db.rows("SELECT Sku, CurrentInventory FROM Product WHERE COALESCE(isactive,'Y')<>'N'"))
    for sku in shop.products:
        value = stored.get(sku)
        c.same("stock of %s" % sku, None if value is None else Decimal(value), Decimal(day.stock(shop, sku)))


def expected_shift(day, shop):
    return {
        "StartingTotal": shop.float,
        "CreditCardPayments": cents(day.taken[CARD]),
        "NonCashPayments": day.non_cash,
        "CashPayments": cents(day.taken[CASH]),
        "Refunds": cents(day.given[CASH] - day.change),
        "ChangeGiven": cents(day.change),
        "Paidouts": ZERO,
        "Tips": ZERO,
        "ShouldHave": day.cash_should_have,
        "Have": day.drawer,
        "ShortOver": day.drawer - day.cash_should_have,
        "GiftCertificates": cents(day.taken[GIFT]),
        "NonCashShouldHave": day.non_cash_to_hold,
        "NonCashHave": day.non_cash_to_hold,
        "NonCashShortOver": ZERO,
    }


def difference_caption(prefix, value):
    return prefix + ("Over:" if value > 0 else "Short:" if value < 0 else "Over/Short:")


def check_shift(c, db, day, shop, screen_file):
    expected = expected_shift(day, shop)
    rows = db.rows("SELECT InAdditionalAmount, OutAmountOther, OutAmountCreditCards, OutAmountChecks, "
                   "OutAmountNonCash, OutCreditCardPayments, OutOtherNonCashPayments, OutCashPayments, "
                   "OutCashRefunds, OutCashPaidouts, OutTips, IsCheckedOut, "
                   + ", ".join("InDenomination%d, InDenomination%dCount, OutDenomination%d, OutDenomination%dCount"
                               % (i, i, i, i) for i in range(1, 13))
                   + " FROM CashierShift ORDER BY NativeID")
    c.same("shifts stored", len(rows), 1)
    for row in rows[-1:]:
        counted = [Decimal(row[12 + 4 * i] or 0) * Decimal(row[13 + 4 * i] or 0) for i in range(12)]
        start = money(row[0]) + cents(sum(counted, Decimal(0)))
        have = money(row[1]) + cents(sum((Decimal(row[14 + 4 * i] or 0) * Decimal(row[15 + 4 * i] or 0)
                                          for i in range(12)), Decimal(0)))
        c.same("the shift is closed", row[11], "Y")
        c.same("the shift's starting cash", start, expected["StartingTotal"])
        c.same("the shift's counted cash", have, expected["Have"])
        c.same("the shift's counted non-cash", money(row[2]) + money(row[3]) + money(row[4]), expected["NonCashHave"])
        c.same("the shift's card payments", money(row[5]), expected["CreditCardPayments"])
        # Stored as the screen shows it: every payment not in cash.
        c.same("the shift's non-cash payments", money(row[6]), expected["NonCashPayments"])
        c.same("the shift's cash payments", money(row[7]), expected["CashPayments"])
        # Stored as all the cash given back: the refunds and the change.
        c.same("the shift's cash refunds", money(row[8]), expected["Refunds"] + expected["ChangeGiven"])
        c.same("the shift's paid-outs", money(row[9]), expected["Paidouts"])
        c.same("the shift's tips", money(row[10]), expected["Tips"])
    # The should-have and the short/over are the program's own arithmetic,
    # which only the screen shows: they are compared there, with the plan's.
    check_shift_screen(c, screen_file, expected)


def check_shift_screen(c, screen_file, expected, non_cash_caption=True):
    """The shift screen's figures as the walk read them ("Name=value" a line)
    against the expected ones, and its short/over caption (and the non-cash
    one, where asked)."""
    if not os.path.exists(screen_file):
        c.note("the shift screen's figures were not read (%s)" % screen_file)
        return
    screen = {}
    for line in content_lines(screen_file):
        name, _, value = line.partition("=")
        screen[name] = value.strip()
    for name, value in expected.items():
        shown = screen.get(name)
        try:
            shown = money(shown)
        except ArithmeticError:
            pass
        c.same("the shift screen's %s" % name, shown, value)
    c.same("the shift screen's short/over caption", screen.get("ShortOverCaption"),
           difference_caption("", expected["ShortOver"]))
    if non_cash_caption:
        c.same("the shift screen's non-cash short/over caption", screen.get("NonCashShortOverCaption"),
               difference_caption("Non-Cash ", expected["NonCashShortOver"]))


def product_rows(text, shop, columns):
    """The report's lines of the shop's products and of the gift certificate:
    SKU -> the numbers after it. The columns stand two spaces apart or more."""
    rows = {}
    lines = text.splitlines()
    for number, line in enumerate(lines):
        cells = re.split(r"\s{2,}", line.strip())
        # A long SKU pushes the row's figures onto the next line.
        if len(cells) == 2 and number + 1 < len(lines) and shop.knows(cells[1]):
            cells += re.split(r"\s{2,}", lines[number + 1].strip())
        if len(cells) < 2 or (not shop.knows(cells[1]) and cells[1] != CERTIFICATE_SKU):
            continue
        numbers = re.findall(NUMBER, " ".join(cells[2:]))
        if len(numbers) >= columns:
            rows[cells[1]] = [Decimal(n.replace(",", "")) for n in numbers[-columns:]]
        if shop.knows(cells[1]) and cells[0] != shop.name(cells[1]):
            rows.setdefault("names", []).append((cells[1], cells[0]))
    return rows


def check_names(c, report, rows):
    for sku, name in rows.pop("names", []):
        c.note("the %s names %s \"%s\"" % (report, sku, name))


def check_stock_report(c, path, day, shop):
    rows = product_rows(pdf_text(path), shop, 5)
    check_names(c, "stock report", rows)
    for sku in shop.products:
        found = rows.get(sku)
        # What was received and adjusted at the start is the start stock.
        c.same("the stock report's %s sold, returned, received and adjusted, current" % sku,
               None if found is None else (found[0], found[1], found[2] + found[3], found[4]),
               (Decimal(day.sold[sku]), Decimal(day.returned[sku]), Decimal(shop.products[sku]["start"]),
                Decimal(day.stock(shop, sku))))
    # A rental goes out and comes back: none of it is sold stock.
    for sku in shop.rentals:
        found = rows.get(sku)
        c.same("the stock report's %s sold, returned, received and adjusted, current" % sku,
               None if found is None else (found[0], found[1], found[2] + found[3], found[4]), (0, 0, 0, 0))


def check_sales_report(c, path, day, shop, steps, report_lines):
    text = pdf_text(path)
    rows = product_rows(text, shop, 6)
    check_names(c, "sales report", rows)
    sales = collections.Counter()
    returns = collections.Counter()
    for sku, is_return, qty, amount in report_lines:
        (returns if is_return else sales)[sku] += amount
    sold = dict(day.sold)
    certificates = [s.certificate for s in steps if s.kind == "giftcert"]
    if certificates:
        sales[CERTIFICATE_SKU] = sum(certificates, ZERO)
        sold[CERTIFICATE_SKU] = len(certificates)
    for sku in list(shop.products) + list(shop.rentals) + ([CERTIFICATE_SKU] if certificates else []):
        found = rows.get(sku)
        c.same("the sales report's %s sales, qty, returns, qty" % sku,
               None if found is None else (cents(found[0]), found[1], cents(found[2]), found[3]),
               (cents(sales[sku]), Decimal(sold.get(sku, 0)), cents(returns[sku]), Decimal(day.returned[sku])))
    totals = totals_line(text)
    c.same("the sales report's total sales and returns", None if not totals or len(totals) < 2 else (totals[0], totals[1]),
           (cents(sum(sales.values(), ZERO)), cents(sum(returns.values(), ZERO))))
    return rows


def check_sales_costs(c, rows, day, shop):
    """The sales report's cost of each product with a cost: what was sold
    of it at its cost, less what came back."""
    for sku in shop.costs:
        found = rows.get(sku)
        c.same("the sales report's %s cost" % sku, None if found is None else cents(found[4]),
               cents(shop.cost(sku) * (day.sold[sku] - day.returned[sku])))


def payment_methods(db):
    """The shop's payment methods: name -> payment type."""
    return dict(db.rows("SELECT Name, PaymentType FROM PaymentMethod"))


def check_payments_report(c, db, path, day, by_step, steps):
    text = pdf_text(path)
    methods = payment_methods(db)
    names = sorted(methods, key=len, reverse=True)
    # A payment of no order (a deposit kept on the customer's account) has
    # no order number.
    pattern = re.compile(r"^\s*\d\d/\d\d/\d{4}.*?(?:\s(\d+))?\s+(%s)\s.*?(%s)\s*$"
                         % ("|".join(re.escape(n) for n in names), NUMBER))
    per_order = collections.Counter()
    per_type = collections.Counter()
    for line in text.splitlines():
        m = pattern.match(line)
        if m:
            per_order[(m.group(1) or "", methods[m.group(2)])] += money(m.group(3))
            per_type[methods[m.group(2)]] += money(m.group(3))
    expected_order = collections.Counter()
    for s in filter(makes_order, steps):
        order = "" if getattr(s, "orderless", False) else str(by_step.get(s.number, ("", "?"))[1])
        for kind, amount in order_payments(s).items():
            if amount:
                expected_order[(order, kind)] += amount
    c.same("the payments report by order and tender", dict(per_order), dict(expected_order))
    c.same("the payments report by tender", dict(per_type), day.standing())
    totals = totals_line(text)
    c.same("the payments report's total", None if not totals else totals[-1],
           cents(sum(day.standing().values(), ZERO)))


def receipt_tenders(text, methods):
    """The tender lines of a receipt, top to bottom: (payment type, amount)."""
    names = sorted(methods, key=len, reverse=True)
    # The totals' rows may have the company's lines beside them.
    pattern = re.compile(r"(?:^|\s)(%s):\s+(%s)\s*$" % ("|".join(re.escape(n) for n in names), NUMBER))
    return [(methods[m.group(1)], money(m.group(2))) for m in map(pattern.search, text.splitlines()) if m]


def check_receipts(c, db, folder, steps, shop):
    """The receipt of every step the plan prints one for: its total, its
    tender lines and its change; a receipt missing, or one of a step that
    prints none, is a difference."""
    methods = payment_methods(db)
    printed = set()
    if os.path.isdir(folder):
        printed = {int(m.group(1)) for m in (re.fullmatch(r"(\d+)\.(pdf|txt)", n) for n in os.listdir(folder)) if m}
    c.same("receipts printed of steps that print none", sorted(printed - set(shop.receipts)), [])
    seen = 0
    for number in shop.receipts:
        name = "%02d.pdf" % number
        path = os.path.join(folder, name)
        if not document_there(path):
            c.note("receipt %s was not printed" % name)
            continue
        step = next(s for s in steps if s.number == number)
        text = pdf_text(path)
        seen += 1
        for caption, value in (("Total", step.total), ("Change", step.change)):
            found = re.search(r"%s:\s*(%s)" % (caption, NUMBER), text)
            if caption == "Change" and not value and not found:
                continue
            c.same("receipt %s %s" % (name, caption), None if not found else money(found.group(1)), value)
        # In the receipt's own order, which need not be the order they were taken in.
        c.same("receipt %s tenders" % name, sorted(receipt_tenders(text, methods)),
               sorted((kind, amount) for kind, amount, _ in step.tenders))
    return seen


def check_evidence(plan, shop_path, database, folder):
    """Every comparison of the day; the Checker that holds the differences."""
    shop = Shop(shop_path)
    steps = read_plan(plan, shop)
    day = Day(steps, shop)
    db = Database(database)
    c = Checker()
    by_step, report_lines = check_orders(c, db, steps, shop, os.path.join(folder, "day-orders.txt"))
    check_costs(c, db, steps, shop, by_step)
    check_layaways(c, db, steps, shop, by_step)
    check_rentals(c, db, steps, shop, by_step)
    check_day_tenders(c, db, day)
    check_stock(c, db, day, shop)
    check_shift(c, db, day, shop, os.path.join(folder, "shift-screen.txt"))
    for name, run in (("stock-report.pdf", lambda p: check_stock_report(c, p, day, shop)),
                      ("sales-report.pdf", lambda p: check_sales_costs(
                          c, check_sales_report(c, p, day, shop, steps, report_lines), day, shop)),
                      ("payments-report.pdf", lambda p: check_payments_report(c, db, p, day, by_step, steps))):
        path = os.path.join(folder, name)
        if document_there(path):
            run(path)
        else:
            c.note("the report %s was not printed" % name)
    receipts = check_receipts(c, db, os.path.join(folder, "receipts"), steps, shop)
    c.before = "%d steps, %d receipts" % (len(steps), receipts)
    c.after = "; the drawer should hold %s" % day.cash_should_have
    return c


def check(plan, shop_path, database, folder):
    c = check_evidence(plan, shop_path, database, folder)
    return c.report(c.before, c.after)


if __name__ == "__main__":
    sys.exit(run_commands(sys.argv, {"count": (2, count), "check": (4, check)}, __doc__))
