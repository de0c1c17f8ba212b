#!/usr/bin/env python3
"""The salon day's own arithmetic: what the day of day-salon.txt should leave.

  check_salon.py seed PLAN DATE
      The SQL that puts the plan's stylists, services, products, customers,
      tax rate, payment methods and opening hours into a new salon database.
  check_salon.py walk PLAN
      The plan's steps for the walk, one a line, '|' between the fields:
        book|key|stylist column|HHMM|customer's last name|service button ...
        move|key|stylist column|HHMM|time it had|column it had
        cancel|key|stylist column|HHMM
        checkout|key|stylist column|HHMM|stylist's last name|SKU SKU ...|tender tender ...|services
      (columns and buttons counted from 0; a product sold twice is listed twice).
  check_salon.py check PLAN DATABASE FOLDER DATE
      Recomputes every appointment, order, payment, stock level and stylist's
      commission from the plan alone and compares them with the database (a
      SQLite file) and the walk's notes in FOLDER: day-appointments.txt
      ("key|appointment id" a line) and day-orders.txt ("key|order number").
      Prints each difference; exits 1 when there is one.

Money is decimal, rounded half up to the cent.
"""

import collections
import os
import sys
from decimal import Decimal

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from check_day import (ZERO, Checker, Database, allocate_line_taxes, cents, content_lines,  # noqa: E402
                       customer_names, fields, money, run_commands, sums_by_type)

TENDERS = {"cash": "Cash", "check": "Check"}
STAMP = "20260101000000000"


class Salon:
    def __init__(self, path):
        self.stylists, self.customers = [], []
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
            elif kind == "stylist":
                self.stylists.append(f[1])
            elif kind == "customer":
                self.customers.append(f[1])
            elif kind == "service":
                self.items[f[1]] = {"name": f[2], "minutes": int(f[3]), "price": money(f[4]),
                                    "commission": Decimal(f[5]), "service": True, "stock": None}
                self.services.append(f[1])
            elif kind == "product":
                self.items[f[1]] = {"name": f[2], "price": money(f[3]), "commission": Decimal(f[4]),
                                    "service": False, "stock": int(f[5])}
            elif kind == "book":
                self.booked[f[1]] = {"stylist": f[2], "time": f[3], "customer": f[4], "services": f[5].split(),
                                     "booked_stylist": f[2], "booked_time": f[3]}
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

    def stylist_uid(self, name):
        return "st-%d" % (self.stylists.index(name) + 1)

    def customer_uid(self, name):
        return "cu-%d" % (self.customers.index(name) + 1)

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
        for part in f[3].split(","):
            word, amount = part.strip().split("=")
            self.tenders.append((TENDERS[word], money(amount)))
        nets = [salon.items[sku]["price"] * qty for sku, qty in self.lines.items()]
        self.subtotal = sum(nets, ZERO)
        self.tax = cents(self.subtotal * salon.rate / 100)
        self.total = self.subtotal + self.tax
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


def q(text):
    return "'" + str(text).replace("'", "''") + "'"


def seed(plan, date):
    s = Salon(plan)
    out = []
    common = "'1', 'Y', '20260101', '%s'" % STAMP
    for i, name in enumerate(s.stylists):
        first, last = name.split(" ", 1)
        out.append("INSERT INTO Employee(qeluid, locationid, isactive, lastupdatedate, updatedatetime, FirstName, "
                   "LastName, UserName, IsServiceStaff) VALUES (%s, %s, %s, %s, %s, 'Y');"
                   % (q(s.stylist_uid(name)), common, q(first), q(last), q(first.lower())))
    for name in s.customers:
        first, last = name.split(" ", 1)
        out.append("INSERT INTO Customer(qeluid, locationid, isactive, lastupdatedate, updatedatetime, FirstName, "
                   "LastName, Name) VALUES (%s, %s, %s, %s, %s);"
                   % (q(s.customer_uid(name)), common, q(first), q(last), q(name)))
    out.append("INSERT INTO Category(qeluid, locationid, isactive, lastupdatedate, updatedatetime, Name, categorytype)"
               " VALUES ('ca-1', %s, 'Hair', 'STOCK');" % common)
    for order, (sku, item) in enumerate(s.items.items(), 1):
        stock = item["stock"] or 0
        out.append("INSERT INTO Product(qeluid, locationid, isactive, lastupdatedate, updatedatetime, Sku, Name, "
                   "CategoryID, SortOrder, IsServiceProduct, ServiceDuration, Price, CommissionRate, InitialInventory, "
                   "CurrentInventory) VALUES (%s, %s, %s, %s, 'ca-1', %d, %s, %d, %s, %s, %d, %d);"
                   % (q("it-" + sku), common, q(sku), q(item["name"]), order, q("Y" if item["service"] else "N"),
                      item.get("minutes", 0), item["price"], item["commission"], stock, stock))
    for n, name in enumerate(("Cash", "Check"), 1):
        out.append("INSERT INTO PaymentMethod(qeluid, locationid, isactive, lastupdatedate, updatedatetime, Code, "
                   "Name, PaymentType) VALUES ('pm-%d', %s, %s, %s, %s);" % (n, common, q(name), q(name), q(name)))
    out.append("INSERT INTO TaxRate(qeluid, locationid, isactive, lastupdatedate, updatedatetime, TaxEffectiveDate, "
               "Tax1Rate) VALUES ('tx-1', %s, '20260101', %s);" % (common, q(s.rate)))
    out.append("INSERT INTO BusinessSettings(qeluid, locationid, isactive, lastupdatedate, updatedatetime) "
               "SELECT 'bs-1', %s WHERE NOT EXISTS (SELECT 1 FROM BusinessSettings);" % common)
    hours = ", ".join("%sStartHour = '9', %sStartMinute = '0', %sEndHour = '18', %sEndMinute = '0'" % ((d,) * 4)
                      for d in ("Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"))
    out.append("UPDATE BusinessSettings SET %s;" % hours)
    print("\n".join(out))
    return 0


def walk(plan):
    s = Salon(plan)
    for key, a in s.booked.items():
        print("book|%s|%d|%s|%s|%s" % (key, s.stylists.index(a["booked_stylist"]), a["booked_time"],
                                       a["customer"].split(" ", 1)[1],
                                       " ".join(str(s.services.index(sku)) for sku in a["services"])))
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
        print("checkout|%s|%d|%s|%s|%s|%s|%d" % (c.key, s.stylists.index(a["stylist"]), a["time"],
                                                 a["stylist"].split(" ", 1)[1], products, tenders,
                                                 len(a["services"])))
    return 0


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
    expected = collections.Counter()
    for k in s.checkouts:
        expected[k.appointment["stylist"]] += k.commission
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
    check_appointments(c, db, s, date, notes(folder, "day-appointments.txt"))
    check_orders(c, db, s, notes(folder, "day-appointments.txt"), notes(folder, "day-orders.txt"))
    check_stock(c, db, s)
    for d in c.differences:
        print(d)
    print("%d comparisons, %d differences" % (c.compared, len(c.differences)))
    return 1 if c.differences else 0


if __name__ == "__main__":
    sys.exit(run_commands(sys.argv, {"seed": (2, seed), "walk": (1, walk), "check": (4, check)}, __doc__))
