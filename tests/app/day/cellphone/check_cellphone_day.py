#!/usr/bin/env python3
"""The cellphone day's own arithmetic: what the day should have left behind.

  check_cellphone_day.py count PLAN SHOP
      What the cashier counts at the close, as shell assignments (as
      check_day.py count): the sales' takings only.
  check_cellphone_day.py status-index STATUS
      The place of a repair status in the repair screen's list, from 0.
  check_cellphone_day.py check PLAN SHOP DATABASE FOLDER
      Recomputes the day from the plan and the shop alone and compares it
      with the database (the edition's SQLite file), with the printouts in
      FOLDER (repair-N.pdf and airtime-N.pdf, the receipts of the steps that
      print one; receipts/NN.pdf, the sale receipts; stock-report.pdf,
      sales-report.pdf, payments-report.pdf, airtime-report.pdf,
      repairs-report.pdf, revenue-report.pdf; history-N.pdf, the customer
      history a customer step prints), with the shift screen's figures
      (shift-screen.txt) and the dashboard's lists (dashboard.txt, a line
      "step|list|IMEI:figure ..." a list, its rows from the top; "step|card|
      name" the customer card's name). FOLDER/day-records.txt maps the
      steps to the repair orders and airtime payments they made,
      day-orders.txt to the orders. A document's text may stand in place of
      its PDF, as NAME.txt. Prints each difference and a last line with the
      number of comparisons; exits 1 when there is a difference.

Money is decimal, rounded half up to the cent. An airtime payment is a record
of its own for the carrier: it is no order, no payment of the till and no
taking of the shift. A repair's deposit is taken in cash when the repair is
taken in (a taking of the shift) and is a payment of the customer's next
sale, which asks only the rest; the deposit of a repair that is not done is
given back instead, a cash refund of the shift, and the repair is marked
"Deposit Given Back".
"""

import collections
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from daycheck import (NUMBER, ZERO, Checker, Database, cents, content_lines, document_there, fields,  # noqa: E402
                      money, pdf_text, run_commands, totals_line)
from check_day import (CASH, Day, Shop, Step, check_day_tenders, check_orders, check_payments_report,  # noqa: E402
                       check_receipts, check_sales_report, check_shift, check_stock, check_stock_report,
                       customer_names, print_counts)

STATUSES = ("Not Started", "In Progress", "Repaired", "Cannot Repair", "Returned To Owner")
# The dashboard's lists and which records each shows.
LISTS = ("payments", "processed", "repairs", "completed")
ACTIVE = "COALESCE(isactive,'Y')<>'N'"


class Entry:
    """A repair order or an airtime payment as the plan makes and changes it."""

    def __init__(self, number, kind, customer, details, note):
        self.number, self.kind, self.customer, self.note = number, kind, customer, note
        values = dict(part.split("=", 1) for part in details.split(";") if "=" in part)
        self.carrier = values["carrier"]
        self.imei, self.telephone = values["imei"], values["telephone"]
        self.password = values.get("password", "")
        self.estimate = money(values.get("estimate", "0"))
        self.deposit = money(values.get("deposit", "0"))
        self.amount = money(values.get("amount", "0"))
        self.status = "Not Started"
        self.returned = False
        self.reference = ""


class DepositBack:
    """A deposit given back: its cash taken with the repair and refunded,
    as the day's totals count a step's."""

    kind = "deposit-back"
    change = ZERO
    lines = []
    # Its payment belongs to no order.
    orderless = True

    def __init__(self, entry):
        self.customer = entry.customer
        self.amount = entry.deposit
        self.handed = collections.Counter({CASH: entry.deposit})
        self.refunds = collections.Counter({CASH: entry.deposit})


