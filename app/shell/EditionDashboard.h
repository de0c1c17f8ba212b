#pragma once
// What the home dashboard asks of an edition's dashboard built above the
// shell: to bring itself up to date when the user comes back from the
// administration card (where its data may have changed).

class EditionDashboard {
public:
    virtual ~EditionDashboard() = default;
    virtual void refresh() = 0;
};
