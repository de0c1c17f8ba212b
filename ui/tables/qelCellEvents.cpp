#include "ui/tables/qelCellEvents.h"

#include "ui/core/qelComponent.h"

void qelCellEvents::fireRowSelected(qelComponent& source, int64_t row) {
    SelectionEvent event;
    event.commandId = source.getId();
    event.sourceId = source.getId();
    event.selectedRow = row;
    source.fireSelectionChanged(&event);
}

void qelCellEvents::fireCellChanged(qelComponent& source, int64_t row, int column, const qelString& oldText,
                                    const qelString& newText, const qelString& commandText) {
    ChangeEvent event;
    event.text = commandText;
    event.commandId = source.getId();
    event.sourceId = source.getId();
    event.row = row;
    event.column = column;
    event.valueText = oldText;
    event.valueExtraText = newText;
    source.fireDataChanged(&event);
}