class Plan:
    def __init__(self, path, shop):
        self.sales = []
        self.deposits_back = []
        self.entries = collections.OrderedDict()
        # Each dashboard step: the lists as they should show then.
        self.dashboards = collections.OrderedDict()
        # The receipts the entry screens print: file -> the entry's state then.
        self.printed = collections.OrderedDict()
        # The customer each customer step chose on the dashboard's card.
        self.cards = {}
        # What each customer step's printed history should show: the
        # customer, the sales and the entries so far.
        self.histories = {}
        # The deposits of each customer that no sale has taken yet.
        deposits = {}
        for line in content_lines(path):
            f = fields(line)
            number, kind = int(f[0]), f[1]
            if kind == "sale":
                # The customer's deposits are cash payments of the sale.
                taken = "".join(",cash=Repair Order %d:%s" % (e.number, e.deposit) for e in deposits.pop(f[2], []))
                self.sales.append(Step(line + taken, shop))
            elif kind in ("repair", "airtime"):
                entry = self.entries[number] = Entry(number, kind, f[2], f[3], f[4])
                if kind == "repair" and entry.deposit:
                    deposits.setdefault(entry.customer, []).append(entry)
                if kind == "repair":
                    self.printed["repair-%d.pdf" % number] = self.snapshot(entry)
            elif kind == "status":
                self.entries[int(f[2])].status = f[3]
            elif kind == "returned":
                entry = self.entries[int(f[2])]
                entry.returned, entry.status = True, "Returned To Owner"
                self.printed["repair-%d.pdf" % number] = self.snapshot(entry)
            elif kind == "deposit-back":
                entry = self.entries[int(f[2])]
                deposits[entry.customer].remove(entry)
                entry.status = "Deposit Given Back"
                self.deposits_back.append(DepositBack(entry))
            elif kind == "confirm":
                entry = self.entries[int(f[2])]
                entry.reference = f[3]
                self.printed["airtime-%d.pdf" % number] = self.snapshot(entry)
            elif kind == "dashboard":
                self.dashboards[number] = self.lists()
            elif kind == "customer":
                self.cards[number] = f[2]
                self.histories[number] = (f[2], list(self.sales) + list(self.deposits_back),
                                          [self.snapshot(e) for e in self.entries.values() if e.customer == f[2]])
            else:
                raise ValueError("step %d: unknown kind %s" % (number, kind))

    @staticmethod
    def snapshot(entry):
        copy = Entry.__new__(Entry)
        copy.__dict__.update(entry.__dict__)
        return copy

    def money_steps(self):
        """What the day's totals count: the sales and the deposits given back."""
        return self.sales + self.deposits_back

    def of(self, kind):
        return [e for e in self.entries.values() if e.kind == kind]

    def lists(self):
        """The dashboard's lists, newest first: unconfirmed and confirmed
        payments by IMEI and amount, the repairs in the shop and those done
        but not picked up by IMEI and status."""
        payments = list(reversed(self.of("airtime")))
        repairs = [e for e in reversed(self.of("repair")) if not e.returned]
        return {
            "payments": [(e.imei, e.amount) for e in payments if not e.reference],
            "processed": [(e.imei, e.amount) for e in payments if e.reference],
            "repairs": [(e.imei, e.status) for e in repairs if e.status in ("Not Started", "In Progress")],
            "completed": [(e.imei, e.status) for e in repairs if e.status in ("Repaired", "Cannot Repair")],
        }


def records(folder):
    path = os.path.join(folder, "day-records.txt")
    if not os.path.exists(path):
        return {}
    return {int(f[0]): f[1] for f in map(fields, content_lines(path))}


def supplier_names(db):
    return dict(db.rows("SELECT qeluid, Name FROM Supplier"))


def name_of(names, uid):
    """A customer's name as the plan writes it, from the stored key."""
    known = names.get(uid, set())
    return sorted(known)[0] if known else uid


def check_entries(c, db, plan, folder):
    made = records(folder)
    carriers = supplier_names(db)
    customers = customer_names(db)
    c.same("the carriers stored", sorted(carriers.values()), sorted(plan.carriers))
    for kind, table in (("repair", "RepairOrder"), ("airtime", "AirtimePayment")):
        stored = db.rows("SELECT NativeID FROM %s WHERE %s ORDER BY NativeID" % (table, ACTIVE))
        c.same("%s records stored" % kind, [n for (n,) in stored],
               [made.get(e.number) for e in plan.of(kind)])
    for e in plan.of("repair"):
        row = db.rows("SELECT CarrierID, CustomerID, IMEI, Telephone, EstimatedRepairAmount, PaymentAmount, "
                      "Description, RepairStatus, ReturnedToOwner, ReturnedToOwnerDate, EntryDate, Password "
                      "FROM RepairOrder WHERE NativeID=?", made.get(e.number, ""))
        what = "step %d repair" % e.number
        if not row:
            c.note("%s: not stored" % what)
            continue
        carrier, customer, imei, telephone, estimate, deposit, note, status, returned, back, day, secret = row[0]
        c.same(what + " (carrier, customer, IMEI, telephone)",
               (carriers.get(carrier), name_of(customers, customer), imei, telephone),
               (e.carrier, e.customer, e.imei, e.telephone))
        c.same(what + " (estimate, deposit)", (money(estimate), money(deposit)), (e.estimate, e.deposit))
        c.same(what + " note", note, e.note)
        c.same(what + " status", status, e.status)
        c.same(what + " returned to its owner (on the day it came in)", (returned, back == day),
               ("Y" if e.returned else "N", e.returned))
        c.same(what + " device password kept in clear", e.password in (secret or ""), False)
    for e in plan.of("airtime"):
        row = db.rows("SELECT CarrierID, CustomerID, IMEI, Telephone, PaymentAmount, Description, "
                      "COALESCE(ReferenceNumber,'') FROM AirtimePayment WHERE NativeID=?", made.get(e.number, ""))
        what = "step %d airtime payment" % e.number
        if not row:
            c.note("%s: not stored" % what)
            continue
        carrier, customer, imei, telephone, amount, note, reference = row[0]
        c.same(what + " (carrier, customer, IMEI, telephone, note)",
               (carriers.get(carrier), name_of(customers, customer), imei, telephone, note),
               (e.carrier, e.customer, e.imei, e.telephone, e.note))
        c.same(what + " amount", money(amount), e.amount)
        c.same(what + " carrier's confirmation", reference, e.reference)


