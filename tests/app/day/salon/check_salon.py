#!/usr/bin/env python3
"""The salon day's own arithmetic: what the day of day-salon.txt should leave.

  check_salon.py seed PLAN
      The SQL of what no screen of the program sets: the opening hours.
  check_salon.py setup PLAN
      What the walk types into the set-up screens, one a line, '|' between:
        tax|rate
        service|name|SKU|price|minutes|commission
        product|name|SKU|price|commission|stock at the start
        customer|first name|last name
        stylist|first name|last name|HHMM start|HHMM end (of today's schedule)
  check_salon.py walk PLAN
      The plan's steps for the walk, one a line, '|' between the fields:
        book|key|stylist column|HHMM|customer's last name|service button ...
        request|key|stylist's place in its list|HHMM|customer's last name|service's place|length steps
        walkin|key|stylist's place in its list|HHMM|customer's last name|service's place|length steps
        move|key|stylist column|HHMM|time it had|column it had
        cancel|key|stylist column|HHMM
        checkout|key|stylist column|HHMM|stylist's last name|SKU SKU ...|tender tender ...|services|tip
      (columns and buttons counted from 0; a product sold twice is listed twice).
  check_salon.py count PLAN
      The drawer's counts at the close as shell assignments (drawerCount,
      countedChecks, countedCards, countedOther).
  check_salon.py check PLAN DATABASE FOLDER DATE
      Recomputes the set-up, every appointment, order, payment, stock level,
      the waiting list and each stylist's commission from the plan alone and
      compares them with the database (a SQLite file), the walk's notes in
      FOLDER (day-appointments.txt, "key|appointment id" a line, and
      day-orders.txt, "key|order number") and its printouts there: the day's
      book of each stylist (day-book-N.pdf, N the stylist's column), the
      commissions, sales and received payments reports (commissions-report,
      sales-report, payments-report.pdf) and the shift screen's summary
      (shift-screen.txt); a printout's text in a
      .txt file of the same name stands in for it. Prints each difference;
      exits 1 when there is one.

Money is decimal, rounded half up to the cent.
"""

import collections
import datetime
import os
import re
import sys
from decimal import Decimal

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from daycheck import (NUMBER, ZERO, Checker, Database, cents, content_lines, document_there, fields,  # noqa: E402
                      money, pdf_text, run_commands, totals_line)
from check_day import allocate_line_taxes, customer_names, payment_methods, sums_by_type  # noqa: E402

TENDERS = {"cash": "Cash", "check": "Check"}


