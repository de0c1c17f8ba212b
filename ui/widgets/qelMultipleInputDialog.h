#pragma once
// A form of labelled one-line text fields, one under the other, ended by OK
// and Cancel. Fields marked required must not be blank on OK.

#include <memory>
#include <vector>

#include "ui/widgets/qelLabel.h"
#include "ui/widgets/qelStandardDialog.h"
#include "ui/widgets/qelTextField.h"

class qelMultipleInputDialog : public qelStandardDialog {
public:
    struct FieldRecord {
        qelLabel label;
        qelTextField field;
        int required = 0;
        int span = 6;
    };

    explicit qelMultipleInputDialog(int width);
    ~qelMultipleInputDialog() override;

    void addField(const qelString& labelText, const qelString& value, int required, int span);
    qelString getValue(int index) const;
    int getFieldCount() const { return static_cast<int>(fields.size()); }
    FieldRecord& getField(int index) { return *fields[static_cast<std::size_t>(index)]; }

protected:
    void buildForm() override;
    int acceptInput() override;

private:
    std::vector<std::unique_ptr<FieldRecord>> fields;
    int dialogWidth;
};