def labelled(text, label):
    """The text after a receipt's label, up to the next gap of two blanks."""
    m = re.search(re.escape(label) + r"\s*(.*?)(?:\s{2,}|$)", text, re.M)
    return m.group(1).strip() if m else None


def check_entry_receipts(c, folder, plan):
    """The receipts the repair and airtime screens printed, each with the
    figures of its entry when it was printed; the device password never."""
    for name, e in plan.printed.items():
        path = os.path.join(folder, name)
        if not document_there(path):
            c.note("the receipt %s was not printed" % name)
            continue
        text = pdf_text(path)
        what = "the receipt %s" % name
        c.same(what + " (carrier, customer, IMEI, mobile number)",
               tuple(labelled(text, l) for l in ("Carrier:", "Customer:", "IMEI:", "Mobile Number:")),
               (e.carrier, e.customer, e.imei, e.telephone))
        if e.kind == "repair":
            c.same(what + " (estimate, deposit)",
                   tuple(money(labelled(text, l)) for l in ("Estimated Repair Amount:", "Deposit Amount:")),
                   (e.estimate, e.deposit))
            c.same(what + " status and return",
                   tuple(labelled(text, l) for l in ("Repair Status:", "Returned To Owner:")),
                   (e.status, "Yes" if e.returned else "No"))
            c.same(what + " shows the device password", bool(re.search(r"\b%s\b" % e.password, text)), False)
        else:
            c.same(what + " (amount, confirmation)",
                   (money(labelled(text, "Payment Amount:")), labelled(text, "Carrier Confimation:")),
                   (e.amount, e.reference or None))


def report_rows(text, entries):
    """The report's rows of the entries: IMEI -> the rest of its row's cells."""
    imeis = {e.imei for e in entries}
    rows = collections.defaultdict(list)
    for line in text.splitlines():
        cells = re.split(r"\s{2,}", line.strip())
        for i, cell in enumerate(cells):
            if cell in imeis:
                rows[cell].append(tuple(cells[i + 1:]))
                break
    return rows


def check_airtime_report(c, path, plan):
    text = pdf_text(path)
    entries = plan.of("airtime")
    rows = report_rows(text, entries)
    found = sorted((imei, cells[0] if cells else None, money(cells[-1]) if cells else None)
                   for imei, lines in rows.items() for cells in lines)
    c.same("the airtime report's rows (IMEI, telephone, amount)", found,
           sorted((e.imei, e.telephone, e.amount) for e in entries))


def check_repairs_report(c, path, plan):
    text = pdf_text(path)
    entries = plan.of("repair")
    rows = report_rows(text, entries)
    found = sorted((imei,) + tuple(cells[:3]) for imei, lines in rows.items() for cells in lines)
    c.same("the repairs report's rows (IMEI, telephone, status, returned)", found,
           sorted((e.imei, e.telephone, e.status, "Y" if e.returned else "N") for e in entries))


def check_revenue_report(c, path, plan, day):
    """Its one row: the sales' totals, the refunds (the deposits given back),
    the change given back, the payments received and what the till should
    have, and apart from them the airtime payments not yet confirmed."""
    refunds = cents(sum((d.amount for d in plan.deposits_back), ZERO))
    change = cents(sum(day.given.values(), ZERO)) - refunds
    received = cents(sum(day.taken.values(), ZERO))
    airtime = cents(sum((e.amount for e in plan.of("airtime") if not e.reference), ZERO))
    sales = cents(sum((s.total for s in plan.sales if s.kind == "sale"), ZERO))
    found = totals_line(pdf_text(path))
    c.same("the revenue report (gross sales, gross returns, refunds, change given, expenses, received payments, "
           "should have, airtime payments)",
           None if not found else tuple(money(v) for v in found),
           (sales, ZERO, refunds, change, ZERO, received, received - refunds - change, airtime))