class Salon:
    def __init__(self, path):
        self.stylists, self.customers = [], []
        self.hours = {}
        self.items = collections.OrderedDict()
        self.services = []
        self.booked = collections.OrderedDict()
        self.cancelled = set()
        self.moves = []
        self.checkouts = []
        for line in content_lines(path):
            f = fields(line)
            kind = f[0]
            if kind == "tax":
                self.rate = Decimal(f[1])
            elif kind == "float":
                self.float = money(f[1])
            elif kind == "stylist":
                self.stylists.append(f[1])
                self.hours[f[1]] = (f[2], f[3])
            elif kind == "customer":
                self.customers.append(f[1])
            elif kind == "service":
                self.items[f[1]] = {"name": f[2], "minutes": int(f[3]), "price": money(f[4]),
                                    "commission": Decimal(f[5]), "service": True, "stock": None}
                self.services.append(f[1])
            elif kind == "product":
                self.items[f[1]] = {"name": f[2], "price": money(f[3]), "commission": Decimal(f[4]),
                                    "service": False, "stock": int(f[5])}
            elif kind in ("book", "request", "walkin"):
                self.booked[f[1]] = {"stylist": f[2], "time": f[3], "customer": f[4], "services": f[5].split(),
                                     "booked_stylist": f[2], "booked_time": f[3], "via": kind}
                if kind != "book" and len(self.booked[f[1]]["services"]) != 1:
                    raise ValueError("%s: the waiting list books one service" % f[1])
            elif kind == "move":
                a = self.booked[f[1]]
                if len(a["services"]) != 1:
                    raise ValueError("%s is a visit of several services: only one of them would move" % f[1])
                self.moves.append((f[1], f[2], f[3], a["stylist"], a["time"]))
                a["stylist"], a["time"] = f[2], f[3]
            elif kind == "cancel":
                self.cancelled.add(f[1])
            elif kind == "checkout":
                self.checkouts.append(Checkout(self, f))
            else:
                raise ValueError("an unknown plan line: %s" % line)
        for key in self.cancelled:
            if any(c.key == key for c in self.checkouts):
                raise ValueError("%s is cancelled and checked out" % key)

    def appointments(self, key):
        """The visit's appointments, one a service, each starting where the
        last one ends: their keys (the first the visit's, then key.2, key.3 ...),
        times and services."""
        a = self.booked[key]
        minutes = int(a["time"][:2]) * 60 + int(a["time"][2:])
        out = []
        for n, sku in enumerate(a["services"], 1):
            out.append((key if n == 1 else "%s.%d" % (key, n), "%02d%02d" % divmod(minutes, 60), sku))
            minutes += self.items[sku]["minutes"]
        return out

    def status(self, key):
        if key in self.cancelled:
            return ("CANCELLED", "N")
        if any(c.key == key for c in self.checkouts):
            return ("CHECKEDOUT", "Y")
        return ("ACTIVE", "N")


class Checkout:
    def __init__(self, salon, f):
        self.key = f[1]
        a = salon.booked[self.key]
        self.appointment = a
        self.lines = collections.Counter(a["services"])
        for part in f[2].replace(",", " ").split():
            sku, qty = part.split("x")
            self.lines[sku] += int(qty)
        self.tenders = []
        self.tip = ZERO
        for part in f[3].split(","):
            word, amount = part.strip().split("=")
            if word == "tip":
                self.tip = money(amount)
            else:
                self.tenders.append((TENDERS[word], money(amount)))
        nets = [salon.items[sku]["price"] * qty for sku, qty in self.lines.items()]
        self.subtotal = sum(nets, ZERO)
        self.tax = cents(self.subtotal * salon.rate / 100)
        self.total = self.subtotal + self.tax + self.tip
        self.handed = collections.Counter()
        for kind, amount in self.tenders:
            self.handed[kind] += amount
        self.change = sum(self.handed.values(), ZERO) - self.total
        if self.change < 0:
            raise ValueError("%s is paid %s short" % (self.key, -self.change))
        if self.change and self.handed["Cash"] < self.change:
            raise ValueError("%s gives more change than the cash handed" % self.key)
        self.refunds = {"Cash": self.change} if self.change else {}
        # The commission each line earns its stylist, before any rounding.
        self.commission = sum((salon.items[sku]["price"] * qty * salon.items[sku]["commission"] / 100
                               for sku, qty in self.lines.items()), Decimal(0))


def seed(plan):
    """What no screen sets: the opening hours, 9:00 to 18:00 every day."""
    Salon(plan)
    hours = ", ".join("%sStartHour = '9', %sStartMinute = '0', %sEndHour = '18', %sEndMinute = '0'" % ((d,) * 4)
                      for d in ("Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"))
    print("INSERT INTO BusinessSettings(qeluid, locationid, isactive, lastupdatedate, updatedatetime) SELECT 'bs-1', "
          "'1', 'Y', '20260101', '20260101000000000' WHERE NOT EXISTS (SELECT 1 FROM BusinessSettings);")
    print("UPDATE BusinessSettings SET %s;" % hours)
    return 0


