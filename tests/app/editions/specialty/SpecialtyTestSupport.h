#pragma once
// What the repair, airtime, karat and calculator tests share: the set-up
// host over a scratch database, a carrier and customers stored through
// their records, the pickers answered, and the print dialog sent to a file.

#include <string>

#include "print/qelPrintDialog.h"
#include "records/Customer.h"
#include "records/CustomerNote.h"
#include "records/PaymentMethod.h"
#include "tests/app/setup/SetupTestSupport.h"
#include "tests/print/PrintTestSupport.h"
#include "ui/tables/qelIncrementalSearchDialog.h"

namespace specialtytest {

using namespace setuptest;

class SpecialtyHost : public SetupHost {
protected:
    void SetUp() override {
        SetupHost::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        carrier = saveSupplier(u"Tellcom Wireless");
        customer = saveCustomer(u"Pat", u"Quill", u"555-0101");
        for (const char16_t* type : {u"Cash", u"Check", u"CreditCard"}) {
            PaymentMethod method;
            method.Name = type;
            method.PaymentType = type;
            qelString message;
            EXPECT_TRUE(method.save(message)) << str(message).size();
        }
    }
    static qelString saveSupplier(const char16_t* name) {
        Supplier s;
        s.Name = name;
        qelString message;
        EXPECT_TRUE(s.save(message)) << str(message).size();
        return s.getUid();
    }
    static qelString saveCustomer(const char16_t* first, const char16_t* last, const char16_t* telephone) {
        Customer c;
        c.FirstName = first;
        c.LastName = last;
        c.Name = qelString(first) + u" " + last;
        c.Telephone = telephone;
        qelString message;
        EXPECT_TRUE(c.save(message));
        return c.getUid();
    }
    // The next picker chooses its only row.
    void pickOnlyRow() {
        answer<qelIncrementalSearchDialog>([](qelIncrementalSearchDialog& picker) {
            ASSERT_EQ(picker.grid.getRowCount(), 1);
            picker.grid.setSelectedRow(0);
            clickOn(picker, picker.selectButton);
        });
    }
    // The next print dialog, whenever it opens, prints to the file.
    void printTo(const std::string& path) {
        answerWhen<qelPrintDialog>([](qelPrintDialog&) { return true; },
                                   [path](qelPrintDialog& d) {
                                       if (!d.toFile.isChecked()) clickOn(d, d.toFile);
                                       retype(d, d.fileName, std::u16string(qelString::fromUtf8(path).view()));
                                       clickOn(d, d.okButton);
                                   });
    }
    std::string pdf(const char* name) const { return folders.file(name); }

    qelString carrier;
    qelString customer;
};

}  // namespace specialtytest