def check_histories(c, folder, plan):
    """The printed customer history: its summary of the customer's sales,
    payments and change, the customer's airtime payments and the repairs not
    yet returned."""
    for number, (customer, sales, entries) in plan.histories.items():
        name = "history-%d.pdf" % number
        path = os.path.join(folder, name)
        if not document_there(path):
            c.note("the customer history %s was not printed" % name)
            continue
        text = pdf_text(path)
        what = "the customer history %s" % name
        mine = [s for s in sales if s.customer == customer and s.kind != "deposit-back"]
        back = cents(sum((s.amount for s in sales if s.customer == customer and s.kind == "deposit-back"), ZERO))
        bought = cents(sum((s.total for s in mine), ZERO))
        paid = cents(sum((sum(s.handed.values(), ZERO) for s in mine), ZERO)) + back
        change = cents(sum((sum(s.refunds.values(), ZERO) for s in mine), ZERO))
        summary = {m.group(1): money(m.group(2)) for m in re.finditer(
            r"(?m)^\s*(Purchases|Returns|Payments|Refunds|Change|BALANCE)\s+(%s)\s*$" % NUMBER, text)}
        c.same(what + " summary", summary, {"Purchases": bought, "Returns": ZERO, "Payments": paid,
                                           "Refunds": back, "Change": change,
                                           "BALANCE": bought - paid + back + change})
        airtime = [e for e in entries if e.kind == "airtime"]
        rows = report_rows(text, airtime)
        c.same(what + " airtime payments (IMEI, amount)",
               sorted((imei, money(cells[-1]) if cells else None) for imei, lines in rows.items() for cells in lines),
               sorted((e.imei, e.amount) for e in airtime))
        # The repairs still in the shop.
        repairs = [e for e in entries if e.kind == "repair" and not e.returned]
        found = sorted(tuple(re.split(r"\s{2,}", line.strip())[:2]) for line in text.splitlines()
                       if any(line.strip().startswith(e.note) for e in repairs))
        c.same(what + " repairs (note, status)", found, sorted((e.note, e.status) for e in repairs))


def read_dashboard(folder):
    shown = {}
    path = os.path.join(folder, "dashboard.txt")
    if os.path.exists(path):
        for line in content_lines(path):
            f = line.split("|")
            if f[1] == "card":
                shown[(int(f[0]), f[1])] = f[2]
                continue
            rows = []
            for part in f[2].split():
                imei, _, figure = part.partition(":")
                figure = figure.replace("_", " ")
                rows.append((imei, money(figure) if re.fullmatch(NUMBER, figure) else figure))
            shown[(int(f[0]), f[1])] = rows
    return shown


def check_dashboard(c, folder, plan):
    shown = read_dashboard(folder)
    for number, lists in plan.dashboards.items():
        for name in LISTS:
            c.same("the dashboard's %s list at step %d (IMEI, figure)" % (name, number),
                   shown.get((number, name)), lists[name])
    for number, customer in plan.cards.items():
        c.same("the dashboard's customer card at step %d" % number, shown.get((number, "card")), customer)


def check(plan_path, shop_path, database, folder):
    shop = Shop(shop_path)
    plan = Plan(plan_path, shop)
    plan.carriers = [fields(l)[1] for l in content_lines(shop_path) if fields(l)[0] == "carrier"]
    day = Day(plan.money_steps(), shop)
    db = Database(database)
    c = Checker()
    check_entries(c, db, plan, folder)
    check_entry_receipts(c, folder, plan)
    # The till: the sales alone.
    by_step, report_lines = check_orders(c, db, plan.sales, shop, os.path.join(folder, "day-orders.txt"))
    check_day_tenders(c, db, day)
    check_stock(c, db, day, shop)
    check_shift(c, db, day, shop, os.path.join(folder, "shift-screen.txt"))
    check_receipts(c, db, os.path.join(folder, "receipts"), plan.sales, shop)
    for name, run in (("stock-report.pdf", lambda p: check_stock_report(c, p, day, shop)),
                      ("sales-report.pdf", lambda p: check_sales_report(c, p, day, shop, plan.sales, report_lines)),
                      ("payments-report.pdf",
                       lambda p: check_payments_report(c, db, p, day, by_step, plan.money_steps())),
                      ("airtime-report.pdf", lambda p: check_airtime_report(c, p, plan)),
                      ("repairs-report.pdf", lambda p: check_repairs_report(c, p, plan)),
                      ("revenue-report.pdf", lambda p: check_revenue_report(c, p, plan, day))):
        path = os.path.join(folder, name)
        if document_there(path):
            run(path)
        else:
            c.note("the report %s was not printed" % name)
    check_dashboard(c, folder, plan)
    check_histories(c, folder, plan)
    return c.report()


def status_index(status):
    print(STATUSES.index(status))
    return 0


def count(plan_path, shop_path):
    shop = Shop(shop_path)
    return print_counts(Day(Plan(plan_path, shop).money_steps(), shop))


if __name__ == "__main__":
    sys.exit(run_commands(sys.argv, {"count": (2, count), "status-index": (1, status_index),
                                     "check": (4, check)}, __doc__))