def setup(plan):
    s = Salon(plan)
    print("tax|%s" % s.rate)
    for sku, item in s.items.items():
        if item["service"]:
            print("service|%s|%s|%s|%d|%s" % (item["name"], sku, item["price"], item["minutes"], item["commission"]))
    for sku, item in s.items.items():
        if not item["service"]:
            print("product|%s|%s|%s|%s|%d" % (item["name"], sku, item["price"], item["commission"], item["stock"]))
    for name in s.customers:
        print("customer|%s|%s" % tuple(name.split(" ", 1)))
    for name in s.stylists:
        print("stylist|%s|%s|%s|%s" % (tuple(name.split(" ", 1)) + s.hours[name]))
    return 0


def walk(plan):
    s = Salon(plan)
    stylists = sorted(s.stylists)
    services = sorted(s.services, key=lambda sku: s.items[sku]["name"])
    for key, a in s.booked.items():
        last = a["customer"].split(" ", 1)[1]
        if a["via"] == "book":
            print("book|%s|%d|%s|%s|%s" % (key, s.stylists.index(a["booked_stylist"]), a["booked_time"], last,
                                           " ".join(str(s.services.index(sku)) for sku in a["services"])))
        else:
            # The request's choices as its lists show them (in text order),
            # and the steps of its length above the least of 15 minutes.
            sku = a["services"][0]
            print("%s|%s|%d|%s|%s|%d|%d" % (a["via"], key, stylists.index(a["booked_stylist"]), a["booked_time"], last,
                                            services.index(sku), s.items[sku]["minutes"] // 15 - 1))
    for key, stylist, time, was_stylist, was_time in s.moves:
        print("move|%s|%d|%s|%s|%d" % (key, s.stylists.index(stylist), time, was_time, s.stylists.index(was_stylist)))
    for key in sorted(s.cancelled):
        a = s.booked[key]
        print("cancel|%s|%d|%s" % (key, s.stylists.index(a["stylist"]), a["time"]))
    for c in s.checkouts:
        a = c.appointment
        products = " ".join(sku for sku, qty in (c.lines - collections.Counter(a["services"])).items()
                            for _ in range(qty))
        tenders = " ".join("%s=%s" % (word, amount) for (kind, amount) in c.tenders
                           for word in TENDERS if TENDERS[word] == kind)
        print("checkout|%s|%d|%s|%s|%s|%s|%d|%s" % (c.key, s.stylists.index(a["stylist"]), a["time"],
                                                    a["stylist"].split(" ", 1)[1], products, tenders,
                                                    len(a["services"]), c.tip if c.tip else ""))
    return 0


class Drawer:
    """The administrator's shift of the day: the float, the cash and checks
    taken, the change given, the tips of the visits (paid in the cash)."""

    def __init__(self, s):
        self.cash = sum((k.handed["Cash"] for k in s.checkouts), ZERO)
        self.checks = sum((k.handed["Check"] for k in s.checkouts), ZERO)
        self.change = sum((k.change for k in s.checkouts), ZERO)
        self.tips = sum((k.tip for k in s.checkouts), ZERO)
        # The tips are in the drawer: the should-have counts them.
        self.should_have = s.float + self.cash - self.change


def count(plan):
    """The counts the walk enters at the close, as shell assignments."""
    d = Drawer(Salon(plan))
    print("drawerCount=%s" % d.should_have)
    print("countedChecks=%s" % cents(d.checks))
    print("countedCards=0.00")
    print("countedOther=0.00")
    return 0


def check_shift(c, db, s, folder):
    """The shift started at the first cash taken, closed with the drawer
    counted: as stored, and its summary as the screen showed it."""
    d = Drawer(s)
    rows = db.rows("SELECT OutCashPayments, OutOtherNonCashPayments, OutCashRefunds, OutTips, IsCheckedOut "
                   "FROM CashierShift")
    c.same("shifts stored", len(rows), 1)
    for cash, non_cash, refunds, tips, closed in rows[-1:]:
        c.same("the shift (cash, non-cash, cash given back, tips, closed)",
               (money(cash), money(non_cash), money(refunds), money(tips), closed),
               (d.cash, d.checks, d.change, d.tips, "Y"))
    path = os.path.join(folder, "shift-screen.txt")
    if not os.path.exists(path):
        c.note("the shift screen was not read")
        return
    with open(path, encoding="utf-8") as f:
        screen = dict(line.rstrip("\n").split("=", 1) for line in f if "=" in line)
    shown = {k: screen.get(k) for k in ("CashPayments", "ChangeGiven", "Tips", "ShouldHave", "Have")}
    c.same("the shift screen (cash, change, tips, should have, have)",
           {k: money(v) if v and re.fullmatch(NUMBER, v) else v for k, v in shown.items()},
           {"CashPayments": d.cash, "ChangeGiven": d.change, "Tips": d.tips, "ShouldHave": d.should_have,
            "Have": d.should_have})
    c.same("the shift screen's should-have caption", screen.get("ShouldHaveCaption"),
           "SHOULD HAVE (tips in):" if d.tips else "SHOULD HAVE:")


def notes(folder, name):
    path = os.path.join(folder, name)
    return dict(fields(line)[:2] for line in content_lines(path)) if os.path.exists(path) else {}


def stylist_names(db):
    return {uid: "%s %s" % (first, last) for uid, first, last in db.rows("SELECT qeluid, FirstName, LastName FROM "
                                                                         "Employee")}


def check_appointments(c, db, s, date, ids):
    stored = db.rows("SELECT qeluid, ScheduleeID, AppointmentDate, AppointmentTime, AppointmentLengthInMinutes, "
                     "CustomerID, ServiceID, AppointmentStatus, COALESCE(IsCheckedOut,'N') FROM Appointment "
                     "WHERE COALESCE(isactive,'Y')<>'N'")
    by_uid = {row[0]: row for row in stored}
    c.same("appointments in the book", len(stored), sum(len(a["services"]) for a in s.booked.values()))
    staff, names = stylist_names(db), customer_names(db)
    items = {uid: sku for uid, sku in db.rows("SELECT qeluid, Sku FROM Product")}
    for visit, a in s.booked.items():
        for key, time, sku in s.appointments(visit):
            row = by_uid.get(ids.get(key))
            if row is None:
                c.note("appointment %s: not stored (id %s)" % (key, ids.get(key)))
                continue
            what = "appointment %s" % key
            c.same(what + " stylist", staff.get(row[1]), a["stylist"])
            c.same(what + " day and time", (row[2], row[3]), (date, time))
            c.same(what + " length", int(row[4]), s.items[sku]["minutes"])
            c.same(what + " customer", a["customer"] in names.get(row[5], set()), True)
            c.same(what + " service", items.get(row[6]), sku)
            checked = "Y" if row[8] in ("Y", "1") else "N"
            c.same(what + " state", (row[7], checked), s.status(visit))


def expected_commissions(s):
    """What each stylist earned in the day, before any rounding."""
    expected = collections.Counter()
    for k in s.checkouts:
        expected[k.appointment["stylist"]] += k.commission
    return expected


def check_orders(c, db, s, ids, numbers):
    orders = db.rows("SELECT qeluid, NativeID, OrderStatus, OrderTotal, CustomerID, ReferenceID, ReferenceType "
                     "FROM OrderHeader WHERE COALESCE(isactive,'Y')<>'N' ORDER BY NativeID")
    c.same("orders stored", len(orders), len(s.checkouts))
    by_number = {o[1]: o for o in orders}
    names, staff = customer_names(db), stylist_names(db)
    commissions = collections.Counter()
    taken = collections.Counter()
    for k in s.checkouts:
        order = by_number.get(numbers.get(k.key))
        what = "checkout %s" % k.key
        if order is None:
            c.note("%s: no stored order numbered %s" % (what, numbers.get(k.key)))
            continue
        uid, native, status, total, customer, reference, kind = order
        c.same(what + " status", status, "Settled")
        c.same(what + " appointment", (reference, kind), (ids.get(k.key), "APPOINTMENT"))
        c.same(what + " customer", k.appointment["customer"] in names.get(customer, set()), True)
        c.same(what + " total", money(total), k.total)
        tip, tipped = db.rows("SELECT COALESCE(GratuityAmount,0), GratuityPaidToEmployeeNo FROM OrderHeader "
                              "WHERE qeluid=?", uid)[0]
        c.same(what + " tip (amount, stylist)", (money(tip), staff.get(tipped) if k.tip else None),
               (k.tip, k.appointment["stylist"] if k.tip else None))
        lines = db.rows("SELECT Sku, OrderQuantity, UnitPrice, COALESCE(Tax1Amount,0)+COALESCE(Tax2Amount,0)+"
                        "COALESCE(Tax3Amount,0), EmployeeID, CommissionRate FROM OrderDetail WHERE OrderID=? AND "
                        "COALESCE(isactive,'Y')<>'N' ORDER BY NativeID", uid)
        stored = collections.Counter()
        for sku, qty, price, tax, employee, rate in lines:
            stored[sku] += int(Decimal(qty))
            item = s.items.get(sku, {})
            c.same("%s line %s price" % (what, sku), money(price), item.get("price"))
            c.same("%s line %s stylist" % (what, sku), staff.get(employee), k.appointment["stylist"])
            # What the stored line earns its stylist, from its own figures.
            commissions[staff.get(employee, "employee %s" % employee)] += money(price) * int(Decimal(qty)) * Decimal(rate or 0) / 100
        c.same(what + " lines", dict(stored), dict(k.lines))
        known = [l for l in lines if l[0] in s.items]
        taxes = allocate_line_taxes([s.items[l[0]]["price"] * int(Decimal(l[1])) for l in known], s.rate)
        c.same(what + " line taxes", [money(l[3]) for l in known], taxes)
        c.same(what + " payments", dict(sums_by_type(db, "OrderPayment", "PaymentAmount", uid)),
               {t: v for t, v in k.handed.items() if v})
        c.same(what + " refunds", dict(sums_by_type(db, "Refund", "RefundAmount", uid)), k.refunds)
        taken.update(k.handed)
        taken["Cash"] -= k.change
    expected = expected_commissions(s)
    for name in s.stylists:
        c.same("commission of %s" % name, cents(commissions[name]), cents(expected[name]))
    c.same("commissions of anyone else", sorted(n for n in commissions if n not in s.stylists), [])
    day = collections.Counter()
    for kind, amount in db.rows("SELECT PaymentType, SUM(PaymentAmount) FROM OrderPayment WHERE "
                                "COALESCE(isactive,'Y')<>'N' GROUP BY PaymentType"):
        day[kind] += money(amount)
    for kind, amount in db.rows("SELECT PaymentType, SUM(RefundAmount) FROM Refund WHERE COALESCE(isactive,'Y')<>'N'"
                                " GROUP BY PaymentType"):
        day[kind] -= money(amount)
    c.same("the day's takings by tender", {k: v for k, v in day.items() if v}, {k: v for k, v in taken.items() if v})


def check_book_printouts(c, s, folder):
    """The day's book as printed, a stylist at a time (day-book-N.pdf, N the
    stylist's column): every appointment of the day with its time, state,
    length and service, cancelled ones too."""
    row = re.compile(r"^\s*\d\d/\d\d/\d{4}\s+(\d\d:\d\d)\s+(\S+)\s+(\d+)\s+(.*?)\s*$")
    for column, name in enumerate(s.stylists):
        path = os.path.join(folder, "day-book-%d.pdf" % column)
        if not document_there(path):
            c.note("the day's book of %s was not printed" % name)
            continue
        found = sorted(m.groups() for m in map(row.match, pdf_text(path).splitlines()) if m)
        expected = sorted(("%s:%s" % (time[:2], time[2:]), s.status(visit)[0], str(s.items[sku]["minutes"]),
                           s.items[sku]["name"])
                          for visit, a in s.booked.items() if a["stylist"] == name
                          for _, time, sku in s.appointments(visit))
        c.same("the day's book of %s" % name, found, expected)


def check_commissions_report(c, s, folder):
    """The commissions report: a row a stylist (earned, paid, balance) and its
    totals row, the sum of the rows as they show."""
    path = os.path.join(folder, "commissions-report.pdf")
    if not document_there(path):
        c.note("the commissions report was not printed")
        return
    text = pdf_text(path)
    earned = expected_commissions(s)
    rows = {}
    for line in text.splitlines():
        m = re.match(r"^\s*(\S.*?)\s{2,}(\S.*?)\s{2,}(%s)\s+(%s)\s+(%s)\s*$" % (NUMBER, NUMBER, NUMBER), line)
        if m:
            rows["%s %s" % (m.group(1), m.group(2))] = tuple(money(n) for n in m.groups()[2:])
    for name in s.stylists:
        owed = cents(earned[name])
        c.same("the commissions report's %s (earned, paid, balance)" % name, rows.pop(name, None), (owed, ZERO, owed))
    c.same("the commissions report's rows of anyone else", sorted(rows), [])
    total = sum((cents(earned[name]) for name in s.stylists), ZERO)
    c.same("the commissions report's totals", totals_line(text), [total, ZERO, total])


def check_setup(c, db, s, date):
    """What the set-up screens stored: every service and product with its
    price, commission and length, the tax rate, the methods, and each
    stylist as service staff with today's hours."""
    stored = {sku: (money(price), Decimal(str(rate)).normalize(), "Y" if service == "Y" else "N", int(minutes or 0))
              for sku, price, rate, service, minutes in
              db.rows("SELECT Sku, Price, CommissionRate, IsServiceProduct, ServiceDuration FROM Product "
                      "WHERE COALESCE(isactive,'Y')<>'N'")}
    for sku, item in s.items.items():
        c.same("the set-up of %s (price, commission, service, minutes)" % sku, stored.get(sku),
               (item["price"], item["commission"].normalize(), "Y" if item["service"] else "N",
                item.get("minutes", 0)))
    rates = [Decimal(str(r[0])) for r in db.rows("SELECT Tax1Rate FROM TaxRate WHERE COALESCE(isactive,'Y')<>'N'")]
    c.same("the tax rates", rates, [s.rate])
    c.same("the payment methods", sorted(payment_methods(db).items()), [("Cash", "Cash"), ("Check", "Check")])
    weekday = datetime.datetime.strptime(date, "%Y%m%d").strftime("%A")
    staff = {"%s %s" % (first, last): uid for uid, first, last in
             db.rows("SELECT qeluid, FirstName, LastName FROM Employee WHERE IsServiceStaff = 'Y' AND "
                     "COALESCE(isactive,'Y')<>'N'")}
    c.same("the service staff", sorted(staff), sorted(s.stylists))
    for name in s.stylists:
        hours = db.rows("SELECT StartTime, EndTime FROM EmployeeSchedule WHERE EmployeeID = ? AND DayName = ?",
                        staff.get(name, ""), weekday)
        c.same("the %s hours of %s" % (weekday, name), [tuple(h) for h in hours], [s.hours[name]])


def sold_lines(s, k):
    """The checkout's order lines as the sale screen makes them: one a
    service of the visit, then one a product as typed (each a line of its
    own); SKU and net amount."""
    services = s.booked[k.key]["services"]
    products = (k.lines - collections.Counter(services)).elements()
    return [(sku, s.items[sku]["price"]) for sku in list(services) + list(products)]


def check_sales_report(c, s, folder):
    """The sales report: a row a product (sales with the tax each line
    carries, quantity, returns and theirs, cost, profit) and its totals row."""
    path = os.path.join(folder, "sales-report.pdf")
    if not document_there(path):
        c.note("the sales report was not printed")
        return
    text = pdf_text(path)
    sales, nets, sold = collections.Counter(), collections.Counter(), collections.Counter()
    for k in s.checkouts:
        lines = sold_lines(s, k)
        for (sku, net), tax in zip(lines, allocate_line_taxes([net for _, net in lines], s.rate)):
            sales[sku] += net + tax
            nets[sku] += net
            sold[sku] += 1
    rows = {}
    pattern = re.compile(r"^\s*(\S.*?)\s{2,}(\S+)\s+(%s)\s+(\d+)\s+(%s)\s+(\d+)\s+(%s)\s+(%s)\s*$"
                         % ((NUMBER,) * 4))
    for m in map(pattern.match, text.splitlines()):
        if m and m.group(2) in s.items:
            rows[m.group(2)] = (m.group(1), money(m.group(3)), int(m.group(4)), money(m.group(5)),
                                int(m.group(6)), money(m.group(7)), money(m.group(8)))
    for sku, item in s.items.items():
        c.same("the sales report's %s (name, sales, qty, returns, qty, cost, profit)" % sku, rows.get(sku),
               (item["name"], cents(sales[sku]), sold[sku], ZERO, 0, ZERO, cents(nets[sku])))
    c.same("the sales report's totals (sales, returns, cost, profit)", totals_line(text),
           [cents(sum(sales.values(), ZERO)), ZERO, ZERO, cents(sum(nets.values(), ZERO))])


def check_payments_report(c, s, folder, numbers):
    """The received payments report: every tender as handed, by order and
    method, and its total (the change given back is a refund of its own)."""
    path = os.path.join(folder, "payments-report.pdf")
    if not document_there(path):
        c.note("the payments report was not printed")
        return
    text = pdf_text(path)
    methods = "|".join(re.escape(name) for name in sorted(set(TENDERS.values())))
    pattern = re.compile(r"^\s*\d\d/\d\d/\d{4}.*?\s(\d+)\s+(%s)\s.*?(%s)\s*$" % (methods, NUMBER))
    found, expected = collections.Counter(), collections.Counter()
    for m in map(pattern.match, text.splitlines()):
        if m:
            found[(m.group(1), m.group(2))] += money(m.group(3))
    for k in s.checkouts:
        for kind, amount in k.tenders:
            expected[(str(numbers.get(k.key, "?")), kind)] += amount
    c.same("the payments report by order and method", dict(found), dict(expected))
    c.same("the payments report's total", totals_line(text), [sum(expected.values(), ZERO)])


def check_waiting_list(c, db, s):
    """Every request of the plan was booked from the waiting list, which
    drops it; a walk-in's request was booked at once and never stored."""
    left = db.rows("SELECT CustomerName FROM AppointmentRequest WHERE COALESCE(isactive,'Y')<>'N'")
    c.same("requests left on the waiting list", sorted(r[0] for r in left), [])


def check_stock(c, db, s):
    sold = collections.Counter()
    for k in s.checkouts:
        sold.update(k.lines)
    for sku, item in s.items.items():
        if item["service"]:
            continue
        rows = db.rows("SELECT CurrentInventory FROM Product WHERE Sku=?", sku)
        c.same("stock of %s" % sku, int(Decimal(rows[0][0])) if rows else None, item["stock"] - sold[sku])


def check(plan, where, folder, date):
    s = Salon(plan)
    db = Database(where)
    c = Checker()
    check_setup(c, db, s, date)
    check_appointments(c, db, s, date, notes(folder, "day-appointments.txt"))
    check_orders(c, db, s, notes(folder, "day-appointments.txt"), notes(folder, "day-orders.txt"))
    check_stock(c, db, s)
    check_waiting_list(c, db, s)
    check_book_printouts(c, s, folder)
    check_commissions_report(c, s, folder)
    check_sales_report(c, s, folder)
    check_payments_report(c, s, folder, notes(folder, "day-orders.txt"))
    check_shift(c, db, s, folder)
    return c.report()


if __name__ == "__main__":
    sys.exit(run_commands(sys.argv, {"seed": (1, seed), "setup": (1, setup), "walk": (1, walk), "count": (1, count),
                                  "check": (4, check)}, __doc__))
