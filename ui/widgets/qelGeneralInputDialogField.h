#pragma once
// One field of a general input dialog: its key, kind, label and component.

#include <memory>

#include "foundation/qelString.h"
#include "ui/core/qelComponent.h"
#include "ui/widgets/qelLabel.h"

struct qelGeneralInputDialogField {
    enum Type {
        textType = 1,
        comboType = 2,
        maskedType = 3,
        checkType = 4,
        numberType = 6,
        dateType = 7,
        spinnerType = 11,
        variantTextType = 15,
        timeType = 19,
        rangeSpinnerType = 21
    };
    qelString key;
    int type = textType;
    int hasLabelRow = 1;
    qelLabel label;
    int maxWidth = -1;
    int required = 0;
    std::unique_ptr<qelComponent> component;
};
